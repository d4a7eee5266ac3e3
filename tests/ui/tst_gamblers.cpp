// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer gamblers at the table: their bets, the flight of their chips, the listings, and
// a whole round with six of them.
#include "support/rulesmodel.h"
#include "support/tablefixture.h"

#include "game/mdldicora.h"
#include "platform/pictures.h"
#include "platform/twips.h"
#include "platform/vbwidgets.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <vector>

namespace {

constexpr float AlmostOne = 0.99999994f;

// One flight as watched from outside: where the chip appeared, and every tick after that.
struct Flight {
    int seat = 0;
    float startLeft = 0, startTop = 0;
    QString state;         // the state line when the chip appeared
    qint64 startPicture{}; // cache key of the chip's picture when it appeared
    bool doneAtStart = true;
    bool timerAtStart = false;
    int ticks = 0;
    float left = 0, top = 0; // after the last tick
    std::int16_t ticksAfter = -1;
    bool doneAfter = false;
    bool timerAfter = true;
};

// Watches the computer chips appear and the flight timer tick.
class FlightRecorder : public QObject {
public:
    explicit FlightRecorder(frmDicora& table) : table_(table) {
        for (int seat = 1; seat <= 6; ++seat)
            table.imgMoney[seat]->installEventFilter(this);
        // Connected after the window's own handler, so each call sees the tick's result.
        connect(table.tmrMoveXY, &QTimer::timeout, this, [this] { tick(); });
    }

    std::vector<Flight> flights;
    int strayTicks = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            for (int seat = 1; seat <= 6; ++seat) {
                const VbImage* chip = table_.imgMoney[seat];
                if (watched != chip)
                    continue;
                Flight f;
                f.seat = seat;
                f.startLeft = chip->left();
                f.startTop = chip->top();
                f.state = table_.lblState->caption();
                f.startPicture = chip->picture().cacheKey();
                f.doneAtStart = table_.MoveDone;
                f.timerAtStart = table_.tmrMoveXY->isActive();
                flights.push_back(f);
            }
        }
        return false;
    }

private:
    void tick() {
        if (flights.empty() || flights.back().seat != table_.MoveIndex) {
            ++strayTicks;
            return;
        }
        Flight& f = flights.back();
        const VbImage* chip = table_.imgMoney[f.seat];
        ++f.ticks;
        f.left = chip->left();
        f.top = chip->top();
        f.ticksAfter = table_.MoveTicks;
        f.doneAfter = table_.MoveDone;
        f.timerAfter = table_.tmrMoveXY->isActive();
    }

    frmDicora& table_;
};

// Where twenty float steps take a chip, as the timer adds them.
QPointF afterTwentySteps(float startLeft, float startTop, float targetLeft, float targetTop) {
    const float stepX = (targetLeft - startLeft) / 20.0f;
    const float stepY = (targetTop - startTop) / 20.0f;
    float left = startLeft, top = startTop;
    for (int i = 0; i < 20; ++i) {
        left = left + stepX;
        top = top + stepY;
    }
    return {left, top};
}

struct AreaTwips {
    float left, top, width, height;
};

AreaTwips twipsOf(const VbLabel* area) {
    return {static_cast<float>(area->x() * twips::PerPixel),
            static_cast<float>(area->y() * twips::PerPixel),
            static_cast<float>(area->width() * twips::PerPixel),
            static_cast<float>(area->height() * twips::PerPixel)};
}

// What each of the six seats of the scripted round does.
struct SeatPlan {
    QString code;
    int stake;
    float landX, landY; // the two landing draws
    QString tooltip;
    std::int32_t moneyAfterBet;
    std::int32_t moneyAfterThrow;
    bool wins;
};

