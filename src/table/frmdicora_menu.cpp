// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table's menu bar, and the one place where it changes the window's geometry: the table
// sits in an area of its own below the menu bar, every control keeping its position and size
// in that area, and the window is the menu bar's height taller than the table.
#include "game/recordbook.h"
#include "platform/pace.h"
#include "platform/twips.h"
#include "record/frmresults.h"
#include "table/frmdicora.h"

#include <QActionGroup>
#include <QApplication>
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

template <typename Parent> QMenu* addMenu(Parent* parent, const QString& title) {
    QMenu* menu = parent->addMenu(title);
    desktopColours(menu);
    return menu;
}

// 速度: the three paces, the current one checked whenever the menu opens (--pace may have set
// it for this run). A choice holds from the next flight or roll and is remembered.
void addPaceMenu(QMenu* settings) {
    QMenu* paceMenu = addMenu(settings, QStringLiteral("速度(&P)"));
    auto* paces = new QActionGroup(paceMenu);
    for (const pace::Pace p : {pace::Pace::Normal, pace::Pace::Fast, pace::Pace::Instant}) {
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

} // namespace

// No menu item may start or break a flight or the roll: 戰績 and 關於 open windows that do not
// stop the round, 速度 holds from the next wait, and 遊戲說明 opens only when 說明 could.
void frmDicora::buildMenus() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setAccessibleName(QStringLiteral("功能表"));
    desktopColours(menuBar_);
    menuBar_->setAutoFillBackground(true);
    QMenu* game = addMenu(menuBar_, QStringLiteral("遊戲(&G)"));
    QAction* results = game->addAction(QStringLiteral("戰績(&R)…"), this, &frmDicora::showResults);
    results->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    QAction* quit = game->addAction(QStringLiteral("離開(&Q)"), this, &QWidget::close);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    addPaceMenu(addMenu(menuBar_, QStringLiteral("設定(&S)")));
    QMenu* help = addMenu(menuBar_, QStringLiteral("說明(&H)"));
    QAction* rules = help->addAction(QStringLiteral("遊戲說明(&H)"), this, [this] {
        if (usable(cmdHelp))
            cmdHelp_Click();
    });
    rules->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QMenu::aboutToShow, this, [this, rules] { rules->setEnabled(usable(cmdHelp)); });
    help->addAction(QStringLiteral("關於骰局(&A)"), this, &frmDicora::showAbout);
    for (QAction* action : {results, quit, rules})
        addAction(action); // their keys work with the menus closed

    // F10 opens the first menu, as on other desktops; Alt alone goes to the menu bar (the style).
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this,
            [this] { menuBar_->setActiveAction(menuBar_->actions().constFirst()); });
    menuBar_->setGeometry(0, 0, twips::toPx(ClientWidth), menuBarHeight());
    tableArea_->move(0, menuBarHeight());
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

// The table's area is as tall as the part of the table shown (the speech row cut off or not),
// and the window the menu bar's height taller.
void frmDicora::fitWindowToTable(int tableHeightPx) {
    const int width = twips::toPx(ClientWidth);
    if (tableArea_)
        tableArea_->resize(width, tableHeightPx);
    setFixedSize(width, tableHeightPx + menuBarHeight());
}

int frmDicora::menuBarHeight() const {
    return menuBar_ ? menuBar_->sizeHint().height() : 0;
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
