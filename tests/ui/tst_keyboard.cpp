// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/tablefixture.h"

#include "game/frmsetting.h"
#include "game/startup.h"
#include "help/frmhelp.h"
#include "platform/vbwidgets.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

const QColor FrameYellow(255, 255, 0);

// A key typed on the table, as the window system delivers it to the focused control.
void type(frmDicora& t, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Sends the key to the window rather than to a widget, so Qt routes it to whichever control
    // holds the focus and any handling on the way sees it, as with a real keyboard.
    QTest::keyClick(t.windowHandle(), static_cast<Qt::Key>(key), modifiers);
}

// The press of a key held down, as the keyboard repeats it.
void repeat(QWidget* target, int key) {
    // The fifth argument marks the press as auto-repeated; only a press is sent, with no release,
    // and it goes straight to the target without passing through the window's focus routing.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(target, &press);
}

// The controls the focus stops at, in order, starting from the first one of the fixed order.
QStringList tabStops(frmDicora& t, int key) {
    // Records one full cycle of accessible names: the loop stops at the first name seen twice, and
    // the cap of 40 ends it even if that never happens. A focus on nothing is recorded as an empty
    // name.
    QStringList stops;
    t.cmdHelp->setFocus(); // a start for Tab even when the round has hidden the buttons
    t.keepFocusUsable();
    for (int i = 0; i < 40; ++i) {
        type(t, key);
        QWidget* focus = t.focusWidget();
        const QString name = focus ? focus->accessibleName() : QString();
        if (stops.contains(name))
            break;
        stops << name;
    }
    return stops;
}

// The stops rotated to begin at `first`.
QStringList from(QStringList stops, const QString& first) {
    // Moves names from the front to the back until the list begins with `first`, so a cycle
    // recorded from any start can be compared with a fixed order; e.g. {a, b, c} from "b" gives
    // {b, c, a}.
    while (!stops.isEmpty() && stops.first() != first)
        stops.append(stops.takeFirst());
    return stops;
}

// In the order Tab and Right visit them: lblMoney[2], lblMoney[1], lblMoney[0], as the arrow rows
// and the focus tests below trace.
const QStringList WalletChips{QStringLiteral("$10000籌碼"), QStringLiteral("$1000籌碼"),
                              QStringLiteral("$100籌碼")};
// The fourteen betting areas, in the order Tab visits them.
const QStringList Areas =
    QStringLiteral("圍一 圍二 圍三 大 小 一 二 三 四 五 六 圍四 圍五 圍六").split(QChar(' '));

// Whether the control shows the focus frame: its yellow ring just inside the border.
bool showsFrame(QWidget* w) {
    // The pixel one in from the left edge on the middle row and the one one down from the top on
    // the middle column must both be yellow; a single yellow pixel is not enough.
    const QImage image = w->grab().toImage();
    return image.pixelColor(1, image.height() / 2) == FrameYellow &&
           image.pixelColor(image.width() / 2, 1) == FrameYellow;
}

bool anyControlShowsAFrame(frmDicora& t) {
    // Only direct children of the table area that are visible labels or images are checked, so
    // buttons never count here.
    for (QWidget* w : t.tableArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && (qobject_cast<VbLabel*>(w) || qobject_cast<VbImage*>(w)) &&
            showsFrame(w))
            return true;
    return false;
}

// HandOf1500 is one $1000 chip and five $100 chips in the hand; BetPlaced goes on to drop that
// hand on 小.
enum class Setup { Nothing, HandOf1500, BetPlaced };

// Builds the state by mouse presses, so both twin tables in keysPressAsTheMouseDoes reach the same
// state before the key under test.
void prepare(frmDicora& t, Setup setup) {
    if (setup == Setup::Nothing)
        return;
    // lblMoney[1] is the $1000 chip and lblMoney[0] the $100 chip, which gives the 1500.
    pressOn(t.lblMoney[1]);
    for (int i = 0; i < 5; ++i)
        pressOn(t.lblMoney[0]);
    if (setup == Setup::BetPlaced)
        pressOn(t.lblSmall);
}

} // namespace

