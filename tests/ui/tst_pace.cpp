// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// 速度: the length of the flights and the roll at each pace, the chips and dice at 極快 exactly
// where the animations leave them, the pace remembered in the settings, and --pace.
#include "support/tablefixture.h"

#include "platform/pace.h"
#include "platform/paceoption.h"
#include "platform/vbwidgets.h"

#include <QCommandLineParser>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using pace::Pace;

// Lets Pace be a column type for QTest data and QFETCH.
Q_DECLARE_METATYPE(Pace)

namespace {

// Where every computer chip lies after 開始, and what the table says.
QStringList afterTheBets(frmDicora& t) {
    // Each seat's chip is listed by left, top, tag and whether its picture shares the cache key of
    // seat 0's chip picture. The state caption follows, so two tables can be compared in one
    // QCOMPARE.
    QStringList s;
    for (int seat = 1; seat <= 6; ++seat)
        s << QStringLiteral("%1 %2 %3 %4")
                 .arg(t.imgMoney[seat]->left())
                 .arg(t.imgMoney[seat]->top())
                 .arg(t.imgMoney[seat]->tag)
                 .arg(t.imgMoney[seat]->picture().cacheKey() ==
                      t.imgMoney[0]->picture().cacheKey());
    s << t.lblState->caption();
    return s;
}

// Both tables in the instant test get these same draws, so any difference in where chips land
// comes from the pace alone.
const std::vector<float> Draws{0.1f, 0.5f, 0.9f, 0.3f, 0.7f, 0.2f, 0.8f, 0.4f, 0.6f, 0.05f, 0.95f};

} // namespace

class tst_pace : public QObject {
    Q_OBJECT
private slots:
    // Pace and speed-up are set through pace's functions rather than per table. Each test
    // therefore starts from speed-up 1 and 正常, and cleanup puts 正常 back even when a test stops
    // midway.
    void init() {
        pace::setSpeedUp(1);
        pace::setPace(Pace::Normal);
    }
    void cleanup() { pace::setPace(Pace::Normal); }

    void ticksAddUpToTheLengthOfEachPace_data() {
        QTest::addColumn<Pace>("pace");
        QTest::addColumn<int>("flight");
        QTest::addColumn<int>("roll");
        QTest::newRow("正常") << Pace::Normal << 1000 << 6000;
        QTest::newRow("快") << Pace::Fast << 250 << 1500;
    }
    // Twenty flight ticks must add up to the flight length and thirty roll ticks to the roll
    // length; at 快 each is a quarter of 正常, e.g. 1000 / 4 = 250. Any remainder is spread so that
    // no two flight ticks differ by more than 1 ms.
    void ticksAddUpToTheLengthOfEachPace() {
        QFETCH(Pace, pace);
        QFETCH(int, flight);
        QFETCH(int, roll);
        int flightTotal = 0, rollTotal = 0, shortest = 1000, longest = 0;
        for (int tick = 0; tick < 20; ++tick) {
            const int wait = pace::tickMilliseconds(pace, frmDicora::FlightTickMilliseconds, tick);
            flightTotal += wait;
            shortest = std::min(shortest, wait);
            longest = std::max(longest, wait);
        }
        for (int tick = 0; tick < 30; ++tick)
            rollTotal += pace::tickMilliseconds(pace, frmDicora::RollTickMilliseconds, tick);
        QCOMPARE(flightTotal, flight);
        QCOMPARE(rollTotal, roll);
        QVERIFY(longest - shortest <= 1); // evenly spread
    }

    // The speed-up divides each tick after the pace. At 正常, 50 ms over 50 gives 1 and 200 over 50
    // gives 4; at 快, 200 / 4 / 50 gives 1. A speed-up of 0 gives 0 ms.
    void theTestsSpeedUpStillAppliesAndZeroMeansAtOnce() {
        pace::setSpeedUp(50);
        QCOMPARE(pace::tickMilliseconds(Pace::Normal, 50, 0), 1);
        QCOMPARE(pace::tickMilliseconds(Pace::Normal, 200, 7), 4);
        QCOMPARE(pace::tickMilliseconds(Pace::Fast, 200, 7), 1);
        pace::setSpeedUp(0);
        QCOMPARE(pace::tickMilliseconds(Pace::Fast, 200, 7), 0);
        pace::setSpeedUp(1);
    }

