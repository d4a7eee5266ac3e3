// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the two window programs of the benchmarks share, so that the game and the bare window
// are watched and report in exactly the same way.
#include "benchclock.h"

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <functional>

namespace bench {

// Calls back once, when the first paint of a window it accepts is over: the call is queued
// from the paint event, so it runs after the window has been painted and flushed.
class FirstPaint : public QObject {
public:
    FirstPaint(std::function<bool(QWidget*)> accepts, std::function<void(QWidget*)> then)
        : accepts_(std::move(accepts)), then_(std::move(then)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (fired_ || event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!accepts_(window))
            return false;
        fired_ = true;
        QMetaObject::invokeMethod(
            this, [this, window] { then_(window); }, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<bool(QWidget*)> accepts_;
    std::function<void(QWidget*)> then_;
    bool fired_ = false;
};

} // namespace bench
