// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/accessibility.h"
#include "support/tablefixture.h"

#include "game/frmsetting.h"
#include "game/startup.h"
#include "help/frmhelp.h"
#include "platform/accessibility.h"
#include "platform/gametext.h"
#include "platform/vbwidgets.h"
#include "table/betcodes.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEvent>
#include <QAccessibleTextInterface>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

QAccessibleInterface* reader(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString description(QObject* object) {
    return reader(object)->text(QAccessible::Description);
}

// What a screen reader was told, in order: the event, the control's name, its description then.
struct Told {
    QAccessible::Event type;
    QString name;
    QString description;
    QAccessible::Role role;
};
QList<Told> told;

void listen(QAccessibleEvent* event) {
    QObject* object = event->object();
    if (!object || !object->isWidgetType())
        return;
    QAccessibleInterface* iface = reader(object);
    if (!iface)
        return;
    told.append({event->type(), iface->text(QAccessible::Name),
                 iface->text(QAccessible::Description), iface->role()});
}

// Listens from now on: what was announced before (the total when the table opened) has been
// told already.
void listenFromNow() {
    QCoreApplication::processEvents();
    QAccessible::installUpdateHandler(listen);
}

// The descriptions told for one control by one kind of event.
QStringList toldOf(const QString& name, QAccessible::Event type) {
    QStringList out;
    for (const Told& t : told)
        if (t.name == name && t.type == type)
            out << t.description;
    return out;
}

// What a screen reader was told unasked, in order: every notification shown, with what it said
// then. Orca speaks a notification's showing wherever the focus is, and nothing else of a
// control without the focus. What a moment announces is told once the program waits again.
QStringList announced() {
    QCoreApplication::processEvents();
    QStringList out;
    for (const Told& t : told)
        if (t.type == QAccessible::ObjectShow && t.role == QAccessible::Notification)
            out << t.description;
    return out;
}

// What the table's announcements hold now, read from the hidden notifications themselves.
QStringList announcementTexts(frmDicora& t) {
    QStringList texts;
    for (QWidget* w : t.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != t.lblMsg && reader(w)->role() == QAccessible::Notification)
            texts << description(w);
    return texts;
}

// Plays the throw to its end: closes each speech with a press, as the player does, and answers
// each box with its default; returns the speeches in the order they were shown.
QStringList throwAndPlayOut(TableFixture& fx) {
    frmDicora& t = fx.t();
    QSignalSpy finished(fx.table.get(), &frmDicora::roundStepFinished);
    clickOn(t.cmdOpen);
    QStringList speeches;
    while (finished.isEmpty()) {
        if (!waitUntil([&] { return t.Speaking() || shownBox() || !finished.isEmpty(); }))
            break;
        if (t.Speaking()) {
            speeches << t.lblMsg->text();
            pressOn(t.lblMsg);
        } else if (shownBox()) {
            answerBox();
        }
    }
    return speeches;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyControlReadsAsItShows_data();
    void everyControlReadsAsItShows();
    void theWindowsAreAWindowAndDialogs();
    void actionsDoWhatTheMouseDoes_data();
    void actionsDoWhatTheMouseDoes();
    void aRoundIsToldAsItHappens();
    void aSpeechShowingIsAnnounced();
    void aRoundIsAnnouncedUnasked_data();
    void aRoundIsAnnouncedUnasked();
    void aLoanAnnouncesTheTotal();
    void nothingIsAnnouncedWithoutAScreenReader();
};

void AccessibilityTest::initTestCase() {
    static ScriptedRandom random;
    static mdlDicora game{random};
    setUpApplication(game);
    game.endProgram = {};
    QVERIFY(turnOnAccessibility());
}

void AccessibilityTest::cleanup() {
    QAccessible::installUpdateHandler(nullptr);
    told.clear();
}

void AccessibilityTest::everyControlReadsAsItShows_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reads");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("focusable");
    QTest::addColumn<bool>("invisible");
    const QString press = QAccessibleActionInterface::pressAction();
    const QString menu = QAccessibleActionInterface::showMenuAction();
    const QString focus = QAccessibleActionInterface::setFocusAction();
    const int text = QAccessible::StaticText, button = QAccessible::Button;
    // A control the focus stops at reads what it holds after its name (`reads`, else its name).
    const struct {
        const char* name;
        int role;
        const char* shows;
        bool focusable, invisible;
        const char* reads = nullptr;
    } cases[] = {
        {"狀態", text, "電腦下注完畢：", false, false},
        {"骰子1", text, "？", false, false},
        {"骰子3", text, "？", false, false},
        {"手上之籌碼", text, "$1000", false, false},
        {"總金", text, "$10000", false, false},
        {"$10000籌碼數目", text, "X0", false, false},
        {"$1000籌碼數目", text, "X7", false, false},
        {"$100籌碼數目", text, "X20", false, false},
        {"$10000籌碼", button, "$10000", true, false, "$10000籌碼 X0"},
        {"$1000籌碼", button, "$1000", true, false, "$1000籌碼 X7"},
        {"$100籌碼", button, "$100", true, false, "$100籌碼 X20"},
        {"大", button, "大", true, false},
        {"一", button, "一", true, false, "一 職業賭徒 X1"},
        {"六", button, "六", true, false},
        {"圍三", button, "圍三", true, false},
        {"空白處", text, "", false, false},
        {"電腦1籌碼", button, "職業賭徒：X1", false, false},
        {"玩家籌碼", button, "", false, true},
        {"電腦3籌碼", button, "", false, true},
        {"對話", text, "", false, true},
        {"頭像", QAccessible::Graphic, "", false, true},
    };
    for (const auto& c : cases) {
        QStringList actions{press};
        const QString name = QString::fromUtf8(c.name);
        if (name.endsWith(QStringLiteral("0籌碼")))
            actions << menu;
        if (c.focusable)
            actions << focus;
        const QString reads = c.reads ? QString::fromUtf8(c.reads) : name;
        QTest::newRow(c.name) << name << reads << c.role << QString::fromUtf8(c.shows) << actions
                              << c.focusable << c.invisible;
    }
}

