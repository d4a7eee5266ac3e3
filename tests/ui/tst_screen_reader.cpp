// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A blind player's table: every press told, the table read on demand with keys, the keys that go
// straight to where a round needs them, and what the controls the focus stops at hold.
#include "support/accessibility.h"
#include "support/tablefixture.h"

#include "game/startup.h"
#include "help/frmhelp.h"
#include "platform/vbwidgets.h"
#include "table/tablekeys.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

// What a screen reader was told unasked, in order: every notification shown, with what it said.
QStringList notices;
// The controls a screen reader was told have a new name.
QStringList renamed;

// Called for every accessibility event once installed. An event with no interface is ignored, a
// shown notification adds its description to notices, and a name change adds the new name to
// renamed.
void listen(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    if (!iface)
        return;
    if (event->type() == QAccessible::ObjectShow && iface->role() == QAccessible::Notification)
        notices << iface->text(QAccessible::Description);
    if (event->type() == QAccessible::NameChanged)
        renamed << iface->text(QAccessible::Name);
}

// Listens from now on: what was announced before has been told already.
void listenFromNow() {
    // Pending events are flushed first so that announcements from the setup are cleared rather
    // than counted.
    QCoreApplication::processEvents();
    notices.clear();
    renamed.clear();
    // Installing replaces any earlier handler; cleanup removes it after each test.
    QAccessible::installUpdateHandler(listen);
}

// What has been told since, once the program has waited for events.
QStringList told() {
    // The event loop runs first so that announcements still queued are delivered before the list
    // is read.
    QCoreApplication::processEvents();
    return notices;
}

void type(frmDicora& t, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The key is sent to the window handle so that it goes through the window's own key handling,
    // and queued events are processed afterwards.
    QTest::keyClick(t.windowHandle(), static_cast<Qt::Key>(key), modifiers);
    QCoreApplication::processEvents();
}

// 一 一 二, and the gambler's bet: blind, $100 on 一.
const std::initializer_list<float> OneOneTwo{0.0f, 0.0f, 0.2f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.5f};

// Throws and closes each speech with Escape, as a player by keyboard does.
void throwAndCloseSpeeches(TableFixture& fx) {
    // Repeats until the round step finishes: each wait ends on a speech, which Escape closes, or
    // on the finished step.
    frmDicora& t = fx.t();
    QSignalSpy finished(fx.table.get(), &frmDicora::roundStepFinished);
    clickOn(t.cmdOpen);
    while (finished.isEmpty()) {
        QVERIFY(waitUntil([&] { return t.Speaking() || !finished.isEmpty(); }));
        if (t.Speaking())
            type(t, Qt::Key_Escape);
    }
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyPressIsTold_data();
    void everyPressIsTold();
    void theKeysSpeakInEveryPhase_data();
    void theKeysSpeakInEveryPhase();
    void earlierLinesAreSaidAgainInTurn();
    void keysGoStraightToTheirControl_data();
    void keysGoStraightToTheirControl();
    void aMoveThatCannotGoFurtherSaysSo_data();
    void aMoveThatCannotGoFurtherSaysSo();
    void whatAControlHoldsIsInItsName();
    void theTotalIsToldWhenTheTableOpens_data();
    void theTotalIsToldWhenTheTableOpens();
    void theSmallestRoundTakesTenKeys();
    void theKeyListHasNoKeyTwice();
};

void ScreenReaderTest::initTestCase() {
    // Static so the random source and the game outlive every test that uses the application set up
    // here.
    static ScriptedRandom random;
    static mdlDicora game{random};
    setUpApplication(game);
    game.endProgram = {};
    // Accessibility events are only emitted once accessibility is active, and every check here
    // relies on them.
    QVERIFY(turnOnAccessibility());
}

void ScreenReaderTest::cleanup() {
    // Removes the handler after each test so that the next test starts with none installed.
    QAccessible::installUpdateHandler(nullptr);
}

