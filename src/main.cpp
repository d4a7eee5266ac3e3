// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/mdldicora.h"
#include "game/startup.h"
#include "game/zoomoption.h"
#include "platform/viewsettings.h"
#include "table/frmdicora.h"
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
    // The options of the command line: --zoom PERCENT. Others are left alone.
    QCommandLineParser parser;
    zoomoption::addTo(parser);
    parser.parse(QCoreApplication::arguments());
    const zoomoption::Reading zoom = zoomoption::read(parser);
    if (!zoom.error.isEmpty()) {
        std::fprintf(stderr, "dicora: %s\n", qPrintable(zoom.error));
        return 2;
    }
    viewsettings::start(zoom.percent, frmDicora::tableSizeAt(1.0, frmDicora::FullHeight));
    Main(game, QCoreApplication::applicationDirPath(),
         DICORA_SAVE_BESIDE_PROGRAM ? SavePlace::BesideProgramWhenWritable
                                    : SavePlace::UserDataDirectory);
    return app.exec();
}
