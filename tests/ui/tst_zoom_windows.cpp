// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The zoom in every window: the keys and Ctrl with the wheel step it; the table, the opening
// dialog, help and the message boxes follow it with their fonts and borders; the table's window
// resizes, maximises and fills the screen with the table at the largest zoom that fits.
#include "support/screens.h"
#include "support/tablefixture.h"

#include "game/frmsetting.h"
#include "help/frmhelp.h"
#include "platform/awaitbox.h"
#include "platform/twips.h"
#include "platform/vbwidgets.h"
#include "platform/zoom.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

// Delivers one wheel event at the centre of target with a vertical angle delta; 120 is one notch
// in Qt's units. sendEvent is synchronous, so the zoom can be checked right after the call.
void sendWheel(QWidget* target, int delta, Qt::KeyboardModifiers modifiers) {
    const QPointF at = QPointF(target->rect().center());
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

} // namespace

class ZoomWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Back to 100 % after every test, so each starts at the table's own size.
    void cleanup() { Zoom::instance().reset(); }
    void keysStepTheZoom_data();
    void keysStepTheZoom();
    void ctrlAndTheWheelStepTheZoom();
    void theTableFollowsWithFontsAndBorders_data();
    void theTableFollowsWithFontsAndBorders();
    void theSpeechRowAddsItsHeightAtTheZoom();
    void chipsFlyInTwipsAtEveryZoom();
    void theDialogHelpAndBoxesFollow();
    void aWindowResizedByItsEdgesFitsTheTable();
    void fullScreenCentresTheLargestFittingTable();
    void maximisedAndRestored();
    void aBarAboveTheTableKeepsItsHeight();
};

// Each row starts at from, sends key with modifiers, and expects to. The rows walk the steps 100,
// 125, 150, 175, 200, 250, 300, 400: Ctrl moves one step either way and stops at the ends, Ctrl+0
// returns to 100, Shift or the keypad beside Ctrl still count, and the key without Ctrl, or with
// Alt instead, changes nothing.
void ZoomWindowsTest::keysStepTheZoom_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+plus") << 100 << int(Qt::Key_Plus) << ctrl << 125;
    QTest::newRow("Ctrl+Shift+plus") << 150 << int(Qt::Key_Plus) << int(ctrl | Qt::ShiftModifier)
                                     << 175;
    QTest::newRow("Ctrl+= ") << 200 << int(Qt::Key_Equal) << ctrl << 250;
    QTest::newRow("keypad plus") << 300 << int(Qt::Key_Plus) << int(ctrl | Qt::KeypadModifier) << 400;
    QTest::newRow("Ctrl+plus at the top") << 400 << int(Qt::Key_Plus) << ctrl << 400;
    QTest::newRow("Ctrl+minus") << 250 << int(Qt::Key_Minus) << ctrl << 200;
    QTest::newRow("Ctrl+minus at the bottom") << 100 << int(Qt::Key_Minus) << ctrl << 100;
    QTest::newRow("Ctrl+0") << 300 << int(Qt::Key_0) << ctrl << 100;
    QTest::newRow("plus alone") << 100 << int(Qt::Key_Plus) << 0 << 100;
    QTest::newRow("Alt+plus") << 100 << int(Qt::Key_Plus) << int(Qt::AltModifier) << 100;
}

// The key goes first to a child label and then, after restoring from, to the window, so both paths
// must give the same step; the table's own zoom then equals that step as a factor.
void ZoomWindowsTest::keysStepTheZoom() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    TableFixture fx;
    Zoom::instance().setPercent(from);
    // On a control and on the window itself alike.
    QTest::keyClick(fx.t().lblBig, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Zoom::instance().percent(), to);
    Zoom::instance().setPercent(from);
    QTest::keyClick(&fx.t(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Zoom::instance().percent(), to);
    QCOMPARE(fx.t().zoom(), to / 100.0);
}

