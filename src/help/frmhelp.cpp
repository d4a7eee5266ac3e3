// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/frmhelp.h"

#include "help/helptext.h"
#include "platform/twips.h"

#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

namespace {
// The resource of type "TextFile" named "HelpText".
const QString HelpTextResource = QStringLiteral(":/TextFile/HelpText");
} // namespace

frmHelp::frmHelp(QWidget* table) : GameWindow(ClientWidth, ClientHeight, TitleOnly), table_(table) {
    // "確定" is the only way out: a close request from elsewhere would leave the table hidden.
    setClosable(false);
    setDialogBox(true);
    setWindowTitle(QStringLiteral("骰局之說明"));
    setAccessibleName(windowTitle());

    txtHelp = new QPlainTextEdit(this);
    twips::place(txtHelp, 120, 120, 5295, 4575);
    txtHelp->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHelp->setTabChangesFocus(true);
    txtHelp->setAccessibleName(QStringLiteral("說明"));

    cmdOK = new QPushButton(QStringLiteral("確定"), this);
    twips::place(cmdOK, 2280, 4800, 1095, 375);
    cmdOK->setAccessibleName(QStringLiteral("確定"));

    setTabOrder(txtHelp, cmdOK);
    txtHelp->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &frmHelp::cmdOK_Click);
    if (table) {
        // Help never outlives the table it was opened from.
        connect(table, &QObject::destroyed, this, &QObject::deleteLater);
        // Where the desktop places windows (Wayland), the table's transient child, which it
        // opens over the table rather than where it pleases. Elsewhere help places itself.
        if (QWindow* tableWindow = table->windowHandle(); tableWindow && windowsPlacedByDesktop()) {
            winId();
            windowHandle()->setTransientParent(tableWindow);
        }
    }
    finishLayout();
    Form_Load();
}

void frmHelp::Form_Load() {
    QFile resource(HelpTextResource);
    const QByteArray bytes = resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
    txtHelp->setPlainText(helptext::decode(bytes));
    txtHelp->moveCursor(QTextCursor::Start);
}

void frmHelp::cmdOK_Click() {
    if (released_)
        return;
    released_ = true;
    setClosable(true);
    // On Wayland the table comes back while help is still there, as help's transient child:
    // the desktop cannot be told where a window goes, but one that places a child over its
    // parent puts the table back over help, which it had put over the table.
    if (table_ && windowsPlacedByDesktop())
        showTableOverHelp();
    close();
    deleteLater();
    if (table_ && table_->isHidden()) {
        table_->show();
        table_->activateWindow();
    }
}

bool frmHelp::windowKeyPress(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (!event->isAutoRepeat())
        cmdOK_Click();
    return true;
}

void frmHelp::showTableOverHelp() {
    QWindow* helpWindow = windowHandle();
    QWindow* tableWindow = table_->windowHandle();
    if (helpWindow && tableWindow) {
        helpWindow->setTransientParent(nullptr); // never a loop of parents
        tableWindow->setTransientParent(helpWindow);
    }
    table_->show();
    table_->activateWindow();
    // The desktop took the parent as the table's window was made again; Qt forgets it.
    if (tableWindow)
        tableWindow->setTransientParent(nullptr);
}
