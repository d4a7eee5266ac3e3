// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/tablefixture.h"

#include "help/frmhelp.h"
#include "platform/twips.h"
#include "platform/vbwidgets.h"

#include <QAccessible>
#include <QFile>
#include <QFontInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

// Each private slot runs as its own test, and every test function builds its own TableFixture, so
// no window state carries over from one test to the next.
class TableWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aFreshTableOpensWithTenThousandInChips();
    void controlsSitWhereTheLayoutPutsThem();
    void neighbouringAreasShareTheirBorders();
    void chipsLieAboveTheAreasAndThePlayersAboveTheRest();
    void chipSpacingFollowsTheNumberOfGamblers();
    void aResumedTableShowsTheSavedChips();
    void cmdTurnFlipsTheFiveButtonsAndLeavesEnabledStates();
    void aKeyThatReachesAHiddenOrDisabledButtonIsDropped();
    void aFocusLeftOnAnUnusableButtonMovesOn();
    void closingEndsTheProgramAtOnceWithoutSaving();
    void aPressAlmostAnywhereClosesTheSpeechPanel();
    void aPressOnHelpLeavesTheSpeechPanelOpen();
    // Supplies the rows for the test below: each row names a control by its accessible name and
    // gives the mouse button to press on it.
    void eachPressOfADoubleClickClosesASpeech_data();
    void eachPressOfADoubleClickClosesASpeech();
    void withNoSpeechShownPressesChangeNothing();
    void everyControlHasAnAccessibleName();
    void theAreasUseAKaiFace();
    void windowHasCloseMinimiseAndMaximise();
};

void TableWindowTest::aFreshTableOpensWithTenThousandInChips() {
    TableFixture fx(3);
    frmDicora& t = fx.t();
    QCOMPARE(t.windowTitle(), QStringLiteral("骰局 V1.0"));
    // 456 x 303 pixels is 6840 x 4545 twips at 15 twips a pixel, which is why the client height
    // reads 4545.
    QCOMPARE(t.size(), QSize(456, 303));
    QCOMPARE(t.clientHeight(), 4545);
    QCOMPARE(t.lblTotalMoney->caption(), QStringLiteral("$10000"));
    QCOMPARE(t.lblHandMoney->caption(), QStringLiteral("$0"));
    // Index 0 is the $100 chip, 1 the $1000 chip and 2 the $10000 chip, so 20 x 100 + 8 x 1000 + 0
    // x 10000 = 10000, the same figure as the total label and the player's money.
    const char* counts[3] = {"X20", "X8", "X0"};
    const char* denominations[3] = {"$100", "$1000", "$10000"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(t.lblMoneyX[i]->caption(), QString::fromLatin1(counts[i]));
        QCOMPARE(t.lblMoney[i]->caption(), QString::fromLatin1(denominations[i]));
        // Each die display starts with the full-width question mark.
        QCOMPARE(t.lblDisplay[i]->caption(), QStringLiteral("？"));
    }
    QCOMPARE(t.wallet.value(), 10000);
    QCOMPARE(t.game.Players[0].Money, 10000);
    // At the start only cmdHelp and cmdGameStart are enabled, but all five buttons are visible.
    QVERIFY(t.cmdHelp->isEnabled());
    QVERIFY(t.cmdGameStart->isEnabled());
    QVERIFY(!t.cmdOpen->isEnabled());
    QVERIFY(!t.cmdAINow->isEnabled());
    QVERIFY(!t.cmdAIMoney->isEnabled());
    for (QPushButton* b : {t.cmdHelp, t.cmdGameStart, t.cmdOpen, t.cmdAINow, t.cmdAIMoney})
        QVERIFY(b->isVisible());
    QCOMPARE(t.MousePointer(), frmDicora::ArrowCursor);
    QVERIFY(!t.handHoldsChips());
    // No chip is on the table yet, and the speech row is hidden too.
    for (VbImage* chip : t.imgMoney)
        QVERIFY(chip->isHidden());
    QVERIFY(t.lblMsg->isHidden());
    QVERIFY(t.imgMsg->isHidden());
    QVERIFY(t.lblState->caption().isEmpty());
    // The chip picture is already loaded even though the chip is hidden.
    QVERIFY(!t.imgMoney[0]->picture().isNull());
    QVERIFY(!t.windowIcon().isNull());
}

