// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Computer betting and the flight of a computer gambler's chip.
#include "gamblers/complay.h"
#include "game/mdldicora.h"
#include "platform/pace.h"
#include "platform/pictures.h"
#include "platform/twips.h"
#include "platform/vbwidgets.h"
#include "table/frmdicora.h"

#include <QTimer>

namespace {
// A flight takes this many ticks of tmrMoveXY.
constexpr std::int16_t FlightTicks = 20;
} // namespace

void frmDicora::ComPlay(std::int16_t seat) {
    Gambler& gambler = game.Players[seat];
    const complay::Choice choice = complay::choose(gambler.BetRange, gambler.Money, Dice, game.rnd);
    Stake[seat] = choice.stake;
    gambler.Money -= Stake[seat];

    VbImage* chip = imgMoney[seat];
    chip->tag = choice.code;
    chip->setToolTip(gambler.Name + QStringLiteral("：X") + QString::number(Stake[seat] / 100));
    lblState->setCaption(BuyWhat(seat));

    // The chip lands at a random spot of its area, the horizontal draw first.
    const VbLabel* area = areaOf(choice.code);
    Q_ASSERT(area != nullptr);
    const QRectF areaTwips = twips::geometryOf(area);
    const auto areaWidth = static_cast<float>(areaTwips.width());
    const auto areaHeight = static_cast<float>(areaTwips.height());
    const float targetLeft = FindX(area, game.Rnd() * areaWidth);
    const float targetTop = FindY(area, game.Rnd() * areaHeight);
    const float startLeft = static_cast<float>(seat - 1) * ChipSpacing;
    MoveXY(startLeft, 0.0f, targetLeft, targetTop, seat);
}

void frmDicora::MoveXY(float startLeft, float startTop, float targetLeft, float targetTop,
                       std::int16_t index) {
    StepX = (targetLeft - startLeft) / static_cast<float>(FlightTicks);
    StepY = (targetTop - startTop) / static_cast<float>(FlightTicks);
    MoveDone = false;
    MoveIndex = index;
    VbImage* chip = imgMoney[index];
    chip->setPicture(pictures::silverChip());
    // The pace chosen now holds for the whole flight. At 極快 the twenty steps are taken at
    // once, so that the chip lands exactly where the flight would have left it.
    flightPace_ = pace::current();
    const bool animated = flightPace_ != pace::Pace::Instant;
    if (animated) {
        flightClock_.start();
        pace::waitForTick(tmrMoveXY, flightPace_, FlightTickMilliseconds, 0, flightClock_);
        tmrMoveXY->start();
    }
    chip->moveTwips(startLeft, startTop);
    chip->show();
    while (!animated && !MoveDone)
        tmrMoveXY_Timer();
}

void frmDicora::tmrMoveXY_Timer() {
    VbImage* chip = imgMoney[MoveIndex];
    // Each step adds to where the chip stands now; the twentieth leaves it at the landing point.
    chip->moveTwips(chip->left() + StepX, chip->top() + StepY);
    ++MoveTicks;
    if (MoveTicks < FlightTicks) {
        pace::waitForTick(tmrMoveXY, flightPace_, FlightTickMilliseconds, MoveTicks, flightClock_);
        return;
    }
    chip->setPicture(imgMoney[0]->picture());
    MoveTicks = 0;
    MoveDone = true;
    tmrMoveXY->stop();
    emit moveDone();
}
