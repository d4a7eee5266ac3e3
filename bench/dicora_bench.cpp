// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the benchmark programs beside it as separate processes and prints one table: start-up to
// the first painted table against a bare Qt window, CPU while the game waits, the length of
// chip flights and rolls, peak memory of a round against the bare window, and the speed of the
// rules. Prints figures only; nothing here passes or fails.
//
//   dicora_bench [--starts N] [--rounds N] [--only startup|zoom|memory|pace|rules]...
//
// 11 start-ups of each program and 3 rounds by default; --only runs some parts alone.
#include "game/savefile.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

// Handed to posix_spawn so that every child gets this process's environment, including the
// QT_QPA_PLATFORM and XDG_CONFIG_HOME values that main sets before the first spawn.
extern char** environ;

namespace {

// Monotonic milliseconds: spawn times and line arrival times come from this clock, so a change of
// the wall clock cannot stretch or shrink a measurement.
double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Takes the vector by value so that sorting leaves the caller's copy alone. An empty vector gives
// NaN, which fmt prints as "n/a". For example, {4, 1, 3, 2} sorts to 1 2 3 4; n is even, so the
// result is (2 + 3) / 2 = 2.5.
double median(std::vector<double> v) {
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The directory of this executable, so the sibling programs are found wherever the bench is run
// from. readlink does not terminate its result, hence the one byte held back and the explicit
// '\0'. If readlink fails, "." is used instead.
std::string programDir() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    path[n] = '\0';
    std::string s(path);
    return s.substr(0, s.rfind('/'));
}

// One run of a program: its stdout lines with the time each came after the spawn, and its
// peak resident memory.
struct Run {
    // True only when the child exited by itself with status 0 before the timeout.
    bool ok = false;
    // Taken from the rusage that wait4 fills for this one child, in kilobytes on Linux.
    long maxRssKb = 0;
    // Parallel to arrivals: a line and its arrival time share the same index.
    std::vector<std::string> lines;
    std::vector<double> arrivals; // ms after the spawn

    // When the line first came; NaN when it never did.
    double timeOf(const std::string& line) const {
        // A linear search that returns the first match only, so a line printed twice keeps its
        // earlier time.
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line)
                return arrivals[i];
        return NAN;
    }
};

// Every child's stderr is appended to this file. main sets it before the first run, and run shows
// its tail when a child fails.
std::string childLog;