// A notch up from 100 gives 125 on a label and 150 on the window. Three parts of -40 make -120,
// one notch down, so 150 goes back to 125 once rather than moving three times.
void ZoomWindowsTest::ctrlAndTheWheelStepTheZoom() {
    TableFixture fx;
    frmDicora& t = fx.t();
    sendWheel(t.lblBig, 120, Qt::ControlModifier);
    QCOMPARE(Zoom::instance().percent(), 125);
    sendWheel(&t, 120, Qt::ControlModifier);
    QCOMPARE(Zoom::instance().percent(), 150);
    // A touchpad's small parts add up to a notch.
    for (int i = 0; i < 3; ++i)
        sendWheel(t.lblSmall, -40, Qt::ControlModifier);
    QCOMPARE(Zoom::instance().percent(), 125);
    // Without Ctrl the wheel zooms nothing.
    sendWheel(t.lblBig, 120, Qt::NoModifier);
    QCOMPARE(Zoom::instance().percent(), 125);
}

// One row per zoom step, named like "125 %".
void ZoomWindowsTest::theTableFollowsWithFontsAndBorders_data() {
    QTest::addColumn<int>("percent");
    for (int percent : Zoom::Steps)
        QTest::addRow("%d %%", percent) << percent;
}

// Every position is in twips, 15 to a pixel at 100 %: lblBig's 960, 480, 1455, 1455 is 64, 32, 97,
// 97 at 100 % and 128, 64, 194, 194 at 200 %. Fonts scale their pixel size and round, so
// lblState's 12 becomes 15 at 125 % and cmdAINow's 11 becomes 19 at 175 %.
void ZoomWindowsTest::theTableFollowsWithFontsAndBorders() {
    QFETCH(int, percent);
    TableFixture fx;
    frmDicora& t = fx.t();
    Zoom::instance().setPercent(percent);
    const double zoom = percent / 100.0;
    QCOMPARE(t.size(), frmDicora::tableSizeAt(zoom, frmDicora::TableOnlyHeight));
    QCOMPARE(t.clientHeight(), int(frmDicora::TableOnlyHeight));
    QCOMPARE(t.lblBig->geometry(), twips::rectAt(QRectF(960, 480, 1455, 1455), zoom));
    QCOMPARE(t.cmdOpen->geometry(), twips::rectAt(QRectF(5880, 1320, 855, 375), zoom));
    QCOMPARE(t.lblBig->font().pixelSize(), qRound(96 * zoom));
    QCOMPARE(t.lblState->font().pixelSize(), qRound(12 * zoom));
    QCOMPARE(t.cmdAINow->font().pixelSize(), qRound(11 * zoom));

    // Borders: a line as thick as a pixel of 100 %, a single line where two areas meet.
    const QImage shot = t.grab().toImage();
    const int line = twips::lineWidth(zoom);
    const QRect big = t.lblBig->geometry();
    const int y = big.center().y() + big.height() / 4;
    // lblBig's left border is line pixels of BorderColor, followed by the green inside.
    for (int x = big.left(); x < big.left() + line; ++x)
        QCOMPARE(shot.pixelColor(x, y), BorderColor);
    QCOMPARE(shot.pixelColor(big.left() + line, y), QColor(0, 128, 0));
    // lblSmall's left edge lies at or before lblBig's right edge, so the two borders overlap and
    // every pixel between those edges is border.
    const QRect small = t.lblSmall->geometry();
    for (int x = small.left(); x <= big.right(); ++x)
        QCOMPARE(shot.pixelColor(x, y), BorderColor);
    // Just past lblBig, border remains only where lblSmall's own border, starting at small.left(),
    // reaches further than the overlap.
    QCOMPARE(shot.pixelColor(big.right() + 1, y), small.left() + line > big.right() + 1
                                                      ? BorderColor
                                                      : QColor(0, 128, 0));
    // The first pixel past both borders is green: however they overlap, the meeting makes one run
    // of border, not two separate lines.
    QCOMPARE(shot.pixelColor(std::max(big.right(), small.left() + line - 1) + 1, y),
             QColor(0, 128, 0));

    // The focus frame: two lines of that thickness inside the border.
    QTest::keyClick(&t, Qt::Key_Tab);
    t.lblBig->setFocus();
    const QImage framed = t.grab().toImage();
    // Inside the border the focus frame is line pixels of yellow, then line pixels of black, then
    // the green face.
    QCOMPARE(framed.pixelColor(big.left() + line, y), QColor(255, 255, 0));
    QCOMPARE(framed.pixelColor(big.left() + 2 * line - 1, y), QColor(255, 255, 0));
    QCOMPARE(framed.pixelColor(big.left() + 2 * line, y), QColor(Qt::black));
    QCOMPARE(framed.pixelColor(big.left() + 3 * line - 1, y), QColor(Qt::black));
    QCOMPARE(framed.pixelColor(big.left() + 3 * line, y), QColor(0, 128, 0));
}

