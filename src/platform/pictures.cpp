#include "platform/pictures.h"

#include <QDir>
#include <QHash>
#include <QImageReader>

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

QCursor chipCursor() {
    const QPixmap chip = silverChip();
    return QCursor(chip, chip.width() / 2, chip.height() / 2);
}

QIcon tableIcon() {
    return icon(QStringLiteral("icon_table.png"), QStringLiteral("icon_table64.png"));
}

QIcon settingIcon() {
    return icon(QStringLiteral("icon_setting.png"), QStringLiteral("icon_setting64.png"));
}

} // namespace pictures
