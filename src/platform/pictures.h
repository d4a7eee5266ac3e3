// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// Pictures built into the program, looked up when first needed.
namespace pictures {

// A portrait by its resource name ("Player7", "PLAYER7", ...), regardless of case.
// A null pixmap when there is no such resource.
QPixmap portrait(const QString& name);

QPixmap silverChip(); // the cursor while the hand holds chips, and a chip in flight
QPixmap redChip();    // a chip lying on the table
// The cursor while the hand holds chips, for a screen of the given device pixel ratio: the
// silver chip scaled as the table scales its chips (nearest neighbour), so that it is as large
// and as crisp as they are; its hot spot is the chip's centre.
QCursor chipCursor(qreal devicePixelRatio);
// The picture of that cursor: the chip at the ratio's own size in device pixels.
QPixmap chipCursorPicture(qreal devicePixelRatio);
QIcon tableIcon();
QIcon settingIcon();

} // namespace pictures
