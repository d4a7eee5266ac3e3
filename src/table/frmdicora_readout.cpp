// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears of the table beyond what its controls show: the lines it is told
// unasked, and the parts of the table a player asks for with a key.
#include "game/mdldicora.h"
#include "platform/accessibility.h"
#include "platform/vbwidgets.h"
#include "table/betcodes.h"
#include "table/frmdicora.h"

#include <QPushButton>

namespace {

// A bet as the state line shows it, on one line.
QString betLine(const QString& name, const QString& code, std::int16_t stake) {
    return BuyWhat(name, code, stake).replace(QChar(13), QChar(' '));
}

} // namespace

void frmDicora::tell(const QString& line) {
    accessibility::announce(this, line);
}

QString frmDicora::playerState() const {
    QStringList parts{lblTotalMoney->accessibleName() + QChar(' ') + lblTotalMoney->text(),
                      QStringLiteral("手上 ") + lblHandMoney->text()};
    parts << (playerHasBet() ? betLine(QStringLiteral("玩家"), betCode(0), Stake[0])
                             : QStringLiteral("未下注"));
    switch (phase_) {
    case RoundPhase::BetweenRounds:
        parts << QStringLiteral("可按開始");
        break;
    case RoundPhase::ComputersBetting:
        parts << QStringLiteral("電腦下注中");
        break;
    case RoundPhase::PlayersBetting:
        parts << QStringLiteral("下注時間");
        break;
    case RoundPhase::Throw:
        parts << (Speaking() ? QStringLiteral("電腦說話中") : QStringLiteral("開骰中"));
        break;
    }
    return parts.join(QStringLiteral("，"));
}

QString frmDicora::lastThrow() const {
    if (lastDice_.isEmpty())
        return QStringLiteral("未開過骰");
    return lastResult_.isEmpty() ? lastDice_ : lastDice_ + QStringLiteral("，") + lastResult_;
}

QString frmDicora::gamblersAtTable() const {
    QStringList gamblers;
    for (int seat = 1; seat <= game.HowPeople; ++seat) {
        const Gambler& gambler = game.Players[seat];
        if (!gambler.seated())
            continue;
        const QString bet = betCode(seat).isEmpty()
                                ? gambler.Name + QStringLiteral(" 未下注")
                                : betLine(gambler.Name, betCode(seat), Stake[seat]);
        // The money before this round's bet, as 各人身家 lists it.
        const std::int64_t money = static_cast<std::int64_t>(gambler.Money) + Stake[seat];
        gamblers << bet + QStringLiteral("，身家 ＄") + QString::number(money);
    }
    if (gamblers.isEmpty())
        return QStringLiteral("沒有陪賭者");
    return gamblers.join(QStringLiteral("；"));
}

QString frmDicora::chipsOn(const VbLabel* area) const {
    QStringList chips;
    for (int seat = 0; seat < static_cast<int>(imgMoney.size()); ++seat) {
        const VbImage* chip = imgMoney[seat];
        if (chip->isHidden() || areaOf(betCode(seat)) != area)
            continue;
        const QString name = seat == 0 ? QStringLiteral("玩家") : game.Players[seat].Name;
        chips << name + QStringLiteral(" X") + QString::number(Stake[seat] / 100);
    }
    return chips.join(QStringLiteral(", "));
}

void frmDicora::sayAgain(bool earlier) {
    const QStringList lines = accessibility::kept(this);
    if (lines.isEmpty()) {
        accessibility::announce(this, QStringLiteral("未有說過的話"), accessibility::Kept::No);
        return;
    }
    // A line announced since the last one said again starts the walk back anew.
    if (lines.size() != keptSeen_.first || lines.last() != keptSeen_.second)
        saidAgain_ = 0;
    keptSeen_ = {lines.size(), lines.last()};
    const int back = earlier ? saidAgain_ + 1 : 0;
    if (back >= lines.size()) {
        accessibility::announce(this, QStringLiteral("再沒有更早的話"), accessibility::Kept::No);
        return;
    }
    saidAgain_ = back;
    accessibility::announce(this, lines[lines.size() - 1 - back], accessibility::Kept::No);
}
