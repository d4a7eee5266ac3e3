#include "platform/gamewindow.h"

#include "platform/fonts.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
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
