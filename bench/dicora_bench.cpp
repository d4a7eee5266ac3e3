// Prints the game's figures: start-up to the first painted window (against a bare Qt window),
// CPU used while the table waits for the player, the length of the dice roll and of a chip
// flight at the game's own pace, memory, and the speed of the settlement rules.
#include "game/mdldicora.h"
#include "game/roster.h"
#include "game/startup.h"
#include "platform/randomsource.h"
#include "table/frmdicora.h"
#include "table/settlement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long maxRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Waits for the first paint of any top-level window.
class FirstPaint : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            painted = true;
        return false;
    }
};

double msToFirstPaint(const std::function<void()>& open) {
    FirstPaint watcher;
    qApp->installEventFilter(&watcher);
    QElapsedTimer timer;
    timer.start();
    open();
    while (!watcher.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    qApp->removeEventFilter(&watcher);
    return ms;
}

// Runs the main loop, sleeping between events, until the signal comes.
template <typename Sender, typename Signal> void waitFor(Sender* sender, Signal signal) {
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, &QEventLoop::quit);
    loop.exec();
}

void sleepInMainLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void closeAll() {
    for (QWidget* w : QApplication::topLevelWidgets())
        w->deleteLater();
    QTest::qWait(20);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (QCoreApplication::arguments().contains(QStringLiteral("--bare-window"))) {
        // A plain Qt window of the table's size, for comparing start-up times of processes.
        QWidget bare;
        bare.setWindowTitle(QStringLiteral("bare"));
        bare.resize(456, 303);
        bare.show();
        return app.exec();
    }
    const long rssAtStart = maxRssKb();

    const double bare = msToFirstPaint([] {
        auto* w = new QWidget;
        w->resize(456, 303);
        w->show();
    });
    closeAll();

    QTemporaryDir dir;
    TimeSeededRandom random;
    mdlDicora game(random);
    const double dialog = msToFirstPaint([&] { Main(game, dir.path()); });
    closeAll();

    game.HowPeople = 6;
    game.CastOrder = drawCast(random);
    game.seatCast();
    game.SaveDir = dir.path();
    frmDicora* table = nullptr;
    const double tableMs = msToFirstPaint([&] { table = openTable(game); });
    std::printf("start-up to first paint: bare window %.1f ms, opponent dialog (Main) %.1f ms, "
                "table %.1f ms\n",
                bare, dialog, tableMs);

    // Between rounds the table waits for the player.
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    sleepInMainLoop(3000);
    std::printf("CPU while waiting for the player: %.2f%% of one core over %.1f s\n",
                100.0 * (cpuSeconds() - cpu0) / (static_cast<double>(wall.elapsed()) / 1000.0),
                static_cast<double>(wall.elapsed()) / 1000.0);

    // A round's start: six chip flights of 20 ticks at 50 ms.
    QElapsedTimer flights;
    int landed = 0;
    QObject::connect(table, &frmDicora::moveDone, [&] { ++landed; });
    flights.start();
    const double flightCpu0 = cpuSeconds();
    QTimer::singleShot(0, table->cmdGameStart, &QPushButton::click);
    waitFor(table, &frmDicora::roundStepFinished);
    const double flightCpu = cpuSeconds() - flightCpu0;
    std::printf("six chip flights: %lld ms in all, %.1f ms each (1000 expected), CPU %.2f%% of "
                "one core\n",
                static_cast<long long>(flights.elapsed()),
                static_cast<double>(flights.elapsed()) / std::max(1, landed),
                100.0 * flightCpu / (static_cast<double>(flights.elapsed()) / 1000.0));

    // The dice roll: 30 ticks at 200 ms.
    QElapsedTimer roll;
    table->RollDone = 0;
    roll.start();
    table->tmrShowRnd->start();
    const double rollCpu0 = cpuSeconds();
    waitFor(table, &frmDicora::rollDone);
    std::printf("dice roll: %lld ms (6000 expected), CPU %.2f%% of one core\n",
                static_cast<long long>(roll.elapsed()),
                100.0 * (cpuSeconds() - rollCpu0) / (static_cast<double>(roll.elapsed()) / 1000.0));

    std::printf("memory: max resident %ld KiB (%ld KiB before the first window)\n", maxRssKb(),
                rssAtStart);

    // Rules: settlements per second.
    QElapsedTimer rules;
    rules.start();
    const QString codes[] = {QStringLiteral("B"), QStringLiteral("S"), QStringLiteral("N3"),
                             QStringLiteral("R6")};
    long long wins = 0;
    constexpr int N = 2000000;
    for (int i = 0; i < N; ++i) {
        const DiceRoll dice{static_cast<std::int16_t>(i % 6 + 1),
                            static_cast<std::int16_t>(i / 6 % 6 + 1),
                            static_cast<std::int16_t>(i / 36 % 6 + 1)};
        wins += settleBet(codes[i % 4], dice, 100).amount;
    }
    std::printf("settlement: %.1f million bets a second (checksum %lld)\n",
                N / (static_cast<double>(rules.nsecsElapsed()) / 1e9) / 1e6, wins);
    closeAll();
    return 0;
}