// QTest runs the slots in the order declared here, each _data slot feeding the test of the same
// name, and most tests build their own TableFixture so no table state carries over between them.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theTableOpensWithTheFocusOnTheStartButton();
    void theTabOrderFollowsTheTableInEveryPhase_data();
    void theTabOrderFollowsTheTableInEveryPhase();
    void keysPressAsTheMouseDoes_data();
    void keysPressAsTheMouseDoes();
    void aKeyHeldDownPressesOnce();
    void whileAGamblerSpeaksTheKeysOnlyCloseTheSpeech_data();
    void whileAGamblerSpeaksTheKeysOnlyCloseTheSpeech();
    void arrowsMoveBetweenNeighbours_data();
    void arrowsMoveBetweenNeighbours();
    void aButtonTheRoundTakesAwayHandsTheFocusOnInOneMove_data();
    void aButtonTheRoundTakesAwayHandsTheFocusOnInOneMove();
    void aWholeRoundByKeyboardNeverLeavesTheFocusOnAnUnusableControl();
    void aLoanQuestionIsAnsweredByKeyboardAndTheFocusStaysUsable();
    void closingHelpReturnsTheFocus_data();
    void closingHelpReturnsTheFocus();
    void theFocusFrameShowsOnlyWithFocusAndKeyboardCues();
    void aMouseOnlyRoundShowsNoFrame();
    void theScrollBarShowsItsFocusOnceTheKeyboardIsUsed();
};

// The static objects last until the program ends, so the game handed to setUpApplication stays
// alive for every test that follows.
void KeyboardTest::initTestCase() {
    // The application's own style and accessibility, as the game sets them up.
    static ScriptedRandom random;
    static mdlDicora game{random};
    setUpApplication(game);
    game.endProgram = {};
}

// Each row is a phase number and the full cycle of stops Tab should visit; in phases 1 and 3 no
// button is in the cycle, only the wallet and the areas.
void KeyboardTest::theTabOrderFollowsTheTableInEveryPhase_data() {
    QTest::addColumn<int>("phase");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("between rounds")
        << 0 << QStringList{QStringLiteral("說明"), QStringLiteral("開始")} + WalletChips + Areas;
    QTest::newRow("the computer gamblers betting") << 1 << WalletChips + Areas;
    QTest::newRow("the player betting")
        << 2
        << QStringList{QStringLiteral("說明"), QStringLiteral("開骰"), QStringLiteral("各人下注"),
                       QStringLiteral("各人身家")} +
               WalletChips + Areas;
    QTest::newRow("the throw and the talk") << 3 << WalletChips + Areas;
}

void KeyboardTest::theTableOpensWithTheFocusOnTheStartButton() {
    TableFixture fx;
    QVERIFY(QTest::qWaitForWindowActive(fx.table.get()));
    QCOMPARE(QApplication::focusWidget(), fx.t().cmdGameStart);
}

// Phase 1 stops right after 開始 while the first chip still flies, so the order is read during the
// computer gamblers' betting; phase 3 places a $100 chip on 大, presses 開骰 and waits for a speech
// before reading it.
void KeyboardTest::theTabOrderFollowsTheTableInEveryPhase() {
    QFETCH(int, phase);
    QFETCH(QStringList, stops);
    TableFixture fx(phase == 1 ? 2 : 1);
    frmDicora& t = fx.t();
    if (phase == 1) {
        pressOn(t.cmdGameStart);
        QCOMPARE(t.MoveDone, false); // the first chip is in flight
    } else if (phase >= 2) {
        startRound(fx);
    }
    if (phase == 3) {
        pressOn(t.lblMoney[0]);
        pressOn(t.lblBig);
        clickOn(t.cmdOpen);
        QVERIFY(waitUntil([&] { return t.Speaking(); }));
    }
    QCOMPARE(from(tabStops(t, Qt::Key_Tab), stops.first()), stops);
    // Backtab must visit the same stops reversed; the recorded cycle is rotated to start at the
    // reversed list's first name before comparing.
    QStringList backwards(stops.rbegin(), stops.rend());
    QCOMPARE(from(tabStops(t, Qt::Key_Backtab), backwards.first()), backwards);
}