void ScreenReaderTest::everyPressIsTold_data() {
    QTest::addColumn<bool>("betting");
    QTest::addColumn<int>("tenThousands");
    QTest::addColumn<QStringList>("presses"); // a control's name, "+" before it for a right press
    QTest::addColumn<QStringList>("expected");
    // Control names contain no spaces, so a space separates the presses in a row.
    const auto list = [](const char* words) { return QString::fromUtf8(words).split(QChar(' ')); };
    const struct {
        const char* row;
        bool betting;
        int tenThousands;
        const char* presses;
        QStringList expected;
    } cases[] = {
        {"chips taken", true, 0, "$1000籌碼 $100籌碼", {"手上 $1000", "手上 $1100"}},
        {"the hand put back",
         true,
         0,
         "$1000籌碼 $100籌碼 +$1000籌碼",
         {"手上 $1000", "手上 $1100", "手上 $100"}},
        {"nothing to put back", true, 0, "+$100籌碼", {"手上沒有籌碼"}},
        {"a hand smaller than the chip",
         true,
         0,
         "$100籌碼 +$1000籌碼",
         {"手上 $100", "手上不足$1000"}},
        {"no chip of that kind", true, 0, "$10000籌碼", {"沒有$10000籌碼"}},
        {"over the hand's limit",
         true,
         3,
         "$10000籌碼 $10000籌碼 $100籌碼",
         {"手上 $10000", "手上 $20000", "手上不可多於$20000"}},
        {"the bet placed", true, 0, "$1000籌碼 大", {"手上 $1000", "玩家買『大』 ＄1000"}},
        {"a triple bet placed", true, 0, "$100籌碼 圍四", {"手上 $100", "玩家買『圍四』 ＄100"}},
        {"an area with an empty hand", true, 0, "大", {"手上沒有籌碼"}},
        {"a chip before the round", false, 0, "$100籌碼", {"現在不可下注"}},
        {"an area before the round", false, 0, "六", {"現在不可下注"}},
    };
    for (const auto& c : cases)
        QTest::newRow(c.row) << c.betting << c.tenThousands << list(c.presses) << c.expected;
}

void ScreenReaderTest::everyPressIsTold() {
    QFETCH(bool, betting);
    QFETCH(int, tenThousands);
    QFETCH(QStringList, presses);
    QFETCH(QStringList, expected);
    TableFixture fx;
    frmDicora& t = fx.t();
    // Three $10000 chips let two be taken before the third would go over the $20000 limit on the
    // hand.
    t.wallet.count[2] = tenThousands;
    // Rows that are not betting stay between rounds, where every press answers 現在不可下注.
    if (betting)
        startRound(fx);
    listenFromNow();
    // Each press a moment of its own, told at once and on its own.
    int pressed = 0;
    // Copied by value because remove changes the string.
    for (QString name : presses) {
        const bool right = name.startsWith(QChar('+'));
        pressOn(controlNamed(t, name.remove(QChar('+'))), right ? Qt::RightButton : Qt::LeftButton);
        // Each press adds exactly one notice, so a press that says nothing or says two things
        // fails here.
        QCOMPARE(told().size(), ++pressed);
    }
    QCOMPARE(told(), expected);
}

void ScreenReaderTest::theKeysSpeakInEveryPhase_data() {
    QTest::addColumn<QString>("phase");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    const int f2 = Qt::Key_F2, f3 = Qt::Key_F3, f4 = Qt::Key_F4;
    const struct {
        const char* phase;
        int key;
        const char* expected;
    } cases[] = {
        {"fresh", f2, "總金 $10000，手上 $0，未下注，可按開始"},
        {"fresh", f3, "未開過骰"},
        {"fresh", f4, "職業賭徒 未下注，身家 ＄10000"},
        {"gamblers betting", f2, "總金 $10000，手上 $0，未下注，電腦下注中"},
        {"hand", f2, "總金 $10000，手上 $1100，未下注，下注時間"},
        {"hand", f4, "職業賭徒買『一』 ＄100，身家 ＄10000"},
        {"bet", f2, "總金 $10000，手上 $0，玩家買『一』 ＄1100，下注時間"},
        {"rolling", f2, "總金 $10000，手上 $0，玩家買『一』 ＄1100，開骰中"},
        {"rolling", f3, "未開過骰"},
        {"speech", f2, "總金 $10000，手上 $0，玩家買『一』 ＄1100，電腦說話中"},
        {"speech", f3, "一 一 二"},
        {"ended", f2, "總金 $12200，手上 $0，未下注，可按開始"},
        {"ended", f3, "一 一 二，你賺了$2200"},
        {"ended", f4, "職業賭徒 未下注，身家 ＄10200"},
    };
    // Rows are named by phase and key text, as in "hand F2".
    for (const auto& c : cases)
        QTest::addRow("%s %s", c.phase, QKeySequence(c.key).toString().toUtf8().constData())
            << QString::fromUtf8(c.phase) << c.key << QString::fromUtf8(c.expected);
}

