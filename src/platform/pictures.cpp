#include "platform/pictures.h"

#include <QDir>
#include <QHash>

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

QPixmap cached(const QString& file) {
    static QHash<QString, QPixmap> cache;
    auto it = cache.find(file);
    if (it == cache.end())
        it = cache.insert(file, QPixmap(file));
    return *it;
}

// Built from pixmaps: QIcon::addFile would first look through the icon engine plugins for
// one that reads the file, which costs more than the rest of the window's start-up.
QIcon icon(const QString& small, const QString& large) {
    QIcon result;
    result.addPixmap(QPixmap(ArtDir + small));
    result.addPixmap(QPixmap(ArtDir + large));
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
