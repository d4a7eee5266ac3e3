// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game started as the player starts it, with a save in the given directory, and played from
// inside the process through its windows: presses go to the window as the window system
// delivers them, message boxes are answered and speeches closed once they have been painted.
//
//   dicora_bench_game start DIR   reports "prompt" when the resume prompt has been painted
//                                 (and answers Yes), "painted" after the table's first paint,
//                                 and ends
//   dicora_bench_game round DIR   plays one round (bet, 開始, 開骰, talk, save) and ends
//   dicora_bench_game zoom DIR    after the table's first paint, steps the zoom from 300 % to
//                                 400 % with Ctrl+plus ten times and reports the time from
//                                 each key to the table painted at 400 %
//   dicora_bench_game pace DIR    plays ten rounds at the game's own pace and reports the
//                                 length of each chip flight and roll, and the CPU used while
//                                 a speech waits for a press and while idle between rounds
//   dicora_bench_game paces DIR   plays rounds at each pace the player can choose (正常, 快,
//                                 極快) and reports the flights, the rolls and each round's
//                                 wait for the flights and the roll
//
// Every mode but paces runs at the game's own pace.
#include "benchsupport.h"

#include "game/mdldicora.h"
#include "game/startup.h"
#include "platform/fonts.h"
#include "platform/pace.h"
#include "platform/randomsource.h"
#include "platform/viewsettings.h"
#include "platform/zoom.h"
#include "platform/vbwidgets.h"
#include "table/frmdicora.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::cpuMs;
using bench::nowMs;

const QString ResumePrompt = QStringLiteral("載入進度嗎？");
constexpr int RoundsForPace = 10;
constexpr int QuietMs = 10000;
// A wait is measured from this long after it starts, when the window has settled.
constexpr int SettleMs = 500;