// The on-demand keys speak without moving the focus, in every phase of a round.
void ScreenReaderTest::theKeysSpeakInEveryPhase() {
    QFETCH(QString, phase);
    QFETCH(int, key);
    QFETCH(QString, expected);
    TableFixture fx(1);
    frmDicora& t = fx.t();
    fx.random.set(OneOneTwo);
    // Only the start is clicked, so with one gambler the round stays in ComputersBetting.
    if (phase == QStringLiteral("gamblers betting")) {
        clickOn(t.cmdGameStart);
        QCOMPARE(t.phase(), RoundPhase::ComputersBetting);
    } else if (phase != QStringLiteral("fresh")) {
        startRound(fx);
        // $1000 then $100 puts $1100 in the hand.
        pressOn(t.lblMoney[1]);
        pressOn(t.lblMoney[0]);
    }
    // The bet, rolling, speech and ended phases also drop the $1100 on 一.
    if (phase != QStringLiteral("fresh") && phase != QStringLiteral("gamblers betting") &&
        phase != QStringLiteral("hand"))
        pressOn(t.lblN[0]);
    fx.random.set({0.5f});
    if (phase == QStringLiteral("rolling")) {
        // Checked right after the click, while the dice are still rolling and no speech has begun.
        clickOn(t.cmdOpen);
        QVERIFY(!t.Speaking());
    } else if (phase == QStringLiteral("speech")) {
        clickOn(t.cmdOpen);
        QVERIFY(waitUntil([&] { return t.Speaking(); }));
    } else if (phase == QStringLiteral("ended")) {
        throwAndCloseSpeeches(fx);
    }
    // The focus is remembered so the check below can show that the key left it in place.
    QWidget* focus = t.focusWidget();
    listenFromNow();
    type(t, key);
    QCOMPARE(told(), QStringList{expected});
    QCOMPARE(t.focusWidget(), focus);
    // Asked for, not announced: never said again as a line of the game.
    type(t, Qt::Key_F5);
    QVERIFY(told().last() != expected);
}

void ScreenReaderTest::earlierLinesAreSaidAgainInTurn() {
    TableFixture fx;
    frmDicora& t = fx.t();
    QVERIFY(QTest::qWaitForWindowActive(&t));
    QCoreApplication::processEvents();
    startRound(fx);
    // Takes $1000, $100 and $100, which tells the hand as 1000, 1100 and 1200.
    for (VbLabel* chip : {t.lblMoney[1], t.lblMoney[0], t.lblMoney[0]}) {
        pressOn(chip);
        QCoreApplication::processEvents();
    }
    listenFromNow();
    // F5 says the latest line and F6 walks back one line at a time; F5 also starts the walk over,
    // so the F6 after it says $1100 again.
    for (int key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F6, Qt::Key_F5, Qt::Key_F6})
        type(t, key);
    QCOMPARE(told(), (QStringList{QStringLiteral("手上 $1200"), QStringLiteral("手上 $1100"),
                                  QStringLiteral("手上 $1000"), QStringLiteral("手上 $1200"),
                                  QStringLiteral("手上 $1100")}));
    // A new line starts the walk back from the last one anew; before the first, it says so.
    pressOn(t.lblMoney[0]);
    listenFromNow();
    for (int i = 0; i < 7; ++i)
        type(t, Qt::Key_F6);
    QCOMPARE(told(), (QStringList{QStringLiteral("手上 $1200"), QStringLiteral("手上 $1100"),
                                  QStringLiteral("手上 $1000"), QStringLiteral("電腦下注完畢："),
                                  QStringLiteral("總金 $10000"), QStringLiteral("再沒有更早的話"),
                                  QStringLiteral("再沒有更早的話")}));
}

void ScreenReaderTest::keysGoStraightToTheirControl_data() {
    QTest::addColumn<bool>("betting");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("told");
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier;
    const struct {
        bool betting;
        int key, modifiers;
        const char* target;
        const char* told;
    } cases[] = {
        {true, Qt::Key_C, none, "$100籌碼", ""},
        {true, Qt::Key_X, none, "$1000籌碼", ""},
        // 開始 leaves the focus on the $10000 chip: the key names it.
        {true, Qt::Key_Z, none, "$10000籌碼", "$10000籌碼 X0"},
        {true, Qt::Key_B, none, "大", ""},
        {true, Qt::Key_S, none, "小", ""},
        {true, Qt::Key_1, none, "一", ""},
        {true, Qt::Key_6, none, "六", ""},
        {true, Qt::Key_1, ctrl, "圍一", ""},
        {true, Qt::Key_5, ctrl, "圍五", ""},
        {true, Qt::Key_K, none, "開骰", ""},
        {false, Qt::Key_K, none, "開始", ""},
        {false, Qt::Key_B, none, "大", ""},
    };
    for (const auto& c : cases)
        QTest::addRow("%s to %s", c.betting ? "betting" : "between rounds", c.target)
            << c.betting << c.key << c.modifiers << QString::fromUtf8(c.target)
            << QString::fromUtf8(c.told);
}