void AccessibilityTest::everyControlReadsAsItShows() {
    QFETCH(QString, name);
    QFETCH(QString, reads);
    QFETCH(int, role);
    QFETCH(QString, shows);
    QFETCH(QStringList, actions);
    QFETCH(bool, focusable);
    QFETCH(bool, invisible);
    // The player betting, with $1000 in the hand, against one gambler who bets on 一.
    TableFixture fx(1);
    frmDicora& t = fx.t();
    fx.random.set({0.0f, 0.0f, 0.2f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.5f});
    startRound(fx);
    pressOn(t.lblMoney[1]);
    QWidget* w = controlNamed(t, name);
    QVERIFY(w);
    QAccessibleInterface* iface = reader(w);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), reads);
    QCOMPARE(int(iface->role()), role);
    // What a control the focus stops at shows is its name already: it describes nothing more.
    QCOMPARE(iface->text(QAccessible::Description), focusable ? QString() : shows);
    QCOMPARE(iface->actionInterface()->actionNames(), actions);
    QCOMPARE(bool(iface->state().focusable), focusable);
    QCOMPARE(bool(iface->state().invisible), invisible);
    // A label reads as text too, the same text.
    if (QAccessibleTextInterface* text = iface->textInterface()) {
        QVERIFY(qobject_cast<VbLabel*>(w));
        QCOMPARE(text->text(0, text->characterCount()), shows);
    } else {
        QVERIFY(qobject_cast<VbImage*>(w));
    }
    if (focusable) {
        w->setFocus();
        QVERIFY(iface->state().focused);
    }
}

void AccessibilityTest::theWindowsAreAWindowAndDialogs() {
    TableFixture fx;
    QCOMPARE(reader(fx.table.get())->role(), QAccessible::Window);
    QCOMPARE(reader(fx.table.get())->text(QAccessible::Name), QStringLiteral("骰局"));
    frmHelp help(fx.table.get());
    QCOMPARE(reader(&help)->role(), QAccessible::Dialog);
    QCOMPARE(reader(&help)->text(QAccessible::Name), QStringLiteral("骰局之說明"));
    ScriptedRandom random;
    mdlDicora game{random};
    frmSetting dialog(game);
    QCOMPARE(reader(&dialog)->role(), QAccessible::Dialog);
    QCOMPARE(reader(&dialog)->text(QAccessible::Name), QStringLiteral("請於800X600的解像度下執行"));
    QAccessibleInterface* bar = reader(dialog.hsbHowPeople);
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), 3);
    // The count's label reads what it shows, and follows the bar.
    QAccessibleInterface* label = reader(dialog.lblHowPeople);
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("陪賭人數"));
    QCOMPARE(label->text(QAccessible::Description), QStringLiteral("陪賭人數：3"));
    bar->valueInterface()->setCurrentValue(0);
    QCOMPARE(label->text(QAccessible::Description), QStringLiteral("陪賭人數：0"));
}

