// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/recordbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// A full board is some twenty kilobytes; anything far larger is not a record of this game.
constexpr qint64 LargestFile = 1024 * 1024;
} // namespace

QByteArray readRecordFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > LargestFile)
        return {};
    return file.read(LargestFile);
}

RecordBook::RecordBook(const QString& folder, bool resumed, QObject* parent)
    : QObject(parent), folder_(folder) {
    if (folder_.isEmpty())
        return;
    const QDir dir(folder_);
    if (const auto totals = decodeTotals(readRecordFile(dir.filePath(TotalsFileName))))
        all_ = *totals;
    if (!resumed)
        return;
    // The save is left as it was when a round ends the game: a game resumed from it after that
    // is a game of its own, with a board of its own.
    if (const auto record = decodeGameRecord(readRecordFile(dir.filePath(BoardFileName)));
        record && !record->over)
        game_ = *record;
}

void RecordBook::add(const RoundRecord& round) {
    if (round.seats.empty())
        return;
    game_.add(round);
    all_.add(round, game_.totals.rounds == 1);
    const bool board = write(BoardFileName, encodeGameRecord(game_));
    const bool totals = write(TotalsFileName, encodeTotals(all_));
    written_ = board && totals;
    emit changed();
}

void RecordBook::resetAllGames() {
    all_ = RecordTotals{};
    written_ = write(TotalsFileName, encodeTotals(all_));
    emit changed();
}

bool RecordBook::write(const QString& name, const QByteArray& bytes) {
    if (folder_.isEmpty())
        return true;
    if (!QDir().mkpath(folder_))
        return false;
    QSaveFile file(QDir(folder_).filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