// Keys, modifiers, buttons and setups are stored as ints so QFETCH can read them; each row names a
// control, the key pressed on it and the mouse button that must give the same result.
void KeyboardTest::keysPressAsTheMouseDoes_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("setup");
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int left = Qt::LeftButton;
    const int right = Qt::RightButton;
    const int empty = int(Setup::Nothing), hand = int(Setup::HandOf1500),
              bet = int(Setup::BetPlaced);
    const struct {
        const char* row;
        const char* target;
        int key, modifiers, button, setup;
    } cases[] = {
        {"Space on $1000 takes a chip", "$1000籌碼", Qt::Key_Space, none, left, empty},
        {"Enter on $100 takes a chip", "$100籌碼", Qt::Key_Return, none, left, empty},
        {"keypad Enter on $1000", "$1000籌碼", Qt::Key_Enter, Qt::KeypadModifier, left, empty},
        {"Space on an empty $10000", "$10000籌碼", Qt::Key_Space, none, left, empty},
        {"Shift+F10 on $100 puts the hand back", "$100籌碼", Qt::Key_F10, shift, right, hand},
        {"Menu on $1000 changes part of the hand", "$1000籌碼", Qt::Key_Menu, none, right, hand},
        {"Menu on $100 with an empty hand", "$100籌碼", Qt::Key_Menu, none, right, empty},
        {"Space on 大 places the bet", "大", Qt::Key_Space, none, left, hand},
        {"Enter on 圍六 places the bet", "圍六", Qt::Key_Return, none, left, hand},
        {"Menu on 三 places the bet", "三", Qt::Key_Menu, none, right, hand},
        {"Space on 小 with an empty hand", "小", Qt::Key_Space, none, left, empty},
        {"Space on a gambler's chip bets on its area", "電腦1籌碼", Qt::Key_Space, none, left,
         hand},
        {"Shift+F10 on a gambler's chip", "電腦2籌碼", Qt::Key_F10, shift, right, hand},
        {"Space on the wallet after the bet", "$1000籌碼", Qt::Key_Space, none, left, bet},
        {"Menu on the wallet after the bet", "$100籌碼", Qt::Key_Menu, none, right, bet},
    };
    // The row's target is UTF-8 text, turned into a QString to match controlNamed's accessible
    // names.
    for (const auto& c : cases)
        QTest::newRow(c.row) << QString::fromUtf8(c.target) << c.key << c.modifiers << c.button
                             << c.setup;
}

// Both twin tables play the same round: the first is pressed with the mouse button, the second
// with the key, and their snapshots and any box text must then agree.
void KeyboardTest::keysPressAsTheMouseDoes() {
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, button);
    QFETCH(int, setup);
    // Twin tables: the same round, one pressed with the mouse, the other with the key.
    TableFixture mouse(2);
    TableFixture keys(2);
    QStringList after[2];
    QString box[2];
    // Index into after and box: 0 for the mouse table, 1 for the keyboard table.
    int i = 0;
    for (TableFixture* fx : {&mouse, &keys}) {
        frmDicora& t = fx->t();
        startRound(*fx);
        prepare(t, static_cast<Setup>(setup));
        QWidget* w = controlNamed(t, target);
        QVERIFY(w && w->isVisible());
        if (fx == &mouse) {
            pressOn(w, static_cast<Qt::MouseButton>(button));
        } else if (w->focusPolicy() & Qt::TabFocus) {
            w->setFocus();
            type(t, key, Qt::KeyboardModifiers(modifiers));
        } else {
            // A chip on the table takes no Tab; a key that reaches it all the same.
            QTest::keyClick(w, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        }
        // Only a press after the bet asks something; elsewhere no box may come.
        box[i] = setup == int(Setup::BetPlaced) ? answerBox()
                 : openBox(30)                  ? QStringLiteral("a box")
                                                : QString();
        after[i++] = tableSnapshot(t);
    }
    // Equal snapshots mean the key changed the table exactly as the mouse press did.
    QCOMPARE(after[1], after[0]);
    QCOMPARE(box[1], box[0]);
    // The value 2 is Setup::BetPlaced, the third enumerator.
    if (setup == 2)
        QCOMPARE(box[1], QStringLiteral("只可下一次注！"));
}

// One real Space on the $100 chip followed by five auto-repeated presses: a caption of X19 and a
// hand of 100 mean only the first press took a chip.
void KeyboardTest::aKeyHeldDownPressesOnce() {
    TableFixture fx(0);
    frmDicora& t = fx.t();
    startRound(fx);
    t.lblMoney[0]->setFocus();
    type(t, Qt::Key_Space);
    for (int i = 0; i < 5; ++i)
        repeat(t.lblMoney[0], Qt::Key_Space);
    QCOMPARE(t.lblMoneyX[0]->caption(), QStringLiteral("X19"));
    QCOMPARE(t.HandMoney, std::int16_t(100));
    // Nor does the menu key, nor Enter on a button.
    repeat(t.lblMoney[0], Qt::Key_Menu);
    QCOMPARE(t.HandMoney, std::int16_t(100));
    t.lblBig->setFocus();
    repeat(t.lblBig, Qt::Key_Return);
    // A hidden imgMoney[0] means the repeated Return placed no chip on 大.
    QVERIFY(t.imgMoney[0]->isHidden());
}

