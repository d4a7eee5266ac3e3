// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/paceoption.h"

#include <QCommandLineParser>

namespace {
const QString OptionName = QStringLiteral("pace");
}

void addPaceOption(QCommandLineParser& parser) {
    parser.addOption(QCommandLineOption(
        OptionName,
        QStringLiteral("The pace of the chips' flights and the roll for this run: normal (1 s and "
                       "6 s), fast (0.25 s and 1.5 s) or instant (none)."),
        QStringLiteral("normal|fast|instant")));
}

PaceOption paceOption(const QCommandLineParser& parser) {
    // Without the option, both members are empty.
    if (!parser.isSet(OptionName))
        return {};
    const QString value = parser.value(OptionName);
    // Names must match exactly, so "Fast" is not accepted.
    if (const auto pace = pace::fromName(value))
        return {pace, {}};
    // The error quotes the unaccepted value back.
    return {std::nullopt,
            QStringLiteral("--pace takes normal, fast or instant, not '%1'").arg(value)};
}