// The cast of the six-seat round: 職業賭徒 (bet range 130), 賭瓜你 (10), 賭你個頭 (20),
// 賭鬼 (170), 賭命 (170), 賭痴 (180). The dice are 1, 4, 6: a sum of 11.
// clang-format off
const std::vector<float> SixSeatDraws = {
    0.0f, 0.5f, 0.9f,                               // dice 1, 4, 6
    0.5f, 0.75f, 0.25f, 0.5f, 0.5f,                 // 65: reads Big; 2500
    0.0f, 0.5f, 0.25f, 0.1f, 0.0f, AlmostOne,       // blind Small; 1000
    0.3f, 0.9f, 0.5f, 0.025f, AlmostOne, AlmostOne, // blind triple of four; 200
    0.9f, 0.1f, 0.5f, 0.3f, 0.7f,                   // 153: reads the number one; 5000
    0.0f, 0.0f, 0.99f, 0.0f, 0.6f, 0.4f,            // blind six; the minimum of 100
    AlmostOne, 0.6f, 0.9f, 0.2f, 0.8f,              // 179: reads Big; 8900
};
// clang-format on

std::vector<SeatPlan> sixSeatPlan() {
    const auto s = [](const char* text) { return QString::fromUtf8(text); };
    return {
        {s("B"), 2500, 0.5f, 0.5f, s("職業賭徒：X25"), 7500, 12500, true},
        {s("S"), 1000, 0.0f, AlmostOne, s("賭瓜你：X10"), 9000, 9000, false},
        {s("R4"), 200, AlmostOne, AlmostOne, s("賭你個頭：X2"), 9800, 9800, false},
        {s("N1"), 5000, 0.3f, 0.7f, s("賭鬼：X50"), 5000, 15000, true},
        {s("N6"), 100, 0.6f, 0.4f, s("賭命：X1"), 9900, 10100, true},
        {s("B"), 8900, 0.2f, 0.8f, s("賭痴：X89"), 1100, 18900, true},
    };
}

// Six gamblers seated, the scripted draws in place and the flights watched; "開始" pressed and
// the computer gamblers' betting finished.
struct SixSeatRound {
    TableFixture fx{6, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}};
    FlightRecorder recorder{fx.t()};
    QSignalSpy finished{&fx.t(), &frmDicora::roundStepFinished};
    QSignalSpy landed{&fx.t(), &frmDicora::moveDone};

    bool start() {
        fx.random.set(SixSeatDraws);
        clickOn(fx.t().cmdGameStart);
        return waitUntil([this] { return finished.count() == 1; });
    }
};

} // namespace

class tst_gamblers : public QObject {
    Q_OBJECT

private slots:
    void sixGamblersBetInSeatOrder();
    void sixChipsFlyFromTheTopEdgeIntoTheirAreas();
    void listingsShowTheGamblersBetsAndWealth();
    void aWholeRoundWithSixGamblers();
    void aTripleForcedByALaterSeatIsWhatTheThrowShows();
    void comPlayDrawsTheLandingPointAcrossThenDown();
    void aFlightAddsItsStepTwentyTimesWithoutCorrection();
    void aFlightToItsOwnStartStandsStillForTwentyTicks();
    void listingsAreEmptyWithNobodySeated();
};

void tst_gamblers::sixGamblersBetInSeatOrder() {
    SixSeatRound round;
    QVERIFY(round.start());
    frmDicora& t = round.fx.t();
    const auto plan = sixSeatPlan();

    QCOMPARE(round.fx.random.used(), SixSeatDraws.size());
    QCOMPARE(t.Dice, (DiceRoll{1, 4, 6}));
    QCOMPARE(round.recorder.flights.size(), std::size_t{6});
    for (int seat = 1; seat <= 6; ++seat) {
        const SeatPlan& p = plan[seat - 1];
        const Flight& f = round.recorder.flights[seat - 1];
        QCOMPARE(f.seat, seat);
        QCOMPARE(t.betCode(seat), p.code);
        QCOMPARE(t.Stake[seat], std::int16_t(p.stake));
        QCOMPARE(t.imgMoney[seat]->toolTip(), p.tooltip);
        QCOMPARE(t.game.Players[seat].Money, p.moneyAfterBet);
        // The state line names the bet while its chip flies.
        QCOMPARE(f.state, t.BuyWhat(static_cast<std::int16_t>(seat)));
    }
    QCOMPARE(round.recorder.flights[2].state, QString::fromUtf8("賭你個頭買『圍四』\r＄200"));
    QCOMPARE(t.lblState->caption(), QString::fromUtf8("電腦下注完畢："));
    QVERIFY(t.bettingOpen());
}