// A left press and release at the centre of a widget, sent to its window, which hands it to
// the widget under the point (or the parent of a disabled one).
void press(QWidget* widget) {
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    const QPointF local = widget->mapTo(top, widget->rect().center());
    const QPointF global = top->mapToGlobal(local);
    QMouseEvent down(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(window, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(window, &up);
}

// Runs the main loop, sleeping until events come, until the condition holds.
void spinUntil(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void pause(int ms) {
    bool over = false;
    QTimer::singleShot(ms, Qt::PreciseTimer, [&over] { over = true; });
    spinUntil([&over] { return over; });
}

// CPU used over a quiet stretch of the main loop, in percent of one core.
double cpuPercentOver(int ms) {
    const double cpu0 = cpuMs();
    const double wall0 = nowMs();
    pause(ms);
    return 100.0 * (cpuMs() - cpu0) / (nowMs() - wall0);
}

// Answers every message box and closes every speech once it has been painted: the resume
// prompt Yes, a loan request No, anything else Ok. Times the chip flights and the rolls.
class Autopilot : public QObject {
public:
    frmDicora* table = nullptr;
    // When set, the next speech is left open while this runs, then closed.
    std::function<void()> holdSpeech;

    int steps = 0;
    int rolls = 0;
    std::vector<double> flights;
    std::vector<double> rollLengths;
    double rollStart = 0;

    void attach(frmDicora* t) {
        table = t;
        connect(t, &frmDicora::roundStepFinished, this, [this] { ++steps; });
        connect(t, &frmDicora::moveDone, this,
                [this] { flights.push_back(nowMs() - flightStart_); });
        connect(t, &frmDicora::rollDone, this, [this] {
            rollLengths.push_back(nowMs() - rollStart);
            ++rolls;
        });
        connect(t, &frmDicora::talkClosed, this, [this] { speechTaken_ = false; });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && table && watched->isWidgetType()) {
            // A flight starts when the chip is shown, just after its timer has started.
            for (int seat = 1; seat < int(table->imgMoney.size()); ++seat)
                if (watched == table->imgMoney[seat])
                    flightStart_ = nowMs();
            return false;
        }
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            if (!box->property("benchAnswered").toBool()) {
                box->setProperty("benchAnswered", true);
                QMetaObject::invokeMethod(
                    this, [box = QPointer<QMessageBox>(box)] { answer(box); },
                    Qt::QueuedConnection);
            }
        } else if (table && window == table && !speechTaken_ && table->Speaking() &&
                   (watched == table->lblMsg || watched == table->imgMsg)) {
            speechTaken_ = true;
            QMetaObject::invokeMethod(
                this, [this] { closeSpeech(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void answer(QMessageBox* box) {
        if (!box)
            return;
        const QString text = box->property("gameText").toString();
        QMessageBox::StandardButton button = QMessageBox::Ok;
        if (text == ResumePrompt) {
            bench::say("prompt");
            button = QMessageBox::Yes;
        } else if (box->button(QMessageBox::No))
            button = QMessageBox::No;
        if (QAbstractButton* b = box->button(button))
            b->click();
    }

    void closeSpeech() {
        if (holdSpeech) {
            const std::function<void()> hold = std::move(holdSpeech);
            holdSpeech = nullptr;
            hold();
        }
        if (table->Speaking())
            press(table->lblMsg);
    }

    double flightStart_ = 0;
    bool speechTaken_ = false;
};

// One round: 開始 and the gamblers' flights, the player's $100 on 大, 開骰 and the roll, the
// talk, the settlement and the save. The first speech may be held open.
void playRound(Autopilot& pilot) {
    frmDicora* t = pilot.table;
    const int steps = pilot.steps;
    press(t->cmdGameStart);
    spinUntil([&] { return pilot.steps > steps; });
    press(t->lblMoney[0]);
    press(t->lblBig);
    const int rolls = pilot.rolls;
    pilot.rollStart = nowMs();
    press(t->cmdOpen);
    spinUntil([&] { return pilot.rolls > rolls; });
    spinUntil([&] { return pilot.steps > steps + 1 || t->Ended; });
}

// Resident memory of the mapped font files, from /proc/self/smaps: a mapping's header line
// names its file, its "Rss:" line follows.
long fontFilesKb() {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QList<QByteArray> suffixes{".ttf", ".ttc", ".otf", ".pfb"};
    long kb = 0;
    bool font = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.value(0).endsWith(':')) {
            if (font && words[0] == "Rss:")
                kb += words.value(1).toLong();
        } else {
            const QByteArray file = words.value(5);
            font = std::any_of(suffixes.begin(), suffixes.end(),
                               [&file](const QByteArray& s) { return file.endsWith(s); });
        }
    }
    return kb;
}

void printTimes(const QByteArray& name, const std::vector<double>& ms) {
    QByteArray line(name);
    for (double v : ms)
        line += ' ' + QByteArray::number(v, 'f', 3);
    bench::say(line);
}

void ownPace(Autopilot& pilot) {
    double speechCpu = -1;
    for (int round = 0; round < RoundsForPace; ++round) {
        if (round == 0)
            pilot.holdSpeech = [&speechCpu] {
                pause(SettleMs);
                speechCpu = cpuPercentOver(QuietMs);
            };
        playRound(pilot);
        if (round == 0) {
            pause(SettleMs);
            bench::say("cpu-idle " + QByteArray::number(cpuPercentOver(QuietMs), 'f', 4));
        }
    }
    bench::say("cpu-speech " + QByteArray::number(speechCpu, 'f', 4));
    printTimes("flights", pilot.flights);
    printTimes("rolls", pilot.rollLengths);
}

// Runs the main loop until the table has been painted and flushed once more.
void waitForPaint(frmDicora* t) {
    bool painted = false;
    bench::FirstPaint paint([t](QWidget* w) { return w == t; }, [&](QWidget*) { painted = true; });
    qApp->installEventFilter(&paint);
    spinUntil([&] { return painted; });
    qApp->removeEventFilter(&paint);
}

// The time from a zoom key to the table painted at the new zoom, ten times from 300 % to 400 %.
void zoomToPaint(frmDicora* t) {
    std::vector<double> times;
    for (int i = 0; i < 10; ++i) {
        Zoom::instance().setPercent(300);
        waitForPaint(t);
        pause(100);
        const double start = nowMs();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Plus, Qt::ControlModifier, QStringLiteral("+"));
        QCoreApplication::sendEvent(t, &key);
        waitForPaint(t);
        times.push_back(nowMs() - start);
        if (t->zoom() != 4.0)
            bench::say("zoom-failed");
    }
    printTimes("zoom-paint", times);
}

// Rounds at each of the player's paces; a round's wait is its flights and its roll.
void eachPace(Autopilot& pilot) {
    constexpr int RoundsEach = 3;
    for (const pace::Pace p : pace::Paces) {
        pace::setPace(p);
        const QByteArray name = pace::nameOf(p).toLatin1();
        std::vector<double> waits;
        const std::size_t flights0 = pilot.flights.size(), rolls0 = pilot.rollLengths.size();
        for (int round = 0; round < RoundsEach; ++round) {
            const std::size_t f = pilot.flights.size(), r = pilot.rollLengths.size();
            playRound(pilot);
            double wait = 0;
            for (std::size_t i = f; i < pilot.flights.size(); ++i)
                wait += pilot.flights[i];
            for (std::size_t i = r; i < pilot.rollLengths.size(); ++i)
                wait += pilot.rollLengths[i];
            waits.push_back(wait);
        }
        printTimes("flights-" + name,
                   std::vector<double>(pilot.flights.begin() + flights0, pilot.flights.end()));
        printTimes("rolls-" + name, std::vector<double>(pilot.rollLengths.begin() + rolls0,
                                                        pilot.rollLengths.end()));
        printTimes("waits-" + name, waits);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: dicora_bench_game start|round|zoom|pace|paces DIR\n", stderr);
        return 2;
    }
    const QByteArray mode(argv[1]);
    const QString dir = QString::fromLocal8Bit(argv[2]);

    // As the game's main() starts.
    TimeSeededRandom random;
    mdlDicora game(random);
    QApplication app(argc, argv);
    setUpApplication(game);
    viewsettings::start(std::nullopt, frmDicora::tableSizeAt(1.0, frmDicora::FullHeight));

    Autopilot pilot;
    bench::FirstPaint painted([](QWidget* w) { return qobject_cast<frmDicora*>(w) != nullptr; },
                              [&](QWidget* w) {
                                  if (mode == "start") {
                                      bench::say("painted");
                                      QCoreApplication::exit(0);
                                      return;
                                  }
                                  if (mode == "zoom") {
                                      zoomToPaint(static_cast<frmDicora*>(w));
                                      bench::say("done");
                                      QCoreApplication::exit(0);
                                      return;
                                  }
                                  pilot.attach(static_cast<frmDicora*>(w));
                                  if (mode == "pace")
                                      ownPace(pilot);
                                  else if (mode == "paces")
                                      eachPace(pilot);
                                  else
                                      playRound(pilot);
                                  bench::say("fonts-kb " + QByteArray::number(fontFilesKb()));
                                  bench::say("done");
                                  QCoreApplication::exit(0);
                              });
    app.installEventFilter(&painted);
    app.installEventFilter(&pilot);

    Main(game, dir);
    return app.exec();
}
