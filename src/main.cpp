// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/mdldicora.h"
#include "game/startup.h"
#include "platform/paceoption.h"
#include "platform/randomsource.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>

namespace {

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

// The pace for this run: --pace when given, else the one the player chose last. False, with
// the error printed, for a value --pace does not take.
bool choosePace(const QStringList& arguments) {
    QCommandLineParser parser;
    addPaceOption(parser);
    parser.parse(arguments); // other options are not this parser's business
    const PaceOption option = paceOption(parser);
    if (!option.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(option.error));
        return false;
    }
    pace::setPace(option.pace.value_or(pace::remembered()));
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!displayAvailable()) {
        std::fputs("dicora: no display found; start it on a desktop, or without one as: "
                   "xvfb-run -a build/dicora\n",
                   stderr);
        return 1;
    }
    // The game's state outlives the application object, which releases the windows using it.
    TimeSeededRandom random;
    mdlDicora game(random);
    QApplication app(argc, argv);
    setUpApplication(game);
    if (!choosePace(QCoreApplication::arguments()))
        return 2;
    Main(game, QCoreApplication::applicationDirPath(),
         DICORA_SAVE_BESIDE_PROGRAM ? SavePlace::BesideProgramWhenWritable
                                    : SavePlace::UserDataDirectory);
    return app.exec();
}
