// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/zoomoption.h"

#include "platform/zoom.h"

#include <QCommandLineParser>

namespace {
// The option's name, shared by addTo and read so the two always agree.
const QString Name = QStringLiteral("zoom");
}

namespace zoomoption {

void addTo(QCommandLineParser& parser) {
    parser.addOption(QCommandLineOption(
        Name,
        QStringLiteral("Starts at this zoom, %1 to %2 percent, and leaves the remembered one alone.")
            .arg(Zoom::Smallest)
            .arg(Zoom::Largest),
        QStringLiteral("PERCENT")));
}

Reading read(const QCommandLineParser& parser) {
    // An absent option reads as an empty Reading: no percent and no error.
    if (!parser.isSet(Name))
        return {};
    QString text = parser.value(Name).trimmed();
    // A single trailing percent sign is allowed, so "150%" reads as 150, while "150%%" still
    // fails.
    if (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    bool whole = false;
    // toInt accepts only a whole number, so "150.5" or "big" leave whole false.
    const int percent = text.toInt(&whole);
    if (!whole || percent < Zoom::Smallest || percent > Zoom::Largest)
        return {std::nullopt, QStringLiteral("--zoom takes a whole percent from %1 to %2, not '%3'")
                                  .arg(Zoom::Smallest)
                                  .arg(Zoom::Largest)
                                  .arg(parser.value(Name))};
    return {percent, {}};
}

} // namespace zoomoption