// Every key closes the speech, but only Space and Enter would press the focused area once it has
// gone; Escape does not.
void KeyboardTest::whileAGamblerSpeaksTheKeysOnlyCloseTheSpeech_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("pressesAfterwards");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
}

// Run twice per key, first on an area and then on an enabled 開骰, each time while a speech is
// showing.
void KeyboardTest::whileAGamblerSpeaksTheKeysOnlyCloseTheSpeech() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, pressesAfterwards);
    TableFixture fx(1);
    frmDicora& t = fx.t();
    startRound(fx);
    prepare(t, Setup::HandOf1500);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    // On an area, with chips in the hand: the key would drop them.
    t.lblBig->setFocus();
    t.MsgScr(1, 0);
    // Counts talkClosed signals, so the test can check that one key closes the speech exactly
    // once.
    QSignalSpy closed(fx.table.get(), &frmDicora::talkClosed);
    // An auto-repeated press must leave the speech open, which the next line checks.
    repeat(t.lblBig, key); // held down from before the speech: nothing
    QCOMPARE(t.Speaking(), true);
    const QStringList before = tableSnapshot(t);
    type(t, key, mods);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(t.Speaking(), false);
    QStringList expected = before;
    // Closing the speech may change only the snapshot's last entry, to "0"; everything else must
    // stay as it was before the key.
    expected.last() = QStringLiteral("0");
    QCOMPARE(tableSnapshot(t), expected);
    QVERIFY(!openBox(50));
    // On 開骰, enabled, with chips in the hand: the key would ask to put them down.
    t.cmdOpen->setFocus();
    t.MsgScr(1, 4);
    type(t, key, mods);
    QCOMPARE(t.Speaking(), false);
    QVERIFY(!openBox(50));
    QVERIFY(t.cmdOpen->isEnabled());
    // With the speech gone the key does what it does.
    t.lblBig->setFocus();
    type(t, key, mods);
    QCOMPARE(t.imgMoney[0]->isVisible(), pressesAfterwards);
}

// Each row is a start control, an arrow key and the control that must end up with the focus; a row
// whose end equals its start is an edge where the arrow stays put.
void KeyboardTest::arrowsMoveBetweenNeighbours_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("end");
    const int l = Qt::Key_Left, r = Qt::Key_Right, u = Qt::Key_Up, d = Qt::Key_Down;
    const struct {
        const char* start;
        int key;
        const char* end;
    } moves[] = {
        {"圍一", r, "大"},         {"圍二", r, "一"},   {"圍三", r, "五"},
        {"大", r, "小"},           {"小", r, "圍四"},   {"二", r, "圍五"},
        {"六", r, "圍六"},         {"圍四", l, "小"},   {"圍六", l, "六"},
        {"大", l, "圍一"},         {"一", l, "圍二"},   {"五", l, "圍三"},
        {"圍一", d, "圍二"},       {"圍二", d, "圍三"}, {"圍三", d, "圍三"},
        {"圍五", u, "圍四"},       {"大", d, "一"},     {"一", d, "三"},
        {"三", d, "五"},           {"五", d, "五"},     {"六", u, "四"},
        {"二", u, "小"},           {"小", u, "小"},     {"圍一", l, "圍一"},
        {"圍四", r, "說明"},       {"圍四", u, "圍四"}, {"圍五", r, "開始"},
        {"圍六", r, "$10000籌碼"}, {"說明", l, "圍四"}, {"開始", d, "$10000籌碼"},
    };
    // Row names read as the start's name and the direction, such as "大 right".
    for (const auto& m : moves)
        QTest::addRow("%s %s", m.start,
                      m.key == l   ? "left"
                      : m.key == r ? "right"
                      : m.key == u ? "up"
                                   : "down")
            << QString::fromUtf8(m.start) << m.key << QString::fromUtf8(m.end);
    // The wallet rows are added separately because their names are in WalletChips rather than in
    // the moves table.
    QTest::newRow("$10000 right") << WalletChips[0] << r << WalletChips[1];
    QTest::newRow("$1000 right") << WalletChips[1] << r << WalletChips[2];
    QTest::newRow("$100 right, the end") << WalletChips[2] << r << WalletChips[2];
    QTest::newRow("$100 left") << WalletChips[2] << l << WalletChips[1];
    QTest::newRow("$10000 left, to the table") << WalletChips[0] << l << QStringLiteral("圍六");
    QTest::newRow("$1000 up, to the buttons on") << WalletChips[1] << u << QStringLiteral("開始");
    QTest::newRow("$100 down, the end") << WalletChips[2] << d << WalletChips[2];
}