void tst_gamblers::sixChipsFlyFromTheTopEdgeIntoTheirAreas() {
    SixSeatRound round;
    QVERIFY(round.start());
    frmDicora& t = round.fx.t();
    const auto plan = sixSeatPlan();

    QCOMPARE(t.ChipSpacing, 1368.0f);
    QCOMPARE(round.landed.count(), 6);
    QCOMPARE(round.recorder.strayTicks, 0);
    const float starts[6] = {0, 1368, 2736, 4104, 5472, 6840};
    const qint64 silver = pictures::silverChip().cacheKey();
    const qint64 red = t.imgMoney[0]->picture().cacheKey();
    QVERIFY(!pictures::silverChip().isNull());
    QVERIFY(silver != red);
    for (int seat = 1; seat <= 6; ++seat) {
        const SeatPlan& p = plan[seat - 1];
        const Flight& f = round.recorder.flights[seat - 1];
        QCOMPARE(f.startLeft, starts[seat - 1]);
        QCOMPARE(f.startTop, 0.0f);
        QCOMPARE(f.doneAtStart, false);
        QVERIFY(f.timerAtStart);
        QCOMPARE(f.startPicture, silver);

        QCOMPARE(f.ticks, 20);
        QCOMPARE(f.ticksAfter, std::int16_t{0});
        QCOMPARE(f.doneAfter, true);
        QVERIFY(!f.timerAfter);

        // The landing point, drawn across then down, reached by twenty float steps.
        const VbLabel* area = t.areaOf(p.code);
        const AreaTwips a = twipsOf(area);
        const float targetLeft = t.FindX(area, p.landX * a.width);
        const float targetTop = t.FindY(area, p.landY * a.height);
        const QPointF expected = afterTwentySteps(f.startLeft, 0.0f, targetLeft, targetTop);
        const VbImage* chip = t.imgMoney[seat];
        QCOMPARE(chip->left(), float(expected.x()));
        QCOMPARE(chip->top(), float(expected.y()));
        QCOMPARE(f.left, chip->left());
        QVERIFY(chip->isVisible());
        QCOMPARE(chip->picture().cacheKey(), red);

        // Inside the area, give or take the float steps.
        constexpr float Slack = 0.01f;
        QVERIFY2(chip->left() >= a.left - Slack && chip->left() + 480 <= a.left + a.width + Slack,
                 qPrintable(QStringLiteral("seat %1 left %2").arg(seat).arg(chip->left())));
        QVERIFY2(chip->top() >= a.top - Slack && chip->top() + 480 <= a.top + a.height + Slack,
                 qPrintable(QStringLiteral("seat %1 top %2").arg(seat).arg(chip->top())));
    }
    // Flush left and bottom for 賭瓜你 (Small), flush right and bottom for 賭你個頭 (圍四),
    // centred on the point for 職業賭徒 (Big).
    QCOMPARE(t.imgMoney[1]->left(), 1447.5f);
    QCOMPARE(t.imgMoney[1]->top(), 967.5f);
    QCOMPARE(qRound(t.imgMoney[2]->left()), 2400);
    QCOMPARE(t.imgMoney[2]->top(), 1455.0f);
    QCOMPARE(qRound(t.imgMoney[3]->left()), 4215);
    QCOMPARE(t.imgMoney[3]->top(), 1095.0f);
    QCOMPARE(t.MoveTicks, std::int16_t{0});
    QCOMPARE(t.MoveDone, true);
    QVERIFY(!t.tmrMoveXY->isActive());
}

