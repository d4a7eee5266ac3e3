// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pictures.h"

#include "items.h"
#include "portraits.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <cmath>
#include <functional>

namespace {

// How each built-in picture is drawn at another size, by the key of its picture at 100 %.
using Drawer = std::function<QImage(int side)>;

QHash<qint64, Drawer>& drawers() {
    static QHash<qint64, Drawer> byKey;
    return byKey;
}

QPixmap withDrawer(const QPixmap& picture, Drawer drawer) {
    if (!picture.isNull() && !drawers().contains(picture.cacheKey()))
        drawers().insert(picture.cacheKey(), std::move(drawer));
    return picture;
}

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
    const QString key = name.toUpper();
    const QString file = portraitFiles().value(key);
    if (file.isEmpty())
        return QPixmap();
    bool numbered = false;
    const int index = key.mid(6).toInt(&numbered);
    if (!key.startsWith(QLatin1String("PLAYER")) || !numbered || index < 0 ||
        index >= kPortraitCount)
        return cached(file);
    return withDrawer(cached(file), [index](int side) { return drawPortrait(index, side); });
}

QPixmap silverChip() {
    return withDrawer(cached(ArtDir + QStringLiteral("chip_silver.png")),
                      [](int side) { return drawChip(ChipColour::Silver, side); });
}

QPixmap redChip() {
    return withDrawer(cached(ArtDir + QStringLiteral("chip_red.png")),
                      [](int side) { return drawChip(ChipColour::Red, side); });
}

QPixmap atScale(const QPixmap& picture, qreal scale) {
    const QSize side(static_cast<int>(std::lround(picture.width() * scale)),
                     static_cast<int>(std::lround(picture.height() * scale)));
    if (picture.isNull() || side == picture.size() || side.isEmpty())
        return picture;
    static QHash<QPair<qint64, int>, QPixmap> drawn;
    const QPair<qint64, int> key(picture.cacheKey(), side.width() * 65536 + side.height());
    auto it = drawn.find(key);
    if (it != drawn.end())
        return *it;
    const auto drawer = drawers().constFind(picture.cacheKey());
    // A picture the game does not draw itself (none today) is scaled smoothly.
    QPixmap result = drawer != drawers().cend() && side.width() == side.height()
                         ? QPixmap::fromImage((*drawer)(side.width()))
                         : picture.scaled(side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return *drawn.insert(key, result);
}

QPixmap chipCursorPicture(qreal devicePixelRatio, qreal zoom) {
    // One picture a ratio and zoom: the window system keeps a cursor of its own for every
    // picture.
    static QHash<QPair<qreal, qreal>, QPixmap> byScale;
    const QPair<qreal, qreal> key(devicePixelRatio, zoom);
    auto it = byScale.find(key);
    if (it != byScale.end())
        return *it;
    const QPixmap chip = silverChip();
    const QPixmap drawn = atScale(chip, devicePixelRatio * zoom);
    const QSizeF size = chip.deviceIndependentSize() * zoom;
    QPixmap picture(std::lround(size.width() * devicePixelRatio),
                    std::lround(size.height() * devicePixelRatio));
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    {
        // Drawn as an image box draws the chips on the table, so that the two match pixel for
        // pixel at every ratio and zoom.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawPixmap(QRectF(QPointF(0, 0), size), drawn, drawn.rect());
    }
    return *byScale.insert(key, picture);
}

QCursor chipCursor(qreal devicePixelRatio, qreal zoom) {
    const QPixmap picture = chipCursorPicture(devicePixelRatio, zoom);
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
