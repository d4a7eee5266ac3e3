// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// drawart: draws the game's pictures (player portraits, chips, window icons)
// and writes them into the given folder. Output is deterministic.
//
//   drawart <outdir> [--sheet <contact-sheet.png>] [--icons <desktop-icon-dir>]

#include "items.h"
#include "portraits.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <vector>

namespace {

// A failed save is reported but does not stop the run. Callers fold the result into one flag, so
// every file is still tried.
bool save(const QImage& img, const QString& path, const char* format) {
    if (!img.save(path, format)) {
        std::fprintf(stderr, "drawart: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// All portraits at 3x in a 5 x 4 grid, plus chips and icons underneath.
QImage contactSheet(const std::vector<QImage>& portraits, const std::vector<QImage>& extras) {
    // Each cell holds one portrait at 3x (270 pixels) plus a 10-pixel gap.
    const int cell = 90 * 3 + 10;
    const int cols = 5;
    // Rows are rounded up: 20 portraits in 5 columns make 4 rows, giving a 1410 x 1278 sheet whose
    // last 148 rows are the strip for the extras.
    const int rows = (static_cast<int>(portraits.size()) + cols - 1) / cols;
    QImage sheet(cols * cell + 10, rows * cell + 10 + 64 * 2 + 20, QImage::Format_RGB32);
    sheet.fill(QColor(120, 120, 120));
    QPainter p(&sheet);
    for (int i = 0; i < static_cast<int>(portraits.size()); ++i) {
        // scaled() with its default arguments ignores aspect ratio and uses fast transformation,
        // so the 3x view shows the portrait's pixels blown up rather than smoothed.
        const QImage big = portraits[static_cast<std::size_t>(i)].scaled(270, 270);
        p.drawImage(10 + (i % cols) * cell, 10 + (i / cols) * cell, big);
    }
    int x = 10;
    const int y = 10 + rows * cell;
    p.fillRect(0, y - 5, sheet.width(), 64 * 2 + 20, QColor(30, 110, 55));
    for (const QImage& e : extras) {
        // Extras are shown at 4x but no larger than 128 pixels. A 32-pixel chip becomes 128; a
        // 64-pixel icon would become 256 and is held to 128. The image at its true size goes 2
        // pixels below.
        const QImage big = e.scaled(e.width() * 4 > 128 ? 128 : e.width() * 4,
                                    e.height() * 4 > 128 ? 128 : e.height() * 4);
        p.drawImage(x, y, big);
        p.drawImage(x, y + 128 + 2, e);
        x += big.width() + 12;
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: drawart <outdir> [--sheet <file.png>] [--icons <dir>]\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    QString sheetPath;
    QString iconDir;
    // The test i + 1 < argc ignores a final option that has no value after it. If an option is
    // repeated, its last value wins.
    for (int i = 2; i + 1 < argc; ++i) {
        if (QString::fromLatin1(argv[i]) == QLatin1String("--sheet"))
            sheetPath = QString::fromLocal8Bit(argv[i + 1]);
        if (QString::fromLatin1(argv[i]) == QLatin1String("--icons"))
            iconDir = QString::fromLocal8Bit(argv[i + 1]);
    }

    QDir dir(outDir);
    // QDir::mkpath also creates any missing parent folders. If this fails, the program stops
    // before drawing anything.
    if (!dir.exists() && !QDir().mkpath(outDir)) {
        std::fprintf(stderr, "drawart: cannot create %s\n", qPrintable(outDir));
        return 1;
    }

    bool ok = true;
    std::vector<QImage> portraits;
    for (int i = 0; i < kPortraitCount; ++i) {
        // RGB32 (no alpha) is written by Qt as an uncompressed 24-bit BMP.
        const QImage img = drawPortrait(i);
        // Portraits are numbered from 0 in the file names. Each image is kept after saving so the
        // contact sheet can reuse it without drawing it again.
        ok &= save(img, dir.filePath(QStringLiteral("PLAYER%1.bmp").arg(i)), "BMP");
        portraits.push_back(img);
    }

    const QImage silver = drawChip(ChipColour::Silver);
    const QImage red = drawChip(ChipColour::Red);
    const QImage table32 = drawTableIcon(32), table64 = drawTableIcon(64);
    const QImage setting32 = drawSettingIcon(32), setting64 = drawSettingIcon(64);
    ok &= save(silver, dir.filePath(QStringLiteral("chip_silver.png")), "PNG");
    ok &= save(red, dir.filePath(QStringLiteral("chip_red.png")), "PNG");
    ok &= save(table32, dir.filePath(QStringLiteral("icon_table.png")), "PNG");
    ok &= save(table64, dir.filePath(QStringLiteral("icon_table64.png")), "PNG");
    ok &= save(setting32, dir.filePath(QStringLiteral("icon_setting.png")), "PNG");
    ok &= save(setting64, dir.filePath(QStringLiteral("icon_setting64.png")), "PNG");

    // The desktop's application icons, one file a size, installed into the icon theme.
    if (!iconDir.isEmpty()) {
        // A single failed file only clears `ok`, but a folder that cannot be made ends the run at
        // once with exit code 1. The files above have already been written by then.
        if (!QDir().mkpath(iconDir)) {
            std::fprintf(stderr, "drawart: cannot create %s\n", qPrintable(iconDir));
            return 1;
        }
        // These are table icons at five sizes. Size 256 is drawn on a 2048-pixel canvas before
        // being scaled down.
        for (const int size : {32, 48, 64, 128, 256})
            ok &= save(drawTableIcon(size),
                       QDir(iconDir).filePath(QStringLiteral("dicora-%1.png").arg(size)), "PNG");
    }

    if (!sheetPath.isEmpty())
        ok &= save(contactSheet(portraits, {silver, red, table32, table64, setting32, setting64}),
                   sheetPath, "PNG");
    // Exit codes: 2 for a missing output folder argument, 1 when any folder or file could not be
    // written, 0 otherwise.
    return ok ? 0 : 1;
}
