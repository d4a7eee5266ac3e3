// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "betting/wallet.h"
#include "game/saveplace.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct mdlDicora;

// Dicora.dat: little-endian, 12 bytes for the player and the count of computer gamblers, then
// 12 bytes a seat.
struct SaveSeat {
    std::int16_t rosterIndex = 0;
    std::int32_t money = 0;
    std::int32_t debt = 0;
    std::int16_t active = 0;
    bool operator==(const SaveSeat&) const = default;
};

struct SaveData {
    std::int32_t money = 0;
    std::array<std::int16_t, 3> chips{};
    std::vector<SaveSeat> seats; // HowPeople of them
    bool operator==(const SaveData&) const = default;
};

inline const QString SaveFileName = QStringLiteral("Dicora.dat");

QByteArray encodeSave(const SaveData& save);

// Reads a save; nullopt for a file that is damaged or not a save of this game. Refused:
// - a file too short for its count, or a count outside 0 to 6;
// - a roster index outside 0 to 19 or repeated, an Active flag other than -1 or 0;
// - negative chips, or the player's money not the value of the chips;
// - the player with no money, or with the bank limit of $100,000,000 or more: a game is only
//   saved while it goes on;
// - a gambler's money (seated or gone) negative, not a multiple of 100 or above MoneyCeiling:
//   play only ever moves it in hundreds and holds it at that ceiling;
// - a seated gambler with no money: it borrows or leaves before the game is saved;
// - a debt negative, not a multiple of the $14,000 a loan adds, or above loans::DebtLimit.
// Whatever it accepts, a round can be played through without any sum passing 32 bits. Bytes
// after the seats are ignored.
std::optional<SaveData> decodeSave(QByteArrayView bytes);

// What the save writer takes from the game; chip counts come from the wallet, which must
// already fit in 16 bits.
SaveData captureSave(const mdlDicora& game, const Wallet& wallet);

// The loader: HowPeople, the player's money, SavedChips, CastOrder and the seats, each seat a
// copy of its roster entry with the saved money, debt and Active flag.
void applySave(mdlDicora& game, const SaveData& save);

// The directory that holds the save: appDir when the place allows it and a file can be written
// there, else the per-user data directory of the game.
QString saveDirectory(const QString& appDir,
                      SavePlace place = SavePlace::BesideProgramWhenWritable);

// Writes atomically, creating the directory when needed: a failed or interrupted write leaves
// the previous save whole. False on any failure.
bool writeSaveFile(const QString& path, const QByteArray& bytes);
// Reads and decodes a save (never more than its first few kilobytes); nullopt when the file is
// missing, not a plain file, unreadable or not a valid save.
std::optional<SaveData> readSaveFile(const QString& path);
