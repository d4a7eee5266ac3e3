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
// A built-in picture for `scale` device pixels a pixel of it (a zoom times a screen's device
// pixel ratio): drawn anew at that size by the game's drawing code, never enlarged; the picture
// itself at 1.
QPixmap atScale(const QPixmap& picture, qreal scale);
// The cursor while the hand holds chips, for a screen of the given device pixel ratio and a
// window's zoom: the silver chip drawn as the table draws its chips, so that it is as large and
// as crisp as they are; its hot spot is the chip's centre.
QCursor chipCursor(qreal devicePixelRatio, qreal zoom = 1.0);
// The picture of that cursor: the chip at its own size in device pixels.
QPixmap chipCursorPicture(qreal devicePixelRatio, qreal zoom = 1.0);
QIcon tableIcon();
QIcon settingIcon();

} // namespace pictures
