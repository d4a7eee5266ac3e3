// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/frmsetting.h"
#include "game/mdldicora.h"
#include "game/roster.h"
#include "platform/randomsource.h"
#include "platform/twips.h"
#include "platform/vbwidgets.h"
#include "table/frmdicora.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

namespace {

// Builds a game from the roster with a fixed cast order, shows the dialog over it, and on
// destruction removes the dialog and every table the test opened.
struct DialogFixture {
    DialogFixture() {
        game.Characters = rosterCharacters();
        // Ten indices into Characters, one per seat. Confirming seats Players[seat] with
        // Characters[CastOrder[seat - 1]], so with three gamblers seats 1, 2 and 3 get characters
        // 12, 0 and 19.
        game.CastOrder = {12, 0, 19, 7, 10, 3, 5, 1, 2, 4};
        dialog = new frmSetting(game);
        dialog->show();
    }
    ~DialogFixture() {
        // After OK the dialog frees itself and the QPointer reads null, and deleting a null
        // pointer does nothing, so this line holds whether or not the dialog was confirmed.
        delete dialog.data();
        // Collected first: a table takes its menus, windows of their own, with it.
        QList<QPointer<QWidget>> tables;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmDicora*>(w))
                tables << w;
        // A QPointer turns null once an earlier delete has taken its window along, so a window
        // already freed is never deleted twice.
        for (const QPointer<QWidget>& table : tables)
            delete table.data();
    }
    // The first top-level table window, or nullptr when none is open; tests use it to see whether
    // confirming opened the table.
    frmDicora* table() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<frmDicora*>(w))
                return t;
        return nullptr;
    }
    // Members are built in declaration order, and game is built from random, so random must stay
    // above game.
    ScriptedRandom random;
    mdlDicora game{random};
    // A guarded pointer, so a test can see the dialog has released itself by checking isNull()
    // rather than touching freed memory.
    QPointer<frmSetting> dialog;
};

} // namespace

class SettingDialogTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithThreeGamblersChosen();
    void theLabelFollowsEveryChange_data();
    void theLabelFollowsEveryChange();
    void theLabelFollowsTheThumbWhileItIsDragged();
    void aCloseRequestIsIgnored();
    void theKeysMoveTheScrollBarAsItsArrowsDo_data();
    void theKeysMoveTheScrollBarAsItsArrowsDo();
    void tabGoesFromTheScrollBarToOkAndBack();
    void aHiddenScrollBarTakesNoKey();
    void spaceOrEnterOnOkOpensTheTableOnce_data();
    void spaceOrEnterOnOkOpensTheTableOnce();
    void focusShowsOnlyOnceTheKeyboardHasMovedIt();
    void confirmingSeatsTheCastAndOpensTheTable_data();
    void confirmingSeatsTheCastAndOpensTheTable();
};

