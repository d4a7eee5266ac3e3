// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/pace.h"

#include <QString>
#include <optional>

class QCommandLineParser;

// --pace normal|fast|instant: the pace for one run, over the remembered one.
void addPaceOption(QCommandLineParser& parser);

// What the command line said: a pace, none, or an error to print for a value it does not know.
struct PaceOption {
    std::optional<pace::Pace> pace;
    QString error;
};
PaceOption paceOption(const QCommandLineParser& parser);
