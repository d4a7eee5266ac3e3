// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/playrecord.h"

#include <QObject>
#include <QString>

// The record of play, kept in two files of its own beside the save (never in it): this game's
// board and totals, and the totals of all games. A resumed game continues its board, unless
// that game has ended; a new game starts a new one, written at its first round. A file that is
// missing, damaged or absurd is started afresh; one that cannot be written is left as it was.
// Neither ever stops the game nor asks the player anything.
class RecordBook : public QObject {
    Q_OBJECT
public:
    static inline const QString BoardFileName = QStringLiteral("Dicora.board.json");
    static inline const QString TotalsFileName = QStringLiteral("Dicora.totals.json");

    // An empty folder keeps the record in memory only.
    RecordBook(const QString& folder, bool resumed, QObject* parent = nullptr);

    const GameRecord& thisGame() const { return game_; }
    const RecordTotals& allGames() const { return all_; }
    // Whether the last write of the files went through.
    bool written() const { return written_; }

    // Counts a finished round in and writes both files.
    void add(const RoundRecord& round);
    // Clears the totals of all games (this game's record stays).
    void resetAllGames();

signals:
    void changed();

private:
    bool write(const QString& name, const QByteArray& bytes);

    QString folder_;
    GameRecord game_;
    RecordTotals all_;
    bool written_ = true;
};

// Reads a record file of at most a megabyte; empty when it is missing or cannot be read.
QByteArray readRecordFile(const QString& path);
