// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/gamewindow.h"

#include <QPointer>

class QPlainTextEdit;
class QPushButton;

// The help window: hints about the game, loaded from the program's help text every time it
// opens. While it is shown the table is hidden; "確定" closes it and shows the table again.
// It is a window of its own; on Wayland, the table's transient child.
class frmHelp : public GameWindow {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 5565; // twips
    static constexpr int ClientHeight = 5220;

    // The table is hidden by its caller and shown again when help closes.
    explicit frmHelp(QWidget* table);

    QPlainTextEdit* txtHelp = nullptr;
    QPushButton* cmdOK = nullptr;

    void Form_Load();
    void cmdOK_Click();

protected:
    // Escape closes help as 確定 does.
    bool windowKeyPress(QKeyEvent* event) override;

private:
    void showTableOverHelp();

    QPointer<QWidget> table_;
    bool released_ = false;
};