void TableWindowTest::controlsSitWhereTheLayoutPutsThem() {
    TableFixture fx;
    frmDicora& t = fx.t();
    // Each entry gives left, top, width and height in twips, and twips::rect turns them into the
    // pixel rectangle the widget must have. The chip labels run right to left: lblMoney[2]
    // ($10000) sits at 4920 and lblMoney[0] ($100) at 6120.
    struct Place {
        QWidget* widget;
        int left, top, width, height;
    } places[] = {
        {t.cmdHelp, 4920, 840, 855, 375},         {t.cmdGameStart, 4920, 1320, 855, 375},
        {t.cmdOpen, 5880, 1320, 855, 375},        {t.cmdAINow, 4920, 1800, 855, 375},
        {t.cmdAIMoney, 5880, 1800, 855, 375},     {t.lblState, 4920, 120, 1815, 495},
        {t.lblDisplay[0], 4920, 2400, 615, 615},  {t.lblDisplay[1], 5520, 2400, 615, 615},
        {t.lblDisplay[2], 6120, 2400, 615, 615},  {t.lblHandMoney, 4920, 3240, 1815, 255},
        {t.lblTotalMoney, 4920, 3480, 1815, 255}, {t.lblMoney[2], 4920, 3720, 615, 495},
        {t.lblMoney[1], 5520, 3720, 615, 495},    {t.lblMoney[0], 6120, 3720, 615, 495},
        {t.lblMoneyX[2], 4920, 4200, 615, 255},   {t.lblMoneyX[1], 5520, 4200, 615, 255},
        {t.lblMoneyX[0], 6120, 4200, 615, 255},   {t.lblBig, 960, 480, 1455, 1455},
        {t.lblSmall, 2400, 480, 1455, 1455},      {t.lblN[0], 960, 1920, 1455, 735},
        {t.lblN[1], 2400, 1920, 1455, 735},       {t.lblN[2], 960, 2640, 1455, 735},
        {t.lblN[3], 2400, 2640, 1455, 735},       {t.lblN[4], 960, 3360, 1455, 735},
        {t.lblN[5], 2400, 3360, 1455, 735},       {t.lblR[0], 120, 120, 855, 1455},
        {t.lblR[1], 120, 1560, 855, 1455},        {t.lblR[2], 120, 3000, 855, 1455},
        {t.lblR[3], 3840, 120, 855, 1455},        {t.lblR[4], 3840, 1560, 855, 1455},
        {t.lblR[5], 3840, 3000, 855, 1455},       {t.lblBlank[1], 960, 120, 2895, 375},
        {t.lblBlank[0], 960, 4080, 2895, 375},    {t.imgMoney[0], 480, 480, 480, 480},
        {t.imgMoney[6], 480, 480, 480, 480},      {t.lblMsg, 120, 4560, 5055, 1380},
        {t.imgMsg, 5280, 4560, 1380, 1380},
    };
    for (const Place& p : places)
        QCOMPARE(p.widget->geometry(), twips::rect(p.left, p.top, p.width, p.height));
    // The 圍 areas carry the same numerals as the number areas, with 圍 in front.
    const char* numerals[6] = {"一", "二", "三", "四", "五", "六"};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(t.lblN[i]->caption(), QString::fromUtf8(numerals[i]));
        QCOMPARE(t.lblR[i]->caption(), QStringLiteral("圍") + QString::fromUtf8(numerals[i]));
    }
    QCOMPARE(t.lblBig->caption(), QStringLiteral("大"));
    QCOMPARE(t.lblSmall->caption(), QStringLiteral("小"));
    QCOMPARE(t.lblHandMoney->toolTip(), QStringLiteral("手上之籌碼"));
    QCOMPARE(t.lblTotalMoney->toolTip(), QStringLiteral("總金"));
    QCOMPARE(t.lblBig->palette().color(QPalette::Window), QColor(0, 128, 0));
    QCOMPARE(t.lblMoneyX[0]->palette().color(QPalette::Window), QColor(0, 0, 128));
    QCOMPARE(t.lblMoney[0]->palette().color(QPalette::WindowText), QColor(255, 255, 192));
    QCOMPARE(t.lblState->palette().color(QPalette::WindowText), QColor(192, 255, 255));
    // With no background fill, the form's background shows through behind the state line and the
    // speech text.
    QVERIFY(!t.lblState->autoFillBackground());
    QVERIFY(!t.lblMsg->autoFillBackground());
    QCOMPARE(t.lblDisplay[0]->palette().color(QPalette::Window), QColor(Qt::white));
}