// The dialog's look at start: three gamblers on a bar from 0 to 6, fixed size and twips geometry,
// black background, and a title bar with no close, minimise, maximise or system menu.
void SettingDialogTest::opensWithThreeGamblersChosen() {
    DialogFixture fx;
    frmSetting& d = *fx.dialog;
    QCOMPARE(fx.game.HowPeople, std::int16_t(3));
    QCOMPARE(d.windowTitle(), QStringLiteral("請於800X600的解像度下執行"));
    QCOMPARE(d.size(), QSize(192, 58));
    QCOMPARE(d.lblHowPeople->text(), QStringLiteral("陪賭人數：3"));
    QCOMPARE(d.hsbHowPeople->minimum(), 0);
    QCOMPARE(d.hsbHowPeople->maximum(), 6);
    QCOMPARE(d.hsbHowPeople->singleStep(), 1);
    QCOMPARE(d.hsbHowPeople->pageStep(), 2);
    QCOMPARE(d.hsbHowPeople->value(), 3);
    QCOMPARE(d.hsbHowPeople->geometry(), twips::rect(240, 120, 2415, 255));
    QCOMPARE(d.lblHowPeople->geometry(), twips::rect(240, 480, 1455, 255));
    QCOMPARE(d.cmdOK->geometry(), twips::rect(1800, 480, 855, 255));
    QCOMPARE(d.cmdOK->text(), QStringLiteral("確定"));
    QCOMPARE(d.palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(d.lblHowPeople->palette().color(QPalette::WindowText), QColor(192, 255, 255));
    const Qt::WindowFlags flags = d.windowFlags();
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
}

// Each row is a list of slider actions applied to a bar that starts at 3, with single step 1 and
// page step 2, and clamped to 0..6. Page steps twice run 3, 5, 6, and the last row runs 3, 1, 0.
void SettingDialogTest::theLabelFollowsEveryChange_data() {
    QTest::addColumn<QList<int>>("actions");
    QTest::addColumn<int>("expected");
    QTest::newRow("one step right") << QList<int>{QAbstractSlider::SliderSingleStepAdd} << 4;
    QTest::newRow("one step left") << QList<int>{QAbstractSlider::SliderSingleStepSub} << 2;
    QTest::newRow("track right") << QList<int>{QAbstractSlider::SliderPageStepAdd} << 5;
    QTest::newRow("track right twice")
        << QList<int>{QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepAdd} << 6;
    QTest::newRow("down to none") << QList<int>{QAbstractSlider::SliderToMinimum} << 0;
    QTest::newRow("track left from 3")
        << QList<int>{QAbstractSlider::SliderPageStepSub, QAbstractSlider::SliderSingleStepSub}
        << 0;
}

// triggerAction moves the bar as its arrows and track would, and both the game's count and the
// label must follow every action.
void SettingDialogTest::theLabelFollowsEveryChange() {
    QFETCH(QList<int>, actions);
    QFETCH(int, expected);
    DialogFixture fx;
    for (int action : actions)
        fx.dialog->hsbHowPeople->triggerAction(static_cast<QAbstractSlider::SliderAction>(action));
    QCOMPARE(fx.game.HowPeople, std::int16_t(expected));
    QCOMPARE(fx.dialog->lblHowPeople->text(), QStringLiteral("陪賭人數：%1").arg(expected));
}

// With tracking off the bar's value stays put during the drag, so the label and HowPeople reaching
// 5 show the dialog follows the thumb's position. On release the value catches up to 1.
void SettingDialogTest::theLabelFollowsTheThumbWhileItIsDragged() {
    DialogFixture fx;
    QScrollBar* bar = fx.dialog->hsbHowPeople;
    bar->setTracking(false);
    bar->setSliderDown(true);
    bar->setSliderPosition(5);
    QCOMPARE(fx.dialog->lblHowPeople->text(), QStringLiteral("陪賭人數：5"));
    QCOMPARE(fx.game.HowPeople, std::int16_t(5));
    bar->setSliderPosition(1);
    QCOMPARE(fx.dialog->lblHowPeople->text(), QStringLiteral("陪賭人數：1"));
    bar->setSliderDown(false);
    QCOMPARE(fx.game.HowPeople, std::int16_t(1));
}

// close() returns false when the dialog ignores the close event. It must stay visible and open no
// table.
void SettingDialogTest::aCloseRequestIsIgnored() {
    DialogFixture fx;
    QVERIFY(!fx.dialog->close());
    QVERIFY(fx.dialog->isVisible());
    QVERIFY(fx.table() == nullptr);
}

namespace {

// Keys as the player types them: to the window, which hands them to the focused control.
void type(frmSetting& dialog, const QList<int>& keys) {
    // Backtab carries Shift, as it does when typed on a real keyboard.
    for (int key : keys) {
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::keyClick(dialog.windowHandle(), static_cast<Qt::Key>(key), modifiers);
    }
}

// Counts the open tables, so a test can check that keys open none and that confirming opens
// exactly one.
int tablesOpen() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmDicora*>(w))
            ++count;
    return count;
}

} // namespace

