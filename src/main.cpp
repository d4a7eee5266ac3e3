// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/mdldicora.h"
#include "game/startup.h"
#include "platform/randomsource.h"

#include <QApplication>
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
    Main(game, QCoreApplication::applicationDirPath(),
         DICORA_SAVE_BESIDE_PROGRAM ? SavePlace::BesideProgramWhenWritable
                                    : SavePlace::UserDataDirectory);
    return app.exec();
}
