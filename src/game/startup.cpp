#include "game/startup.h"

#include "game/frmsetting.h"
#include "game/mdldicora.h"
#include "game/roster.h"
#include "game/savefile.h"
#include "platform/awaitbox.h"
#include "platform/randomsource.h"
#include "table/frmdicora.h"

#include <QDir>

QCoro::Task<> Main(mdlDicora& game, const QString& programDir) {
    game.rnd.seedFromTimeOfDay();
    game.Characters = rosterCharacters();
    game.AppDir = withTrailingSeparator(programDir);
    game.Resumed = False;
    game.SaveDir = saveDirectory(game.AppDir);

    // The save is looked for where the game writes it. A missing, damaged or foreign file is
    // not offered and is left in place; the first round of the new game writes over it.
    const std::optional<SaveData> save = readSaveFile(QDir(game.SaveDir).filePath(SaveFileName));
    if (save) {
        const auto answer = co_await awaitbox::yesNo(nullptr, QStringLiteral("載入進度嗎？"));
        if (answer == QMessageBox::Yes) {
            game.Resumed = True;
            applySave(game, *save);
            openTable(game);
            co_return;
        }
    }

    game.CastOrder = drawCast(game.rnd);
    auto* dialog = new frmSetting(game);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

frmDicora* openTable(mdlDicora& game) {
    auto* table = new frmDicora(game);
    table->setAttribute(Qt::WA_DeleteOnClose);
    if (game.endProgram)
        QObject::connect(table, &frmDicora::programEnded, table, [&game] { game.endProgram(); });
    table->show();
    return table;
}