    // At 極快 the gamblers' chips land at once where their flights leave them at 正常, from the
    // same draws, and the roll takes the same draws and leaves the same dice.
    void instantPutsEveryChipAndDieWhereItEnds() {
        // With a speed-up of 50 the 正常 flights finish quickly.
        pace::setSpeedUp(50);
        TableFixture normal(6);
        normal.random.set(Draws);
        QSignalSpy normalDone(normal.table.get(), &frmDicora::roundStepFinished);
        pressOn(normal.t().cmdGameStart);
        // The signal may already have come during pressOn, so a count of 1 also passes.
        QVERIFY(normalDone.wait(5000) || normalDone.count() == 1);
        const std::size_t drawsUsed = normal.random.used();

        pace::setPace(Pace::Instant);
        TableFixture instant(6);
        instant.random.set(Draws);
        QSignalSpy instantDone(instant.table.get(), &frmDicora::roundStepFinished);
        QSignalSpy flights(instant.table.get(), &frmDicora::moveDone);
        pressOn(instant.t().cmdGameStart);
        // At 極快 the step finishes within pressOn. There is one moveDone for each of the six seats,
        // and the move timer is already stopped.
        QCOMPARE(instantDone.count(), 1); // no wait at all
        QCOMPARE(flights.count(), 6);
        QVERIFY(!instant.t().tmrMoveXY->isActive());
        QCOMPARE(afterTheBets(instant.t()), afterTheBets(normal.t()));
        QCOMPARE(instant.random.used(), drawsUsed);
        QCOMPARE(instant.t().Dice, normal.t().Dice);
    }

    void thePaceChosenIsRememberedPerUser() {
        // QSettings is pointed at a temporary folder in INI format, so the test reads and writes
        // none of the user's own settings.
        QTemporaryDir config;
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
        // With nothing stored yet, the pace reads as 正常.
        QCOMPARE(pace::remembered(), Pace::Normal);
        for (const Pace p : {Pace::Fast, Pace::Instant, Pace::Normal}) {
            pace::remember(p);
            QCOMPARE(pace::remembered(), p);
        }
        // A stored value that names no pace reads back as 正常.
        QSettings().setValue(QStringLiteral("pace"), QStringLiteral("warp"));
        QCOMPARE(pace::remembered(), Pace::Normal);
    }

    void theCommandLineOverridesForOneRun_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("pace"); // -1 none
        QTest::addColumn<bool>("error");
        QTest::newRow("none") << QStringList{} << -1 << false;
        QTest::newRow("normal") << QStringList{"--pace", "normal"} << int(Pace::Normal) << false;
        QTest::newRow("fast") << QStringList{"--pace", "fast"} << int(Pace::Fast) << false;
        QTest::newRow("instant") << QStringList{"--pace=instant"} << int(Pace::Instant) << false;
        // Only the English names are accepted; 快, slow and an empty value each give an error and
        // no pace.
        QTest::newRow("in Chinese") << QStringList{"--pace", "快"} << -1 << true;
        QTest::newRow("slow") << QStringList{"--pace", "slow"} << -1 << true;
        QTest::newRow("empty") << QStringList{"--pace="} << -1 << true;
    }
    void theCommandLineOverridesForOneRun() {
        QFETCH(QStringList, arguments);
        QFETCH(int, pace);
        QFETCH(bool, error);
        QCommandLineParser parser;
        addPaceOption(parser);
        // parse takes the first entry as the program name, so a name goes before the arguments.
        parser.parse(QStringList{"dicora"} + arguments);
        const PaceOption option = paceOption(parser);
        QCOMPARE(option.pace.has_value(), pace >= 0);
        if (pace >= 0)
            QCOMPARE(int(*option.pace), pace);
        QCOMPARE(!option.error.isEmpty(), error);
    }
};

QTEST_MAIN(tst_pace)
#include "tst_pace.moc"
