// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the save decoder: any bytes, from a damaged disk or a hostile hand, must be
// either refused or turned into a save the game can load without reaching outside its tables,
// and play a round from without any sum passing 32 bits.
#include "gamblers/loans.h"
#include "game/mdldicora.h"
#include "game/roster.h"
#include "game/savefile.h"
#include "platform/randomsource.h"
#include "table/settlement.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "save invariant broken: %s\n", what);
        std::abort();
    }
}

struct Game {
    ScriptedRandom random;
    mdlDicora game{random};
    Game() { game.Characters = rosterCharacters(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const std::optional<SaveData> save = decodeSave(bytes);
    if (!save)
        return 0;

    const qsizetype length = 12 + 12 * static_cast<qsizetype>(save->seats.size());
    require(save->seats.size() <= 6, "at most 6 computer gamblers");
    require(length <= bytes.size(), "the seats lie inside the input");
    require(encodeSave(*save) == bytes.first(length), "re-encoding gives the input's save bytes");
    require(decodeSave(bytes.first(length)) == save, "bytes after the seats make no difference");

    std::int64_t value = 0;
    for (int i = 0; i < 3; ++i) {
        require(save->chips[i] >= 0, "chip counts are not negative");
        value += static_cast<std::int64_t>(save->chips[i]) * Wallet::Denomination[i];
    }
    require(save->money > 0 && value == save->money, "the player's money is the chips' value");
    require(save->money < mdlDicora::BankLimit, "the player has not broken the bank");

    bool taken[mdlDicora::RosterSize] = {};
    for (const SaveSeat& seat : save->seats) {
        require(seat.rosterIndex >= 0 && seat.rosterIndex < mdlDicora::RosterSize,
                "roster index in range");
        require(!taken[seat.rosterIndex], "no character twice");
        taken[seat.rosterIndex] = true;
        require(seat.active == -1 || seat.active == 0, "Active is -1 or 0");
        require(seat.money >= 0 && seat.debt >= 0, "money and debt are not negative");
        require(seat.active == 0 || seat.money > 0, "a seated gambler has money");
        require(seat.money % 100 == 0 && seat.money <= MoneyCeiling,
                "a gambler's money is whole hundreds up to the ceiling");
        require(seat.debt % loans::LoanOwed == 0 && seat.debt <= loans::DebtLimit,
                "a debt is whole loans up to the limit");
    }

    // The widest round this save allows: every seated gambler repays, then the player wins a
    // full hand on a triple; and another loan to any gambler. None of it may pass 32 bits.
    constexpr std::int64_t Max = std::numeric_limits<std::int32_t>::max();
    std::int64_t player = save->money;
    for (const SaveSeat& seat : save->seats) {
        if (seat.active == -1)
            player += seat.debt;
        require(seat.debt + std::int64_t{loans::LoanOwed} <= Max, "another loan fits 32 bits");
    }
    require(player + 100 * std::int64_t{Wallet::HandLimit} <= Max,
            "the player's repayments and payout fit 32 bits");

    // Loading it seats every gambler from the roster and leaves the player's seat bare.
    static Game fixture;
    mdlDicora& game = fixture.game;
    applySave(game, *save);
    require(game.HowPeople == static_cast<std::int16_t>(save->seats.size()),
            "HowPeople is the count");
    require(game.Players[0].Name.isEmpty() && game.Players[0].Debt == 0 &&
                game.Players[0].Active == 0,
            "the player's seat stays bare");
    for (int i = 1; i <= game.HowPeople; ++i) {
        const Gambler& seat = game.Players[i];
        require(seat.Name == game.Characters[game.CastOrder[i - 1]].Name, "seat from the roster");
        require(seat.Winnings == 0, "no winnings after loading");
    }
    return 0;
}