// At 250 % the speech row adds its height at 2.5, and imgMsg's 5280, 4560 twips are 880, 760
// pixels. After a reset the sizes are those of 100 %: 456 x 303 without the row and 456 x 404 with
// it.
void ZoomWindowsTest::theSpeechRowAddsItsHeightAtTheZoom() {
    TableFixture fx(1);
    frmDicora& t = fx.t();
    Zoom::instance().setPercent(250);
    t.setClientHeight(frmDicora::FullHeight);
    t.MsgScr(1, 0);
    QCOMPARE(t.size(), frmDicora::tableSizeAt(2.5, frmDicora::FullHeight));
    QCOMPARE(t.imgMsg->geometry(), twips::rectAt(QRectF(5280, 4560, 1380, 1380), 2.5));
    t.setClientHeight(frmDicora::TableOnlyHeight);
    QCOMPARE(t.size(), frmDicora::tableSizeAt(2.5, frmDicora::TableOnlyHeight));
    // And back at 100 % as it has always been.
    Zoom::instance().reset();
    QCOMPARE(t.size(), QSize(456, 303));
    t.setClientHeight(frmDicora::FullHeight);
    QCOMPARE(t.size(), QSize(456, 404));
}

// The chip keeps its position as float twips, halves and quarters included, and only its pixel
// geometry is worked out again at each step; 480 twips is 32 pixels at 100 %.
void ZoomWindowsTest::chipsFlyInTwipsAtEveryZoom() {
    TableFixture fx(1);
    frmDicora& t = fx.t();
    VbImage* chip = t.imgMoney[1];
    chip->moveTwips(1234.5f, 2001.25f);
    for (int percent : Zoom::Steps) {
        Zoom::instance().setPercent(percent);
        QCOMPARE(chip->left(), 1234.5f);
        QCOMPARE(chip->top(), 2001.25f);
        QCOMPARE(chip->geometry(),
                 twips::rectAt(QRectF(1234.5, 2001.25, 480, 480), percent / 100.0));
    }
}

