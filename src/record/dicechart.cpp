// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/dicechart.h"

#include "table/betcodes.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace {

// The ways three dice make each sum, out of 216.
int waysToMake(int sum) {
    // For each pair of dice, at most one third face makes the sum, so the pairs whose remaining
    // face lies in 1 to 6 are counted. Sum 3 gives 1 way (1 1 1), sum 10 gives 27, and a sum
    // outside 3 to 18 gives 0.
    int ways = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            const int c = sum - a - b;
            ways += c >= 1 && c <= 6 ? 1 : 0;
        }
    return ways;
}

const QColor Bar(0, 128, 0);
const QColor Fair(200, 0, 0);

// One group of bars with its labels, in the rectangle given.
void drawBars(QPainter& p, const QRect& area, const std::vector<double>& counts,
              const std::vector<double>& fair, const QStringList& labels) {
    // Bars and fair marks share one scale, set by the tallest of either. A floor of 1 keeps an
    // all-zero chart from dividing by zero.
    const double top = std::max({1.0, *std::max_element(counts.begin(), counts.end()),
                                 *std::max_element(fair.begin(), fair.end())});
    const int labelHeight = p.fontMetrics().height();
    const int chartHeight = area.height() - labelHeight;
    // Each bar takes 70 % of its slot, but at least 2 pixels. For example, 100 pixels across 6
    // bars gives slots of about 16.7 pixels and bars 11 pixels wide.
    const double slot = static_cast<double>(area.width()) / static_cast<double>(counts.size());
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const int left = area.left() + static_cast<int>(slot * static_cast<double>(i));
        const int width = std::max(2, static_cast<int>(slot * 0.7));
        // Heights scale linearly against top: a count of 10 with top 40 and a 120-pixel chart
        // gives a 30-pixel bar.
        const int barHeight = static_cast<int>(counts[i] / top * chartHeight);
        p.fillRect(left, area.top() + chartHeight - barHeight, width, barHeight, Bar);
        // The fair mark is a 2-pixel red line reaching one pixel past the bar on each side, so it
        // stays visible even where the bar covers its height.
        const int fairY = area.top() + chartHeight - static_cast<int>(fair[i] / top * chartHeight);
        p.setPen(QPen(Fair, 2));
        p.drawLine(left - 1, fairY, left + width + 1, fairY);
        p.setPen(Qt::white);
        // The label box is 4 pixels wider than the bar on each side, so a two-digit sum has room
        // under a narrow bar.
        p.drawText(QRect(left - 4, area.top() + chartHeight, width + 8, labelHeight),
                   Qt::AlignCenter, labels[static_cast<qsizetype>(i)]);
    }
}

} // namespace

DiceChart::DiceChart(QWidget* parent) : QWidget(parent) {
    // Tab focus lets the keyboard and a screen reader stop at the chart and read its description.
    setAccessibleName(QStringLiteral("骰子分佈"));
    setFocusPolicy(Qt::TabFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    // Starting from empty totals gives the chart a description and tooltip, with zero rounds,
    // before any record arrives.
    setTotals({});
}

QSize DiceChart::sizeHint() const {
    return {520, 170};
}

double DiceChart::fairFace(std::int64_t rounds) {
    // Each of the three dice shows a given face with a chance of 1 in 6, so a face is expected
    // rounds × 3 / 6 times; 10 rounds gives 5.
    return static_cast<double>(rounds) / 2.0;
}

double DiceChart::fairSum(std::int64_t rounds, int sum) {
    // 216 rounds give exactly the number of ways: sum 10 is expected 27 times, and sum 3 once.
    return static_cast<double>(rounds) * waysToMake(sum) / 216.0;
}

void DiceChart::setTotals(const RecordTotals& totals) {
    totals_ = totals;
    // The tooltip is the same text as the screen reader's description.
    setAccessibleDescription(describe(totals));
    setToolTip(accessibleDescription());
    update();
}

QString DiceChart::describe(const RecordTotals& t) {
    QStringList faces, sums;
    // The fair figure is shown with one decimal, for example 公平骰子約5.0次.
    for (int face = 1; face <= 6; ++face)
        faces << QStringLiteral("%1：%2次（公平骰子約%3次）")
                     .arg(DrawCN(static_cast<std::int16_t>(face)))
                     .arg(t.faces[static_cast<std::size_t>(face - 1)])
                     .arg(fairFace(t.rounds), 0, 'f', 1);
    for (int sum = 3; sum <= 18; ++sum)
        sums << QStringLiteral("%1點：%2次（約%3次）")
                    .arg(sum)
                    .arg(t.sums[static_cast<std::size_t>(sum - 3)])
                    .arg(fairSum(t.rounds, sum), 0, 'f', 1);
    // The two joined lists go into a single arg() call, so both are filled in one pass and the
    // text of the first list is not searched for a later placeholder.
    return QStringLiteral("%1局。各面：%2。點數：%3。")
        .arg(t.rounds)
        .arg(faces.join(QStringLiteral("，")), sums.join(QStringLiteral("，")));
}

void DiceChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect all = rect().adjusted(8, 8, -8, -4);
    // The faces take the left 6/24 of the width (6 bars of the 22), less a 12-pixel gap; the 16
    // sums take the rest.
    const int split = all.left() + all.width() * 6 / 24;
    std::vector<double> faces, fairFaces, sums, fairSums;
    QStringList faceLabels, sumLabels;
    for (int face = 1; face <= 6; ++face) {
        faces.push_back(static_cast<double>(totals_.faces[static_cast<std::size_t>(face - 1)]));
        fairFaces.push_back(fairFace(totals_.rounds));
        faceLabels << DrawCN(static_cast<std::int16_t>(face));
    }
    for (int sum = 3; sum <= 18; ++sum) {
        sums.push_back(static_cast<double>(totals_.sums[static_cast<std::size_t>(sum - 3)]));
        fairSums.push_back(fairSum(totals_.rounds, sum));
        sumLabels << QString::number(sum);
    }
    drawBars(p, QRect(all.left(), all.top(), split - all.left() - 12, all.height()), faces,
             fairFaces, faceLabels);
    drawBars(p, QRect(split, all.top(), all.right() - split, all.height()), sums, fairSums,
             sumLabels);
}
