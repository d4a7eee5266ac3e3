// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/commandline.h"

#include <QCommandLineParser>
#include <QTest>

// The command line as the game reads it before its application object exists: what it
// prints, where, and whether the game starts. Texts are checked for what they must hold, so
// that options added later do not change the outcome of a case.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answersEveryCommandLine_data();
    void answersEveryCommandLine();
    void helpListsEveryOptionOfTheGameAndNoneOfQts();
    void versionIsOneLineWithTheNameAndTheVersion();
};

namespace {
// DICORA_VERSION is a build-time definition; the version text below is built from it.
const QString Version = QStringLiteral(DICORA_VERSION);
}

// "arguments" holds argv with the program name first, "display" says whether a display is
// available, and "start" and "status" are the expected decision and exit status.
void CommandLineTest::answersEveryCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<bool>("start");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("output"); // each must be in standard output
    QTest::addColumn<QStringList>("errors"); // each must be in standard error

    const QStringList none;
    const QStringList help{QStringLiteral("Usage: dicora [options]"), QStringLiteral("--help"),
                           QStringLiteral("--version"), QStringLiteral("xvfb-run -a dicora")};
    // The version answer ends with a newline, so it prints as exactly one line.
    const QStringList version{QStringLiteral("骰局 (dicora) ") + Version + QLatin1Char('\n')};
    // Each case fits one call, so the table reads as one row per command line.
    const auto row = [](const char* name, const QStringList& arguments, bool display, bool start,
                        int status, const QStringList& output, const QStringList& errors) {
        QTest::newRow(name) << arguments << display << start << status << output << errors;
    };
    // Help and version answer with status 0 with or without a display; unknown options and
    // arguments give 2, and a missing display gives 1.
    row("--help, no display", {"dicora", "--help"}, false, false, 0, help, none);
    row("-h, a display", {"dicora", "-h"}, true, false, 0, help, none);
    row("--help with other options", {"dicora", "-reverse", "--help"}, true, false, 0, help, none);
    // Usage and the xvfb-run hint repeat argv[0] as typed, here a relative path.
    row("--help names the command as started", {"build/dicora", "--help"}, false, false, 0,
        {"Usage: build/dicora [options]", "xvfb-run -a build/dicora"}, none);
    row("--version, no display", {"/usr/games/dicora", "--version"}, false, false, 0, version,
        none);
    row("-v", {"dicora", "-v"}, true, false, 0, version, none);
    row("an unknown option", {"dicora", "--frobnicate"}, true, false, 2, none,
        {"dicora: Unknown option 'frobnicate'.\nTry 'dicora --help' for the options.\n"});
    row("an unknown option, no display", {"./dicora", "-x"}, false, false, 2, none,
        {"./dicora: Unknown option 'x'.", "Try './dicora --help'"});
    row("an argument the game does not take", {"dicora", "Dicora.dat"}, true, false, 2, none,
        {"dicora: unexpected argument 'Dicora.dat'.", "Try 'dicora --help'"});
    // Qt options taking a value are known well enough that one without its value is rejected.
    row("a Qt option without its value", {"dicora", "-platform"}, true, false, 2, none,
        {"dicora: Missing value after '-platform'."});
    row("no display, installed", {"dicora"}, false, false, 1, none,
        {"dicora: no display found; start it on a desktop, or on a virtual display as:\n"
         "  xvfb-run -a dicora\n"});
    row("no display, from the build folder", {"build/dicora"}, false, false, 1, none,
        {"build/dicora: no display found", "\n  xvfb-run -a build/dicora\n"});
    // A program path containing a space is quoted in the suggested command, and the Qt options
    // follow it unchanged.
    row("no display, with Qt's options kept", {"/opt/my games/dicora", "-style", "Fusion"}, false,
        false, 1, none, {"xvfb-run -a '/opt/my games/dicora' -style Fusion\n"});
    row("a display", {"dicora"}, true, true, 0, none, none);
    row("Qt's options are left to Qt",
        {"dicora", "-platform", "offscreen", "-reverse", "--style=Fusion"}, true, true, 0, none,
        none);
    // An empty argument list still names the program "dicora".
    row("no arguments at all", {}, false, false, 1, none,
        {"dicora: no display found", "xvfb-run -a dicora\n"});
}

void CommandLineTest::answersEveryCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(bool, start);
    QFETCH(int, status);
    QFETCH(QStringList, output);
    QFETCH(QStringList, errors);

    // Each case reads with its own parser, so nothing parsed in one row carries into the next.
    QCommandLineParser parser;
    const commandline::Reading reading = commandline::read(parser, arguments, display);
    QCOMPARE(reading.start, start);
    QCOMPARE(reading.exitStatus, status);
    for (const QString& text : output)
        QVERIFY2(reading.output.contains(text), qPrintable(reading.output));
    for (const QString& text : errors)
        QVERIFY2(reading.errors.contains(text), qPrintable(reading.errors));
    // Nothing printed on the other stream.
    QCOMPARE(reading.output.isEmpty(), output.isEmpty());
    QCOMPARE(reading.errors.isEmpty(), errors.isEmpty());
}

void CommandLineTest::helpListsEveryOptionOfTheGameAndNoneOfQts() {
    QCommandLineParser parser;
    const commandline::Reading reading =
        commandline::read(parser, {QStringLiteral("dicora"), QStringLiteral("--help")}, false);
    const QStringList lines = reading.output.split(QLatin1Char('\n'));
    // The first line must be exactly the usage line, with the program name as given.
    QCOMPARE(lines.first(), QStringLiteral("Usage: dicora [options]"));
    QVERIFY(reading.output.contains(QStringLiteral("-h, --help")));
    QVERIFY(reading.output.contains(QStringLiteral("-v, --version")));
    // Qt's own options are accepted but not listed: they are the application object's.
    for (const char* qts : {"-platform", "-reverse", "-style", "-qwindowgeometry", "-display"})
        QVERIFY2(!reading.output.contains(QLatin1String(qts)), qts);
}

void CommandLineTest::versionIsOneLineWithTheNameAndTheVersion() {
    QCommandLineParser parser;
    const commandline::Reading reading =
        commandline::read(parser, {QStringLiteral("dicora"), QStringLiteral("--version")}, true);
    // Compared whole, so any extra line or missing newline fails.
    QCOMPARE(reading.output, QStringLiteral("骰局 (dicora) %1\n").arg(Version));
    QVERIFY(reading.errors.isEmpty());
}

// QTEST_GUILESS_MAIN creates only a QCoreApplication, so the command line is read without any
// display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
