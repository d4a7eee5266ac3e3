// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <array>

// The zoom every window of the game follows, in percent: one of the steps, chosen with the
// zoom keys or the mouse wheel, or given on the command line. The table window may show itself
// at a zoom of its own between the steps when it fills a maximised or full-screen window.
class Zoom : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<int, 8> Steps = {100, 125, 150, 175, 200, 250, 300, 400};
    static constexpr int Smallest = 100;
    static constexpr int Largest = 400;

    static Zoom& instance();

    int percent() const { return percent_; }
    double factor() const { return percent_ / 100.0; }
    // Any percent from 100 to 400; others are clamped.
    void setPercent(int percent);
    void stepUp();   // to the next larger step
    void stepDown(); // to the next smaller step
    void reset() { setPercent(Smallest); }

    // The largest step at which a window of that size in pixels at 100 % fits in the given
    // room (never below 100 %).
    static int largestStepFitting(QSize atHundred, QSize room);

signals:
    void changed(int percent);

private:
    Zoom() = default;
    int percent_ = Smallest;
};
