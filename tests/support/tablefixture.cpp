// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/tablefixture.h"

#include "game/roster.h"
#include "platform/pace.h"
#include "platform/vbwidgets.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The game is filled in before openTable, because the window is built from it; seatCast comes
// after HowPeople and CastOrder are set, since it works from them.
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

// Only the roster and the directories are set; the caller sets the rest of the game and then calls
// openTable itself.
TableFixture::TableFixture(Deferred) {
    pace::setSpeedUp(50);
    game.Characters = rosterCharacters();
    game.SaveDir = saveDir.path();
    game.AppDir = saveDir.path() + QDir::separator();
}

// Any message boxes still open are closed with No, one after another; the loop stops at the first
// active modal widget that is not a message box, or when none is active.
TableFixture::~TableFixture() {
    while (QMessageBox* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        box->done(QMessageBox::No);
    // The window goes explicitly here, while the game and the save directory it uses are still
    // alive.
    table.reset();
}

void TableFixture::openTable() {
    table = std::make_unique<frmDicora>(game);
    table->show();
    // Waits until the window is exposed, so that later presses reach a shown window.
    QTest::qWaitForWindowExposed(table.get());
}

QString TableFixture::savePath() const {
    return QDir(saveDir.path()).filePath("Dicora.dat");
}

// The entries keep a fixed order and numbers and flags are written as decimal text, so two
// snapshots compare entry by entry.
QStringList tableSnapshot(const frmDicora& t) {
    QStringList s;
    for (const VbLabel* l :
         {t.lblState, t.lblDisplay[0], t.lblDisplay[1], t.lblDisplay[2], t.lblHandMoney,
          t.lblTotalMoney, t.lblMoneyX[0], t.lblMoneyX[1], t.lblMoneyX[2]})
        s << l->caption();
    const VbImage* chip = t.imgMoney[0];
    s << QString::number(t.HandMoney) << QString::number(t.game.Players[0].Money)
      << QString::number(t.Stake[0]) << QString::number(t.MousePointer())
      << QString::number(t.clientHeight()) << QString::number(chip->isVisible())
      << QString::number(chip->left()) << QString::number(chip->top()) << chip->tag
      << chip->toolTip() << QString::number(t.Speaking());
    return s;
}

void startRound(TableFixture& fx) {
    // The spy exists before the press, so a step that finishes during the click is still counted.
    QSignalSpy finished(fx.table.get(), &frmDicora::roundStepFinished);
    clickOn(fx.t().cmdGameStart);
    QVERIFY(waitUntil([&] { return finished.count() > 0; }));
    // Events posted as the step finished are handled before the caller looks at the table.
    QCoreApplication::processEvents();
}

QWidget* controlNamed(frmDicora& t, const QString& name) {
    // Only the table area's direct children are searched; the first one whose accessible name
    // matches is returned.
    for (QWidget* w : t.tableArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->accessibleName() == name)
            return w;
    return nullptr;
}
