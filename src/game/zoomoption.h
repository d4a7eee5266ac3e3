// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

class QCommandLineParser;

// The command line's --zoom PERCENT: the game starts at that zoom (100 to 400) and leaves the
// zoom and window state the player's settings remember alone.
namespace zoomoption {

void addTo(QCommandLineParser& parser);

struct Reading {
    std::optional<int> percent; // none when the option is not given
    QString error;              // set for a value that is not a whole percent from 100 to 400
};

Reading read(const QCommandLineParser& parser);

} // namespace zoomoption