void AccessibilityTest::actionsDoWhatTheMouseDoes_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<bool>("handFirst");
    QTest::addColumn<bool>("speechFirst");
    const struct {
        const char* row;
        const char* target;
        bool menu, handFirst, speechFirst;
    } cases[] = {
        {"press on $1000 takes a chip", "$1000籌碼", false, false, false},
        {"show menu on $100 puts the hand back", "$100籌碼", true, true, false},
        {"show menu on $1000 changes part of the hand", "$1000籌碼", true, true, false},
        {"press on 大 places the bet", "大", false, true, false},
        {"press on 圍四 places the bet", "圍四", false, true, false},
        {"press on a gambler's chip bets on its area", "電腦1籌碼", false, true, false},
        {"press on the state line closes a speech", "狀態", false, false, true},
        {"press on a die closes a speech", "骰子2", false, false, true},
        {"press on a blank strip closes a speech", "空白處", false, true, true},
        {"press on the speech closes it", "對話", false, false, true},
        {"press on the portrait closes the speech", "頭像", false, false, true},
        {"press on the wallet closes a speech", "$10000籌碼", false, false, true},
    };
    for (const auto& c : cases)
        QTest::newRow(c.row) << QString::fromUtf8(c.target) << c.menu << c.handFirst
                             << c.speechFirst;
}

void AccessibilityTest::actionsDoWhatTheMouseDoes() {
    QFETCH(QString, target);
    QFETCH(bool, menu);
    QFETCH(bool, handFirst);
    QFETCH(bool, speechFirst);
    TableFixture mouse(1);
    TableFixture reading(1);
    QStringList after[2];
    int i = 0;
    for (TableFixture* fx : {&mouse, &reading}) {
        frmDicora& t = fx->t();
        startRound(*fx);
        if (handFirst) {
            pressOn(t.lblMoney[1]);
            for (int k = 0; k < 5; ++k)
                pressOn(t.lblMoney[0]);
        }
        if (speechFirst) {
            t.setClientHeight(frmDicora::FullHeight);
            t.MsgScr(1, 0);
        }
        QWidget* w = controlNamed(t, target);
        QVERIFY(w && w->isVisible());
        if (fx == &mouse) {
            pressOn(w, menu ? Qt::RightButton : Qt::LeftButton);
        } else {
            QAccessibleActionInterface* actions = reader(w)->actionInterface();
            actions->doAction(menu ? QAccessibleActionInterface::showMenuAction()
                                   : QAccessibleActionInterface::pressAction());
        }
        QVERIFY(!openBox(30));
        after[i++] = tableSnapshot(t);
    }
    QCOMPARE(after[1], after[0]);
    if (speechFirst)
        QCOMPARE(reading.t().Speaking(), false);
}

