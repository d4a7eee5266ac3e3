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
const QString Version = QStringLiteral(DICORA_VERSION);
}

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
    const QStringList version{QStringLiteral("骰局 (dicora) ") + Version + QLatin1Char('\n')};
    // clang-format off
    QTest::newRow("--help, no display") << QStringList{"dicora", "--help"} << false << false << 0 << help << none;
    QTest::newRow("-h, a display") << QStringList{"dicora", "-h"} << true << false << 0 << help << none;
    QTest::newRow("--help with other options") << QStringList{"dicora", "-reverse", "--help"} << true << false << 0 << help << none;
    QTest::newRow("--help names the command as started")
        << QStringList{"build/dicora", "--help"} << false << false << 0
        << QStringList{"Usage: build/dicora [options]", "xvfb-run -a build/dicora"} << none;
    QTest::newRow("--version, no display") << QStringList{"/usr/games/dicora", "--version"} << false << false << 0 << version << none;
    QTest::newRow("-v") << QStringList{"dicora", "-v"} << true << false << 0 << version << none;
    QTest::newRow("an unknown option")
        << QStringList{"dicora", "--frobnicate"} << true << false << 2 << none
        << QStringList{"dicora: Unknown option 'frobnicate'.\nTry 'dicora --help' for the options.\n"};
    QTest::newRow("an unknown option, no display")
        << QStringList{"./dicora", "-x"} << false << false << 2 << none
        << QStringList{"./dicora: Unknown option 'x'.", "Try './dicora --help'"};
    QTest::newRow("an argument the game does not take")
        << QStringList{"dicora", "Dicora.dat"} << true << false << 2 << none
        << QStringList{"dicora: unexpected argument 'Dicora.dat'.", "Try 'dicora --help'"};
    QTest::newRow("a Qt option without its value")
        << QStringList{"dicora", "-platform"} << true << false << 2 << none
        << QStringList{"dicora: Missing value after '-platform'."};
    QTest::newRow("no display, installed")
        << QStringList{"dicora"} << false << false << 1 << none
        << QStringList{"dicora: no display found; start it on a desktop, or on a virtual display as:\n  xvfb-run -a dicora\n"};
    QTest::newRow("no display, from the build folder")
        << QStringList{"build/dicora"} << false << false << 1 << none
        << QStringList{"build/dicora: no display found", "\n  xvfb-run -a build/dicora\n"};
    QTest::newRow("no display, with Qt's options kept")
        << QStringList{"/opt/my games/dicora", "-style", "Fusion"} << false << false << 1 << none
        << QStringList{"xvfb-run -a '/opt/my games/dicora' -style Fusion\n"};
    QTest::newRow("a display") << QStringList{"dicora"} << true << true << 0 << none << none;
    QTest::newRow("Qt's options are left to Qt")
        << QStringList{"dicora", "-platform", "offscreen", "-reverse", "--style=Fusion"} << true << true << 0 << none << none;
    QTest::newRow("no arguments at all") << QStringList{} << false << false << 1 << none
        << QStringList{"dicora: no display found", "xvfb-run -a dicora\n"};
    // clang-format on
}

void CommandLineTest::answersEveryCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(bool, start);
    QFETCH(int, status);
    QFETCH(QStringList, output);
    QFETCH(QStringList, errors);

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
    QCOMPARE(reading.output, QStringLiteral("骰局 (dicora) %1\n").arg(Version));
    QVERIFY(reading.errors.isEmpty());
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
