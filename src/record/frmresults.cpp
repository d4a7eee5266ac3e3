// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/frmresults.h"

#include "game/recordbook.h"
#include "platform/fonts.h"
#include "record/boardmodel.h"
#include "record/dicechart.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A positive run is a streak of wins and a negative one a streak of losses: -3 gives 連輸3局, and 0
// gives a dash.
QString run(std::int64_t current) {
    if (current > 0)
        return QStringLiteral("連贏%1局").arg(current);
    if (current < 0)
        return QStringLiteral("連輸%1局").arg(-current);
    return QStringLiteral("—");
}

// A table read row by row: not edited, Tab leaving it, rows as tall as their text.
void readOnlyRows(QTableView* view) {
    // Editing is switched off; Tab moves to the next control rather than the next cell; columns
    // share the width; each row is one line of the font plus 6 pixels.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
}

// The heading is tied to its control as its buddy, so the two are read and reached together.
QLabel* heading(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// The order here must match figuresOf(), row for row. The length of this list also sets the number
// of rows in the figures table.
QStringList frmResults::figureNames() {
    return {QStringLiteral("牌局"),      QStringLiteral("輸光之牌局"), QStringLiteral("局數"),
            QStringLiteral("贏之局數"),  QStringLiteral("輸之局數"),   QStringLiteral("贏得"),
            QStringLiteral("輸去"),      QStringLiteral("最大一次贏"), QStringLiteral("最長連贏"),
            QStringLiteral("最長連輸"),  QStringLiteral("目前"),       QStringLiteral("借出"),
            QStringLiteral("收回之欠款")};
}

// A single game has no count of games, so allGames false puts a dash in those two rows.
QStringList frmResults::figuresOf(const RecordTotals& t, bool allGames) {
    const auto count = [](std::int64_t n) { return QString::number(n); };
    const auto dollars = [](std::int64_t n) { return QStringLiteral("$%1").arg(n); };
    const QString none = QStringLiteral("—");
    return {allGames ? count(t.games) : none,
            allGames ? count(t.gamesLost) : none,
            count(t.rounds),
            count(t.roundsWon),
            count(t.roundsLost),
            dollars(t.moneyWon),
            dollars(t.moneyLost),
            dollars(t.bestWin),
            QStringLiteral("%1局").arg(t.longestWins),
            QStringLiteral("%1局").arg(t.longestLosses),
            run(t.currentRun),
            QStringLiteral("%1次").arg(t.loansMade),
            QStringLiteral("%1次").arg(t.loansRepaid)};
}

frmResults::frmResults(RecordBook& records, QWidget* parent)
    : QWidget(parent, Qt::Window), records_(records) {
    setWindowTitle(QStringLiteral("戰績"));
    setAccessibleName(QStringLiteral("戰績"));
    setFont(fonts::ming(10));

    // The model reads the record through a reference and is reset by refresh(); it is never handed
    // a copy.
    boardModel_ = new BoardModel(records.thisGame(), this);
    board = new QTableView(this);
    board->setModel(boardModel_);
    board->setAccessibleName(QStringLiteral("本局各局"));
    board->setSelectionBehavior(QAbstractItemView::SelectRows);
    readOnlyRows(board);
    board->setMinimumHeight(120);

    figures = new QTableWidget(figureNames().size(), 2, this);
    figures->setAccessibleName(QStringLiteral("統計"));
    figures->setHorizontalHeaderLabels({QStringLiteral("本局"), QStringLiteral("全部牌局")});
    figures->setVerticalHeaderLabels(figureNames());
    readOnlyRows(figures);
    // The minimum height is the sum of the row heights plus the header, so every figure shows
    // without scrolling.
    figures->setMinimumHeight(figures->verticalHeader()->length() +
                              figures->horizontalHeader()->height() + 4);

    dice = new DiceChart(this);
    dice->setMinimumHeight(150);
    cmdReset = new QPushButton(QStringLiteral("重設全部牌局之戰績"), this);
    cmdClose = new QPushButton(QStringLiteral("關閉"), this);
    connect(cmdReset, &QPushButton::clicked, this, &frmResults::cmdReset_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    layOut();
    resize(780, 520);

    // Connected before the first refresh, so every later change to the record book refreshes the
    // board, the figures and the chart together.
    connect(&records_, &RecordBook::changed, this, &frmResults::refresh);
    refresh();
}

// The board and the dice on the left, the figures on the right: the window fits a screen of
// 800 by 600, as the table does.
void frmResults::layOut() {
    auto* left = new QVBoxLayout;
    left->addWidget(heading(QStringLiteral("本局各局（最新在上）"), board, this));
    left->addWidget(board, 1);
    left->addWidget(heading(QStringLiteral("本局骰子（紅線為公平骰子之數）"), dice, this));
    left->addWidget(dice);
    auto* right = new QVBoxLayout;
    right->addWidget(heading(QStringLiteral("統計"), figures, this));
    right->addWidget(figures);
    right->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdReset);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);
}

void frmResults::refresh() {
    boardModel_->refresh();
    const QStringList game = figuresOf(records_.thisGame().totals, false);
    const QStringList all = figuresOf(records_.allGames(), true);
    // Each refresh puts new items into both columns; the alignment is set on the items as they now
    // stand in the table.
    for (int row = 0; row < game.size(); ++row) {
        figures->setItem(row, 0, new QTableWidgetItem(game[row]));
        figures->setItem(row, 1, new QTableWidgetItem(all[row]));
        for (int column = 0; column < 2; ++column)
            figures->item(row, column)->setTextAlignment(Qt::AlignCenter);
    }
    // The chart shows this game's dice only, not all games'.
    dice->setTotals(records_.thisGame().totals);
}

void frmResults::cmdReset_Click() {
    // Asks over this window alone: the round at the table goes on meanwhile.
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("戰績"),
                                QStringLiteral("重設全部牌局之戰績嗎？"),
                                QMessageBox::Yes | QMessageBox::No, this);
    // No is the default, so pressing Enter does not wipe the record.
    box->setDefaultButton(QMessageBox::No);
    box->setWindowModality(Qt::WindowModal);
    // The box deletes itself once it closes, whatever the answer.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // finished reports the button that was pressed; only Yes resets, and No or closing the box
    // changes nothing.
    connect(box, &QMessageBox::finished, this, [this](int answer) {
        if (answer == QMessageBox::Yes)
            records_.resetAllGames();
    });
    // open() returns at once, unlike exec(), so the table keeps running while the question is
    // shown.
    box->open();
}
