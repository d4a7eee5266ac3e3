// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/awaitbox.h"

#include "platform/fonts.h"
#include "platform/gametext.h"
#include "platform/gamewindow.h"
#include "platform/zoom.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <coroutine>

namespace {

const QString Title = QStringLiteral("骰局");

// The answer to a box, taken the moment it is given: the waiting handler goes on inside the
// answer itself, as after a modal box that returns, so no press can reach a window between the
// answer and what the handler does with it. (A wake-up through the event queue would leave such
// a gap: a quick press after the last box of a game could reach the enabled 開始 before the
// table closes.) A box destroyed unanswered never wakes its handler, whose window is gone.
class Answer {
public:
    explicit Answer(QMessageBox* box) : box_(box) {}

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> waiting) {
        connection_ =
            QObject::connect(box_, &QMessageBox::finished, box_, [this, waiting](int result) {
                QObject::disconnect(connection_);
                result_ = result;
                // This awaiter may be gone once the handler goes on.
                waiting.resume();
            });
    }

    int await_resume() const noexcept { return result_; }

private:
    QMessageBox* box_;
    QMetaObject::Connection connection_;
    int result_ = QMessageBox::NoButton;
};

// A box that only its buttons answer. QMessageBox makes one of its buttons the escape button
// by itself (No, for Yes and No) and answers Escape and a close request with it; here neither
// does anything.
class ButtonsOnlyBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel))
            return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// Room for the title where Qt draws the title bar itself (Wayland, on a desktop that draws
// none): it centres the title over the whole width, in a 14-pixel face, but shows it only
// between the left edge and its three buttons, 77 pixels from the right; a box as narrow as
// 請先下注！ showed no title at all. The box grows to show it whole, as the classic boxes grow
// to show their titles.
void makeRoomForTitle(QMessageBox* box) {
    QFont face = box->font();
    face.setPixelSize(14);
    const int title = QFontMetrics(face).horizontalAdvance(box->windowTitle());
    constexpr int ButtonsAndEdges = 2 * 77 + 8;
    const QMargins margins = box->layout() ? box->layout()->contentsMargins() : QMargins();
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setMinimumWidth(title + ButtonsAndEdges - margins.left() - margins.right());
}

QCoro::Task<QMessageBox::StandardButton> show(QWidget* parent, const QString& text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton,
                                              awaitbox::Escape escape) {
    QMessageBox* box =
        escape == awaitbox::Escape::Ignored
            ? new ButtonsOnlyBox(QMessageBox::NoIcon, Title, displayText(text), buttons, parent)
            : new QMessageBox(QMessageBox::NoIcon, Title, displayText(text), buttons, parent);
    box->setProperty("gameText", text); // the text as the game wrote it, before display
    // In the game's face at the game's zoom.
    if (Zoom::instance().percent() != Zoom::Smallest)
        box->setFont(fonts::ming(9 * Zoom::instance().factor()));
    box->setDefaultButton(defaultButton);
    box->setWindowModality(Qt::ApplicationModal);
    if (windowsPlacedByDesktop())
        makeRoomForTitle(box);
    box->show();
    const int result = co_await Answer(box);
    // Released after the answer has been taken, never from inside it.
    box->deleteLater();
    co_return static_cast<QMessageBox::StandardButton>(result);
}

} // namespace

namespace awaitbox {

QCoro::Task<QMessageBox::StandardButton> ok(QWidget* parent, const QString& text) {
    return show(parent, text, QMessageBox::Ok, QMessageBox::Ok, Escape::Answers);
}

QCoro::Task<QMessageBox::StandardButton> yesNo(QWidget* parent, const QString& text,
                                               Escape escape) {
    return show(parent, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, escape);
}

} // namespace awaitbox
