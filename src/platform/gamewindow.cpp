#include "platform/gamewindow.h"

#include "platform/fonts.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

GameWindow::GameWindow(int clientWidthTwips, int clientHeightTwips, Qt::WindowFlags flags,
                       QWidget* parent)
    : QWidget(parent) {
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

bool GameWindow::usable(const QWidget* control) {
    return control->isEnabled() && control->isVisibleTo(control->window());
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