// One arrow on a fresh table; the focused label must then also show its yellow frame.
void KeyboardTest::arrowsMoveBetweenNeighbours() {
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, end);
    TableFixture fx;
    frmDicora& t = fx.t();
    controlNamed(t, start)->setFocus();
    type(t, key);
    QCOMPARE(t.focusWidget()->accessibleName(), end);
    // Arrows turn the keyboard cues on, like any key (a button draws its own focus).
    QVERIFY(t.testAttribute(Qt::WA_KeyboardFocusChange));
    if (qobject_cast<VbLabel*>(t.focusWidget()))
        QVERIFY(showsFrame(t.focusWidget()));
}

// The false row presses 開始 on a fresh table; the true row starts a round, drops a $100 chip on 大
// and presses 開骰.
void KeyboardTest::aButtonTheRoundTakesAwayHandsTheFocusOnInOneMove_data() {
    QTest::addColumn<bool>("throwing");
    QTest::newRow("開始 hides the buttons") << false;
    QTest::newRow("開骰 turns four buttons off") << true;
}

// A screen reader speaks every move of the focus: the round's buttons going one after another
// must not walk the focus across each of them on its way to the wallet.
void KeyboardTest::aButtonTheRoundTakesAwayHandsTheFocusOnInOneMove() {
    QFETCH(bool, throwing);
    TableFixture fx(0);
    frmDicora& t = fx.t();
    if (throwing) {
        startRound(fx);
        pressOn(t.lblMoney[0]);
        pressOn(t.lblBig);
        t.cmdOpen->setFocus();
    }
    QWidget* pressed = throwing ? static_cast<QWidget*>(t.cmdOpen) : t.cmdGameStart;
    QCOMPARE(t.focusWidget(), pressed);
    // The spy is attached after the focus is set, so it counts only moves caused by the Return
    // that follows.
    QSignalSpy moves(qApp, &QApplication::focusChanged);
    type(t, Qt::Key_Return);
    // Exactly one focusChanged, from the pressed button straight to lblMoney[2], the $10000 chip
    // that begins the wallet.
    QCOMPARE(moves.count(), 1);
    QCOMPARE(moves.first().at(0).value<QWidget*>(), pressed);
    QCOMPARE(moves.first().at(1).value<QWidget*>(), static_cast<QWidget*>(t.lblMoney[2]));
}

// Plays a full round by keyboard alone. check records the name of any focused control other than
// the window itself that GameWindow::usable rejects; it runs on every focusChanged and on every
// poll.
void KeyboardTest::aWholeRoundByKeyboardNeverLeavesTheFocusOnAnUnusableControl() {
    TableFixture fx(3);
    frmDicora& t = fx.t();
    QStringList strayFocus;
    const auto check = [&] {
        QWidget* focus = t.focusWidget();
        if (focus && focus != &t && !GameWindow::usable(focus))
            strayFocus << focus->accessibleName();
    };
    connect(qApp, &QApplication::focusChanged, fx.table.get(), check);
    QSignalSpy finished(fx.table.get(), &frmDicora::roundStepFinished);
    // Presses Tab up to 30 times until w has the focus, and fails the test if it never gets there.
    const auto tabTo = [&](QWidget* w) {
        for (int i = 0; i < 30 && t.focusWidget() != w; ++i)
            type(t, Qt::Key_Tab);
        QCOMPARE(t.focusWidget(), w);
    };
    tabTo(t.cmdGameStart);
    type(t, Qt::Key_Return);
    QVERIFY(waitUntil([&] {
        check();
        return finished.count() == 1;
    }));
    QVERIFY(t.focusWidget() && GameWindow::usable(t.focusWidget()));
    tabTo(t.lblMoney[1]);
    type(t, Qt::Key_Space);
    type(t, Qt::Key_Right);
    // Space takes a $1000 chip from lblMoney[1], Right moves to the $100 chip and Space takes one
    // of those, which is the 1100 checked below.
    type(t, Qt::Key_Space); // $1000 and $100 in the hand
    tabTo(t.lblBig);
    type(t, Qt::Key_Return);
    QVERIFY(t.imgMoney[0]->isVisible());
    QCOMPARE(t.Stake[0], std::int16_t(1100));
    tabTo(t.cmdOpen);
    type(t, Qt::Key_Return);
    int speeches = 0;
    QVERIFY(waitUntil([&] {
        check();
        if (t.Speaking()) {
            ++speeches;
            // Speeches alternate between keys: the first and third are closed with Space, the
            // second with Escape.
            type(t, speeches % 2 ? Qt::Key_Space : Qt::Key_Escape);
        }
        // Any message box is answered with Return, which takes its default button.
        if (QMessageBox* box = openBox(0))
            QTest::keyClick(box, Qt::Key_Return);
        return finished.count() == 2;
    }));
    QCOMPARE(speeches, 3);
    QVERIFY(t.cmdGameStart->isEnabled());
    QCOMPARE(strayFocus, QStringList());
    QVERIFY(t.focusWidget() && GameWindow::usable(t.focusWidget()));
}

