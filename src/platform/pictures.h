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
QCursor chipCursor();
QIcon tableIcon();
QIcon settingIcon();

} // namespace pictures