void TableWindowTest::neighbouringAreasShareTheirBorders() {
    TableFixture fx;
    frmDicora& t = fx.t();
    // Each pair overlaps by exactly one pixel (15 twips).
    const std::pair<QWidget*, QWidget*> sideBySide[] = {{t.lblR[0], t.lblBig},
                                                        {t.lblBig, t.lblSmall},
                                                        {t.lblSmall, t.lblR[3]},
                                                        {t.lblN[0], t.lblN[1]},
                                                        {t.lblR[1], t.lblN[0]}};
    // QRect::right() is left + width - 1, so equal values mean both widgets cover one shared pixel
    // column. lblR[0] spans x 8..64 (120/15 = 8, 855/15 = 57), and lblBig starts at 960/15 = 64.
    for (const auto& [left, right] : sideBySide)
        QCOMPARE(left->geometry().right(), right->geometry().left());
    const std::pair<QWidget*, QWidget*> stacked[] = {
        {t.lblBlank[1], t.lblBig},  {t.lblBig, t.lblN[0]},  {t.lblN[0], t.lblN[2]},
        {t.lblN[4], t.lblBlank[0]}, {t.lblR[0], t.lblR[1]}, {t.lblR[4], t.lblR[5]}};
    // The same holds for bottom(): lblBlank[1] covers rows 8..32 (120/15, 375/15 = 25), and lblBig
    // starts at row 480/15 = 32.
    for (const auto& [top, bottom] : stacked)
        QCOMPARE(top->geometry().bottom(), bottom->geometry().top());
}

void TableWindowTest::chipsLieAboveTheAreasAndThePlayersAboveTheRest() {
    TableFixture fx(6);
    frmDicora& t = fx.t();
    // Every chip is put on the same spot, so childAt shows which one is on top.
    for (VbImage* chip : t.imgMoney) {
        chip->moveTwips(1200, 700);
        chip->show();
    }
    const QPoint onTheChips = t.imgMoney[0]->geometry().center();
    // The player's chip, imgMoney[0], is the topmost one.
    QCOMPARE(t.childAt(onTheChips), t.imgMoney[0]);
    t.imgMoney[0]->hide();
    QCOMPARE(t.childAt(onTheChips), t.imgMoney[6]);
    // Hiding the chips one by one gives the order from the top: 0, 6, 5, 4, 3, 2, 1. Each chip
    // lies above the one with the next lower index.
    for (int seat = 6; seat >= 2; --seat) {
        t.imgMoney[seat]->hide();
        QCOMPARE(t.childAt(onTheChips), t.imgMoney[seat - 1]);
    }
    // A flying chip passes over the side panel; the buttons stay in front of everything.
    t.imgMoney[1]->moveTwips(4920, 1320);
    // The chip's centre (5160, 1560 twips) falls inside cmdGameStart, and childAt still reports
    // the button.
    QCOMPARE(t.childAt(t.imgMoney[1]->geometry().center()), t.cmdGameStart);
    t.imgMoney[1]->moveTwips(4920, 3240);
    // 4920, 3240 is where lblHandMoney sits, and the chip is reported there, so chips lie above
    // the side panel's labels.
    QCOMPARE(t.childAt(t.imgMoney[1]->geometry().center()), t.imgMoney[1]);
    // The speech row lies above the chips.
    t.setClientHeight(frmDicora::FullHeight);
    t.lblMsg->show();
    t.imgMoney[1]->moveTwips(600, 4700);
    QCOMPARE(t.childAt(t.imgMoney[1]->geometry().center()), t.lblMsg);
}

void TableWindowTest::chipSpacingFollowsTheNumberOfGamblers() {
    // The spacing is 6840 / (gamblers - 1), and 6840 is the window width in twips: 3 gives 3420, 4
    // gives 2280 and 6 gives 1368. With 0 or 1 gamblers the spacing is 0.
    const std::pair<int, float> cases[] = {{0, 0},    {1, 0},    {2, 6840}, {3, 3420},
                                           {4, 2280}, {5, 1710}, {6, 1368}};
    for (const auto& [howPeople, spacing] : cases) {
        TableFixture fx(howPeople);
        QCOMPARE(fx.t().ChipSpacing, spacing);
    }
}