void tst_gamblers::listingsShowTheGamblersBetsAndWealth() {
    SixSeatRound round;
    QVERIFY(round.start());
    frmDicora& t = round.fx.t();

    const QString bets = QString::fromUtf8("職業賭徒買『大』\r＄2500\r"
                                           "賭瓜你買『小』\r＄1000\r"
                                           "賭你個頭買『圍四』\r＄200\r"
                                           "賭鬼買『一』\r＄5000\r"
                                           "賭命買『六』\r＄100\r"
                                           "賭痴買『大』\r＄8900");
    const QString wealth = QString::fromUtf8("職業賭徒：＄10000\r賭瓜你：＄10000\r"
                                             "賭你個頭：＄10000\r賭鬼：＄10000\r"
                                             "賭命：＄10000\r賭痴：＄10000");
    QCOMPARE(t.betListing(), bets);
    QCOMPARE(t.wealthListing(), wealth);

    clickOn(t.cmdAINow);
    QMessageBox* box = openBox();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QString::fromUtf8("骰局"));
    QCOMPARE(answerBox(), bets);
    clickOn(t.cmdAIMoney);
    QCOMPARE(answerBox(), wealth);

    // The player's own bet never shows; a gambler who has left does not either.
    pressOn(t.lblMoney[1]);
    pressOn(t.lblSmall);
    t.game.Players[3].Active = False;
    clickOn(t.cmdAINow);
    QCOMPARE(answerBox(), QString(bets).remove(QString::fromUtf8("賭你個頭買『圍四』\r＄200\r")));
    clickOn(t.cmdAIMoney);
    QCOMPARE(answerBox(), QString(wealth).remove(QString::fromUtf8("賭你個頭：＄10000\r")));
    QCOMPARE(t.game.Players[1].Money, 7500); // listing changes nothing
}

void tst_gamblers::aWholeRoundWithSixGamblers() {
    SixSeatRound round;
    QVERIFY(round.start());
    frmDicora& t = round.fx.t();
    const auto plan = sixSeatPlan();

    // The player takes a $1000 chip and drops it on Big.
    pressOn(t.lblMoney[1]);
    QCOMPARE(t.HandMoney, std::int16_t{1000});
    pressOn(t.lblBig);
    QCOMPARE(t.Stake[0], std::int16_t{1000});

    round.fx.random.set({0.5f}); // the roll's faces, and line 2 or 6 of every speech
    clickOn(t.cmdOpen);
    QStringList speeches;
    for (int seat = 1; seat <= 6; ++seat) {
        QVERIFY(waitUntil([&] { return t.Speaking(); }));
        QCOMPARE(t.clientHeight(), int(frmDicora::FullHeight));
        speeches << t.lblMsg->caption();
        pressOn(t.lblMsg);
    }
    QVERIFY(waitUntil([&] { return round.finished.count() == 2; }));

    QCOMPARE(t.lblDisplay[0]->caption(), QString::fromUtf8("一"));
    QCOMPARE(t.lblDisplay[1]->caption(), QString::fromUtf8("四"));
    QCOMPARE(t.lblDisplay[2]->caption(), QString::fromUtf8("六"));
    for (int seat = 1; seat <= 6; ++seat) {
        const SeatPlan& p = plan[seat - 1];
        const Gambler& g = t.game.Players[seat];
        QCOMPARE(g.Money, p.moneyAfterThrow);
        QCOMPARE(g.Active, True);
        QCOMPARE(speeches[seat - 1],
                 model::speech(g.Name, g.Lines[std::size_t(model::talkLine(p.wins, 2))]));
        QVERIFY(t.imgMoney[seat]->isHidden());
        QVERIFY(t.betCode(seat).isEmpty());
    }
    QCOMPARE(t.game.Players[0].Money, 11000);
    QCOMPARE(t.lblState->caption(), QString::fromUtf8("你賺了$1000"));
    QCOMPARE(t.clientHeight(), int(frmDicora::TableOnlyHeight));
    QVERIFY(t.cmdGameStart->isEnabled());
    QVERIFY(QFile::exists(round.fx.savePath()));

    // The next round's flights take twenty ticks again.
    round.fx.random.set(SixSeatDraws);
    clickOn(t.cmdGameStart);
    QVERIFY(waitUntil([&] { return round.finished.count() == 3; }));
    QCOMPARE(round.recorder.flights.size(), std::size_t{12});
    for (std::size_t i = 6; i < 12; ++i)
        QCOMPARE(round.recorder.flights[i].ticks, 20);
}

