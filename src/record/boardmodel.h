// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>

struct GameRecord;

// The board of 戰績: this game's rounds, newest first, a row each: the three dice, their sum,
// 大 小 or 圍, the player's bet, the stake and what it won or lost.
class BoardModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Dice, Sum, Size, Bet, Stake, Result, ColumnCount };

    explicit BoardModel(const GameRecord& record, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The record has changed: a round more, or another game.
    void refresh();

private:
    const GameRecord& record_;
};

// An amount won or lost as 戰績 shows it: +$2000, -$500, $0.
QString signedDollars(qint64 amount);
