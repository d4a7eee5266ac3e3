// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table window itself: its start-up and close, the buttons' visibility, the cursor, the
// help window, what the controls hold, bet codes and geometry, and the wiring of every
// control's events to its handler.
#include "table/frmdicora.h"

#include "game/mdldicora.h"
#include "help/frmhelp.h"
#include "platform/pictures.h"
#include "platform/randomsource.h"
#include "platform/twips.h"
#include "platform/vbwidgets.h"
#include "table/betcodes.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

frmDicora::frmDicora(mdlDicora& game, QWidget* parent)
    : GameWindow(ClientWidth, FullHeight,
                 TitleOnly | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                     Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint,
                 parent),
      game(game) {
    setWindowTitle(QStringLiteral("骰局 V1.0"));
    setWindowIcon(pictures::tableIcon());
    setAccessibleName(QStringLiteral("骰局"));
    buildControls();
    connectHandlers();
    setUpKeyboard();
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Form_Load();
}

frmDicora::~frmDicora() = default;

void frmDicora::Form_Load() {
    game.rnd.seedFromTimeOfDay();
    setClientHeight(TableOnlyHeight);
    if (game.Resumed) {
        for (int i = 0; i < 3; ++i)
            wallet.count[i] = game.SavedChips[i];
    } else {
        wallet.count = {20, 8, 0};
    }
    TotalMoney(0);
    if (game.HowPeople >= 2)
        ChipSpacing = static_cast<float>(ClientWidth) / static_cast<float>(game.HowPeople - 1);
}

void frmDicora::setClientHeight(int twipsHeight) {
    clientHeight_ = twipsHeight;
    followHeight();
}

void frmDicora::cmdTurn() {
    for (QPushButton* button : {cmdHelp, cmdGameStart, cmdOpen, cmdAINow, cmdAIMoney})
        button->setVisible(button->isHidden());
    keepFocusUsable();
}

void frmDicora::setMousePointer(std::int16_t setting) {
    mousePointer_ = setting;
    if (setting == ChipCursor)
        setCursor(pictures::chipCursor(devicePixelRatio(), zoom()));
    else
        unsetCursor();
}

bool frmDicora::event(QEvent* event) {
    // On another screen, or when its scale changes, the chip cursor is drawn anew for it.
    const bool newRatio = event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
                          || event->type() == QEvent::DevicePixelRatioChange
#endif
        ;
    if (newRatio && handHoldsChips())
        setMousePointer(ChipCursor);
    // The total is told once the table is first before the player: a fresh game's and a resumed
    // one's alike.
    if (event->type() == QEvent::WindowActivate && !totalTold_) {
        totalTold_ = true;
        tell(lblTotalMoney->accessibleName() + QChar(' ') + lblTotalMoney->text());
    }
    return GameWindow::event(event);
}

void frmDicora::Form_QueryUnload() {
    if (Ended)
        return;
    Ended = true;
    tmrMoveXY->stop();
    tmrShowRnd->stop();
    emit programEnded();
}

void frmDicora::closeEvent(QCloseEvent* event) {
    Form_QueryUnload();
    event->accept();
}

bool frmDicora::eventFilter(QObject* watched, QEvent* event) {
    // The second press of a double click comes as a double click event: a press all the same,
    // as on every other control.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        CloseTalk(); // cmdGameStart_MouseDown, cmdOpen_MouseDown, cmdAINow_MouseDown, ...
    return QWidget::eventFilter(watched, event);
}

void frmDicora::mousePressEvent(QMouseEvent* event) {
    // Presses on the background land here. Qt keeps a press on a disabled button to the
    // button, so the round buttons' presses are taken by eventFilter; 說明 has none.
    Form_MouseDown();
    event->accept();
}

void frmDicora::cmdHelp_Click() {
    // The table is hidden while help is open, so only a call from code can come here twice.
    if (help_) {
        help_->raise();
        help_->activateWindow();
        return;
    }
    help_ = new frmHelp(this);
    connect(help_, &QObject::destroyed, this, [this] { help_ = nullptr; });
    help_->show();
    hide();
}

