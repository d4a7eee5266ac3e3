// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "betting/wallet.h"
#include "game/mdldicora.h"

#include <cstdint>
#include <limits>

// What a loan between the player and a computer gambler is worth.
namespace loans {

constexpr std::int32_t Loan = 10000;
// Each loan adds this to the debt, which is only ever repaid whole: a debt is always a multiple
// of it.
constexpr std::int32_t LoanOwed = 14000;

// The most a gambler may owe: 20,000 loans. The player starts a round with less than the bank
// limit (the game ends there), and during the round gains at most one repayment from each
// computer seat and one payout of 100 times a full hand. With every debt at most this limit
// no sum of the player's money can pass 32 bits:
// 99,999,999 + 6 × 280,000,000 + 2,000,000 = 1,781,999,999 < 2,147,483,647.
// Nothing else grows a debt, so it also keeps Debt + LoanOwed, the repayment and the chips a
// repayment pays in (28,000 $10000 chips at most) far inside their types.
constexpr std::int32_t DebtLimit = 20000 * LoanOwed;
static_assert(static_cast<std::int64_t>(mdlDicora::BankLimit) - 1 +
                  mdlDicora::MaxComputerSeats * static_cast<std::int64_t>(DebtLimit) +
                  100 * static_cast<std::int64_t>(Wallet::HandLimit) <=
              std::numeric_limits<std::int32_t>::max());

// A gambler whose debt has no room for another loan does not ask for one, so that the game
// never owns a debt its save reader would refuse.
constexpr bool roomForAnotherLoan(std::int32_t debt) {
    return debt <= DebtLimit - LoanOwed;
}

} // namespace loans