// Every row starts from 3. Up and Down act as Left and Right, End then Left gives 6 then 5, and
// Home then Right gives 0 then 1.
void SettingDialogTest::theKeysMoveTheScrollBarAsItsArrowsDo_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("expected");
    QTest::newRow("Right: one step") << QList<int>{Qt::Key_Right} << 4;
    QTest::newRow("Left: one step") << QList<int>{Qt::Key_Left} << 2;
    QTest::newRow("Right three times")
        << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 6;
    // Five copies of Right: the bar reaches 6 after three presses and stays there.
    QTest::newRow("Right stops at six") << QList<int>(5, Qt::Key_Right) << 6;
    QTest::newRow("Left stops at none") << QList<int>(5, Qt::Key_Left) << 0;
    QTest::newRow("Home: none") << QList<int>{Qt::Key_Home} << 0;
    QTest::newRow("End: six") << QList<int>{Qt::Key_End} << 6;
    QTest::newRow("Up: as Left") << QList<int>{Qt::Key_Up} << 2;
    QTest::newRow("Down: as Right") << QList<int>{Qt::Key_Down} << 4;
    QTest::newRow("End, Left") << QList<int>{Qt::Key_End, Qt::Key_Left} << 5;
    QTest::newRow("Home, Right") << QList<int>{Qt::Key_Home, Qt::Key_Right} << 1;
    // As on the track: Page Up two steps left, Page Down two steps right.
    QTest::newRow("Page Up") << QList<int>{Qt::Key_PageUp} << 1;
    QTest::newRow("Page Down") << QList<int>{Qt::Key_PageDown} << 5;
    QTest::newRow("Page Down twice stops at six")
        << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown} << 6;
}

void SettingDialogTest::theKeysMoveTheScrollBarAsItsArrowsDo() {
    QFETCH(QList<int>, keys);
    QFETCH(int, expected);
    DialogFixture fx;
    frmSetting& d = *fx.dialog;
    // Focus starts on the bar, so the typed keys reach it without a click.
    QCOMPARE(d.focusWidget(), d.hsbHowPeople);
    type(d, keys);
    QCOMPARE(d.hsbHowPeople->value(), expected);
    QCOMPARE(fx.game.HowPeople, std::int16_t(expected));
    QCOMPARE(d.lblHowPeople->text(), QStringLiteral("陪賭人數：%1").arg(expected));
    QCOMPARE(tablesOpen(), 0);
}

// Tab and Backtab each alternate between the bar and 確定, and moving focus changes neither the
// count nor the table count.
void SettingDialogTest::tabGoesFromTheScrollBarToOkAndBack() {
    DialogFixture fx;
    frmSetting& d = *fx.dialog;
    QCOMPARE(d.focusWidget(), d.hsbHowPeople);
    type(d, {Qt::Key_Tab});
    QCOMPARE(d.focusWidget(), d.cmdOK);
    type(d, {Qt::Key_Tab});
    QCOMPARE(d.focusWidget(), d.hsbHowPeople);
    type(d, {Qt::Key_Backtab});
    QCOMPARE(d.focusWidget(), d.cmdOK);
    type(d, {Qt::Key_Backtab});
    QCOMPARE(d.focusWidget(), d.hsbHowPeople);
    QCOMPARE(fx.game.HowPeople, std::int16_t(3));
    QCOMPARE(tablesOpen(), 0);
}

void SettingDialogTest::aHiddenScrollBarTakesNoKey() {
    // The dialog's own handling of Left and Right stands behind the window's guard.
    DialogFixture fx;
    QScrollBar* bar = fx.dialog->hsbHowPeople;
    bar->hide();
    // The keys go straight to the bar, not through the window, so only the dialog's own key
    // handling is in play; the value must stay at 3.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_End, Qt::Key_PageDown})
        QTest::keyClick(bar, key);
    QCOMPARE(bar->value(), 3);
    QCOMPARE(fx.game.HowPeople, std::int16_t(3));
}

void SettingDialogTest::spaceOrEnterOnOkOpensTheTableOnce_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
}

