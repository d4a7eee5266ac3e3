// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QString>
#include <qcoro/qcorotask.h>

class QWidget;

// The game's message boxes: modal, titled "骰局", no icon. Awaiting one keeps the main loop
// running; the result is the button the player pressed, and the awaiting handler goes on at
// the moment of the answer, before any later input is handled.
namespace awaitbox {

// What Escape and a close request on a box do: answer it as No (OK for an OK box), or nothing
// at all, so that only a press of one of its buttons answers it.
enum class Escape { Answers, Ignored };

QCoro::Task<QMessageBox::StandardButton> ok(QWidget* parent, const QString& text);
// Yes and No, Yes the default.
QCoro::Task<QMessageBox::StandardButton> yesNo(QWidget* parent, const QString& text,
                                               Escape escape = Escape::Answers);

} // namespace awaitbox
