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
// The button numbers the handler receives; any other button matches neither branch below and does
// nothing.
constexpr int LeftButton = 1;
constexpr int RightButton = 2;

// Why a chip could not be taken.
QString refusal(PickUp picked, std::int32_t denomination) {
    // Called only after a refused pick-up, so every result other than NoChip here is
    // OverHandLimit.
    if (picked == PickUp::NoChip)
        return QStringLiteral("沒有$%1籌碼").arg(denomination);
    return QStringLiteral("手上不可多於$%1").arg(Wallet::HandLimit);
}
} // namespace

// The speech is closed first, and a press that only closed a speech gets no "not open" message;
// after the player's one bet, the wallet opens no more.
QCoro::Task<> frmDicora::lblMoney_MouseDown(int index, int button) {
    const bool closedTalk = Speaking();
    CloseTalk();
    if (!bettingOpen()) {
        if (!closedTalk)
            tell(QStringLiteral("現在不可下注"));
        co_return;
    }
    if (playerHasBet()) {
        co_await awaitbox::ok(this, QStringLiteral("只可下一次注！"));
        co_return;
    }
    Gambler& player = game.Players[0];
    const std::int32_t d = Wallet::Denomination[index];
    if (button == LeftButton) {
        // On a refusal pickUpChip leaves the wallet and HandMoney unchanged, so returning at once
        // keeps the captions right.
        const PickUp picked = pickUpChip(wallet, index, HandMoney);
        if (picked != PickUp::Picked) {
            tell(refusal(picked, d));
            co_return;
        }
        if (MousePointer() != ChipCursor)
            setMousePointer(ChipCursor);
        lblMoneyX[index]->setCaption(QStringLiteral("X%1").arg(wallet.count[index]));
        // The hand's value is kept out of the player's Money until it is bet or put back: taking a
        // $1000 chip lowers Money by 1000.
        player.Money -= d;
        lblHandMoney->setCaption(QStringLiteral("$%1").arg(HandMoney));
        tell(handLine());
    } else if (button == RightButton) {
        // Hand 2500 on the $1000 chips: two chips go back, Money rises by 2000 and 500 stays in
        // the hand.
        const std::int32_t n = putBackHand(wallet, index, HandMoney);
        if (n == 0) {
            tell(HandMoney == 0 ? QStringLiteral("手上沒有籌碼")
                                : QStringLiteral("手上不足$%1").arg(d));
            co_return;
        }
        lblMoneyX[index]->setCaption(QStringLiteral("X%1").arg(wallet.count[index]));
        player.Money += n * d;
        lblHandMoney->setCaption(QStringLiteral("$%1").arg(HandMoney));
        // Only an emptied hand restores the arrow; a remainder keeps the chip cursor.
        if (HandMoney == 0)
            setMousePointer(ArrowCursor);
        tell(handLine());
    }
}

// Reads the caption, so callers set lblHandMoney before calling it.
QString frmDicora::handLine() const {
    return QStringLiteral("手上 ") + lblHandMoney->text();
}