void ScreenReaderTest::keysGoStraightToTheirControl() {
    QFETCH(bool, betting);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, target);
    QFETCH(QString, told);
    TableFixture fx;
    frmDicora& t = fx.t();
    if (betting)
        startRound(fx);
    else
        t.lblSmall->setFocus();
    listenFromNow();
    type(t, key, Qt::KeyboardModifiers(modifiers));
    // The key moved the focus onto the control named in the row.
    QCOMPARE(t.focusWidget()->accessibleName(), target);
    // The scope operator reaches the function, because the local told shadows it.
    QCOMPARE(::told(), told.isEmpty() ? QStringList() : QStringList{told});
}

void ScreenReaderTest::aMoveThatCannotGoFurtherSaysSo_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("told");
    QTest::newRow("圍一 left") << QStringLiteral("圍一") << int(Qt::Key_Left)
                               << QStringLiteral("已到最左");
    QTest::newRow("圍三 down") << QStringLiteral("圍三") << int(Qt::Key_Down)
                               << QStringLiteral("已到最下");
    QTest::newRow("小 up") << QStringLiteral("小") << int(Qt::Key_Up) << QStringLiteral("已到最上");
    QTest::newRow("$100 right") << QStringLiteral("$100籌碼") << int(Qt::Key_Right)
                                << QStringLiteral("已到最右");
}

void ScreenReaderTest::aMoveThatCannotGoFurtherSaysSo() {
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, told);
    TableFixture fx;
    frmDicora& t = fx.t();
    QWidget* w = controlNamed(t, start);
    w->setFocus();
    listenFromNow();
    type(t, key);
    // At the edge the focus stays where it was and only the message is told.
    QCOMPARE(t.focusWidget(), w);
    QCOMPARE(::told(), QStringList{told});
}

// A wallet chip reads its count after its name, an area the chips lying on it; a screen reader
// is told each name that changed, before the line of the moment.
void ScreenReaderTest::whatAControlHoldsIsInItsName() {
    TableFixture fx(1);
    frmDicora& t = fx.t();
    fx.random.set(OneOneTwo);
    const auto name = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    QCOMPARE(name(t.lblN[0]), QStringLiteral("一"));
    // The table starts with eight $1000 chips.
    QCOMPARE(name(t.lblMoney[1]), QStringLiteral("$1000籌碼 X8"));
    startRound(fx);
    // After the round starts, the gambler's one chip lies on 一.
    QCOMPARE(name(t.lblN[0]), QStringLiteral("一 職業賭徒 X1"));
    listenFromNow();
    pressOn(t.lblMoney[1]);
    QCOMPARE(told(), QStringList{QStringLiteral("手上 $1000")});
    // Taking a chip renames the wallet chip with its new count, 8 − 1 = 7.
    QVERIFY(renamed.contains(QStringLiteral("$1000籌碼 X7")));
    pressOn(t.lblN[0]);
    QCOMPARE(told().last(), QStringLiteral("玩家買『一』 ＄1000"));
    // An area lists the player's chips before the gamblers' chips.
    QCOMPARE(name(t.lblN[0]), QStringLiteral("一 玩家 X10, 職業賭徒 X1"));
    QVERIFY(renamed.contains(QStringLiteral("一 玩家 X10, 職業賭徒 X1")));
    QCOMPARE(name(t.lblBig), QStringLiteral("大"));
}

void ScreenReaderTest::theTotalIsToldWhenTheTableOpens_data() {
    QTest::addColumn<bool>("resumed");
    QTest::addColumn<QString>("told");
    QTest::newRow("a fresh game") << false << QStringLiteral("總金 $10000");
    QTest::newRow("a resumed game") << true << QStringLiteral("總金 $105100");
}

