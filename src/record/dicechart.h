// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/playrecord.h"

#include <QWidget>

// How often each face and each sum has come up, as bars beside a mark for what fair dice would
// give; the same figures as text for screen readers (its accessible description).
class DiceChart : public QWidget {
    Q_OBJECT
public:
    explicit DiceChart(QWidget* parent = nullptr);

    void setTotals(const RecordTotals& totals);
    QSize sizeHint() const override;

    // The figures as a screen reader reads them.
    static QString describe(const RecordTotals& totals);
    // What fair dice give over the rounds: a face, a sum (3 to 18).
    static double fairFace(std::int64_t rounds);
    static double fairSum(std::int64_t rounds, int sum);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RecordTotals totals_;
};
