// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/tablefixture.h"

#include "game/roster.h"
#include "platform/pace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

// The game is filled in before openTable, because the window is built from it; seatCast comes
// after HowPeople and CastOrder are set, since it works from them.
TableFixture::TableFixture(int howPeople, std::array<std::int16_t, 10> cast) {
    pace::setSpeedUp(50);
    game.Characters = rosterCharacters();
    game.CastOrder = cast;
    game.HowPeople = static_cast<std::int16_t>(howPeople);
    game.SaveDir = saveDir.path();
    game.AppDir = saveDir.path() + QDir::separator();
    game.seatCast();
    openTable();
}

// Only the roster and the directories are set; the caller sets the rest of the game and then calls
// openTable.
TableFixture::TableFixture(Deferred) {
    pace::setSpeedUp(50);
    game.Characters = rosterCharacters();
    game.SaveDir = saveDir.path();
    game.AppDir = saveDir.path() + QDir::separator();
}

// Open message boxes are closed with No one by one; the loop stops at the first active modal
// widget that is not a message box.
TableFixture::~TableFixture() {
    while (QMessageBox* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        box->done(QMessageBox::No);
    table.reset();
}

void TableFixture::openTable() {
    table = std::make_unique<frmDicora>(game);
    table->show();
    // Waits until the window is exposed, so that presses through its window handle reach a shown
    // window.
    QTest::qWaitForWindowExposed(table.get());
}

QString TableFixture::savePath() const {
    // The path is only built here; the file need not exist.
    return QDir(saveDir.path()).filePath("Dicora.dat");
}

// QPoint(-1, -1) means that no point was given, so that exact point can never be pressed; the
// centre is used instead.
void pressOn(QWidget* widget, Qt::MouseButton button, QPoint at) {
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    // Through the window, as the window system delivers a press: the widget under the point
    // gets it, or its parent when the widget is disabled.
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    // Mapped into the top window's coordinates, because the press goes to the window and not to
    // the widget.
    const QPoint inWindow = widget->mapTo(top, at);
    QTest::mousePress(window, button, Qt::NoModifier, inWindow);
    QTest::mouseRelease(window, button, Qt::NoModifier, inWindow);
}

void clickOn(QWidget* widget, Qt::MouseButton button) {
    // Unlike pressOn, the click is sent straight to the widget instead of going through the
    // window.
    QTest::mouseClick(widget, button);
}

void doubleClickOn(QWidget* widget, Qt::MouseButton button, const std::function<void()>& between) {
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    // The point is mapped once into window and global coordinates, and both are reused for all
    // four events.
    const QPointF inWindow = widget->mapTo(top, widget->rect().center());
    const QPointF global = window->mapToGlobal(inWindow);
    // The window system's clock, shared with Qt Test's presses: this pair lies far after the
    // last of those and close together, so that it makes one double click.
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QTest::lastMouseTimestamp += 10 * interval;
    const auto send = [&](QEvent::Type type) {
        // A press reports the button as held, and a release reports no buttons held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
        // Each event takes the next timestamp, so the second press comes 2 after the first, well
        // within the interval, however long between takes in real time.
        qt_handleMouseEvent(window, inWindow, global, held, button, type, Qt::NoModifier,
                            ++QTest::lastMouseTimestamp);
    };
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    // Runs after the first release and before the second press.
    if (between)
        between();
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    // Moves the clock far ahead again, so that a later Qt Test press cannot pair with this second
    // click: with a 400 ms interval, it jumps 4000 ms.
    QTest::lastMouseTimestamp += 10 * interval;
    // Delivers what the double click posted before returning.
    QCoreApplication::processEvents();
}

bool requestClose(QWidget* window) {
    return QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window->windowHandle());
}

QMessageBox* openBox(int timeoutMs) {
    QMessageBox* box = nullptr;
    waitUntil(
        [&] {
            // The same search as elsewhere: an active modal message box first, then any visible
            // top-level one.
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) {
                        box = b;
                        break;
                    }
                }
            }
            return box != nullptr;
        },
        timeoutMs);
    return box;
}

QString answerBox(QMessageBox::StandardButton button) {
    QMessageBox* box = openBox();
    if (!box)
        return {};
    // A box with a gameText property reports that property; any other box reports its displayed
    // text.
    const QVariant gameText = box->property("gameText");
    const QString text = gameText.isValid() ? gameText.toString() : box->text();
    QAbstractButton* b = box->button(button);
    if (b)
        b->click();
    else
        box->done(button);
    // The answer's effects run before the text is returned.
    QCoreApplication::processEvents();
    return text;
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        // Events run between checks; a condition that already holds returns at once, without
        // running any events.
        QTest::qWait(2);
    }
    return true;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