void TableWindowTest::aResumedTableShowsTheSavedChips() {
    // Deferred lets the game fields be set before openTable opens the window with them.
    TableFixture fx{TableFixture::Deferred{}};
    fx.game.Resumed = true;
    // 3 x 100 + 12 x 1000 + 1 x 10000 = 22300, which matches the money set on the next line.
    fx.game.SavedChips = {3, 12, 1};
    fx.game.Players[0].Money = 22300;
    fx.openTable();
    frmDicora& t = fx.t();
    QCOMPARE(t.lblMoneyX[0]->caption(), QStringLiteral("X3"));
    QCOMPARE(t.lblMoneyX[1]->caption(), QStringLiteral("X12"));
    QCOMPARE(t.lblMoneyX[2]->caption(), QStringLiteral("X1"));
    QCOMPARE(t.lblTotalMoney->caption(), QStringLiteral("$22300"));
    QCOMPARE(t.wallet.value(), 22300);
}

void TableWindowTest::cmdTurnFlipsTheFiveButtonsAndLeavesEnabledStates() {
    TableFixture fx;
    frmDicora& t = fx.t();
    const QList<QPushButton*> buttons{t.cmdHelp, t.cmdGameStart, t.cmdOpen, t.cmdAINow,
                                      t.cmdAIMoney};
    // Hiding cmdOpen first leaves the buttons in mixed states, so the test shows that cmdTurn
    // flips each button's visibility rather than hiding all of them.
    t.cmdOpen->hide();
    t.cmdTurn();
    for (QPushButton* b : buttons)
        QCOMPARE(b->isHidden(), b != t.cmdOpen);
    t.cmdTurn();
    for (QPushButton* b : buttons)
        QCOMPARE(b->isHidden(), b == t.cmdOpen);
    // Enabled states are untouched by the two flips.
    QVERIFY(t.cmdHelp->isEnabled());
    QVERIFY(!t.cmdOpen->isEnabled());
}

namespace {

// The focus left on the hidden 說明, as Qt leaves it when no other control can take it: with
// 說明 the only button enabled, and the wallet and the areas taken out of the tab chain.
bool strandTheFocusOnHiddenHelp(frmDicora& t) {
    // Every label loses its focus policy, so none of them can take the focus when cmdHelp is
    // hidden.
    for (QWidget* w : t.findChildren<VbLabel*>())
        w->setFocusPolicy(Qt::NoFocus);
    t.cmdHelp->show();
    // The focus is set while cmdHelp is shown; a hidden widget does not receive the focus.
    t.cmdHelp->setFocus();
    // With cmdGameStart disabled, every visible button is disabled, so hiding cmdHelp has nowhere
    // to send the focus.
    t.cmdGameStart->setEnabled(false);
    t.cmdHelp->hide();
    // Callers wrap this in QVERIFY, so if the focus moved anyway the test fails at the setup and
    // not at a later, misleading step.
    return t.focusWidget() == t.cmdHelp;
}

} // namespace

void TableWindowTest::aKeyThatReachesAHiddenOrDisabledButtonIsDropped() {
    TableFixture fx;
    frmDicora& t = fx.t();
    QVERIFY(strandTheFocusOnHiddenHelp(t));
    QSignalSpy helpPressed(t.cmdHelp, &QPushButton::pressed);
    QSignalSpy openPressed(t.cmdOpen, &QPushButton::pressed);
    // Each key is sent twice: once through the window as if typed, and once straight to each
    // button, which bypasses any handling at the window.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        // As typed, and sent straight to the buttons.
        QTest::keyClick(t.windowHandle(), key);
        QTest::keyClick(t.cmdHelp, key);
        QTest::keyClick(t.cmdOpen, key);
    }
    QCOMPARE(helpPressed.count(), 0);
    QCOMPARE(openPressed.count(), 0);
    // No help window was opened and the table was not closed by the keys.
    QVERIFY(!topLevel<frmHelp>());
    QVERIFY(t.isVisible());
    // Tab still takes the focus on to a button that can be used.
    t.cmdAIMoney->setEnabled(true);
    // cmdAIMoney is now the only enabled visible button, so Tab has to land on it.
    QTest::keyClick(t.windowHandle(), Qt::Key_Tab);
    QCOMPARE(t.focusWidget(), t.cmdAIMoney);
}

