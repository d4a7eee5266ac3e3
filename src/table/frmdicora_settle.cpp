// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Settling a seat's bet against the dice, and paying the player's winnings into the wallet.
#include "game/mdldicora.h"
#include "platform/accessibility.h"
#include "platform/vbwidgets.h"
#include "table/frmdicora.h"

void frmDicora::CheckWin(std::int16_t seat) {
    const Payout payout = settleBet(betCode(seat), Dice, Stake[seat]);
    if (seat == 0) {
        lblState->setCaption(payout.won()
                                 ? QStringLiteral("你賺了$%1").arg(payout.amount - Stake[0])
                                 : QStringLiteral("你輸了$%1").arg(Stake[0]));
        lastResult_ = lblState->text();
    }
    game.Players[seat].Winnings = payout.amount;
    imgMoney[seat]->tag.clear();
    imgMoney[seat]->setToolTip(QString());
    Stake[seat] = 0;
}

std::int32_t frmDicora::TotalMoney(std::int16_t seat) {
    const Gambler& gambler = game.Players[seat];
    const std::int32_t total = boundedTotal(gambler.Money, gambler.Winnings);
    if (seat != 0)
        return total;
    const QString before = lblTotalMoney->text();
    lblTotalMoney->setCaption(QStringLiteral("$%1").arg(total));
    // Told with its name: a bare amount does not say whose money it is. Not at the start, when
    // the table is not on the screen yet.
    if (lblTotalMoney->text() != before)
        accessibility::announce(lblTotalMoney, lblTotalMoney->accessibleName() + QChar(' ') +
                                                   lblTotalMoney->text());
    payIn(wallet, gambler.Winnings);
    showWallet();
    return total;
}

void frmDicora::showWallet() {
    for (int i = 0; i < 3; ++i)
        lblMoneyX[i]->setCaption(QStringLiteral("X%1").arg(wallet.count[i]));
}
