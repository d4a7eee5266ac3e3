// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/mdldicora.h"
#include "game/startup.h"
#include "platform/commandline.h"
#include "platform/randomsource.h"
#include "platform/viewsettings.h"
#include "table/frmdicora.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

int main(int argc, char* argv[]) {
    // The command line is answered before anything needs a display.
    QCommandLineParser options;
    const commandline::Reading reading = commandline::read(
        options, commandline::arguments(argc, argv), commandline::displayAvailable());
    std::fputs(reading.output.toLocal8Bit().constData(), stdout);
    std::fputs(reading.errors.toLocal8Bit().constData(), stderr);
    if (!reading.start)
        return reading.exitStatus;
    // The game's state outlives the application object, which releases the windows using it.
    TimeSeededRandom random;
    mdlDicora game(random);
    QApplication app(argc, argv);
    setUpApplication(game);
    viewsettings::start(reading.options.zoomPercent,
                        frmDicora::tableSizeAt(1.0, frmDicora::FullHeight));
    Main(game, QCoreApplication::applicationDirPath(),
         DICORA_SAVE_BESIDE_PROGRAM ? SavePlace::BesideProgramWhenWritable
                                    : SavePlace::UserDataDirectory);
    return app.exec();
}
