// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/savefile.h"

#include "gamblers/loans.h"
#include "game/mdldicora.h"
#include "table/settlement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>
#include <algorithm>
#include <bitset>

namespace {

constexpr qsizetype HeaderSize = 12;
constexpr qsizetype SeatSize = 12;
// A save is at most 84 bytes; anything past this is never looked at.
constexpr qint64 ReadLimit = 4096;

template <typename T> void put(QByteArray& out, T value) {
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

template <typename T> T get(QByteArrayView bytes, qsizetype offset) {
    return qFromLittleEndian<T>(bytes.data() + offset);
}

bool validSeat(const SaveSeat& seat) {
    if (seat.rosterIndex < 0 || seat.rosterIndex >= mdlDicora::RosterSize)
        return false;
    if (seat.active != True && seat.active != False)
        return false;
    // Money that is not whole hundreds lets a stake of 100 take a gambler below zero.
    if (seat.money < 0 || seat.money > MoneyCeiling || seat.money % 100 != 0)
        return false;
    // A debt that is not whole loans would part the player's money from the chips at its
    // repayment; one past the limit could carry a sum of the round past 32 bits.
    if (seat.debt < 0 || seat.debt > loans::DebtLimit || seat.debt % loans::LoanOwed != 0)
        return false;
    // A gambler with no money either borrows or leaves before the game is saved.
    return seat.active == False || seat.money > 0;
}

bool validPlayer(const SaveData& save) {
    if (std::any_of(save.chips.begin(), save.chips.end(), [](std::int16_t n) { return n < 0; }))
        return false;
    std::int64_t value = 0;
    for (int i = 0; i < 3; ++i)
        value += static_cast<std::int64_t>(save.chips[i]) * Wallet::Denomination[i];
    // The game is saved only while it goes on: the player has money to play with and has not
    // broken the bank.
    return save.money > 0 && save.money < mdlDicora::BankLimit && value == save.money;
}

} // namespace

QByteArray encodeSave(const SaveData& save) {
    QByteArray out;
    out.reserve(HeaderSize + SeatSize * static_cast<qsizetype>(save.seats.size()));
    put<std::int32_t>(out, save.money);
    for (std::int16_t count : save.chips)
        put<std::int16_t>(out, count);
    put<std::int16_t>(out, static_cast<std::int16_t>(save.seats.size()));
    for (const SaveSeat& seat : save.seats) {
        put<std::int16_t>(out, seat.rosterIndex);
        put<std::int32_t>(out, seat.money);
        put<std::int32_t>(out, seat.debt);
        put<std::int16_t>(out, seat.active);
    }
    return out;
}

std::optional<SaveData> decodeSave(QByteArrayView bytes) {
    if (bytes.size() < HeaderSize)
        return std::nullopt;
    SaveData save;
    save.money = get<std::int32_t>(bytes, 0);
    for (int i = 0; i < 3; ++i)
        save.chips[i] = get<std::int16_t>(bytes, 4 + 2 * i);
    const std::int16_t count = get<std::int16_t>(bytes, 10);
    if (count < 0 || count > mdlDicora::MaxComputerSeats)
        return std::nullopt;
    if (bytes.size() < HeaderSize + SeatSize * count)
        return std::nullopt;
    if (!validPlayer(save))
        return std::nullopt;

    std::bitset<mdlDicora::RosterSize> taken;
    for (int i = 1; i <= count; ++i) {
        const qsizetype at = SeatSize * i;
        SaveSeat seat;
        seat.rosterIndex = get<std::int16_t>(bytes, at);
        seat.money = get<std::int32_t>(bytes, at + 2);
        seat.debt = get<std::int32_t>(bytes, at + 6);
        seat.active = get<std::int16_t>(bytes, at + 10);
        if (!validSeat(seat) || taken.test(static_cast<std::size_t>(seat.rosterIndex)))
            return std::nullopt;
        taken.set(static_cast<std::size_t>(seat.rosterIndex));
        save.seats.push_back(seat);
    }
    return save;
}

SaveData captureSave(const mdlDicora& game, const Wallet& wallet) {
    SaveData save;
    save.money = game.Players[0].Money;
    for (int i = 0; i < 3; ++i)
        save.chips[i] = static_cast<std::int16_t>(wallet.count[i]);
    const int count = std::clamp<int>(game.HowPeople, 0, mdlDicora::MaxComputerSeats);
    for (int i = 1; i <= count; ++i) {
        const Gambler& gambler = game.Players[i];
        save.seats.push_back({game.CastOrder[i - 1], gambler.Money, gambler.Debt, gambler.Active});
    }
    return save;
}

void applySave(mdlDicora& game, const SaveData& save) {
    // The save comes from decodeSave; the bounds are kept here all the same, so that no save
    // can reach past the seat table or the roster.
    const int count = std::min(static_cast<int>(save.seats.size()),
                               static_cast<int>(mdlDicora::MaxComputerSeats));
    game.HowPeople = static_cast<std::int16_t>(count);
    game.Players[0] = Gambler{};
    game.Players[0].Money = save.money;
    game.SavedChips = save.chips;
    for (int i = 1; i <= count; ++i) {
        const SaveSeat& seat = save.seats[static_cast<std::size_t>(i - 1)];
        game.CastOrder[i - 1] = seat.rosterIndex;
        Gambler& gambler = game.Players[i];
        if (seat.rosterIndex >= 0 && seat.rosterIndex < mdlDicora::RosterSize)
            gambler = game.Characters[static_cast<std::size_t>(seat.rosterIndex)];
        else
            gambler = Gambler{};
        gambler.Money = seat.money;
        gambler.Debt = seat.debt;
        gambler.Active = seat.active;
        gambler.Winnings = 0;
    }
    for (std::size_t i = static_cast<std::size_t>(count) + 1; i < game.Players.size(); ++i)
        game.Players[i] = Gambler{};
}

QString saveDirectory(const QString& appDir, SavePlace place) {
    const QFileInfo dir(appDir);
    if (place == SavePlace::BesideProgramWhenWritable && dir.isDir() && dir.isWritable())
        return appDir;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool writeSaveFile(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // On failure the temporary file is discarded and the previous save stays as it was. The
    // flush is checked here because commit() in Qt 6.4 does not notice a flush that fails (a
    // full disk): it would put the cut-off file in place of the old save.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<SaveData> readSaveFile(const QString& path) {
    // Only a plain file: opening a pipe or a device of that name could wait for ever.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(ReadLimit);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return decodeSave(bytes);
}
