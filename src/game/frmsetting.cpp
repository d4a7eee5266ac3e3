// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/frmsetting.h"

#include "game/mdldicora.h"
#include "game/startup.h"
#include "platform/pictures.h"
#include "platform/twips.h"
#include "table/frmdicora.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

frmSetting::frmSetting(mdlDicora& game, QWidget* parent)
    : GameWindow(2880, 870, TitleOnly, parent), game_(game) {
    // "確定" is the only way on: a close request from the window manager is ignored.
    setClosable(false);
    setDialogBox(true);
    setWindowTitle(QStringLiteral("請於800X600的解像度下執行"));
    setWindowIcon(pictures::settingIcon());
    setAccessibleName(windowTitle());

    hsbHowPeople = new QScrollBar(Qt::Horizontal, this);
    twips::place(hsbHowPeople, 240, 120, 2415, 255);
    hsbHowPeople->setRange(0, 6);
    hsbHowPeople->setSingleStep(1);
    hsbHowPeople->setPageStep(2);
    hsbHowPeople->setValue(3);
    hsbHowPeople->setAccessibleName(QStringLiteral("陪賭人數"));
    // The keys move the bar as its arrows and track do: Left and Right one step, Page Up and
    // Page Down two, Home and End to the ends. The tab order is the order the controls are made
    // in: the bar, the label (which takes no focus), then 確定.
    hsbHowPeople->setFocusPolicy(Qt::StrongFocus);
    hsbHowPeople->installEventFilter(this);

    lblHowPeople = new QLabel(QStringLiteral("陪賭人數：3"), this);
    twips::place(lblHowPeople, 240, 480, 1455, 255);
    lblHowPeople->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette labelPal = lblHowPeople->palette();
    labelPal.setColor(QPalette::Window, Qt::black);
    labelPal.setColor(QPalette::WindowText, QColor(192, 255, 255));
    lblHowPeople->setPalette(labelPal);
    lblHowPeople->setAutoFillBackground(true);
    lblHowPeople->setAccessibleName(QStringLiteral("陪賭人數"));
    lblHowPeople->setAccessibleDescription(lblHowPeople->text());

    cmdOK = new QPushButton(QStringLiteral("確定"), this);
    twips::place(cmdOK, 1800, 480, 855, 255);
    cmdOK->setAccessibleName(QStringLiteral("確定"));

    hsbHowPeople->setFocus();

    connect(hsbHowPeople, &QScrollBar::valueChanged, this, &frmSetting::hsbHowPeople_Change);
    connect(hsbHowPeople, &QScrollBar::sliderMoved, this, &frmSetting::hsbHowPeople_Scroll);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    finishLayout();
    Form_Load();
}

bool frmSetting::eventFilter(QObject* watched, QEvent* event) {
    // A scroll bar's controls are inverted so that a vertical one scrolls the right way, which
    // turns Left and Right around on a horizontal one; here they go the way of the arrows.
    if (watched == hsbHowPeople && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
                hsbHowPeople->triggerAction(key->key() == Qt::Key_Left
                                                ? QAbstractSlider::SliderSingleStepSub
                                                : QAbstractSlider::SliderSingleStepAdd);
                return true;
            }
        }
    }
    return GameWindow::eventFilter(watched, event);
}

void frmSetting::Form_Load() {
    game_.HowPeople = 3;
}

void frmSetting::hsbHowPeople_Change() {
    game_.HowPeople = static_cast<std::int16_t>(hsbHowPeople->value());
    showHowPeople();
}

void frmSetting::hsbHowPeople_Scroll() {
    // While the thumb is dragged the label follows it.
    game_.HowPeople = static_cast<std::int16_t>(hsbHowPeople->sliderPosition());
    showHowPeople();
}

void frmSetting::showHowPeople() {
    const QString caption = QStringLiteral("陪賭人數：%1").arg(game_.HowPeople);
    lblHowPeople->setText(caption);
    // The label keeps its name; a screen reader reads what it shows as its description.
    lblHowPeople->setAccessibleDescription(caption);
}

QWidget* frmSetting::cmdOK_Click() {
    if (confirmed_)
        return nullptr;
    confirmed_ = true;
    game_.seatCast();
    QWidget* table = openTable(game_);
    setClosable(true);
    close();
    deleteLater();
    return table;
}
