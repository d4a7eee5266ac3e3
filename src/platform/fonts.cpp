// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/fonts.h"

#include "platform/twips.h"

#include <QStringList>

namespace {

QFont withFamilies(const QStringList& families, double points) {
    QFont font;
    font.setFamilies(families);
    // Sized in pixels at 96 dpi so the glyphs fill the areas laid out in twips on any screen.
    font.setPixelSize(twips::pointsToPx(points));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

namespace fonts {

QFont kai(double points) {
    return withFamilies({QStringLiteral("標楷體"), QStringLiteral("DFKai-SB"),
                         QStringLiteral("BiauKai"), QStringLiteral("AR PL UKai TW"),
                         QStringLiteral("AR PL UKai HK"), QStringLiteral("AR PL UKai CN"),
                         QStringLiteral("AR PL UMing TW")},
                        points);
}

QFont ming(double points) {
    return withFamilies({QStringLiteral("新細明體"), QStringLiteral("PMingLiU"),
                         QStringLiteral("MingLiU"), QStringLiteral("AR PL UMing TW"),
                         QStringLiteral("AR PL UMing HK"), QStringLiteral("AR PL UMing CN"),
                         QStringLiteral("AR PL UKai TW")},
                        points);
}

} // namespace fonts