// Right moves the bar from 3 to 4, and the following Return, Enter and Space on the bar open
// nothing. Tab then moves to 確定, where the row's key must confirm once, seating four gamblers.
void SettingDialogTest::spaceOrEnterOnOkOpensTheTableOnce() {
    QFETCH(int, key);
    DialogFixture fx;
    frmSetting& d = *fx.dialog;
    // Enter on the bar does nothing: only 確定 confirms.
    type(d, {Qt::Key_Right, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space});
    QCOMPARE(tablesOpen(), 0);
    type(d, {Qt::Key_Tab});
    QCOMPARE(d.focusWidget(), d.cmdOK);
    // Keypad Enter carries the keypad modifier, as a real keypad sends it.
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(d.windowHandle(), static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(tablesOpen(), 1);
    QCOMPARE(fx.game.HowPeople, std::int16_t(4));
    QCOMPARE(fx.game.Players[4].Money, 10000);
    QTest::qWait(1); // the dialog releases itself
    // The dialog is gone while the table it opened stays.
    QVERIFY(fx.dialog.isNull());
    QCOMPARE(tablesOpen(), 1);
}

// Compares pixels: focus at start or after arrow keys must draw nothing, while Tab must mark 確定
// and leave the bar looking unfocused.
void SettingDialogTest::focusShowsOnlyOnceTheKeyboardHasMovedIt() {
    // What the mouse player sees: the dialog as drawn with no focus anywhere.
    QImage unfocused;
    {
        DialogFixture fx;
        // With no focus anywhere, this grab is the reference image for every comparison below.
        fx.dialog->hsbHowPeople->clearFocus();
        QVERIFY(fx.dialog->focusWidget() == nullptr);
        unfocused = fx.dialog->grab().toImage();
    }
    DialogFixture fx;
    frmSetting& d = *fx.dialog;
    QCOMPARE(d.focusWidget(), d.hsbHowPeople);
    QCOMPARE(d.grab().toImage(), unfocused);
    // The arrow keys move the bar and show no focus.
    type(d, {Qt::Key_Right, Qt::Key_Left});
    QCOMPARE(d.grab().toImage(), unfocused);
    type(d, {Qt::Key_Tab});
    QVERIFY(d.testAttribute(Qt::WA_KeyboardFocusChange));
    const QRect ok = d.cmdOK->geometry();
    // grab(ok) takes only the button's area of the dialog, and it is compared with the same area
    // cut from the reference.
    QVERIFY(d.grab(ok).toImage() != unfocused.copy(ok));
    const QRect bar = d.hsbHowPeople->geometry();
    QCOMPARE(d.grab(bar).toImage(), unfocused.copy(bar));
}

void SettingDialogTest::confirmingSeatsTheCastAndOpensTheTable_data() {
    QTest::addColumn<int>("howPeople");
    // -1 leaves the bar at its starting 3.
    QTest::newRow("untouched: three") << -1;
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("six") << 6;
}

// After the click, seats 1 to howPeople take names from the cast order with 10000 each and Active
// -1, and the seats up to 10 keep empty names. With one gambler, seat 1 is Characters[12] and
// seats 2 to 10 stay empty.
void SettingDialogTest::confirmingSeatsTheCastAndOpensTheTable() {
    QFETCH(int, howPeople);
    DialogFixture fx;
    if (howPeople >= 0)
        fx.dialog->hsbHowPeople->setValue(howPeople);
    else
        howPeople = 3;
    QTest::mouseClick(fx.dialog->cmdOK, Qt::LeftButton);
    QCOMPARE(fx.game.HowPeople, std::int16_t(howPeople));
    QCOMPARE(fx.game.Players[0].Money, 10000);
    for (int seat = 1; seat <= 10; ++seat) {
        const Gambler& g = fx.game.Players[seat];
        if (seat <= howPeople) {
            QCOMPARE(g.Name, fx.game.Characters[fx.game.CastOrder[seat - 1]].Name);
            QCOMPARE(g.Money, 10000);
            QCOMPARE(g.Active, std::int16_t(-1));
        } else {
            QVERIFY(g.Name.isEmpty());
        }
    }
    frmDicora* table = fx.table();
    QVERIFY(table != nullptr);
    QVERIFY(table->isVisible());
    QCOMPARE(table->lblTotalMoney->caption(), QStringLiteral("$10000"));
    // Right after the click the dialog may already be gone or only hidden, so both outcomes pass
    // until the wait below.
    QVERIFY(!fx.dialog || !fx.dialog->isVisible());
    QTest::qWait(1); // the dialog releases itself
    QVERIFY(fx.dialog.isNull());
}

QTEST_MAIN(SettingDialogTest)
#include "tst_setting_dialog.moc"