void ScreenReaderTest::theTotalIsToldWhenTheTableOpens() {
    QFETCH(bool, resumed);
    QFETCH(QString, told);
    TableFixture fx{TableFixture::Deferred{}};
    // No gamblers are seated, and the seats are set before the table opens.
    fx.game.HowPeople = 0;
    fx.game.seatCast();
    if (resumed) {
        fx.game.Resumed = true;
        // 100 + 5 × 1000 + 10 × 10000 = 105100, matching the money.
        fx.game.SavedChips = {1, 5, 10};
        fx.game.Players[0].Money = 105100;
    }
    listenFromNow();
    fx.openTable();
    QVERIFY(QTest::qWaitForWindowActive(fx.table.get()));
    QCOMPARE(::told(), QStringList{told});
    // Once: not again when the table is back from help.
    fx.t().cmdHelp_Click();
    frmHelp* help = topLevel<frmHelp>();
    QVERIFY(help);
    help->cmdOK_Click();
    QVERIFY(QTest::qWaitForWindowActive(fx.table.get()));
    QCOMPARE(::told(), QStringList{told});
}

// $100 on 大 against three gamblers, from 開始 to 開始 again: ten keys, none of them a count of
// Tab presses.
void ScreenReaderTest::theSmallestRoundTakesTenKeys() {
    // Three gamblers, so three speeches each need one key.
    TableFixture fx(3);
    frmDicora& t = fx.t();
    QVERIFY(QTest::qWaitForWindowActive(&t));
    QCOMPARE(t.focusWidget(), t.cmdGameStart);
    int keys = 0;
    const auto press = [&](int key) {
        type(t, key);
        ++keys;
    };
    // One key: Space on 開始, where the focus starts.
    press(Qt::Key_Space);
    QVERIFY(waitUntil([&] { return t.phase() == RoundPhase::PlayersBetting; }));
    // C moves to the $100 chip, Space takes it, B moves to 大, Space drops the chip there and K
    // moves to 開骰, for six keys so far.
    for (int key : {Qt::Key_C, Qt::Key_Space, Qt::Key_B, Qt::Key_Space, Qt::Key_K})
        press(key);
    QCOMPARE(t.focusWidget(), t.cmdOpen);
    QCOMPARE(t.betCode(0), QStringLiteral("B"));
    QCOMPARE(t.Stake[0], std::int16_t(100));
    // The seventh key throws. The remaining three, one for each gambler's speech, bring the count
    // to ten.
    press(Qt::Key_Space);
    while (t.phase() != RoundPhase::BetweenRounds) {
        // The longer wait allows for the roll and the talk that come before each speech.
        QVERIFY(waitUntil([&] { return t.Speaking() || t.phase() == RoundPhase::BetweenRounds; },
                          20000));
        if (t.Speaking())
            press(Qt::Key_Space);
    }
    QCOMPARE(keys, 10);
    // The round over, the focus is where the next one starts.
    QCOMPARE(t.focusWidget(), t.cmdGameStart);
}

void ScreenReaderTest::theKeyListHasNoKeyTwice() {
    QSet<int> seen;
    for (const TableKey& key : tableKeys()) {
        // toCombined folds the key and its modifiers into one int, so the same combination twice
        // is caught here with the key's name.
        QVERIFY2(!seen.contains(key.key.toCombined()), qPrintable(key.name));
        seen.insert(key.key.toCombined());
        QVERIFY(!key.name.isEmpty() && !key.does.isEmpty());
        // Looking a key up returns this very entry, not another one with the same combination.
        QCOMPARE(findTableKey(key.key), &key);
        // None is taken by the zoom, the menu bar or the table's presses.
        const QKeyCombination taken[] = {
            Qt::ControlModifier | Qt::Key_Plus,  Qt::ControlModifier | Qt::Key_Equal,
            Qt::ControlModifier | Qt::Key_Minus, Qt::ControlModifier | Qt::Key_0,
            QKeyCombination(Qt::Key_F11),        QKeyCombination(Qt::Key_F10),
            QKeyCombination(Qt::Key_F1),         Qt::ControlModifier | Qt::Key_R,
            Qt::ControlModifier | Qt::Key_Q,     QKeyCombination(Qt::Key_Space),
            QKeyCombination(Qt::Key_Return),     QKeyCombination(Qt::Key_Escape),
            QKeyCombination(Qt::Key_Menu),       Qt::ShiftModifier | Qt::Key_F10,
        };
        for (QKeyCombination k : taken)
            QVERIFY(key.key != k);
        // No key uses Alt, Insert or Caps Lock.
        QVERIFY(!(key.key.keyboardModifiers() & Qt::AltModifier));
        QVERIFY(key.key.key() != Qt::Key_Insert && key.key.key() != Qt::Key_CapsLock);
    }
    // The keypad's keys are the main keyboard's.
    QCOMPARE(findTableKey(Qt::KeypadModifier | Qt::Key_3)->name, QStringLiteral("三"));
}

QTEST_MAIN(ScreenReaderTest)
#include "tst_screen_reader.moc"
