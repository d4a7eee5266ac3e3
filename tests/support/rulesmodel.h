// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tests' own model of the game's rules: what a bet pays, what the game says, how chips move,
// when a gambler repays or asks for a loan, and which draws of the random source make the game
// choose what a test wants. It is written from the rules, not from the game's code, and uses
// nothing of src/, so a fault in the game's rules shows as a difference from it. The whole-game
// test, the soak, the monkey and the window tests all ask it; a rule changes here once.

#include <QString>
#include <array>
#include <cstdint>

namespace model {

using Dice = std::array<int, 3>;
// How many chips of $100, $1000 and $10000.
using Chips = std::array<int, 3>;

constexpr std::array<int, 3> Denomination{100, 1000, 10000};
// The most the hand holds.
constexpr int HandLimit = 20000;
// The player who has this much or more has broken the bank.
constexpr std::int32_t BankLimit = 100000000;
// A seat's money stops at the largest whole hundred of 32 bits.
constexpr std::int32_t MoneyCeiling = 2147483600;
// A broke gambler borrows a loan and owes more; a debt stops at 20,000 loans.
constexpr std::int32_t Loan = 10000;
constexpr std::int32_t LoanOwed = 14000;
constexpr std::int32_t DebtLimit = 20000 * LoanOwed;

// --- Draws: every draw of the game is Int(u × n) of a float u in [0, 1). ---

int drawOf(float u, int n);
// The u in the middle of the band that draws k out of n.
float drawFor(int k, int n);
// The u that throws a die showing the value (1 to 6).
float face(int value);
// The u that draws a roster index (0 to 19) for the cast.
float castDraw(int rosterIndex);
// The two draws after the band draw of a gambler who bets blindly, that make its bet the code:
// Int(3 u) chooses a number, Big or Small, or a triple; then the number, or Big by Int(2 u) = 1.
std::array<float, 2> blindBetDraws(const QString& code);
// A gambler's stake is 100 × Int(u × range) with range the money in hundreds, at most 200, and
// a stake of 0 becomes 100.
int stakeRange(std::int32_t money);
std::int32_t stakeOf(int drawnHundreds);
std::int32_t largestStake(std::int32_t money);

// --- Bets: "B" Big, "S" Small, "N1".."N6" a number, "R1".."R6" a triple. ---

QString numeral(int n); // 一 to 六 for 1 to 6, empty otherwise
// The number of a code: its second character alone.
int numberOf(const QString& code);
bool validCode(const QString& code);
// 大, 小, the numeral, or 圍 and the numeral; empty for anything else.
QString betName(const QString& code);
bool isTriple(const Dice& dice);
// What a bet gives back, stake included: Big (11 to 18) and Small (3 to 10) double the stake,
// triples too; a number pays 1 to 1 for one die and 2 to 1 for two, and loses on any triple;
// a triple pays 99 to 1.
std::int32_t payout(const QString& code, std::int32_t stake, const Dice& dice);
// Money and a payout, held at the ceiling.
std::int32_t addHeld(std::int32_t money, std::int32_t amount);
// Where a 480-twip chip lands in an area for an offset into it: centred on the offset, or
// flush with the edge it would cross.
float chipPlace(float start, float size, float offset);

// --- What the game says. CR is a lone carriage return. ---

// The player's result in the state line.
QString resultText(std::int32_t stake, std::int32_t paidBack);
// A line of 各人下注 and of 各人身家 (its money is what the gambler had before its bet).
QString betLine(const QString& name, const QString& code, std::int32_t stake);
QString wealthLine(const QString& name, std::int32_t money);
// The tooltip of a seat's chip on the table; the player's name there is 玩家.
QString chipTip(const QString& name, std::int32_t stake);
// The speech panel's text: the speaker's name and one of its ten lines.
QString speech(const QString& name, const QString& line);
// A gambler who has won says one of its lines 0 to 3, one who has lost one of 4 to 7, each by
// Int(4 u); a broke gambler asks with line 8 and leaves with line 9.
int talkLine(bool won, int draw);
constexpr int RequestLine = 8;
constexpr int FarewellLine = 9;
QString repaymentText(const QString& name, std::int32_t debt);
// The message that ends the game, empty while it goes on.
QString endingText(std::int32_t playerMoney);

// --- The wallet. ---

// A left press takes a chip into the hand, within the hand's limit.
bool pickUp(Chips& chips, int index, std::int32_t& hand);
// A right press puts as much of the hand back as chips of the kind cover.
void putBack(Chips& chips, int index, std::int32_t& hand);
// Winnings come in the largest chips.
void payIntoChips(Chips& chips, std::int32_t amount);
// A repaid debt comes in $10000 and $1000 chips.
void payDebtIntoChips(Chips& chips, std::int32_t debt);
// A loan goes as one $10000 chip, else ten $1000 chips, else all the $1000 chips and the rest
// in $100 chips.
void payLoanFromChips(Chips& chips);
std::int64_t valueOf(const Chips& chips);

// --- Loans. ---

// After its speech a gambler repays a debt that is less than its money.
bool repays(std::int32_t debt, std::int32_t money);
// A broke gambler asks with a loan draw of 15 or more, of a player richer than a loan, while
// its debt has room for another loan.
bool asksForLoan(int loanDraw, std::int32_t playerMoney, std::int32_t debt);

} // namespace model
