// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/boardmodel.h"

#include "game/playrecord.h"
#include "table/betcodes.h"

// A negative amount is negated so its sign is written once, before the dollar sign; -500 gives
// "-$500".
QString signedDollars(qint64 amount) {
    if (amount > 0)
        return QStringLiteral("+$%1").arg(amount);
    if (amount < 0)
        return QStringLiteral("-$%1").arg(-amount);
    return QStringLiteral("$0");
}

BoardModel::BoardModel(const GameRecord& record, QObject* parent)
    : QAbstractTableModel(parent), record_(record) {}

int BoardModel::rowCount(const QModelIndex& parent) const {
    // A flat table: any valid parent has no children, as Qt's views expect.
    return parent.isValid() ? 0 : static_cast<int>(record_.board.size());
}

int BoardModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BoardModel::data(const QModelIndex& index, int role) const {
    // A row beyond the board gives an empty QVariant rather than indexing past the end.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const BoardRound& round = record_.board[static_cast<std::size_t>(index.row())];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    // A RoundRecord holding only these dice is built so that its sum and size name can be reused;
    // its other fields keep their defaults.
    RoundRecord dice;
    dice.dice = round.dice;
    switch (index.column()) {
    case Dice:
        return DrawCN(round.dice[0]) + QChar(' ') + DrawCN(round.dice[1]) + QChar(' ') +
               DrawCN(round.dice[2]);
    case Sum:
        return dice.sum();
    case Size:
        return dice.sizeName();
    case Bet:
        return betName(round.code);
    case Stake:
        return QStringLiteral("$%1").arg(round.stake);
    case Result:
        return signedDollars(round.net());
    default:
        return {};
    }
}

QVariant BoardModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    // Rows run newest first, so with totals.rounds 12, section 0 reads 第12局 and section 11 reads
    // 第1局.
    if (orientation == Qt::Vertical) // the round's number in the game
        return QStringLiteral("第%1局").arg(record_.totals.rounds - section);
    static const char* const names[ColumnCount] = {"骰子", "點數", "大小", "下注", "注碼", "輸贏"};
    if (section < 0 || section >= ColumnCount)
        return {};
    return QString::fromUtf8(names[section]);
}

// The model keeps a reference to the record rather than a copy, so an empty reset is enough to
// make every view ask for all rows again.
void BoardModel::refresh() {
    beginResetModel();
    endResetModel();
}
