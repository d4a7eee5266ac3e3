// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class BoardModel;
class DiceChart;
class QPushButton;
class QTableView;
class QTableWidget;
class RecordBook;
struct RecordTotals;

// 戰績: the board of this game's rounds, the figures of this game and of all games, and the
// dice. A window of its own, not modal, that follows the rounds as they are played.
class frmResults : public QWidget {
    Q_OBJECT
public:
    explicit frmResults(RecordBook& records, QWidget* parent = nullptr);

    QTableView* board = nullptr;
    QTableWidget* figures = nullptr;
    DiceChart* dice = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdClose = nullptr;

    // The figures' rows: what each says, for this game and for all games.
    static QStringList figureNames();
    static QStringList figuresOf(const RecordTotals& totals, bool allGames);

    // 重設: asks, and clears the totals of all games on 是.
    void cmdReset_Click();

private:
    void layOut();
    void refresh();

    RecordBook& records_;
    BoardModel* boardModel_ = nullptr;
};