void TableWindowTest::aFocusLeftOnAnUnusableButtonMovesOn() {
    TableFixture fx;
    frmDicora& t = fx.t();
    QVERIFY(strandTheFocusOnHiddenHelp(t));
    // With no usable button left, the focus goes to the window itself.
    t.keepFocusUsable();
    QCOMPARE(t.focusWidget(), &t);
    // To the next button in the tab order that can be used.
    QVERIFY(strandTheFocusOnHiddenHelp(t));
    // cmdGameStart and cmdOpen are disabled, so cmdAINow is the first usable button after cmdHelp
    // in the tab order.
    t.cmdAINow->setEnabled(true);
    t.cmdAIMoney->setEnabled(true);
    t.keepFocusUsable();
    QCOMPARE(t.focusWidget(), t.cmdAINow);
    // cmdTurn hides all five buttons: the focus goes to the window, and Tab finds the buttons
    // once they are back.
    t.cmdHelp->show();
    t.cmdTurn();
    QCOMPARE(t.focusWidget(), &t);
    t.cmdTurn();
    // After the second flip the buttons are visible again, and Tab reaches cmdHelp first.
    QTest::keyClick(t.windowHandle(), Qt::Key_Tab);
    QCOMPARE(t.focusWidget(), t.cmdHelp);
}

void TableWindowTest::closingEndsTheProgramAtOnceWithoutSaving() {
    TableFixture fx(2);
    QSignalSpy ended(fx.table.get(), &frmDicora::programEnded);
    bool endProgramCalled = false;
    fx.game.endProgram = [&] { endProgramCalled = true; };
    // close() returns true only when the close event is accepted.
    QVERIFY(fx.t().close());
    QCOMPARE(ended.count(), 1);
    QVERIFY(fx.t().Ended);
    // No save file is written when the window closes.
    QVERIFY(!QFile::exists(fx.savePath()));
    // A second request changes nothing.
    fx.t().Form_QueryUnload();
    QCOMPARE(ended.count(), 1);
    Q_UNUSED(endProgramCalled);
}

void TableWindowTest::aPressAlmostAnywhereClosesTheSpeechPanel() {
    TableFixture fx(1);
    frmDicora& t = fx.t();
    // The window is grown to full height so the speech row is inside it and can be pressed.
    t.setClientHeight(frmDicora::FullHeight);
    // A computer gambler's chip is shown so it can be one of the press targets.
    t.imgMoney[1]->moveTwips(1200, 700);
    t.imgMoney[1]->show();
    struct Target {
        QWidget* widget;
        Qt::MouseButton button;
    } targets[] = {
        {t.lblState, Qt::LeftButton},
        {t.lblDisplay[1], Qt::RightButton},
        {t.lblHandMoney, Qt::LeftButton},
        {t.lblTotalMoney, Qt::MiddleButton},
        {t.lblMoneyX[0], Qt::RightButton},
        {t.lblMoney[2], Qt::LeftButton},
        {t.lblBig, Qt::LeftButton},
        {t.lblN[3], Qt::RightButton},
        {t.lblR[5], Qt::LeftButton},
        {t.lblBlank[0], Qt::LeftButton},
        {t.imgMoney[1], Qt::LeftButton},
        {t.lblMsg, Qt::RightButton},
        {t.imgMsg, Qt::LeftButton},
        {t.cmdOpen, Qt::LeftButton}, // disabled
        {t.cmdAINow, Qt::RightButton},
        {t.cmdGameStart, Qt::RightButton},
        {&t, Qt::LeftButton},
    };
    for (const Target& target : targets) {
        // Each target gets a fresh speech, and the following check confirms the panel is open
        // before the press.
        t.MsgScr(1, 0);
        QCOMPARE(t.Speaking(), true);
        // (-1, -1) is passed for every target except the window itself, which gets an explicit
        // point.
        QPoint at(-1, -1);
        if (target.widget == &t)
            at = QPoint(twips::toPx(4800), twips::toPx(3000)); // the black gap by the panel
        pressOn(target.widget, target.button, at);
        // The accessible name in the failure message tells which target left the panel open.
        QVERIFY2(!t.Speaking(), qPrintable(target.widget->accessibleName()));
        QVERIFY(t.imgMsg->isHidden());
    }
    // A left press on "開始" closes the panel before the round starts.
    t.MsgScr(1, 4);
    // The check runs between press and release, so the press on its own must close the panel.
    QTest::mousePress(t.cmdGameStart, Qt::LeftButton);
    QCOMPARE(t.Speaking(), false);
    QTest::mouseRelease(t.cmdGameStart, Qt::LeftButton);
}

void TableWindowTest::aPressOnHelpLeavesTheSpeechPanelOpen() {
    TableFixture fx(1);
    frmDicora& t = fx.t();
    t.MsgScr(1, 0);
    // A right press on cmdHelp leaves the speech open, and so does a left press on it while it is
    // disabled.
    QTest::mousePress(t.cmdHelp, Qt::RightButton);
    QCOMPARE(t.Speaking(), true);
    t.cmdHelp->setEnabled(false);
    QTest::mousePress(t.cmdHelp, Qt::LeftButton);
    QCOMPARE(t.Speaking(), true);
}