void tst_gamblers::aTripleForcedByALaterSeatIsWhatTheThrowShows() {
    // 賭鬼 (170) reads the number of the first die; 雲雲星君 (1000) then forces its triple.
    TableFixture fx(2, {3, 10, 0, 1, 2, 4, 5, 6, 7, 8});
    QSignalSpy finished(&fx.t(), &frmDicora::roundStepFinished);
    frmDicora& t = fx.t();
    fx.random.set({0.5f, 0.0f, 0.9f,             // dice 4, 1, 6
                   0.5f, 0.0f, 0.1f, 0.5f, 0.5f, // 85: the number four; 1000
                   0.5f, 0.2f, 0.5f, 0.5f});     // 500: the triple of four; 2000
    clickOn(t.cmdGameStart);
    QVERIFY(waitUntil([&] { return finished.count() == 1; }));
    QCOMPARE(t.betCode(1), QStringLiteral("N4"));
    QCOMPARE(t.betCode(2), QStringLiteral("R4"));
    QCOMPARE(t.Dice, (DiceRoll{4, 4, 4}));

    pressOn(t.lblMoney[0]);
    pressOn(t.lblN[3]);
    fx.random.set({0.0f});
    clickOn(t.cmdOpen);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(waitUntil([&] { return t.Speaking(); }));
        pressOn(t.lblMsg);
    }
    QVERIFY(waitUntil([&] { return finished.count() == 2; }));
    for (VbLabel* die : t.lblDisplay)
        QCOMPARE(die->caption(), QString::fromUtf8("四"));
    QCOMPARE(t.game.Players[1].Money, 9000);          // a number loses on any triple
    QCOMPARE(t.game.Players[2].Money, 8000 + 200000); // the triple pays 100 times
    QCOMPARE(t.game.Players[0].Money, 9900);
}

void tst_gamblers::comPlayDrawsTheLandingPointAcrossThenDown() {
    TableFixture fx(2, {10, 3, 0, 1, 2, 4, 5, 6, 7, 8});
    frmDicora& t = fx.t();
    FlightRecorder recorder(t);
    t.Dice = {2, 3, 5};
    t.game.Players[2].Money = 30000;
    // Seat 2 is 賭鬼 (170): 0.4 gives 68, so it reads the dice; 0.5 picks Big or Small, Small on
    // a sum of 10; 0.05 gives 10 x 100 by the rule for more than 20000; then the left edge
    // and the bottom edge of 小.
    fx.random.set({0.4f, 0.5f, 0.05f, 0.0f, AlmostOne});
    t.ComPlay(2);

    QCOMPARE(fx.random.used(), std::size_t{5});
    QCOMPARE(t.betCode(2), QStringLiteral("S"));
    QCOMPARE(t.Stake[2], std::int16_t{1000});
    QCOMPARE(t.game.Players[2].Money, 29000);
    QCOMPARE(t.imgMoney[2]->toolTip(), QString::fromUtf8("賭鬼：X10"));
    QCOMPARE(t.lblState->caption(), QString::fromUtf8("賭鬼買『小』\r＄1000"));
    QCOMPARE(t.MoveIndex, std::int16_t{2});
    QCOMPARE(t.MoveDone, false);
    QVERIFY(t.tmrMoveXY->isActive());
    QCOMPARE(t.imgMoney[2]->left(), 6840.0f);
    QCOMPARE(t.imgMoney[2]->top(), 0.0f);
    QCOMPARE(t.StepX, (2400.0f - 6840.0f) / 20.0f);
    QCOMPARE(t.StepY, 1455.0f / 20.0f);

    QVERIFY(waitUntil([&] { return t.MoveDone; }));
    QCOMPARE(recorder.flights.back().ticks, 20);
    QCOMPARE(t.imgMoney[2]->left(), 2400.0f);
    QCOMPARE(t.imgMoney[2]->top(), 1455.0f);
}

