// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table's menu bar. The table's controls sit in an area of their own, every control keeping
// its position and size in that area; the menu bar is the window's bar above the table
// (setTopBar), which the zoom keeps across the window, the table's area below it.
#include "game/recordbook.h"
#include "platform/pace.h"
#include "platform/twips.h"
#include "platform/zoom.h"
#include "table/tablekeys.h"
#include "record/frmresults.h"
#include "table/frmdicora.h"

#include <QActionGroup>
#include <QApplication>
#include <QFontDatabase>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

namespace {

// The desktop's colours for a menu, every role set so that none is the table window's black.
void desktopColours(QWidget* widget) {
    QPalette colours = QApplication::palette(widget);
    colours.setResolveMask(~QPalette::ResolveMask(0));
    widget->setPalette(colours);
}

// The desktop's face, as every program's menus have it: the game's face and its zoom are the
// table's, and the menus keep their size at every zoom (a face in points, which the zoom leaves
// alone), so the bar keeps its height.
void desktopFont(QWidget* widget) {
    widget->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

template <typename Parent> QMenu* addMenu(Parent* parent, const QString& title) {
    QMenu* menu = parent->addMenu(title);
    desktopColours(menu);
    desktopFont(menu);
    return menu;
}

// 速度: the three paces, the current one checked whenever the menu opens (--pace may have set
// it for this run). A choice holds from the next flight or roll and is remembered.
void addPaceMenu(QMenu* settings) {
    QMenu* paceMenu = addMenu(settings, QStringLiteral("速度(&P)"));
    auto* paces = new QActionGroup(paceMenu);
    for (const pace::Pace p : pace::Paces) {
        QAction* action = paceMenu->addAction(pace::caption(p));
        action->setCheckable(true);
        action->setActionGroup(paces);
        action->setData(pace::nameOf(p));
        QObject::connect(action, &QAction::triggered, paceMenu, [p] {
            pace::setPace(p);
            pace::remember(p);
        });
    }
    QObject::connect(paceMenu, &QMenu::aboutToShow, paceMenu, [paceMenu] {
        for (QAction* action : paceMenu->actions())
            action->setChecked(action->data().toString() == pace::nameOf(pace::current()));
    });
}

// A menu item that shows the key doing the same thing on the table, without taking that key:
// the window's own key handling stays the one place that answers it, also with the menus shut.
QAction* addKeyedAction(QMenu* menu, const QString& text, const QKeySequence& key) {
    QAction* action = menu->addAction(text);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

// 檢視: the zoom a step up or down, back to 100 %, each step, and full screen.
void addViewMenu(QMenuBar* bar, frmDicora* table) {
    QMenu* view = addMenu(bar, QStringLiteral("檢視(&V)"));
    Zoom& zoom = Zoom::instance();
    QObject::connect(addKeyedAction(view, QStringLiteral("放大(&I)"),
                                    QKeySequence(Qt::CTRL | Qt::Key_Plus)),
                     &QAction::triggered, view, [&zoom] { zoom.stepUp(); });
    QObject::connect(addKeyedAction(view, QStringLiteral("縮小(&O)"),
                                    QKeySequence(Qt::CTRL | Qt::Key_Minus)),
                     &QAction::triggered, view, [&zoom] { zoom.stepDown(); });
    QObject::connect(addKeyedAction(view, QStringLiteral("原大(&Z)"),
                                    QKeySequence(Qt::CTRL | Qt::Key_0)),
                     &QAction::triggered, view, [&zoom] { zoom.reset(); });
    view->addSeparator();
    auto* steps = new QActionGroup(view);
    for (const int percent : Zoom::Steps) {
        QAction* step = view->addAction(QStringLiteral("%1 %").arg(percent));
        step->setCheckable(true);
        step->setActionGroup(steps);
        step->setData(percent);
        QObject::connect(step, &QAction::triggered, view,
                         [&zoom, percent] { zoom.setPercent(percent); });
    }
    view->addSeparator();
    QAction* full = addKeyedAction(view, QStringLiteral("全螢幕(&F)"), QKeySequence(Qt::Key_F11));
    full->setCheckable(true);
    QObject::connect(full, &QAction::triggered, table, &frmDicora::toggleFullScreen);
    QObject::connect(view, &QMenu::aboutToShow, view, [steps, full, table, &zoom] {
        for (QAction* step : steps->actions())
            step->setChecked(step->data().toInt() == zoom.percent());
        full->setChecked(table->isFullScreen());
    });
}

// 鍵盤: the table's own keys, those that speak a part of the table and those that go straight
// to where a round needs the focus, each doing what its key does once the menu has closed.
void addKeysMenu(QMenu* help, frmDicora* table) {
    QMenu* keys = addMenu(help, QStringLiteral("鍵盤(&K)"));
    bool spoken = true;
    for (const TableKey& entry : tableKeys()) {
        if (spoken && !entry.onDemand()) {
            keys->addSeparator();
            spoken = false;
        }
        QAction* action = addKeyedAction(keys, entry.does, QKeySequence(entry.key));
        QObject::connect(action, &QAction::triggered, table, [table, &entry] {
            QMetaObject::invokeMethod(
                table, [table, &entry] { table->runTableKey(entry); }, Qt::QueuedConnection);
        });
    }
}

} // namespace

// No menu item may start or break a flight or the roll: 戰績 and 關於 open windows that do not
// stop the round, 速度 holds from the next wait, and 遊戲說明 opens only when 說明 could.
void frmDicora::buildMenus() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setAccessibleName(QStringLiteral("功能表"));
    desktopColours(menuBar_);
    desktopFont(menuBar_);
    menuBar_->setAutoFillBackground(true);
    QMenu* game = addMenu(menuBar_, QStringLiteral("遊戲(&G)"));
    QAction* results = game->addAction(QStringLiteral("戰績(&R)…"), this, &frmDicora::showResults);
    results->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    QAction* quit = game->addAction(QStringLiteral("離開(&Q)"), this, &QWidget::close);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    addViewMenu(menuBar_, this);
    addPaceMenu(addMenu(menuBar_, QStringLiteral("設定(&S)")));
    QMenu* help = addMenu(menuBar_, QStringLiteral("說明(&H)"));
    QAction* rules = help->addAction(QStringLiteral("遊戲說明(&H)"), this, [this] {
        if (usable(cmdHelp))
            cmdHelp_Click();
    });
    rules->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QMenu::aboutToShow, this, [this, rules] { rules->setEnabled(usable(cmdHelp)); });
    addKeysMenu(help, this);
    help->addAction(QStringLiteral("關於骰局(&A)"), this, &frmDicora::showAbout);
    for (QAction* action : {results, quit, rules})
        addAction(action); // their keys work with the menus closed

