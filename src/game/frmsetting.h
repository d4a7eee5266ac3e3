// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/gamewindow.h"

class QLabel;
class QPushButton;
class QScrollBar;
struct mdlDicora;

// The dialog of a fresh game: how many computer gamblers sit at the table, 0 to 6.
class frmSetting : public GameWindow {
    Q_OBJECT
public:
    explicit frmSetting(mdlDicora& game, QWidget* parent = nullptr);

    QScrollBar* hsbHowPeople = nullptr;
    QLabel* lblHowPeople = nullptr;
    QPushButton* cmdOK = nullptr;

    void Form_Load();
    void hsbHowPeople_Change();
    void hsbHowPeople_Scroll();
    // Seats the cast, opens the table and closes the dialog; returns the table.
    QWidget* cmdOK_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showHowPeople(); // the label, from HowPeople
    mdlDicora& game_;
    bool confirmed_ = false;
};
