// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/startup.h"

#include "game/frmsetting.h"
#include "game/mdldicora.h"
#include "game/roster.h"
#include "game/savefile.h"
#include "platform/accessibility.h"
#include "platform/awaitbox.h"
#include "platform/fonts.h"
#include "platform/randomsource.h"
#include "platform/twips.h"
#include "platform/vbwidgets.h"
#include "platform/viewsettings.h"
#include "platform/zoom.h"
#include "table/frmdicora.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>

namespace {

// Dialog buttons as the classic message box drew them: text only. Looking their icons up in
// the icon theme was also the largest single cost of showing the first box. A scroll bar shows
// the keyboard's focus with the table's focus frame, where the style draws none, under the
// style's own rule for buttons: only once the keyboard has been used in its window.
class GameStyle final : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ScrollBar && (option->state & State_HasFocus) &&
            (option->state & State_KeyboardFocusChange)) {
            painter->save();
            const int line = widget ? twips::lineWidth(twips::zoomOf(widget)) : 1;
            drawFocusFrame(*painter, option->rect.adjusted(-line, -line, line, line), line);
            painter->restore();
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void setUpApplication(mdlDicora& game) {
    QCoreApplication::setOrganizationName(QStringLiteral("Dicora"));
    QCoreApplication::setApplicationName(QStringLiteral("Dicora"));
    // Ties the windows to the installed desktop entry (its name and icon in the desktop).
    QGuiApplication::setDesktopFileName(QStringLiteral(DICORA_APP_ID));
    QApplication::setStyle(new GameStyle);
    accessibility::install();
    QApplication::setQuitOnLastWindowClosed(false);
    // Message boxes and every control without a face of its own use the classic Ming face.
    QApplication::setFont(fonts::ming(9));
    // They follow the game's zoom as its windows do.
    QObject::connect(&Zoom::instance(), &Zoom::changed, qApp, [](int percent) {
        QApplication::setFont(fonts::ming(9 * percent / 100.0));
    });
    // The game speaks only Chinese, so its message boxes do too, whatever the desktop's
    // language: Qt's own Traditional Chinese names the buttons 確定, 是(Y) and 否(N). Without
    // the file (Debian's qt6-translations-l10n) they stay in English.
    auto* qtTexts = new QTranslator(qApp);
    if (qtTexts->load(QStringLiteral("qtbase_zh_TW"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    else
        delete qtTexts;
    game.endProgram = [] { QCoreApplication::exit(0); };
}

QCoro::Task<> Main(mdlDicora& game, const QString& programDir, SavePlace savePlace) {
    game.rnd.seedFromTimeOfDay();
    game.Characters = rosterCharacters();
    game.AppDir = withTrailingSeparator(programDir);
    game.Resumed = false;
    game.SaveDir = saveDirectory(game.AppDir, savePlace);

    // The save is looked for where the game writes it. A missing, damaged or foreign file is
    // not offered and is left in place; the first round of the new game writes over it.
    const std::optional<SaveData> save = readSaveFile(QDir(game.SaveDir).filePath(SaveFileName));
    if (save) {
        // Only Yes or No answers: a reflex Escape must not start a game that writes over this.
        const auto answer = co_await awaitbox::yesNo(nullptr, QStringLiteral("載入進度嗎？"),
                                                     awaitbox::Escape::Ignored);
        if (answer == QMessageBox::Yes) {
            game.Resumed = true;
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
    viewsettings::showTable(table);
    return table;
}