    // F10 opens the first menu, as on other desktops; Alt alone goes to the menu bar (the style).
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this,
            [this] { menuBar_->setActiveAction(menuBar_->actions().constFirst()); });
    setTopBar(menuBar_);
}

// Before the controls are wired and put in their tab order: the table's controls move into
// an area of their own, each keeping its geometry; the menu bar goes above it (buildMenus).
void frmDicora::placeTableBelowMenuBar() {
    tableArea_ = new QWidget(this);
    tableArea_->setObjectName(QStringLiteral("tableArea"));
    tableArea_->setAccessibleName(QStringLiteral("牌桌"));
    const QObjectList controls = children(); // a copy: each move takes one out
    for (QObject* child : controls) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr || control == tableArea_ || control->isWindow())
            continue;
        const bool hidden = control->isHidden();
        const QRect geometry = control->geometry();
        control->setParent(tableArea_);
        control->setGeometry(geometry);
        control->setVisible(!hidden);
    }
    tableArea_->setGeometry(0, 0, twips::toPx(ClientWidth), twips::toPx(FullHeight));
}

int frmDicora::menuBarHeight() const {
    return reservedTop();
}

void frmDicora::showResults() {
    if (results_ == nullptr) {
        results_ = new frmResults(*records_, this);
        connect(results_, &QObject::destroyed, this, [this] { results_ = nullptr; });
    }
    results_->show();
    results_->raise();
    results_->activateWindow();
}

void frmDicora::showAbout() {
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("關於骰局"),
                                QStringLiteral("骰局 V1.0\n\n"
                                               "自由軟件：GNU 通用公共授權條款第三版或其後版本"
                                               "（GPL-3.0-or-later）。\n\n"
                                               "字型：文鼎 PL 細上海宋（AR PL UMing）及文鼎 PL "
                                               "中楷（AR PL UKai），依文鼎公眾授權書"
                                               "（Arphic Public License）發佈。"),
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}