// A borrower with no money and a wallet of 20, 8 and 1 chips; the round's buttons are off, and the
// focus starts on the $1000 chip.
void KeyboardTest::aLoanQuestionIsAnsweredByKeyboardAndTheFocusStaysUsable() {
    TableFixture fx(1);
    frmDicora& t = fx.t();
    Gambler& borrower = t.game.Players[1];
    borrower.Money = 0;
    borrower.LoanRange = 100;
    t.wallet.count = {20, 8, 1}; // richer than a loan
    t.game.Players[0].Money = 20000;
    t.lblMoney[1]->setFocus();
    t.cmdGameStart->setEnabled(false);
    t.cmdHelp->setEnabled(false);
    fx.random.set({0.99f}); // a loan draw of 99
    // The coroutine runs until it waits on the speech, which is why Speaking is already true on
    // the next line.
    QCoro::Task<> lending = t.LendMoney(1);
    QCOMPARE(t.Speaking(), true);
    type(t, Qt::Key_Return); // the request read
    QMessageBox* box = openBox();
    QVERIFY(box);
    QCOMPARE(box->property("gameText").toString(), QStringLiteral("借嗎？"));
    QTest::keyClick(box, Qt::Key_Return); // Yes is the default
    // Waits for the coroutine to finish; the borrower then holds 10000 and the focus is still on
    // the $1000 chip.
    QVERIFY(waitUntil([&] { return lending.isReady(); }));
    QCOMPARE(borrower.Money, 10000);
    QCOMPARE(t.focusWidget(), t.lblMoney[1]);
}

void KeyboardTest::closingHelpReturnsTheFocus_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("escape");
    QTest::newRow("說明, pressed by Enter") << QStringLiteral("說明") << false;
    QTest::newRow("a wallet chip") << QStringLiteral("$1000籌碼") << false;
    QTest::newRow("an area") << QStringLiteral("圍五") << false;
    QTest::newRow("an area, help closed by Escape") << QStringLiteral("圍五") << true;
    QTest::newRow("說明, help closed by Escape") << QStringLiteral("說明") << true;
}

// Help is opened by Return on 說明 itself or by a click for any other control. It is closed either
// with Tab to 確定 and Return or with Escape, and the focus must come back to the control that had
// it.
void KeyboardTest::closingHelpReturnsTheFocus() {
    QFETCH(QString, focused);
    QFETCH(bool, escape);
    TableFixture fx;
    frmDicora& t = fx.t();
    QWidget* w = controlNamed(t, focused);
    w->setFocus();
    if (w == t.cmdHelp)
        type(t, Qt::Key_Return);
    else
        clickOn(t.cmdHelp);
    frmHelp* help = topLevel<frmHelp>();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowActive(help));
    QCOMPARE(help->focusWidget(), help->txtHelp);
    // The QPointer becomes null when help is destroyed, which is what QTRY_VERIFY waits for.
    QPointer<frmHelp> watch(help);
    if (escape) {
        // Escape closes help as 確定 does, wherever its focus is.
        QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
    } else {
        QTest::keyClick(help->windowHandle(), Qt::Key_Tab);
        QCOMPARE(help->focusWidget(), help->cmdOK);
        QTest::keyClick(help->windowHandle(), Qt::Key_Return);
    }
    QTRY_VERIFY(watch.isNull());
    QVERIFY(t.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&t));
    QCOMPARE(QApplication::focusWidget(), w);
}