void AccessibilityTest::aRoundIsToldAsItHappens() {
    TableFixture fx(1);
    frmDicora& t = fx.t();
    // 一 一 二, and the gambler's bet: blind, on 一.
    fx.random.set({0.0f, 0.0f, 0.2f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.5f});
    listenFromNow();
    startRound(fx);
    pressOn(t.lblMoney[1]);
    pressOn(t.lblMoney[0]);
    pressOn(t.lblN[0]);
    QSignalSpy finished(fx.table.get(), &frmDicora::roundStepFinished);
    fx.random.set({0.5f}); // the roll's faces and the gambler's line
    clickOn(t.cmdOpen);
    QVERIFY(waitUntil([&] { return t.Speaking(); }));
    const QString speech = t.lblMsg->text();
    pressOn(t.lblMsg);
    QVERIFY(waitUntil([&] { return finished.count() == 1; }));

    const QStringList state = toldOf(QStringLiteral("狀態"), QAccessible::DescriptionChanged);
    QVERIFY(state.size() >= 4);
    QCOMPARE(state.mid(state.size() - 3),
             (QStringList{QStringLiteral("電腦下注完畢："), QStringLiteral("電腦說話中："),
                          QStringLiteral("你賺了$2200")}));
    QVERIFY(state.first().startsWith(QStringLiteral("職業賭徒")));
    // The faces the dice came to rest on; never the roll's, whose thirty steps a second would
    // flood a screen reader's queue until it dropped the notifications.
    const QString faces[3] = {QStringLiteral("一"), QStringLiteral("一"), QStringLiteral("二")};
    for (int die = 0; die < 3; ++die) {
        const QStringList shown =
            toldOf(QStringLiteral("骰子%1").arg(die + 1), QAccessible::DescriptionChanged);
        QCOMPARE(shown.size(), 1 + 1); // "？" at the start, the reveal
        QCOMPARE(shown.first(), QStringLiteral("？"));
        QCOMPARE(shown.last(), faces[die]);
    }
    QCOMPARE(toldOf(QStringLiteral("總金"), QAccessible::DescriptionChanged),
             QStringList{QStringLiteral("$12200")});
    QCOMPARE(toldOf(QStringLiteral("手上之籌碼"), QAccessible::DescriptionChanged),
             (QStringList{QStringLiteral("$1000"), QStringLiteral("$1100"), QStringLiteral("$0")}));
    QVERIFY(toldOf(QStringLiteral("$1000籌碼數目"), QAccessible::DescriptionChanged)
                .contains(QStringLiteral("X7")));
    QCOMPARE(toldOf(QStringLiteral("玩家籌碼"), QAccessible::DescriptionChanged).first(),
             QStringLiteral("玩家：X11"));
    QCOMPARE(toldOf(QStringLiteral("對話"), QAccessible::ObjectShow), QStringList{speech});
    QCOMPARE(toldOf(QStringLiteral("對話"), QAccessible::ObjectHide).size(), 1);
    // In the order the game showed them: the dice before the talk, the talk before the total.
    const auto firstIndex = [](const QString& name, const QString& shown) {
        for (qsizetype k = 0; k < told.size(); ++k)
            if (told[k].name == name && told[k].description == shown &&
                told[k].type != QAccessible::TextUpdated)
                return k;
        return qsizetype(-1);
    };
    QVERIFY(firstIndex(QStringLiteral("狀態"), QStringLiteral("電腦說話中：")) >
            firstIndex(QStringLiteral("骰子3"), faces[2]));
    QVERIFY(firstIndex(QStringLiteral("總金"), QStringLiteral("$12200")) >
            firstIndex(QStringLiteral("對話"), speech));
}

void AccessibilityTest::aSpeechShowingIsAnnounced() {
    TableFixture fx(2);
    frmDicora& t = fx.t();
    t.setClientHeight(frmDicora::FullHeight);
    listenFromNow();
    t.MsgScr(2, 8);
    QAccessibleInterface* iface = reader(t.lblMsg);
    // Told as a notification of its own, without the label's name before it.
    QCOMPARE(iface->role(), QAccessible::StaticText);
    const QString expected =
        t.game.Players[2].Name + QStringLiteral("：\n") + displayText(t.game.Players[2].Lines[8]);
    QCOMPARE(iface->text(QAccessible::Description), expected);
    QCOMPARE(iface->textInterface()->text(0, iface->textInterface()->characterCount()), expected);
    QVERIFY(!iface->state().invisible);
    QCOMPARE(announced(), QStringList{expected});
    QCOMPARE(toldOf(QStringLiteral("對話"), QAccessible::ObjectShow), QStringList{expected});
    QCOMPARE(reader(t.imgMsg)->role(), QAccessible::Graphic);
    QVERIFY(!toldOf(QStringLiteral("頭像"), QAccessible::DescriptionChanged).isEmpty());
}

void AccessibilityTest::aRoundIsAnnouncedUnasked_data() {
    QTest::addColumn<int>("howPeople");
    QTest::addColumn<std::int32_t>("debt");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QStringList>("expected");
    // Each entry is one notification: what one moment of the round tells. "對話" stands for the
    // speech shown at that point.
    const QString betting = QStringLiteral("電腦下注完畢：");
    const QString hand1000 = QStringLiteral("手上 $1000");
    const QString hand1100 = QStringLiteral("手上 $1100");
    const QString throwing = QStringLiteral("開骰中");
    const QString reveal = QStringLiteral("一 一 二 電腦說話中：");
    const QString ended = QStringLiteral("本局完結，可按開始");
    QTest::newRow("a gambler, the player wins on a number")
        << 1 << 0 << QStringLiteral("一")
        << QStringList{QStringLiteral("職業賭徒買『一』 ＄100 ") + betting,
                       hand1000,
                       hand1100,
                       QStringLiteral("玩家買『一』 ＄1100"),
                       throwing,
                       reveal + QStringLiteral(" 對話"),
                       QStringLiteral("你賺了$2200 總金 $12200 ") + ended};
    QTest::newRow("nobody else, the player loses on 大")
        << 0 << 0 << QStringLiteral("大")
        << QStringList{betting,  hand1000,
                       hand1100, QStringLiteral("玩家買『大』 ＄1100"),
                       throwing, reveal + QStringLiteral(" 你輸了$1100 總金 $8900 ") + ended};
    // The repayment is in the total the settlement tells; its box is an alert of its own.
    QTest::newRow("a gambler repays, then the player wins")
        << 1 << 14000 << QStringLiteral("一")
        << QStringList{QStringLiteral("職業賭徒買『一』 ＄100 ") + betting,
                       hand1000,
                       hand1100,
                       QStringLiteral("玩家買『一』 ＄1100"),
                       throwing,
                       reveal + QStringLiteral(" 對話"),
                       QStringLiteral("你賺了$2200 總金 $26200 ") + ended};
}

