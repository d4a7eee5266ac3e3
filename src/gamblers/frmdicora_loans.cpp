// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loans between the player and the computer gamblers: a broke gambler borrows $10,000 and
// owes $14,000, repaid whole once its money is more than its debt.
#include "gamblers/loans.h"
#include "game/mdldicora.h"
#include "platform/awaitbox.h"
#include "platform/randomsource.h"
#include "table/frmdicora.h"

namespace {
using loans::Loan;
using loans::LoanOwed;
// A gambler asks only with a loan draw of at least this, only a player richer than a loan, and
// only while its debt has room for another loan.
constexpr int AskingDraw = 15;
constexpr std::int16_t RequestLine = 8;
constexpr std::int16_t FarewellLine = 9;
} // namespace

QCoro::Task<> frmDicora::LendMoney(std::int16_t seat) {
    Gambler& gambler = game.Players[seat];
    const int k = floorTimes(game.Rnd(), static_cast<float>(gambler.LoanRange));
    if (k >= AskingDraw && game.Players[0].Money > Loan &&
        loans::roomForAnotherLoan(gambler.Debt)) {
        const bool lent = co_await CanYouLendMoney(seat);
        if (Ended || lent)
            co_return;
    }
    MsgScr(seat, FarewellLine);
    gambler.Active = False;
    roundSoFar.departures.push_back(seat);
}

QCoro::Task<bool> frmDicora::CanYouLendMoney(std::int16_t seat) {
    MsgScr(seat, RequestLine);
    co_await waitTalkClosed();
    if (Ended)
        co_return false;
    const QMessageBox::StandardButton answer =
        co_await awaitbox::yesNo(this, QStringLiteral("借嗎？"));
    if (Ended || answer != QMessageBox::Yes)
        co_return false;

    Gambler& player = game.Players[0];
    Gambler& borrower = game.Players[seat];
    player.Money -= Loan;
    borrower.Debt += LoanOwed;
    borrower.Money = Loan;
    payLoanChips(wallet);
    // With no winnings to pay in, this only shows the wallet and the total anew.
    player.Winnings = 0;
    player.Money = TotalMoney(0);
    roundSoFar.loans.push_back({seat, Loan});
    co_return true;
}

QCoro::Task<> frmDicora::ReturnMoney(std::int16_t seat) {
    Gambler& gambler = game.Players[seat];
    const std::int32_t debt = gambler.Debt;
    gambler.Money -= debt;
    game.Players[0].Money += debt;
    // The count captions stay as they are until the round next totals the player.
    payDebtChips(wallet, debt);
    co_await awaitbox::ok(this, gambler.Name + QStringLiteral("還回＄") + QString::number(debt) +
                                    QStringLiteral("給你"));
    if (Ended)
        co_return;
    gambler.Debt = 0;
    roundSoFar.repayments.push_back({seat, debt});
}