// The frame needs both the focus and the window's WA_KeyboardFocusChange attribute, which setFocus
// alone does not set but any key press does.
void KeyboardTest::theFocusFrameShowsOnlyWithFocusAndKeyboardCues() {
    TableFixture fx;
    frmDicora& t = fx.t();
    // The focus put there by the program, with no key pressed yet: no frame.
    t.lblMoney[2]->setFocus();
    QVERIFY(t.lblMoney[2]->hasFocus());
    QVERIFY(!showsFrame(t.lblMoney[2]));
    QVERIFY(!t.testAttribute(Qt::WA_KeyboardFocusChange));
    // A key shows it, and it goes with the focus.
    type(t, Qt::Key_Right);
    QVERIFY(t.lblMoney[1]->hasFocus());
    QVERIFY(showsFrame(t.lblMoney[1]));
    QVERIFY(!showsFrame(t.lblMoney[2]));
    // Tab moves from lblMoney[1] to lblMoney[0], the next wallet chip.
    type(t, Qt::Key_Tab);
    QVERIFY(showsFrame(t.lblMoney[0]));
    QVERIFY(!showsFrame(t.lblMoney[1]));
    // A Space on a focus left on the window itself shows the cues too.
    TableFixture other;
    other.t().setFocus();
    type(other.t(), Qt::Key_Space);
    QVERIFY(other.t().testAttribute(Qt::WA_KeyboardFocusChange));
    // The caption is drawn over the frame, whole.
    const QImage focusedChip = t.lblMoney[0]->grab().toImage();
    t.lblMoney[1]->setFocus();
    const QImage plainChip = t.lblMoney[0]->grab().toImage();
    // Leaves out three pixels on each side, where the frame and border lie; the rest must match,
    // so the caption is drawn whole over the frame, not clipped by it.
    const QRect inside = focusedChip.rect().adjusted(3, 3, -3, -3);
    QCOMPARE(focusedChip.copy(inside), plainChip.copy(inside));
}

// Plays a round with clicks and presses only: speeches are closed by pressing lblMsg and boxes are
// answered No. It looks for a frame after the start, after 開骰, during each speech and at the end.
void KeyboardTest::aMouseOnlyRoundShowsNoFrame() {
    TableFixture fx(2);
    frmDicora& t = fx.t();
    QSignalSpy finished(fx.table.get(), &frmDicora::roundStepFinished);
    int framesSeen = 0;
    const auto look = [&] {
        if (anyControlShowsAFrame(t))
            ++framesSeen;
    };
    clickOn(t.cmdGameStart);
    QVERIFY(waitUntil([&] { return finished.count() == 1; }));
    look();
    pressOn(t.lblMoney[1]);
    pressOn(t.lblN[2]);
    clickOn(t.cmdOpen); // the round moves the focus off the disabled 開骰 onto a wallet chip
    look();
    QVERIFY(waitUntil([&] {
        if (t.Speaking()) {
            look();
            pressOn(t.lblMsg);
        }
        if (QMessageBox* box = openBox(0))
            box->done(QMessageBox::No);
        return finished.count() == 2;
    }));
    look();
    QCOMPARE(framesSeen, 0);
    QVERIFY(!t.testAttribute(Qt::WA_KeyboardFocusChange));
}

// The settings dialog opens with its scroll bar focused; the top edge's middle pixel turns yellow
// only after a key is used, and goes back once Tab moves the focus to 確定.
void KeyboardTest::theScrollBarShowsItsFocusOnceTheKeyboardIsUsed() {
    ScriptedRandom random;
    mdlDicora game{random};
    frmSetting dialog(game);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QScrollBar* bar = dialog.hsbHowPeople;
    QVERIFY(bar->hasFocus());
    const auto edge = [bar] {
        const QImage image = bar->grab().toImage();
        return image.pixelColor(image.width() / 2, 0);
    };
    QVERIFY(edge() != FrameYellow);
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Right);
    // Right moves the bar one step, to 4.
    QCOMPARE(bar->value(), 4);
    QCOMPARE(edge(), FrameYellow);
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Tab);
    QVERIFY(dialog.cmdOK->hasFocus());
    QVERIFY(edge() != FrameYellow);
}

// Creates the application and runs every slot above in order.
QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
