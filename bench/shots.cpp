// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table as the screenshots of the zoom show it: six gamblers, their chips on the table, a
// gambler speaking, at a zoom or full screen. Prints "ready" once painted and stays open until
// it is ended (or for a minute), so that the screen can be taken from outside.
//
//   dicora_shots PERCENT [fullscreen]
#include "game/mdldicora.h"
#include "game/roster.h"
#include "game/startup.h"
#include "platform/pictures.h"
#include "platform/randomsource.h"
#include "platform/twips.h"
#include "platform/vbwidgets.h"
#include "platform/viewsettings.h"
#include "table/frmdicora.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: dicora_shots PERCENT [fullscreen]\n", stderr);
        return 2;
    }
    TimeSeededRandom random;
    mdlDicora game(random);
    QApplication app(argc, argv);
    setUpApplication(game);
    game.endProgram = {};
    viewsettings::start(QByteArray(argv[1]).toInt(),
                        frmDicora::tableSizeAt(1.0, frmDicora::FullHeight));
    game.Characters = rosterCharacters();
    game.CastOrder = {3, 7, 12, 0, 17, 9, 1, 2, 4, 5};
    game.HowPeople = 6;
    game.seatCast();
    auto* t = new frmDicora(game);
    if (argc > 2 && QByteArray(argv[2]) == "fullscreen")
        t->showFullScreen();
    else
        t->show();
    // The gamblers' chips where they bet, and one of them speaking.
    const char* const codes[6] = {"B", "N3", "R2", "S", "N6", "R5"};
    for (int seat = 1; seat <= 6; ++seat) {
        VbLabel* area = t->areaOf(QString::fromLatin1(codes[seat - 1]));
        const QRectF g = twips::geometryOf(area);
        VbImage* chip = t->imgMoney[seat];
        chip->setPicture(pictures::redChip());
        chip->moveTwips(float(g.left() + 120 + 60 * seat), float(g.top() + 120));
        chip->show();
    }
    t->lblState->setCaption(QStringLiteral("電腦說話中："));
    t->setClientHeight(frmDicora::FullHeight);
    t->MsgScr(2, 0);
    QTimer::singleShot(1500, [] {
        std::puts("ready");
        std::fflush(stdout);
    });
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    return app.exec();
}
