// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The speech row: a gambler's line with its portrait, dismissed by a press on the window.
#include "game/mdldicora.h"
#include "platform/pictures.h"
#include "platform/randomsource.h"
#include "platform/vbwidgets.h"
#include "table/frmdicora.h"

void frmDicora::ComTalk(std::int16_t seat) {
    const int draw = floorTimes(game.Rnd(), 4.0f);
    const auto lineNo =
        static_cast<std::int16_t>(game.Players[seat].Winnings > 0 ? draw : draw + 4);
    MsgScr(seat, lineNo);
}

void frmDicora::MsgScr(std::int16_t seat, std::int16_t lineNo) {
    const Gambler& gambler = game.Players[seat];
    lblMsg->setCaption(gambler.Name + QStringLiteral("：") + QChar(13) + gambler.Lines[lineNo]);
    imgMsg->setPicture(pictures::portrait(gambler.Picture));
    MsgShow(true);
}

void frmDicora::MsgShow(bool visible) {
    lblMsg->setVisible(visible);
    imgMsg->setVisible(visible);
    if (visible)
        tell(lblMsg->text());
    else
        emit talkClosed();
}

// A gambler speaks while the speech text is shown.
bool frmDicora::Speaking() const {
    return !lblMsg->isHidden();
}

void frmDicora::CloseTalk() {
    if (Speaking())
        MsgShow(false);
}
