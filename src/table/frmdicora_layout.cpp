// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table window's controls, laid out in twips as the window's control table gives them.
#include "platform/fonts.h"
#include "platform/pace.h"
#include "platform/pictures.h"
#include "platform/twips.h"
#include "platform/vbwidgets.h"
#include "table/frmdicora.h"

#include <QPushButton>
#include <QTimer>

namespace {

const QColor Green(0, 128, 0);
const QColor LightCyan(192, 255, 255);
const QColor Navy(0, 0, 64);

// Holds one label's place and size in twips, its caption, colours and alignment, and the name a
// screen reader gives it. An empty accessibleName falls back to the caption.
struct LabelLayout {
    int left, top, width, height;
    QString caption;
    QColor background; // invalid: transparent
    QColor text;
    bool centred;
    QString accessibleName;
};

// Every label made here gets a border and top alignment. An invalid text colour becomes black, so
// the table areas, which pass none, draw black text on green.
VbLabel* makeLabel(QWidget* parent, const LabelLayout& layout) {
    auto* label = new VbLabel(parent);
    twips::place(label, layout.left, layout.top, layout.width, layout.height);
    label->setBackground(layout.background);
    label->setTextColor(layout.text.isValid() ? layout.text : QColor(Qt::black));
    label->setAlignment((layout.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setBorder(true);
    label->setCaption(layout.caption);
    label->setAccessibleName(layout.accessibleName.isEmpty() ? layout.caption : layout.accessibleName);
    return label;
}

// Every button has the same 855 by 375 twip size. TabFocus means only the keyboard gives it the
// focus, never a mouse press.
QPushButton* makeButton(QWidget* parent, int left, int top, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    twips::place(button, left, top, 855, 375);
    button->setAccessibleName(caption);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// The interval is given in game milliseconds and converted through pace. PreciseTimer asks Qt to
// keep the ticks accurate to the millisecond.
QTimer* makeTimer(QObject* parent, int gameMilliseconds) {
    auto* timer = new QTimer(parent);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(pace::milliseconds(gameMilliseconds));
    return timer;
}

} // namespace

void frmDicora::buildControls() {
    // Created back to front: later siblings are drawn above earlier ones.
    // The side panel.
    lblState =
        makeLabel(this, {4920, 120, 1815, 495, {}, {}, LightCyan, false, QStringLiteral("狀態")});
    // The three dice sit 600 twips apart but are 615 wide, so each one's border overlaps the next
    // by 15 twips.
    const int diceLeft[3] = {4920, 5520, 6120};
    for (int i = 0; i < 3; ++i) {
        lblDisplay[i] =
            makeLabel(this, {diceLeft[i], 2400, 615, 615, QStringLiteral("？"), Qt::white,
                             Qt::black, true, QStringLiteral("骰子%1").arg(i + 1)});
        lblDisplay[i]->setFont(fonts::kai(27.75));
    }
    lblHandMoney = makeLabel(this, {4920, 3240, 1815, 255, QStringLiteral("$0"), Navy,
                                    QColor(255, 192, 192), false, QStringLiteral("手上之籌碼")});
    lblHandMoney->setToolTip(QStringLiteral("手上之籌碼"));
    lblTotalMoney = makeLabel(this, {4920, 3480, 1815, 255, QStringLiteral("$0"), Navy, LightCyan,
                                     false, QStringLiteral("總金")});
    lblTotalMoney->setToolTip(QStringLiteral("總金"));
    // Index 0, 1, 2 are $100, $1000, $10000, shown right to left.
    const int walletLeft[3] = {6120, 5520, 4920};
    // walletLeft puts index 0, the $100 chip, rightmost at 6120. Each count label sits under its
    // chip at 4200, 15 twips above the chip's bottom at 3720 plus 495.
    for (int i = 0; i < 3; ++i) {
        const QString denomination = QStringLiteral("$%1").arg(Wallet::Denomination[i]);
        lblMoney[i] = makeLabel(this, {walletLeft[i], 3720, 615, 495, denomination,
                                       QColor(0, 64, 0), QColor(255, 255, 192), true,
                                       QStringLiteral("%1籌碼").arg(denomination)});
        lblMoneyX[i] =
            makeLabel(this, {walletLeft[i], 4200, 615, 255, QStringLiteral("X0"), QColor(0, 0, 128),
                             Qt::white, true, QStringLiteral("%1籌碼數目").arg(denomination)});
    }

    // The table.
    lblBig = makeLabel(this, {960, 480, 1455, 1455, QStringLiteral("大"), Green, {}, true, {}});
    lblSmall = makeLabel(this, {2400, 480, 1455, 1455, QStringLiteral("小"), Green, {}, true, {}});
    lblBig->setFont(fonts::kai(72));
    lblSmall->setFont(fonts::kai(72));
    static const char* const numerals[6] = {"一", "二", "三", "四", "五", "六"};
    // The number areas form two columns at 960 and 2400 and three rows 720 apart, so lblN[0] and
    // lblN[1] share the top row. Triples 0 to 2 run down the left edge and 3 to 5 down the right.
    const int numberLeft[6] = {960, 2400, 960, 2400, 960, 2400};
    const int numberTop[6] = {1920, 1920, 2640, 2640, 3360, 3360};
    const int tripleLeft[6] = {120, 120, 120, 3840, 3840, 3840};
    const int tripleTop[6] = {120, 1560, 3000, 120, 1560, 3000};
    for (int i = 0; i < 6; ++i) {
        const QString numeral = QString::fromUtf8(numerals[i]);
        lblN[i] =
            makeLabel(this, {numberLeft[i], numberTop[i], 1455, 735, numeral, Green, {}, true, {}});
        lblN[i]->setFont(fonts::kai(36));
        lblR[i] = makeLabel(this, {tripleLeft[i],
                                   tripleTop[i],
                                   855,
                                   1455,
                                   QStringLiteral("圍") + numeral,
                                   Green,
                                   {},
                                   true,
                                   {}});
        lblR[i]->setFont(fonts::kai(36));
        // At 36 points the two characters of 圍 and the numeral are wider than the 855 twip column
        // (about 43 points), so word wrap stacks them.
        lblR[i]->setWordWrap(true);
    }
    // Both strips span 960 to 3855, the width of 大 and 小 together. Index 1 lies above them at 120;
    // index 0 lies below the numbers at 4080.
    lblBlank[1] =
        makeLabel(this, {960, 120, 2895, 375, {}, Green, {}, false, QStringLiteral("空白處")});
    lblBlank[0] =
        makeLabel(this, {960, 4080, 2895, 375, {}, Green, {}, false, QStringLiteral("空白處")});

    // The chips: the player's above the computer gamblers', seat 1 lowest.
    for (int seat : {1, 2, 3, 4, 5, 6, 0}) {
        // Every chip starts hidden at 480, 480 in twips. imgMoney is indexed by seat, not by the
        // order of creation, and only the player's chip gets its picture here.
        auto* chip = new VbImage(this);
        chip->setSizeTwips(480, 480);
        chip->moveTwips(480, 480);
        chip->setAccessibleName(seat == 0 ? QStringLiteral("玩家籌碼")
                                          : QStringLiteral("電腦%1籌碼").arg(seat));
        chip->hide();
        imgMoney[seat] = chip;
    }
    imgMoney[0]->setPicture(pictures::redChip());

    // The speech row.
    lblMsg =
        makeLabel(this, {120, 4560, 5055, 1380, {}, {}, LightCyan, false, QStringLiteral("對話")});
    // The speech row starts at 4560, below the TableOnlyHeight of 4545, so it lies beyond the
    // table-only height until the client height is raised. It also starts hidden.
    lblMsg->hide();
    imgMsg = new VbImage(this);
    imgMsg->setSizeTwips(1380, 1380);
    imgMsg->moveTwips(5280, 4560);
    imgMsg->setStretch(true);
    imgMsg->setBorder(true);
    imgMsg->setAccessibleName(QStringLiteral("頭像"));
    imgMsg->hide();

    // The buttons, in front of everything.
    cmdHelp = makeButton(this, 4920, 840, QStringLiteral("說明"));
    // The help button is the one place a press does not dismiss a speech.
    cmdHelp->setAttribute(Qt::WA_NoMousePropagation);
    cmdGameStart = makeButton(this, 4920, 1320, QStringLiteral("開始"));
    cmdOpen = makeButton(this, 5880, 1320, QStringLiteral("開骰"));
    // 開骰 starts disabled. bettingOpen() reads this state, so the wallet does not answer until the
    // button is enabled.
    cmdOpen->setEnabled(false);
    cmdAINow = makeButton(this, 4920, 1800, QStringLiteral("各人下注"));
    cmdAIMoney = makeButton(this, 5880, 1800, QStringLiteral("各人身家"));
    for (QPushButton* listing : {cmdAINow, cmdAIMoney}) {
        listing->setFont(fonts::ming(8.25));
        listing->setEnabled(false);
    }

    // The chip flight ticks every 50 game milliseconds and tmrShowRnd every 200, each scaled
    // through pace.
    tmrMoveXY = makeTimer(this, 50);
    tmrShowRnd = makeTimer(this, 200);
}
