// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/gamewindow.h"

#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/zoom.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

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
        if (type == QEvent::Wheel) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            if (!(wheel->modifiers() & Qt::ControlModifier) ||
                static_cast<QWidget*>(watched)->window() != window_)
                return false;
            window_->zoomWheel(wheel->angleDelta().y());
            return true;
        }
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
            type != QEvent::ShortcutOverride)
            return false;
        auto* control = static_cast<QWidget*>(watched);
        // A message box of the window is a window of its own and keeps its keys.
        if (type == QEvent::KeyPress && control->window() == window_) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!isModifierKey(key->key()))
                window_->showKeyboardCues();
            if (window_->viewKeyPress(key) || window_->windowKeyPress(key))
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
    : QWidget(parent), clientWidthTwips_(clientWidthTwips), clientHeightTwips_(clientHeightTwips) {
    keyGuard_ = new KeyGuard(this);
    installEventFilter(keyGuard_);
    setWindowFlags(flags);
    setFont(fonts::ming(9));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setProperty(twips::ZoomProperty, Zoom::instance().factor());
    setProperty(twips::OriginProperty, QPoint());
    setFixedSize(twips::toPx(clientWidthTwips), twips::toPx(clientHeightTwips));
    connect(&Zoom::instance(), &Zoom::changed, this,
            [this](int percent) { followZoom(percent / 100.0); });
}

double GameWindow::zoom() const {
    return twips::zoomOf(this);
}

QPoint GameWindow::twipsOrigin() const {
    return property(twips::OriginProperty).toPoint();
}

void GameWindow::finishLayout() {
    followZoom(zoom());
}

void GameWindow::followZoom(double zoom) {
    applyZoom(zoom, QPoint());
    setFixedSize(twips::rectAt(QRectF(0, 0, clientWidthTwips_, clientHeightTwips_), zoom).size());
}

namespace {

constexpr char FontPxProperty[] = "dicoraFontPx";

// A font set on the control itself scales from its size at 100 %; the others inherit theirs.
void scaleFont(QWidget* control, double zoom) {
    if (!control->testAttribute(Qt::WA_SetFont))
        return;
    QVariant base = control->property(FontPxProperty);
    if (!base.isValid()) {
        if (control->font().pixelSize() <= 0)
            return;
        base = control->font().pixelSize();
        control->setProperty(FontPxProperty, base);
    }
    QFont font = control->font();
    const int px = std::max(1, static_cast<int>(std::lround(base.toInt() * zoom)));
    if (font.pixelSize() == px)
        return;
    font.setPixelSize(px);
    control->setFont(font);
}

} // namespace

void GameWindow::applyZoom(double zoom, QPoint origin) {
    const bool moved = zoom != this->zoom() || origin != twipsOrigin();
    setProperty(twips::ZoomProperty, zoom);
    setProperty(twips::OriginProperty, origin);
    scaleFont(this, zoom);
    for (QWidget* control : findChildren<QWidget*>()) {
        if (control->window() != this)
            continue;
        scaleFont(control, zoom);
        const QVariant kept = control->property(twips::RectProperty);
        if (moved && kept.isValid())
            twips::place(control, kept.toRectF());
    }
    update();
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

bool windowsPlacedByDesktop() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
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

bool GameWindow::viewKeyPress(QKeyEvent* event) {
    // Shift is allowed: on many keyboards plus is Shift and =.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::ControlModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        Zoom::instance().stepUp();
        return true;
    case Qt::Key_Minus:
        Zoom::instance().stepDown();
        return true;
    case Qt::Key_0:
        Zoom::instance().reset();
        return true;
    default:
        return false;
    }
}

void GameWindow::zoomWheel(int angleDelta) {
    // A notch of a wheel is 120; a touchpad sends it in small parts.
    constexpr int Notch = 120;
    if ((wheelRest_ > 0 && angleDelta < 0) || (wheelRest_ < 0 && angleDelta > 0))
        wheelRest_ = 0;
    wheelRest_ += angleDelta;
    for (; wheelRest_ >= Notch; wheelRest_ -= Notch)
        Zoom::instance().stepUp();
    for (; wheelRest_ <= -Notch; wheelRest_ += Notch)
        Zoom::instance().stepDown();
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
