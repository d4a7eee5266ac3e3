// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/gamewindow.h"

#include "platform/fonts.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace {

bool isModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_CapsLock ||
           key == Qt::Key_NumLock || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

} // namespace

// Sits in front of the window and every control of it: shows the window what is pressed first,
// then drops the keys that reach a control the player cannot use, before the control sees them.
class GameWindow::KeyGuard final : public QObject {
public:
    explicit KeyGuard(GameWindow* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
            type != QEvent::ShortcutOverride)
            return false;
        auto* control = static_cast<QWidget*>(watched);
        // A message box of the window is a window of its own and keeps its keys.
        if (type == QEvent::KeyPress && control->window() == window_) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!isModifierKey(key->key()))
                window_->showKeyboardCues();
            if (window_->windowKeyPress(key))
                return true;
        }
        if (usable(control))
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (type == QEvent::KeyPress && (key == Qt::Key_Tab || key == Qt::Key_Backtab))
            return false;
        return true;
    }

private:
    GameWindow* window_;
};

GameWindow::GameWindow(int clientWidthTwips, int clientHeightTwips, Qt::WindowFlags flags,
                       QWidget* parent)
    : QWidget(parent) {
    keyGuard_ = new KeyGuard(this);
    installEventFilter(keyGuard_);
    setWindowFlags(flags);
    setFont(fonts::ming(9));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(twips::toPx(clientWidthTwips), twips::toPx(clientHeightTwips));
}

void GameWindow::closeEvent(QCloseEvent* event) {
    if (closable_)
        event->accept();
    else
        event->ignore();
}

void GameWindow::childEvent(QChildEvent* event) {
    // Every control, made now or later, is guarded from its first event on; and again once it
    // is polished, before it is first shown, which puts the guard in front of the filters the
    // window's own code puts on its controls.
    if ((event->added() || event->polished()) && event->child()->isWidgetType() &&
        keyGuard_ != nullptr)
        event->child()->installEventFilter(keyGuard_);
    QWidget::childEvent(event);
}

bool GameWindow::usable(const QWidget* control) {
    return control->isEnabled() && control->isVisibleTo(control->window());
}

void GameWindow::keepFocusUsable() {
    keepFocusUsable(usable);
}

void GameWindow::keepFocusUsable(const std::function<bool(const QWidget*)>& usableAfter) {
    QWidget* focus = focusWidget();
    if (focus == nullptr || focus == this || usableAfter(focus))
        return;
    for (QWidget* next = focus->nextInFocusChain(); next != focus;
         next = next->nextInFocusChain()) {
        if (next != this && next->window() == this && (next->focusPolicy() & Qt::TabFocus) &&
            usableAfter(next)) {
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
}

bool GameWindow::windowKeyPress(QKeyEvent*) {
    return false;
}

void GameWindow::showKeyboardCues() {
    if (testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* focus = focusWidget())
        focus->update();
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    // A push button outside a dialog box leaves Enter to its window; here it presses the button,
    // once for each press of the key.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        auto* button = qobject_cast<QPushButton*>(focusWidget());
        if (button && usable(button)) {
            if (!event->isAutoRepeat())
                button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void GameWindow::showEvent(QShowEvent* event) {
    // Controls inside a child area of the window (the table below its menu bar) are guarded as
    // well, the guard again in front of every filter their window put on them.
    for (QWidget* control : findChildren<QWidget*>())
        if (!control->isWindow())
            control->installEventFilter(keyGuard_);
    QWidget::showEvent(event);
    if (centred_)
        return;
    centred_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