// One Zoom instance serves every window, so the dialog, help and the table all follow a single
// setPercent, and a zoom key in either dialog moves the others too. At 300 % the dialog's 192 x 58
// becomes exactly 576 x 174 and 12-pixel fonts become 36; help's 5565 x 5220 twips are 371 x 348
// at 100 %.
void ZoomWindowsTest::theDialogHelpAndBoxesFollow() {
    ScriptedRandom random;
    mdlDicora game(random);
    frmSetting dialog(game);
    dialog.show();
    TableFixture fx;
    frmHelp help(&fx.t());
    help.show();
    QCOMPARE(dialog.size(), QSize(192, 58));
    Zoom::instance().setPercent(300);
    QCOMPARE(dialog.size(), QSize(576, 174));
    QCOMPARE(dialog.cmdOK->geometry(), twips::rectAt(QRectF(1800, 480, 855, 255), 3));
    QCOMPARE(dialog.lblHowPeople->font().pixelSize(), 36);
    QCOMPARE(help.size(), twips::rectAt(QRectF(0, 0, 5565, 5220), 3).size());
    QCOMPARE(help.txtHelp->font().pixelSize(), 36);
    QCOMPARE(help.cmdOK->geometry(), twips::rectAt(QRectF(2280, 4800, 1095, 375), 3));
    // The keys work in every window of the game.
    QTest::keyClick(dialog.hsbHowPeople, Qt::Key_Minus, Qt::ControlModifier);
    // Ctrl+minus on the dialog's scroll bar steps 300 down to 250, which help takes on.
    QCOMPARE(help.size(), twips::rectAt(QRectF(0, 0, 5565, 5220), 2.5).size());
    QTest::keyClick(help.txtHelp, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(dialog.size(), QSize(192, 58));
    QCOMPARE(help.size(), QSize(371, 348));
    // A message box takes the zoomed face.
    Zoom::instance().setPercent(200);
    awaitbox::ok(&fx.t(), QStringLiteral("測試"));
    QMessageBox* box = openBox();
    QVERIFY(box);
    // The 12-pixel face at 200 % is 24.
    QCOMPARE(box->font().pixelSize(), 24);
    answerBox();
}

// The window's minimum is the table alone at 100 %. Resizing by the edges leaves the step alone:
// 1200 x 606 is twice 303 rows, so the table is drawn at 2.0, 912 wide and centred with (1200 −
// 912) / 2 = 144 pixels each side, while Zoom stays at 100. lblBig sits at 128, 64 from that
// origin.
void ZoomWindowsTest::aWindowResizedByItsEdgesFitsTheTable() {
    TableFixture fx;
    frmDicora& t = fx.t();
    QCOMPARE(t.minimumSize(), QSize(456, 303));
    // Wider than tall: the height sets the zoom, the table is centred across.
    t.resize(1200, 606);
    QVERIFY(waitUntil([&] { return t.size() == QSize(1200, 606); }, 2000));
    QCOMPARE(t.zoom(), 2.0);
    QCOMPARE(t.twipsOrigin(), QPoint((1200 - 912) / 2, 0));
    QCOMPARE(t.lblBig->geometry().topLeft(), QPoint(128, 64) + t.twipsOrigin());
    QCOMPARE(Zoom::instance().percent(), 100);
    // A speech makes the window as tall as the table with it at that zoom.
    t.setClientHeight(frmDicora::FullHeight);
    // The edge-set zoom is kept when the speech row appears: the window grows to twice 404 rows.
    QCOMPARE(t.height(), frmDicora::tableSizeAt(2.0, frmDicora::FullHeight).height());
    QCOMPARE(t.zoom(), 2.0);
    // A zoom key gives the window the table's size at the step.
    Zoom::instance().setPercent(150);
    // A step replaces the edge-set zoom, and the window snaps to the table at 1.5 with no margins.
    QCOMPARE(t.size(), frmDicora::tableSizeAt(1.5, frmDicora::FullHeight));
    QCOMPARE(t.twipsOrigin(), QPoint());
}

// In full screen the zoom is not a step: it is the smaller of screen width over table width and
// screen height over the height of the table with its speech row, and the table is centred in what
// is left. The speech row is already counted, so showing it moves nothing.
void ZoomWindowsTest::fullScreenCentresTheLargestFittingTable() {
    TableFixture fx;
    frmDicora& t = fx.t();
    Zoom::instance().setPercent(125);
    QTest::keyClick(&t, Qt::Key_F11);
    QVERIFY(waitUntil([&] { return t.isFullScreen() && t.size() == t.screen()->size(); }, 3000));
    const QSize screen = t.screen()->size();
    // The largest zoom at which the table with its speech row fits, any value.
    const double fit = std::min(screen.width() * 15.0 / frmDicora::ClientWidth,
                                screen.height() * 15.0 / frmDicora::FullHeight);
    QCOMPARE(t.zoom(), fit);
    const QSize box = frmDicora::tableSizeAt(fit, frmDicora::FullHeight);
    QCOMPARE(t.twipsOrigin(),
             QPoint((screen.width() - box.width()) / 2, (screen.height() - box.height()) / 2));
    // A speech moves nothing: the row has its room.
    const QRect big = t.lblBig->geometry();
    t.setClientHeight(frmDicora::FullHeight);
    QCOMPARE(t.lblBig->geometry(), big);
    QCOMPARE(t.zoom(), fit);
    // A zoom key in full screen keeps the table filling it; leaving takes the new step.
    Zoom::instance().setPercent(150);
    QCOMPARE(t.zoom(), fit);
    QTest::keyClick(t.lblSmall, Qt::Key_F11);
    QVERIFY(waitUntil([&] { return !t.isFullScreen(); }, 3000));
    QVERIFY(waitUntil([&] { return t.size() == frmDicora::tableSizeAt(1.5, frmDicora::FullHeight); },
                      3000));
    QCOMPARE(t.zoom(), 1.5);
    QCOMPARE(t.twipsOrigin(), QPoint());
}

// Maximised, the table zooms to fill the window: its size at the chosen zoom fits, and meets the
// window within a pixel on at least one side. Restoring gives back the 100 % window and zoom 1.0,
// since the step never changed.
void ZoomWindowsTest::maximisedAndRestored() {
    TableFixture fx;
    frmDicora& t = fx.t();
    t.showMaximized();
    QVERIFY(waitUntil([&] { return t.isMaximized() && t.zoom() > 1; }, 3000));
    QVERIFY(t.fillsScreen());
    const QSize box = frmDicora::tableSizeAt(t.zoom(), frmDicora::FullHeight);
    QVERIFY(box.width() <= t.width() && box.height() <= t.height());
    QVERIFY(box.width() >= t.width() - 1 || box.height() >= t.height() - 1);
    t.showNormal();
    QVERIFY(waitUntil([&] { return !t.isMaximized() && t.size() == QSize(456, 303); }, 3000));
    QCOMPARE(t.zoom(), 1.0);
}

// A bar above the table adds its fixed 24 rows to the window and to the minimum and moves the
// twips origin down by them, leaving the table's own pixels as they were: lblBig is at 64, 32 + 24
// at 100 % and 128, 64 + 24 at 200 %. In full screen the bar spans the width and the table is
// placed below it within the window.
void ZoomWindowsTest::aBarAboveTheTableKeepsItsHeight() {
    TableFixture fx;
    frmDicora& t = fx.t();
    // Parented to the table's window, which deletes it.
    auto* bar = new QWidget(&t);
    bar->setFixedHeight(24);
    bar->show();
    t.setTopBar(bar);
    QCOMPARE(t.size(), QSize(456, 303 + 24));
    QCOMPARE(t.minimumSize(), QSize(456, 303 + 24));
    QCOMPARE(bar->geometry(), QRect(0, 0, 456, 24));
    QCOMPARE(t.twipsOrigin(), QPoint(0, 24));
    QCOMPARE(t.lblBig->geometry(), QRect(64, 32 + 24, 97, 97));
    Zoom::instance().setPercent(200);
    QCOMPARE(t.size(), QSize(912, 606 + 24));
    QCOMPARE(t.lblBig->geometry(), QRect(128, 64 + 24, 194, 194));
    t.setClientHeight(frmDicora::FullHeight);
    QCOMPARE(t.size(), QSize(912, 808 + 24));
    t.showFullScreen();
    QVERIFY(waitUntil([&] { return t.isFullScreen() && t.size() == t.screen()->size(); }, 3000));
    QCOMPARE(bar->geometry(), QRect(0, 0, t.width(), 24));
    const QSize box = frmDicora::tableSizeAt(t.zoom(), frmDicora::FullHeight);
    QVERIFY(t.twipsOrigin().y() >= 24);
    QVERIFY(t.twipsOrigin().y() + box.height() <= t.height());
    QVERIFY(t.twipsOrigin().x() + box.width() <= t.width());
}

int main(int argc, char* argv[]) {
    // A screen with room for the table at 400 %.
    ZoomWindowsTest test;
    // At 400 % the table with its speech row is 1824 x 1616 pixels, inside 3000 x 2000, so no step
    // is squeezed by the screen as 300 % is on 1920 x 1080.
    return runOnScreen(test, QSize(3000, 2000), argc, argv);
}
#include "tst_zoom_windows.moc"
