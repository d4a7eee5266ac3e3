// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <cmath>

namespace {

const QString ArtDir = QStringLiteral(":/art/");

// Resource names folded to upper case, filled on the first portrait look-up.
const QHash<QString, QString>& portraitFiles() {
    static const QHash<QString, QString> files = [] {
        QHash<QString, QString> map;
        const QStringList entries = QDir(ArtDir).entryList({QStringLiteral("*.bmp")}, QDir::Files);
        for (const QString& file : entries)
            map.insert(file.chopped(4).toUpper(), ArtDir + file);
        return map;
    }();
    return files;
}

// Every picture is a built-in PNG or BMP, read by Qt's own readers. Left to guess the format,
// Qt would first load each image format plugin to ask whether it reads the file, which cost
// more than building the whole table window.
QPixmap load(const QString& file) {
    QImageReader reader(file, file.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
                                  ? QByteArrayLiteral("png")
                                  : QByteArrayLiteral("bmp"));
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QPixmap cached(const QString& file) {
    static QHash<QString, QPixmap> cache;
    auto it = cache.find(file);
    if (it == cache.end())
        it = cache.insert(file, load(file));
    return *it;
}

// Built from pixmaps: QIcon::addFile would look through the icon engine plugins first.
QIcon icon(const QString& small, const QString& large) {
    QIcon result;
    result.addPixmap(load(ArtDir + small));
    result.addPixmap(load(ArtDir + large));
    return result;
}

} // namespace

namespace pictures {

QPixmap portrait(const QString& name) {
    const QString file = portraitFiles().value(name.toUpper());
    return file.isEmpty() ? QPixmap() : cached(file);
}

QPixmap silverChip() {
    return cached(ArtDir + QStringLiteral("chip_silver.png"));
}

QPixmap redChip() {
    return cached(ArtDir + QStringLiteral("chip_red.png"));
}

QPixmap chipCursorPicture(qreal devicePixelRatio) {
    // One picture a ratio: the window system keeps a cursor of its own for every picture.
    static QHash<qreal, QPixmap> byRatio;
    auto it = byRatio.find(devicePixelRatio);
    if (it != byRatio.end())
        return *it;
    const QPixmap chip = silverChip();
    const QSizeF size = chip.deviceIndependentSize();
    QPixmap picture(std::lround(size.width() * devicePixelRatio),
                    std::lround(size.height() * devicePixelRatio));
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    {
        // Drawn as an image box draws the chips on the table, so that the two match pixel for
        // pixel at every ratio.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawPixmap(QRectF(QPointF(0, 0), size), chip, chip.rect());
    }
    return *byRatio.insert(devicePixelRatio, picture);
}

QCursor chipCursor(qreal devicePixelRatio) {
    const QPixmap picture = chipCursorPicture(devicePixelRatio);
    // Qt takes a cursor's hot spot in logical pixels, except its X11 platform (xcb, as of 6.4),
    // which hands it to the X server unconverted, in the picture's own pixels.
    const bool inPicturePixels = QGuiApplication::platformName() == QLatin1String("xcb");
    const QSizeF hotSpot =
        (inPicturePixels ? QSizeF(picture.size()) : picture.deviceIndependentSize()) / 2;
    return QCursor(picture, static_cast<int>(hotSpot.width()), static_cast<int>(hotSpot.height()));
}

QIcon tableIcon() {
    return icon(QStringLiteral("icon_table.png"), QStringLiteral("icon_table64.png"));
}

QIcon settingIcon() {
    return icon(QStringLiteral("icon_setting.png"), QStringLiteral("icon_setting64.png"));
}

} // namespace pictures
