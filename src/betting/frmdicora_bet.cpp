// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dropping the hand on the table: the player's one bet of the round.
#include "platform/twips.h"
#include "platform/vbwidgets.h"
#include "table/betcodes.h"
#include "table/frmdicora.h"

void frmDicora::lblBig_MouseDown(int, QPointF pos) {
    pressArea(lblBig, pos, QStringLiteral("B"));
}

void frmDicora::lblSmall_MouseDown(int, QPointF pos) {
    pressArea(lblSmall, pos, QStringLiteral("S"));
}

void frmDicora::lblN_MouseDown(int index, int, QPointF pos) {
    pressArea(lblN[index], pos, QStringLiteral("N%1").arg(index + 1));
}

void frmDicora::lblR_MouseDown(int index, int, QPointF pos) {
    pressArea(lblR[index], pos, QStringLiteral("R%1").arg(index + 1));
}

// A press that closes a speech does only that; otherwise a press with an empty hand is told why
// it does nothing.
void frmDicora::pressArea(const VbLabel* area, QPointF pos, const QString& code) {
    const bool closedTalk = Speaking();
    CloseTalk();
    if (handHoldsChips())
        placeBet(area, pos, code);
    else if (!closedTalk)
        tell(bettingOpen() ? QStringLiteral("手上沒有籌碼") : QStringLiteral("現在不可下注"));
}

void frmDicora::imgMoney_MouseDown(int index, int, QPointF pos) {
    const VbImage* chip = imgMoney[index];
    const QString code = betCode(index);
    const VbLabel* area = areaOf(code);
    if (area == nullptr) {
        CloseTalk();
        return;
    }
    // The press point in the coordinates of the area under the chip.
    const QRectF areaTwips = twips::geometryOf(area);
    const auto areaLeft = static_cast<float>(areaTwips.left());
    const auto areaTop = static_cast<float>(areaTwips.top());
    const QPointF inArea(chip->left() + static_cast<float>(pos.x()) - areaLeft,
                         chip->top() + static_cast<float>(pos.y()) - areaTop);
    pressArea(area, inArea, code);
}

void frmDicora::lblBlank_Click(int) {
    CloseTalk();
}

void frmDicora::placeBet(const VbLabel* area, QPointF pos, const QString& code) {
    VbImage* chip = imgMoney[0];
    chip->moveTwips(FindX(area, static_cast<float>(pos.x())),
                    FindY(area, static_cast<float>(pos.y())));
    chip->setToolTip(QStringLiteral("玩家：X%1").arg(HandMoney / 100));
    chip->tag = code;
    chip->show();
    Stake[0] = HandMoney;
    HandMoney = 0;
    lblHandMoney->setCaption(QStringLiteral("$0"));
    setMousePointer(ArrowCursor);
    tell(::BuyWhat(QStringLiteral("玩家"), code, Stake[0]).replace(QChar(13), QChar(' ')));
}
