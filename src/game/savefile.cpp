#include "game/savefile.h"

QByteArray encodeSave(const SaveData&) { return {}; }
std::optional<SaveData> decodeSave(QByteArrayView) { return std::nullopt; }
SaveData captureSave(const mdlDicora&, const Wallet&) { return {}; }
void applySave(mdlDicora&, const SaveData&) {}
QString saveDirectory(const QString& appDir) { return appDir; }
bool writeSaveFile(const QString&, const QByteArray&) { return true; }
std::optional<SaveData> readSaveFile(const QString&) { return std::nullopt; }