// Spawns args[0] with args as its argv, collects its stdout line by line until end of file or
// until timeoutS seconds have passed since the spawn, then reaps it.
Run run(const std::vector<std::string>& args, double timeoutS) {
    Run result;
    int out[2];
    // O_CLOEXEC keeps both pipe ends out of the child. dup2 then gives the child only its stdout
    // copy, so end of file comes once the child closes stdout.
    if (pipe2(out, O_CLOEXEC) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // The file is opened in the child as its stderr. O_APPEND makes successive runs add to one log
    // rather than overwrite it.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, childLog.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    // Taken just before the spawn, so every arrival time includes the process's own start-up.
    const double start = nowMs();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end; while it stays open, read could never report end of file.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return result;
    }

    std::string pending;
    bool timedOut = false;
    for (;;) {
        // The budget is for the whole run, not for each read. Every wake-up recomputes what is
        // left, and a poll that times out loops back here and stops.
        const double left = timeoutS * 1000 - (nowMs() - start);
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        // ceil turns a fraction of a millisecond into a 1 ms wait instead of a 0 ms poll that
        // would return at once.
        const int ready = poll(&p, 1, static_cast<int>(std::ceil(left)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            continue;
        char buf[4096];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        // A return of 0 means the child closed stdout; any other error also ends the reading.
        if (n <= 0)
            break;
        pending.append(buf, static_cast<std::size_t>(n));
        std::size_t eol;
        // Only complete lines are taken. A partial line waits in pending for the rest, and text
        // still without a newline at end of file is never recorded. A line's arrival time is when
        // its newline was read.
        while ((eol = pending.find('\n')) != std::string::npos) {
            std::string line = pending.substr(0, eol);
            pending.erase(0, eol + 1);
            result.arrivals.push_back(nowMs() - start);
            result.lines.push_back(std::move(line));
        }
    }
    close(out[0]);
    // The child is killed only on timeout; in either case wait4 below reaps it and collects its
    // usage.
    if (timedOut)
        kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    // wait4 is retried when a signal interrupts it, so the status and usage always come from the
    // child.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    result.maxRssKb = usage.ru_maxrss;
    result.ok = !timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!result.ok) {
        std::fprintf(stderr, "%s %s did not end well%s; the last messages of the programs:\n",
                     argv[0], args.size() > 1 ? args[1].c_str() : "",
                     timedOut ? " (timed out)" : "");
        // The last 15 lines of the shared log, printed through the shell to this program's stderr.
        std::string tail = "tail -n 15 '" + childLog + "' >&2";
        if (std::system(tail.c_str()) != 0)
            std::fputs("(none)\n", stderr);
    }
    return result;
}

// The values of a "name v1 v2 ..." line.
std::vector<double> values(const Run& r, const std::string& name) {
    // Gathers the numbers after the first word from every line whose first word is name, in order.
    // For example, "flights 1000.2 998.7" gives {1000.2, 998.7}. Parsing of a line stops at its
    // first word that is not a number.
    std::vector<double> v;
    for (const std::string& line : r.lines) {
        std::istringstream in(line);
        std::string word;
        in >> word;
        if (word != name)
            continue;
        double x;
        while (in >> x)
            v.push_back(x);
    }
    return v;
}

// The first value of the first matching line, or nullopt when there is none, which shows as "n/a"
// in the table.
std::optional<double> value(const Run& r, const std::string& name) {
    const std::vector<double> v = values(r, name);
    if (v.empty())
        return std::nullopt;
    return v.front();
}

// A save beside the program: the player with his chips, and computer gamblers 0 to n - 1.
QString makeSave(const QString& dir, int gamblers, std::int32_t gamblerMoney,
                 std::array<std::int16_t, 3> chips) {
    QDir().mkpath(dir);
    SaveData save;
    save.chips = chips;
    // The money matches the chips at 100, 1000 and 10000 each. For example, chips {20, 8, 0} give
    // 2000 + 8000 = 10000.
    save.money = chips[0] * 100 + chips[1] * 1000 + chips[2] * 10000;
    for (int i = 0; i < gamblers; ++i)
        save.seats.push_back({static_cast<std::int16_t>(i), gamblerMoney, 0, -1});
    // A failed write is only reported; the directory is still returned and the run goes ahead
    // without a valid save.
    if (!writeSaveFile(QDir(dir).filePath(SaveFileName), encodeSave(save)))
        std::fprintf(stderr, "cannot write a save in %s\n", qPrintable(dir));
    return dir;
}

// --- The table ---

std::string fmt(const char* format, double v) {
    // NaN, from a missing measure or a ratio such as 0 / 0, prints as "n/a".
    if (std::isnan(v))
        return "n/a";
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

// Bytes of the form 10xxxxxx are UTF-8 continuation bytes, so counting the others counts code
// points. A three-byte character therefore counts as one column.
std::size_t displayWidth(const std::string& s) {
    // Every character used here is one column wide; count code points.
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

using Row = std::vector<std::string>;

void printTable(const std::vector<Row>& rows) {
    // The header row sets the column count, so rows must be non-empty and no row may be longer
    // than the header. Every row built in main has five cells.
    std::vector<std::size_t> width(rows.front().size(), 0);
    for (const Row& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            width[i] = std::max(width[i], displayWidth(row[i]));
    auto print = [&](const Row& row) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            // Each cell but the last is padded to its column's width plus a two-space gap.
            if (i + 1 < row.size())
                line += std::string(width[i] - displayWidth(row[i]) + 2, ' ');
        }
        std::printf("%s\n", line.c_str());
    };
    print(rows.front());
    std::size_t total = 0;
    for (std::size_t w : width)
        total += w + 2;
    // The rule under the header spans every column and the gaps between them, without a trailing
    // gap. For example, widths 7 and 4 give 9 + 6 - 2 = 13 dashes, that is 7 + 2 + 4.
    std::printf("%s\n", std::string(total - 2, '-').c_str());
    for (std::size_t i = 1; i < rows.size(); ++i)
        print(rows[i]);
}

// When known is false the answer is "n/a", whatever ok is.
std::string met(bool ok, bool known = true) {
    return known ? (ok ? "yes" : "no") : "n/a";
}

// Mean and worst of the differences from the expected length, in ms and percent.
struct TimerError {
    double mean = NAN, worst = NAN;
    std::size_t count = 0;
};
// Uses absolute deviations, so early and late runs do not cancel out. For example, 1010, 990 and
// 1030 against 1000 give a mean of 16.7 and a worst of 30. count is filled even when nothing was
// timed, because the row label shows it.
TimerError timerError(const std::vector<double>& lengths, double expected) {
    TimerError e;
    e.count = lengths.size();
    if (lengths.empty())
        return e;
    double sum = 0, worst = 0;
    for (double v : lengths) {
        sum += std::fabs(v - expected);
        worst = std::max(worst, std::fabs(v - expected));
    }
    e.mean = sum / static_cast<double>(lengths.size());
    e.worst = worst;
    return e;
}

} // namespace

int main(int argc, char* argv[]) {
    int starts = 11;
    int rounds = 3;
    std::set<std::string> only;
    // Options are read in pairs; an unknown flag skips its value, and a final option without a
    // value is ignored. A value that is not a number reads as 0 and becomes 1.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--starts") == 0)
            starts = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--only") == 0)
            only.insert(argv[i + 1]);
    }
    // With no --only, every part runs; otherwise only the named parts run.
    auto wanted = [&only](const char* part) { return only.empty() || only.count(part) > 0; };
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fputs("dicora_bench: no display; bench/run starts one\n", stderr);
        return 1;
    }
    // Under X the platform defaults to xcb unless the caller chose one; the children inherit the
    // choice through environ.
    if (!std::getenv("QT_QPA_PLATFORM") && std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "xcb", 1);

    const std::string dir = programDir();
    const std::string gameProgram = dir + "/dicora_bench_game";
    const std::string bareProgram = dir + "/dicora_bench_bare";
    const std::string rulesProgram = dir + "/dicora_bench_rules";
    // The temporary directory holds the saves, the log and the config. It is removed when main
    // returns, after the table has been printed.
    QTemporaryDir temp;
    const QString root = temp.path();
    childLog = (root + "/messages.log").toStdString();

    // The player's settings of its own: the game starts at 100 %, read from them as a player's
    // game reads its remembered zoom.
    const QString config = root + QStringLiteral("/config");
    QDir().mkpath(config + QStringLiteral("/Dicora"));
    {
        QFile settings(config + QStringLiteral("/Dicora/Dicora.conf"));
        if (settings.open(QIODevice::WriteOnly))
            settings.write("[view]\nzoom=100\nwindow=normal\n");
    }
    // The children read the Dicora.conf written above instead of the user's own settings.
    setenv("XDG_CONFIG_HOME", config.toLocal8Bit().constData(), 1);

    // A game of six gamblers with $10,000 each and the player's starting chips.
    const std::array<std::int16_t, 3> startingChips{20, 8, 0};
    const std::string startDir = makeSave(root + "/start", 6, 10000, startingChips).toStdString();

    // 1. Start-up, interleaved, the order swapped every time; one warm-up of each first.
    std::vector<double> gameStart, gamePrompt, bareStart, bareRss;
    auto startGame = [&] { return run({gameProgram, "start", startDir}, 60); };
    auto startBare = [&] { return run({bareProgram}, 60); };
    if (wanted("startup")) {
        std::fprintf(stderr, "start-up: %d starts of each program...\n", starts);
        // Warm-up runs whose results are discarded.
        startGame();
        startBare();
    }
    for (int i = 0; wanted("startup") && i < starts; ++i) {
        Run g, b;
        // Even runs start the bare window first and odd runs start the game first, so neither
        // program always runs right after the other.
        if (i % 2 == 0) {
            b = startBare();
            g = startGame();
        } else {
            g = startGame();
            b = startBare();
        }
        // Only start-ups that ended well and reported a paint count; the prompt time comes from
        // the same runs.
        if (g.ok && !std::isnan(g.timeOf("painted"))) {
            gameStart.push_back(g.timeOf("painted"));
            gamePrompt.push_back(g.timeOf("prompt"));
        }
        if (b.ok && !std::isnan(b.timeOf("painted"))) {
            bareStart.push_back(b.timeOf("painted"));
            // Bare start-ups also feed the memory comparison, as do the bare runs after each round
            // below.
            bareRss.push_back(static_cast<double>(b.maxRssKb));
        }
    }

    // The zoom: from a key to the table painted at 400 %.
    Run zoom;
    if (wanted("zoom")) {
        std::fprintf(stderr, "zoom: ten steps from 300 %% to 400 %%...\n");
        zoom = run({gameProgram, "zoom", startDir}, 120);
    }

    // 4. Peak memory of whole rounds with six gamblers, each in its own process.
    std::vector<double> roundRss, roundFontKb;
    if (wanted("memory"))
        std::fprintf(stderr, "memory: %d rounds with six gamblers...\n", rounds);
    for (int i = 0; wanted("memory") && i < rounds; ++i) {
        // Each round gets its own directory and a fresh save, so no round starts from another
        // round's save.
        const std::string roundDir =
            makeSave(root + QStringLiteral("/round%1").arg(i), 6, 10000, startingChips)
                .toStdString();
        const Run r = run({gameProgram, "round", roundDir}, 300);
        if (r.ok) {
            roundRss.push_back(static_cast<double>(r.maxRssKb));
            if (const std::optional<double> fonts = value(r, "fonts-kb"))
                roundFontKb.push_back(*fonts);
        }
        // A bare run after each round means the memory row has a bare figure even when start-up is
        // skipped.
        const Run b = startBare();
        if (b.ok)
            bareRss.push_back(static_cast<double>(b.maxRssKb));
    }

    // 2 and 3. Ten rounds with two rich gamblers at the game's own pace.
    Run pace;
    if (wanted("pace")) {
        std::fprintf(stderr, "pace: ten rounds at the game's own pace (about 2 minutes)...\n");
        const std::string paceDir =
            makeSave(root + "/pace", 2, 1000000, {50, 50, 50}).toStdString();
        pace = run({gameProgram, "pace", paceDir}, 600);
    }

    // 5. Rules.
    Run rules;
    if (wanted("rules")) {
        std::fprintf(stderr, "rules...\n");
        rules = run({rulesProgram}, 120);
    }

    // --- The table ---
    std::vector<Row> rows;
    rows.push_back({"measure", "game", "floor / goal", "ratio", "goal met?"});

    // If either list is empty its median is NaN, so the ratio is NaN and both the ratio and the
    // verdict show "n/a".
    const double gs = median(gameStart), bs = median(bareStart);
    rows.push_back({"start-up to first painted table (resumed, Yes), median of " +
                        std::to_string(gameStart.size()),
                    fmt("%.1f ms", gs), fmt("bare window %.1f ms; goal <= 1.2x", bs),
                    fmt("%.2fx", gs / bs), met(gs / bs <= 1.2, !std::isnan(gs / bs))});
    rows.push_back({"  of it, to the resume prompt painted", fmt("%.1f ms", median(gamePrompt)),
                    "-", "-", "-"});

    const std::vector<double> zoomPaint = values(zoom, "zoom-paint");
    const double zp = median(zoomPaint);
    // max_element is called only on a non-empty vector.
    const double zpWorst =
        zoomPaint.empty() ? NAN : *std::max_element(zoomPaint.begin(), zoomPaint.end());
    rows.push_back({"zoom key to table painted at 400 %, median of " +
                        std::to_string(zoomPaint.size()),
                    fmt("%.1f ms", zp) + fmt(" (worst %.1f)", zpWorst), "goal <= 16 ms (a frame)",
                    "-", met(zp <= 16, !std::isnan(zp))});

    const std::optional<double> speech = value(pace, "cpu-speech");
    const std::optional<double> idle = value(pace, "cpu-idle");
    rows.push_back({"CPU, speech panel waiting for a press, 10 s",
                    speech ? fmt("%.3f%% of a core", *speech) : "n/a", "goal < 0.5%", "-",
                    met(speech && *speech < 0.5, speech.has_value())});
    rows.push_back({"CPU, idle between rounds, 10 s", idle ? fmt("%.3f%% of a core", *idle) : "n/a",
                    "goal < 0.5%", "-", met(idle && *idle < 0.5, idle.has_value())});

    auto timerRows = [&](const char* what, const std::vector<double>& lengths, double expected) {
        const TimerError e = timerError(lengths, expected);
        const std::string name =
            std::string(what) + " (" + std::to_string(e.count) + fmt(" x %.3f s)", expected / 1000);
        // Both percentages are NaN when nothing was timed; figure then prints a single "n/a".
        const double meanPct = 100 * e.mean / expected, worstPct = 100 * e.worst / expected;
        // One "n/a" when nothing was timed, not one for each half of the figure.
        auto figure = [](double ms, double pct) {
            return std::isnan(ms) ? std::string("n/a") : fmt("%.1f ms", ms) + fmt(" (%.2f%%)", pct);
        };
        rows.push_back({name + ": mean error", figure(e.mean, meanPct), "goal < 1%", "-",
                        met(meanPct<1, e.count> 0)});
        rows.push_back({name + ": worst error", figure(e.worst, worstPct), "goal < 3%", "-",
                        met(worstPct<3, e.count> 0)});
    };
    std::vector<double> flights = values(pace, "flights");
    // Only the first 20 flights count toward the error figures.
    if (flights.size() > 20)
        flights.resize(20);
    // Flights are judged against 1000 ms and rolls against 6000 ms.
    timerRows("chip flight", flights, 1000);
    timerRows("dice roll", values(pace, "rolls"), 6000);

    // RSS is in KiB, so dividing by 1024 gives MiB.
    const double gr = median(roundRss) / 1024, br = median(bareRss) / 1024;
    rows.push_back({"peak memory (max RSS), a round with 6 gamblers, median of " +
                        std::to_string(roundRss.size()),
                    fmt("%.1f MiB", gr), fmt("bare window %.1f MiB; goal <= 1.3x", br),
                    fmt("%.2fx", gr / br), met(gr / br <= 1.3, !std::isnan(gr / br))});
    // The bare window maps no font file; the game maps its two Chinese faces.
    const double fonts = median(roundFontKb) / 1024;
    // If no round reported fonts-kb, fonts is NaN, and the adjusted figure and its ratio show
    // "n/a".
    rows.push_back({"  the same less the pages of the font files" +
                        (std::isnan(fonts) ? std::string() : fmt(" (%.1f MiB)", fonts)),
                    fmt("%.1f MiB", gr - fonts), fmt("bare window %.1f MiB (maps none)", br),
                    fmt("%.2fx", (gr - fonts) / br), "-"});

    const std::optional<double> settle = value(rules, "settle");
    const std::optional<double> choose = value(rules, "choose");
    rows.push_back({"rules: settlements a second (settleBet)",
                    settle ? fmt("%.2f million", *settle / 1e6) : "n/a", "-", "-", "-"});
    rows.push_back({"rules: ComPlay choices a second (complay::choose)",
                    choose ? fmt("%.2f million", *choose / 1e6) : "n/a", "-", "-", "-"});

    printTable(rows);
    return 0;
}