void TableWindowTest::eachPressOfADoubleClickClosesASpeech_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("button");
    QTest::newRow("開骰, disabled") << QStringLiteral("開骰") << int(Qt::LeftButton);
    QTest::newRow("各人身家, disabled, right button")
        << QStringLiteral("各人身家") << int(Qt::RightButton);
    QTest::newRow("開始, enabled, right button") << QStringLiteral("開始") << int(Qt::RightButton);
    QTest::newRow("the state line") << QStringLiteral("狀態") << int(Qt::LeftButton);
    QTest::newRow("a die, middle button") << QStringLiteral("骰子2") << int(Qt::MiddleButton);
    QTest::newRow("the speech") << QStringLiteral("對話") << int(Qt::LeftButton);
}

void TableWindowTest::eachPressOfADoubleClickClosesASpeech() {
    QFETCH(QString, control);
    QFETCH(int, button);
    TableFixture fx(2);
    frmDicora& t = fx.t();
    t.setClientHeight(frmDicora::FullHeight);
    QWidget* target = nullptr;
    // Only direct children are searched, and if two share a name the last one found is used. The
    // QVERIFY below catches a name that matches nothing.
    for (QWidget* w : t.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->accessibleName() == control)
            target = w;
    QVERIFY(target);
    // The spy counts every talkClosed, one for each speech closed.
    QSignalSpy closed(fx.table.get(), &frmDicora::talkClosed);
    t.MsgScr(1, 0);
    // As in a round: the first press closes one gambler's speech and the next one speaks
    // before the second press comes.
    doubleClickOn(target, static_cast<Qt::MouseButton>(button), [&] {
        // The first press has closed exactly one speech; MsgScr(2, 4) then opens another one for
        // the second press to close.
        QCOMPARE(closed.count(), 1);
        t.MsgScr(2, 4);
    });
    QCOMPARE(closed.count(), 2);
    QCOMPARE(t.Speaking(), false);
    // Nothing else came of it.
    QCOMPARE(t.lblState->caption(), QString());
    QVERIFY(t.cmdGameStart->isEnabled());
    QVERIFY(!openBox(50));
}

void TableWindowTest::withNoSpeechShownPressesChangeNothing() {
    TableFixture fx(2);
    frmDicora& t = fx.t();
    // tableSnapshot captures the visible state, so any change caused by the presses shows up as a
    // difference.
    const QStringList before = tableSnapshot(t);
    for (QWidget* w : std::initializer_list<QWidget*>{t.lblState, t.lblDisplay[0], t.lblHandMoney,
                                                      t.lblTotalMoney, t.lblMoneyX[1],
                                                      t.lblBlank[1], t.lblBig, t.lblR[0], &t})
        pressOn(w, Qt::LeftButton);
    QCOMPARE(tableSnapshot(t), before);
    QCOMPARE(t.Speaking(), false);
}

void TableWindowTest::everyControlHasAnAccessibleName() {
    TableFixture fx;
    // The class name goes in the failure message, since a control with no accessible name has
    // nothing else to identify it by.
    for (QWidget* w : fx.t().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
}

void TableWindowTest::theAreasUseAKaiFace() {
    TableFixture fx;
    const QFont font = fx.t().lblBig->font();
    // Both family names are listed, so whichever Kai face the machine has can be picked.
    QVERIFY(font.families().contains(QStringLiteral("標楷體")));
    QVERIFY(font.families().contains(QStringLiteral("AR PL UKai TW")));
    // The size is fixed in pixels (96), not in points.
    QCOMPARE(font.pixelSize(), 96);
    // QFontInfo reports the family that was actually matched, which can differ from the requested
    // ones.
    const QString resolved = QFontInfo(font).family();
    // With no Kai face installed the test is skipped rather than failed.
    if (!resolved.contains(QStringLiteral("Kai"), Qt::CaseInsensitive) &&
        resolved != QStringLiteral("標楷體"))
        QSKIP("no Kai face installed on this machine");
}

void TableWindowTest::windowHasCloseMinimiseAndMaximise() {
    TableFixture fx;
    const Qt::WindowFlags flags = fx.t().windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    // It resizes by its edges, never below the table at 100 %.
    QCOMPARE(fx.t().minimumSize(), QSize(456, 303));
    QCOMPARE(fx.t().maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

// QTEST_MAIN supplies main(), which runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TableWindowTest)
#include "tst_table_window.moc"