void AccessibilityTest::aRoundIsAnnouncedUnasked() {
    QFETCH(int, howPeople);
    QFETCH(std::int32_t, debt);
    QFETCH(QString, area);
    QFETCH(QStringList, expected);
    TableFixture fx(howPeople);
    frmDicora& t = fx.t();
    if (howPeople > 0) {
        t.game.Players[1].Debt = debt;
        t.game.Players[1].Money += debt;
    }
    // 一 一 二, and the gambler's bet: blind, on 一.
    fx.random.set({0.0f, 0.0f, 0.2f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.5f});
    listenFromNow();
    startRound(fx);
    QCoreApplication::processEvents();
    // Each press a moment of its own, as a player's presses are.
    for (QWidget* pressed : {controlNamed(t, QStringLiteral("$1000籌碼")),
                             controlNamed(t, QStringLiteral("$100籌碼")), controlNamed(t, area)}) {
        pressOn(pressed);
        QCoreApplication::processEvents();
    }
    fx.random.set({0.5f}); // the roll's faces and the gambler's line
    const QStringList speeches = throwAndPlayOut(fx);
    QCOMPARE(speeches.size(), howPeople);
    auto speech = speeches.begin();
    for (QString& text : expected)
        if (text.contains(QStringLiteral("對話")))
            text.replace(QStringLiteral("對話"), *speech++);
    // Each once, in the order the game shows them; none for the roll's faces.
    QCOMPARE(announced(), expected);
    // What says them is no control of the table: nameless, hidden, out of the tab chain, a
    // child of the window itself.
    int sayers = 0;
    for (QWidget* w : t.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface* iface = reader(w);
        if (iface->role() != QAccessible::Notification)
            continue;
        ++sayers;
        QCOMPARE(iface->text(QAccessible::Name), QString());
        QVERIFY(w->isHidden());
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    }
    QVERIFY(sayers > 0);
}

void AccessibilityTest::aLoanAnnouncesTheTotal() {
    TableFixture fx(1);
    frmDicora& t = fx.t();
    Gambler& borrower = t.game.Players[1];
    borrower.Money = 0;
    borrower.LoanRange = 100;
    t.wallet.count = {20, 8, 1};
    t.game.Players[0].Money = 20000;
    t.TotalMoney(0); // the total as a round left it
    listenFromNow();
    fx.random.set({0.99f}); // a loan draw of 99
    QCoro::Task<> lending = t.LendMoney(1);
    const QString request = t.lblMsg->text();
    pressOn(t.lblMsg);
    QCOMPARE(answerBox(QMessageBox::Yes), QStringLiteral("借嗎？"));
    QVERIFY(waitUntil([&] { return lending.isReady(); }));
    QCOMPARE(announced(), (QStringList{request, QStringLiteral("總金 $10000")}));
}

void AccessibilityTest::nothingIsAnnouncedWithoutAScreenReader() {
    TableFixture fx;
    frmDicora& t = fx.t();
    // The updates Qt sends stop while no screen reader listens, so they cannot show an
    // announcement made then; what the table's announcements hold can. Fill every place one can
    // take first, so that one more could only write over an earlier one.
    for (int said = 0; said < 100; ++said) {
        const qsizetype before = announcementTexts(t).size();
        accessibility::announce(t.lblState, QStringLiteral("已說 %1").arg(said));
        if (announcementTexts(t).size() == before)
            break;
    }
    const QStringList texts = announcementTexts(t);
    QVERIFY(!texts.isEmpty());
    const QList<QObject*> children = t.children();
    turnOffAccessibility();
    startRound(fx);
    pressOn(t.lblMoney[0]);
    pressOn(t.lblBig);
    throwAndPlayOut(fx);
    QVERIFY(turnOnAccessibility());
    QCOMPARE(announcementTexts(t), texts);
    QCOMPARE(t.children(), children);
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