bool frmDicora::playerHasBet() const {
    return !imgMoney[0]->isHidden();
}

QString frmDicora::betCode(int seat) const {
    return imgMoney[seat]->tag;
}

bool frmDicora::bettingOpen() const {
    return cmdOpen->isEnabled();
}

float frmDicora::FindX(const VbLabel* area, float x) const {
    const QRectF g = twips::geometryOf(area);
    return betcodes::place(static_cast<float>(g.left()), static_cast<float>(g.width()), x);
}

float frmDicora::FindY(const VbLabel* area, float y) const {
    const QRectF g = twips::geometryOf(area);
    return betcodes::place(static_cast<float>(g.top()), static_cast<float>(g.height()), y);
}

QString frmDicora::BuyWhat(std::int16_t seat) const {
    return ::BuyWhat(game.Players[seat].Name, betCode(seat), Stake[seat]);
}

VbLabel* frmDicora::areaOf(const QString& code) const {
    const QChar kind = betcodes::kind(code);
    const int k = betcodes::number(code);
    if (kind == u'B')
        return lblBig;
    if (kind == u'S')
        return lblSmall;
    if (k >= 1 && k <= 6) {
        if (kind == u'N')
            return lblN[k - 1];
        if (kind == u'R')
            return lblR[k - 1];
    }
    return nullptr;
}

void frmDicora::connectHandlers() {
    // Coroutine handlers run until their first wait and then go on from Qt's main loop.
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    connect(cmdGameStart, &QPushButton::clicked, this, [this] { cmdGameStart_Click(); });
    connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
    connect(cmdAINow, &QPushButton::clicked, this, [this] { cmdAINow_Click(); });
    connect(cmdAIMoney, &QPushButton::clicked, this, [this] { cmdAIMoney_Click(); });
    for (QPushButton* button : {cmdGameStart, cmdOpen, cmdAINow, cmdAIMoney})
        button->installEventFilter(this);
    connect(tmrMoveXY, &QTimer::timeout, this, &frmDicora::tmrMoveXY_Timer);
    connect(tmrShowRnd, &QTimer::timeout, this, &frmDicora::tmrShowRnd_Timer);

    const auto closeOnly = [this](VbLabel* label) {
        connect(label, &VbLabel::mouseDown, this, &frmDicora::CloseTalk);
    };
    closeOnly(lblState);
    closeOnly(lblHandMoney);
    closeOnly(lblTotalMoney);
    closeOnly(lblMsg);
    for (VbLabel* label : lblDisplay)
        closeOnly(label);
    for (VbLabel* label : lblMoneyX)
        closeOnly(label);
    connect(imgMsg, &VbImage::mouseDown, this, &frmDicora::CloseTalk);

    for (int i = 0; i < 3; ++i)
        connect(lblMoney[i], &VbLabel::mouseDown, this,
                [this, i](int button, QPointF) { lblMoney_MouseDown(i, button); });
    connect(lblBig, &VbLabel::mouseDown, this, &frmDicora::lblBig_MouseDown);
    connect(lblSmall, &VbLabel::mouseDown, this, &frmDicora::lblSmall_MouseDown);
    for (int i = 0; i < 6; ++i) {
        connect(lblN[i], &VbLabel::mouseDown, this,
                [this, i](int button, QPointF pos) { lblN_MouseDown(i, button, pos); });
        connect(lblR[i], &VbLabel::mouseDown, this,
                [this, i](int button, QPointF pos) { lblR_MouseDown(i, button, pos); });
    }
    for (int i = 0; i < 2; ++i) {
        // A press on a strip does nothing; only a whole click closes the panel.
        connect(lblBlank[i], &VbLabel::clicked, this, [this, i] { lblBlank_Click(i); });
    }
    for (int i = 0; i < 7; ++i)
        connect(imgMoney[i], &VbImage::mouseDown, this,
                [this, i](int button, QPointF pos) { imgMoney_MouseDown(i, button, pos); });
}
