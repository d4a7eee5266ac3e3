// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/commandline.h"

#include "game/zoomoption.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

const QString Program = QStringLiteral("dicora");

const QCommandLineOption& helpOption() {
    static const QCommandLineOption option({QStringLiteral("h"), QStringLiteral("help")},
                                           QStringLiteral("Show this help and exit."));
    return option;
}

const QCommandLineOption& versionOption() {
    static const QCommandLineOption option({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Show the version and exit."));
    return option;
}

// Qt's own options, which the application object takes out of the arguments: accepted here
// and left to it, but not listed.
void addQtOptions(QCommandLineParser& parser) {
    const char* const withValue[] = {
        "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
        "style",       "stylesheet",         "qmljsdebugger"};
    const char* const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// A word as a shell reads it back: as it is when it holds nothing the shell treats specially.
QString shellWord(const QString& word) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
    if (plain.match(word).hasMatch())
        return word;
    QString quoted = word;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString commandAsStarted(const QStringList& arguments) {
    QStringList words;
    for (const QString& argument : arguments)
        words << shellWord(argument);
    if (words.isEmpty())
        words << Program;
    return words.join(QLatin1Char(' '));
}

commandline::Reading usageError(const QString& command, const QString& problem) {
    commandline::Reading reading;
    reading.exitStatus = commandline::UsageError;
    reading.errors =
        QStringLiteral("%1: %2\nTry '%1 --help' for the options.\n").arg(command, problem);
    return reading;
}

QString helpText(const QCommandLineParser& parser, const QStringList& arguments) {
    QString text = parser.helpText();
    // Without the application object Qt cannot name the program in its usage line.
    const qsizetype endOfUsage = text.indexOf(QLatin1Char('\n'));
    text.replace(0, endOfUsage,
                 QStringLiteral("Usage: %1 [options]").arg(commandline::commandName(arguments)));
    text += QStringLiteral("\nWithout a display, start it on a virtual one: xvfb-run -a %1\n")
                .arg(commandline::commandName(arguments));
    return text;
}

} // namespace

namespace commandline {

QStringList arguments(int argc, char* argv[]) {
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

bool displayAvailable() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

// Each further option of the game is one line here, a call of its own adding function, and one
// in readGameOptions; --help lists them in this order.
void addGameOptions(QCommandLineParser& parser) {
    parser.addOption(helpOption());
    parser.addOption(versionOption());
    zoomoption::addTo(parser);
    addQtOptions(parser);
}

// Each line here reads one option and returns what is wrong with its value, if anything: the
// command line is then answered as a mistake (exit status 2), before any window opens.
QString readGameOptions(const QCommandLineParser& parser, GameOptions& options) {
    const zoomoption::Reading zoom = zoomoption::read(parser);
    if (!zoom.error.isEmpty())
        return zoom.error;
    options.zoomPercent = zoom.percent;
    return {};
}

QString commandName(const QStringList& arguments) {
    return arguments.isEmpty() || arguments.first().isEmpty() ? Program
                                                              : shellWord(arguments.first());
}

Reading read(QCommandLineParser& parser, const QStringList& arguments, bool haveDisplay) {
    const QString command = commandName(arguments);
    parser.setApplicationDescription(
        QStringLiteral("骰局: a single-player Sic Bo dice game with a Traditional Chinese "
                       "interface, against up to six computer gamblers."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addGameOptions(parser);
    if (!parser.parse(arguments.isEmpty() ? QStringList{Program} : arguments))
        return usageError(command, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            command,
            QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    Reading reading;
    if (parser.isSet(helpOption())) {
        reading.output = helpText(parser, arguments);
        return reading;
    }
    if (parser.isSet(versionOption())) {
        reading.output =
            QStringLiteral("骰局 (%1) %2\n").arg(Program, QStringLiteral(DICORA_VERSION));
        return reading;
    }
    if (const QString problem = readGameOptions(parser, reading.options); !problem.isEmpty())
        return usageError(command, problem);
    if (!haveDisplay) {
        reading.exitStatus = NoDisplay;
        reading.errors = QStringLiteral("%1: no display found; start it on a desktop, or on a "
                                        "virtual display as:\n  xvfb-run -a %2\n")
                             .arg(command, commandAsStarted(arguments));
        return reading;
    }
    reading.start = true;
    return reading;
}

} // namespace commandline