void tst_gamblers::aFlightAddsItsStepTwentyTimesWithoutCorrection() {
    TableFixture fx(2);
    frmDicora& t = fx.t();
    FlightRecorder recorder(t);
    QSignalSpy landed(&t, &frmDicora::moveDone);
    const QPointF expected = afterTwentySteps(0.0f, 0.0f, 1000.3f, 777.7f);
    QVERIFY(float(expected.x()) != 1000.3f); // the steps do drift here

    t.MoveXY(0.0f, 0.0f, 1000.3f, 777.7f, 1);
    QCOMPARE(t.StepX, 1000.3f / 20.0f);
    QVERIFY(t.imgMoney[1]->isVisible());
    QVERIFY(landed.wait(2000));
    QCOMPARE(landed.count(), 1);
    QCOMPARE(t.imgMoney[1]->left(), float(expected.x()));
    QCOMPARE(t.imgMoney[1]->top(), float(expected.y()));
    QCOMPARE(recorder.flights.back().ticks, 20);
    QCOMPARE(t.MoveTicks, std::int16_t{0});

    // A second flight of the same chip again takes twenty ticks.
    t.imgMoney[1]->hide();
    t.MoveXY(6840.0f, 0.0f, 120.0f, 120.0f, 1);
    QVERIFY(landed.wait(2000));
    QCOMPARE(recorder.flights.size(), std::size_t{2});
    QCOMPARE(recorder.flights.back().ticks, 20);
    QCOMPARE(t.imgMoney[1]->left(), 120.0f);
    QCOMPARE(t.MoveTicks, std::int16_t{0});
    QCOMPARE(recorder.strayTicks, 0);
}

void tst_gamblers::aFlightToItsOwnStartStandsStillForTwentyTicks() {
    TableFixture fx(1);
    frmDicora& t = fx.t();
    FlightRecorder recorder(t);
    QSignalSpy landed(&t, &frmDicora::moveDone);
    t.MoveXY(960.0f, 480.0f, 960.0f, 480.0f, 1);
    QCOMPARE(t.StepX, 0.0f);
    QCOMPARE(t.StepY, 0.0f);
    QVERIFY(landed.wait(2000));
    QCOMPARE(recorder.flights.back().ticks, 20);
    QCOMPARE(t.imgMoney[1]->left(), 960.0f);
    QCOMPARE(t.imgMoney[1]->top(), 480.0f);
    QCOMPARE(t.imgMoney[1]->picture().cacheKey(), t.imgMoney[0]->picture().cacheKey());
}

void tst_gamblers::listingsAreEmptyWithNobodySeated() {
    TableFixture fx(2);
    frmDicora& t = fx.t();
    for (int seat = 1; seat <= 2; ++seat)
        t.game.Players[seat].Active = False;
    QSignalSpy finished(&t, &frmDicora::roundStepFinished);
    clickOn(t.cmdGameStart);
    QVERIFY(waitUntil([&] { return finished.count() == 1; }));
    clickOn(t.cmdAINow);
    QMessageBox* box = openBox();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QString::fromUtf8("骰局"));
    QCOMPARE(answerBox(), QString());
    clickOn(t.cmdAIMoney);
    QVERIFY(openBox());
    QCOMPARE(answerBox(), QString());
}

QTEST_MAIN(tst_gamblers)
#include "tst_gamblers.moc"
