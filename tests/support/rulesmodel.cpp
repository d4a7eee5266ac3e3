// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/rulesmodel.h"

#include <algorithm>
#include <cmath>

namespace model {

namespace {
// A lone carriage return, which joins the two-line texts below.
const QChar CR(13);
} // namespace

// Floors toward minus infinity. For u in [0, 1) and n > 0 the result runs from 0 to n − 1; for
// example u = 0.5 and n = 6 gives 3.
int drawOf(float u, int n) {
    return static_cast<int>(std::floor(u * static_cast<float>(n)));
}

// Takes the middle of the band so that float rounding in u × n cannot land in a neighbouring band.
// For example, k = 2 and n = 6 give 0.41667, and 0.41667 × 6 = 2.5 floors to 2.
float drawFor(int k, int n) {
    return (static_cast<float>(k) + 0.5f) / static_cast<float>(n);
}

float face(int value) {
    return drawFor(value - 1, 6);
}

float castDraw(int rosterIndex) {
    return drawFor(rosterIndex, 20);
}

// The first draw picks the kind by Int(3u): 0 for a number, 1 for Big or Small, 2 for a triple.
// For example, "R4" gives drawFor(2, 3) and face(4).
std::array<float, 2> blindBetDraws(const QString& code) {
    switch (code.isEmpty() ? '?' : code.at(0).toLatin1()) {
    case 'N':
        return {drawFor(0, 3), face(numberOf(code))};
    case 'B':
        return {drawFor(1, 3), drawFor(1, 2)};
    case 'S':
        return {drawFor(1, 3), drawFor(0, 2)};
    default:
        return {drawFor(2, 3), face(numberOf(code))};
    }
}

// Above $20000 the range is capped at 200 hundreds. Integer division drops the odd hundreds, so
// $5050 gives 50 and the draw runs from 0 to 49.
int stakeRange(std::int32_t money) {
    return money > 20000 ? 200 : money / 100;
}

// Draws 0 and 1 both stake $100.
std::int32_t stakeOf(int drawnHundreds) {
    return drawnHundreds == 0 ? 100 : 100 * drawnHundreds;
}

// Int(u × range) reaches at most range − 1. max with 0 gives money under $100 (range 0) a stake of
// 100, and money over $20000 a stake of 19900.
std::int32_t largestStake(std::int32_t money) {
    return stakeOf(std::max(0, stakeRange(money) - 1));
}

QString numeral(int n) {
    static const char* const names[] = {"一", "二", "三", "四", "五", "六"};
    return n >= 1 && n <= 6 ? QString::fromUtf8(names[n - 1]) : QString();
}

// digitValue gives −1 for a non-digit, and a one-character code gives 0. "N7" gives 7, which
// validCode then rejects.
int numberOf(const QString& code) {
    return code.size() > 1 ? code.at(1).digitValue() : 0;
}

bool validCode(const QString& code) {
    if (code == QStringLiteral("B") || code == QStringLiteral("S"))
        return true;
    return code.size() == 2 && (code.at(0) == u'N' || code.at(0) == u'R') && numberOf(code) >= 1 &&
           numberOf(code) <= 6;
}

QString betName(const QString& code) {
    switch (code.isEmpty() ? '?' : code.at(0).toLatin1()) {
    case 'B':
        return QStringLiteral("大");
    case 'S':
        return QStringLiteral("小");
    case 'N':
        return numeral(numberOf(code));
    case 'R':
        return QStringLiteral("圍") + numeral(numberOf(code));
    default:
        return {};
    }
}

bool isTriple(const Dice& dice) {
    return dice[0] == dice[1] && dice[1] == dice[2];
}

// Big and Small use only the sum, so 4,4,4 (sum 12) still wins Big. For a number, shown counts the
// matching dice: 3,3,5 on N3 gives shown 2, so the bet pays 3 × stake.
std::int32_t payout(const QString& code, std::int32_t stake, const Dice& dice) {
    const int sum = dice[0] + dice[1] + dice[2];
    const int k = numberOf(code);
    switch (code.isEmpty() ? '?' : code.at(0).toLatin1()) {
    case 'B':
        return sum >= 11 ? 2 * stake : 0;
    case 'S':
        return sum <= 10 ? 2 * stake : 0;
    case 'N': {
        if (isTriple(dice))
            return 0;
        const int shown = int(dice[0] == k) + int(dice[1] == k) + int(dice[2] == k);
        return shown > 0 ? (shown + 1) * stake : 0;
    }
    case 'R':
        return isTriple(dice) && dice[0] == k ? 100 * stake : 0;
    default:
        return 0;
    }
}

// Widened to 64 bits so money near the ceiling plus a payout cannot overflow before it is held;
// only the top is held.
std::int32_t addHeld(std::int32_t money, std::int32_t amount) {
    const std::int64_t total = static_cast<std::int64_t>(money) + amount;
    return static_cast<std::int32_t>(std::min<std::int64_t>(total, MoneyCeiling));
}

// The chip is 480 wide, so 240 is half of it. Start 1000, size 2000 and offset 1900 give 2140 >
// 2000, so the chip lands at 1000 + 2000 − 480 = 2520.
float chipPlace(float start, float size, float offset) {
    if (offset + 240 > size)
        return start + size - 480;
    if (offset - 240 < 0)
        return start;
    return start + offset - 240;
}

// paidBack includes the stake, so a $300 stake paid back as $900 reads as a $600 gain.
QString resultText(std::int32_t stake, std::int32_t paidBack) {
    return paidBack > 0 ? QStringLiteral("你賺了$%1").arg(paidBack - stake)
                        : QStringLiteral("你輸了$%1").arg(stake);
}

QString betLine(const QString& name, const QString& code, std::int32_t stake) {
    return name + QStringLiteral("買『") + betName(code) + QStringLiteral("』") + CR +
           QStringLiteral("＄%1").arg(stake);
}

QString wealthLine(const QString& name, std::int32_t money) {
    return name + QStringLiteral("：＄%1").arg(money);
}

QString chipTip(const QString& name, std::int32_t stake) {
    return name + QStringLiteral("：X%1").arg(stake / 100);
}

QString speech(const QString& name, const QString& line) {
    return name + QStringLiteral("：") + CR + line;
}

int talkLine(bool won, int draw) {
    return won ? draw : draw + 4;
}

QString repaymentText(const QString& name, std::int32_t debt) {
    return name + QStringLiteral("還回＄%1給你").arg(debt);
}

// Being broke is checked before breaking the bank.
QString endingText(std::int32_t playerMoney) {
    if (playerMoney <= 0)
        return QStringLiteral("你已輸光了");
    if (playerMoney >= BankLimit)
        return QStringLiteral("你已破台了，在V3.0版時會加入破台畫面的");
    return {};
}

// For example, with 15000 in hand a $10000 chip is refused and a $1000 chip is taken.
bool pickUp(Chips& chips, int index, std::int32_t& hand) {
    const int d = Denomination[static_cast<std::size_t>(index)];
    if (chips[static_cast<std::size_t>(index)] == 0 || hand + d > HandLimit)
        return false;
    chips[static_cast<std::size_t>(index)] -= 1;
    hand += d;
    return true;
}

// Returns whole chips of this kind and leaves the remainder in hand: a hand of 2500 at index 1
// returns two $1000 chips and keeps 500.
void putBack(Chips& chips, int index, std::int32_t& hand) {
    const int d = Denomination[static_cast<std::size_t>(index)];
    chips[static_cast<std::size_t>(index)] += hand / d;
    hand %= d;
}

// Splits the amount greedily from $10000 down and drops anything below $100: 23450 adds 2, 3 and 4
// chips and loses the 50.
void payIntoChips(Chips& chips, std::int32_t amount) {
    chips[2] += amount / 10000;
    chips[1] += (amount % 10000) / 1000;
    chips[0] += (amount % 1000) / 100;
}

// The same split without the hundreds: 14500 adds one $10000 chip and four $1000 chips.
void payDebtIntoChips(Chips& chips, std::int32_t debt) {
    chips[2] += debt / 10000;
    chips[1] += (debt % 10000) / 1000;
}

// Each branch removes $10000. In the last branch, seven $1000 chips go along with 30 $100 chips
// (7000 + 3000).
void payLoanFromChips(Chips& chips) {
    if (chips[2] >= 1) {
        chips[2] -= 1;
    } else if (chips[1] >= 10) {
        chips[1] -= 10;
    } else {
        chips[0] -= (10 - chips[1]) * 10;
        chips[1] = 0;
    }
}

// Sums in 64 bits so large chip counts cannot overflow an int.
std::int64_t valueOf(const Chips& chips) {
    return std::int64_t(chips[0]) * 100 + std::int64_t(chips[1]) * 1000 +
           std::int64_t(chips[2]) * 10000;
}

// A zero debt is never repaid, and a debt equal to the money is not repaid either.
bool repays(std::int32_t debt, std::int32_t money) {
    return debt != 0 && debt < money;
}

// Both money and debt are compared strictly or inclusively as written: the player must have more
// than $10000, and a debt of DebtLimit − 14000 still allows one more loan.
bool asksForLoan(int loanDraw, std::int32_t playerMoney, std::int32_t debt) {
    return loanDraw >= 15 && playerMoney > Loan && debt <= DebtLimit - LoanOwed;
}

} // namespace model
