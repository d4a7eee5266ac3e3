// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chip wallet: a left press takes a chip into the hand, a right press puts the hand back
// as chips of the pressed denomination.
#include "game/mdldicora.h"
#include "platform/awaitbox.h"
#include "platform/vbwidgets.h"
#include "table/frmdicora.h"

#include <QPushButton>

namespace {
constexpr int LeftButton = 1;
constexpr int RightButton = 2;
} // namespace

QCoro::Task<> frmDicora::lblMoney_MouseDown(int index, int button) {
    CloseTalk();
    if (!bettingOpen())
        co_return;
    if (playerHasBet()) {
        co_await awaitbox::ok(this, QStringLiteral("只可下一次注！"));
        co_return;
    }
    Gambler& player = game.Players[0];
    const std::int32_t d = Wallet::Denomination[index];
    if (button == LeftButton) {
        if (pickUpChip(wallet, index, HandMoney) != PickUp::Picked)
            co_return;
        if (MousePointer() != ChipCursor)
            setMousePointer(ChipCursor);
        lblMoneyX[index]->setCaption(QStringLiteral("X%1").arg(wallet.count[index]));
        player.Money -= d;
        lblHandMoney->setCaption(QStringLiteral("$%1").arg(HandMoney));
    } else if (button == RightButton) {
        const std::int32_t n = putBackHand(wallet, index, HandMoney);
        if (n == 0)
            co_return;
        lblMoneyX[index]->setCaption(QStringLiteral("X%1").arg(wallet.count[index]));
        player.Money += n * d;
        lblHandMoney->setCaption(QStringLiteral("$%1").arg(HandMoney));
        if (HandMoney == 0)
            setMousePointer(ArrowCursor);
    }
}
