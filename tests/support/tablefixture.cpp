// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/tablefixture.h"

#include "game/roster.h"
#include "platform/pace.h"

#include <QApplication>
#include <QDir>
#include <QTest>

TableFixture::TableFixture(int howPeople, std::array<std::int16_t, 10> cast) {
    pace::setSpeedUp(50);
    game.Characters = rosterCharacters();
    game.CastOrder = cast;
    game.HowPeople = static_cast<std::int16_t>(howPeople);
    game.SaveDir = saveDir.path();
    game.AppDir = saveDir.path() + QDir::separator();
    game.seatCast();
    openTable();
}

TableFixture::TableFixture(Deferred) {
    pace::setSpeedUp(50);
    game.Characters = rosterCharacters();
    game.SaveDir = saveDir.path();
    game.AppDir = saveDir.path() + QDir::separator();
}

TableFixture::~TableFixture() {
    while (QMessageBox* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        box->done(QMessageBox::No);
    table.reset();
}

void TableFixture::openTable() {
    table = std::make_unique<frmDicora>(game);
    table->show();
    QTest::qWaitForWindowExposed(table.get());
}

QString TableFixture::savePath() const {
    return QDir(saveDir.path()).filePath("Dicora.dat");
}
