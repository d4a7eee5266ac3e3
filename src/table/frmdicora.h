// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "betting/wallet.h"
#include "table/roundphase.h"
#include "table/settlement.h"

#include "platform/gamewindow.h"

#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <qcoro/qcorotask.h>
#include <utility>

class QPushButton;
class QTimer;
class VbImage;
class VbLabel;
class frmHelp;
struct TableKey;
struct mdlDicora;

// The table: the green betting areas, the side panel with the buttons, dice and the chip
// wallet, and the speech row below. It owns the state of the round being played.
//
// One window, one class, with its methods in the folder of the part of the game they belong
// to: the round and the settlement in table/, the wallet and the player's bet in betting/, the
// computer gamblers in gamblers/. Each section below names the file that holds its methods.
class frmDicora : public GameWindow {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 6840;
    static constexpr int FullHeight = 6060;      // with the speech row
    static constexpr int TableOnlyHeight = 4545; // the speech row cut off
    static constexpr std::int16_t ArrowCursor = 1;
    static constexpr std::int16_t ChipCursor = 99;

    explicit frmDicora(mdlDicora& game, QWidget* parent = nullptr);
    ~frmDicora() override;

    mdlDicora& game;

    // --- Members of the round ---
    std::int16_t HandMoney = 0;
    DiceRoll Dice{};
    bool RollDone = false;
    std::array<std::int16_t, 11> Stake{};
    float StepX = 0, StepY = 0;
    std::int16_t MoveIndex = 0;
    bool MoveDone = false;
    float ChipSpacing = 0;
    std::int16_t MoveTicks = 0;
    std::int16_t RollTicks = 0;
    // The chip counts of the wallet (what the count labels show).
    Wallet wallet;
    // Set once the window has been closed: the program is over and no waiting step goes on.
    bool Ended = false;

    // --- What the controls hold (table/frmdicora.cpp) ---
    // The game keeps some of the round's state where the player sees it; these name it.
    // (Whether a gambler is speaking is Speaking(), with the speech panel.)
    // The player's chip lies on the table: this round's bet is placed.
    bool playerHasBet() const;
    // A seat's bet, in the tag of its chip; empty when the seat has no bet on the table.
    QString betCode(int seat) const;
    // 開骰 is enabled: the player's betting time, the only time the wallet answers.
    bool bettingOpen() const;
    // The phase the round buttons show.
    RoundPhase phase() const { return phase_; }

    // --- Controls (made in table/frmdicora_layout.cpp) ---
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdGameStart = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdAINow = nullptr;
    QPushButton* cmdAIMoney = nullptr;
    QTimer* tmrMoveXY = nullptr;
    QTimer* tmrShowRnd = nullptr;
    VbLabel* lblState = nullptr;
    std::array<VbLabel*, 3> lblDisplay{};
    VbLabel* lblHandMoney = nullptr;
    VbLabel* lblTotalMoney = nullptr;
    std::array<VbLabel*, 3> lblMoney{};  // $100, $1000, $10000
    std::array<VbLabel*, 3> lblMoneyX{}; // their counts
    VbLabel* lblBig = nullptr;
    VbLabel* lblSmall = nullptr;
    std::array<VbLabel*, 6> lblN{};
    std::array<VbLabel*, 6> lblR{};
    std::array<VbLabel*, 2> lblBlank{};
    std::array<VbImage*, 7> imgMoney{}; // the chip of each seat, 0 the player's
    VbLabel* lblMsg = nullptr;
    VbImage* imgMsg = nullptr;

    // --- Window (table/frmdicora.cpp) ---
    void Form_Load();
    void Form_QueryUnload();
    void setClientHeight(int twipsHeight);
    int clientHeight() const { return clientHeight_; } // in twips

    // --- Zoom and the window's size (table/frmdicora_zoom.cpp) ---
    // F11: the window fills the screen, or is as it was before.
    void toggleFullScreen();
    // Maximised or full screen: the table takes the largest zoom at which it fits with its
    // speech row, centred.
    bool fillsScreen() const;
    // The table's size in pixels at a zoom, with the given height in twips.
    static QSize tableSizeAt(double zoom, int heightTwips);
    // A bar across the top of the window, above the table (a menu bar): the window keeps its
    // height above the table's origin at every zoom and size. None by default.
    void setTopBar(QWidget* bar);
    void cmdTurn();
    // The cursor setting: 99 while the hand holds chips, 1 (the arrow) otherwise.
    std::int16_t MousePointer() const { return mousePointer_; }
    void setMousePointer(std::int16_t setting);
    bool handHoldsChips() const { return mousePointer_ == ChipCursor; }

    // --- Bet codes and geometry (table/frmdicora.cpp) ---
    float FindX(const VbLabel* area, float x) const;
    float FindY(const VbLabel* area, float y) const;
    QString BuyWhat(std::int16_t seat) const;
    VbLabel* areaOf(const QString& code) const;

    // --- Settlement (table/frmdicora_settle.cpp) ---
    void CheckWin(std::int16_t seat);
    std::int32_t TotalMoney(std::int16_t seat);
    void showWallet();

    // --- Round flow (table/frmdicora_round.cpp; its steps and waits are private below) ---
    QCoro::Task<> cmdGameStart_Click();
    QCoro::Task<> cmdOpen_Click();
    void tmrShowRnd_Timer();
    // Sets the five round buttons as the phase has them: on or off, and shown or hidden
    // through cmdTurn. A focus left on a button that went off moves on.
    void showRoundPhase(RoundPhase phase);
    // Writes the save after a round; tells the player when it cannot.
    QCoro::Task<> saveGame();

    // --- The chip wallet and the hand (betting/frmdicora_wallet.cpp) ---
    QCoro::Task<> lblMoney_MouseDown(int index, int button);
    // The hand as a screen reader is told it ("手上 $2100").
    QString handLine() const;

    // --- Placing the player's bet (betting/frmdicora_bet.cpp) ---
    void lblBig_MouseDown(int button, QPointF pos);
    void lblSmall_MouseDown(int button, QPointF pos);
    void lblN_MouseDown(int index, int button, QPointF pos);
    void lblR_MouseDown(int index, int button, QPointF pos);
    void imgMoney_MouseDown(int index, int button, QPointF pos);
    void lblBlank_Click(int index);
    void placeBet(const VbLabel* area, QPointF pos, const QString& code);
    // A press on a bet area (or on a chip lying on one): the bet, or why there is none.
    void pressArea(const VbLabel* area, QPointF pos, const QString& code);

    // --- What a screen reader hears (table/frmdicora_readout.cpp) ---
    // Has a screen reader say a line unasked (the hand, the bet, the throw, a refusal).
    void tell(const QString& line);
    // The player's state: the total, the hand, the bet and what the table waits for.
    QString playerState() const;
    // The last throw: its dice and the player's result.
    QString lastThrow() const;
    // Each gambler at the table: the bet and the money.
    QString gamblersAtTable() const;
    // The chips lying on an area, seat by seat ("玩家 X21, 賭俠 X3").
    QString chipsOn(const VbLabel* area) const;
    // Says a line announced before again: the last one, or the one before the one said last.
    void sayAgain(bool earlier);

    // --- The table's own keys (table/frmdicora_keys.cpp) ---
    // Does what a key of the table's key list does (tablekeys.h), as its key would.
    void runTableKey(const TableKey& key);

    // --- Computer betting and the chip flight (gamblers/frmdicora_complay.cpp) ---
    void ComPlay(std::int16_t seat);
    void MoveXY(float startLeft, float startTop, float targetLeft, float targetTop,
                std::int16_t index);
    void tmrMoveXY_Timer();

    // --- The speech panel (gamblers/frmdicora_speech.cpp) ---
    void ComTalk(std::int16_t seat);
    void MsgScr(std::int16_t seat, std::int16_t lineNo);
    void MsgShow(bool visible);
    bool Speaking() const;
    void CloseTalk();

    // --- Loans and repayments (gamblers/frmdicora_loans.cpp) ---
    QCoro::Task<> LendMoney(std::int16_t seat);
    QCoro::Task<bool> CanYouLendMoney(std::int16_t seat);
    QCoro::Task<> ReturnMoney(std::int16_t seat);

    // --- Listings (table/frmdicora_listings.cpp) ---
    QString betListing() const;
    QString wealthListing() const;
    QCoro::Task<> cmdAINow_Click();
    QCoro::Task<> cmdAIMoney_Click();

    // --- Help (table/frmdicora.cpp) ---
    void cmdHelp_Click();

    // --- Presses that only close the speech panel (connected in table/frmdicora.cpp) ---
    void Form_MouseDown() { CloseTalk(); }

signals:
    void moveDone();
    void rollDone();
    void talkClosed();
    void programEnded();
    // A round handler has run to its end (tests and benchmarks wait for it).
    void roundStepFinished();

protected:
    // --- Window events (table/frmdicora.cpp) ---
    // The press handlers of the four round buttons: a press with any mouse button, even on a
    // disabled button, closes the speech panel.
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    bool windowKeyPress(QKeyEvent* event) override;
    bool viewKeyPress(QKeyEvent* event) override;
    void followZoom(double zoom) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildControls();   // table/frmdicora_layout.cpp
    void connectHandlers(); // table/frmdicora.cpp
    void setUpKeyboard();   // table/frmdicora_keys.cpp

    // --- The round's waits and the steps of the throw (table/frmdicora_round.cpp) ---
    QCoro::Task<> waitMoveDone();
    QCoro::Task<> waitRollDone();
    QCoro::Task<> waitTalkClosed();
    // The steps of the throw, each telling whether the round goes on.
    QCoro::Task<bool> revealDice();
    QCoro::Task<bool> settleGamblers();
    QCoro::Task<bool> letGamblersTalk();
    QCoro::Task<bool> settlePlayer();
    QCoro::Task<bool> offerLoans();
    QCoro::Task<bool> endRound();

    // The arrows: the focus to the nearest usable control that way, or a word that there is none.
    bool moveByArrow(int key);
    void goTo(QWidget* control);
    // --- Zoom (table/frmdicora_zoom.cpp) ---
    void showAtZoom(double zoom);
    void followHeight();
    // Resizes the window itself, never beyond the room its screen has for it.
    void sizeWindow(QSize size);
    void layOutTable(double zoom);
    double fittingZoom() const;
    int reservedTop() const; // the top bar's height, above the table
    QSize windowSizeAt(double zoom, int heightTwips) const;
    QWidget* topBar_ = nullptr;
    int clientHeight_ = FullHeight;
    bool sizing_ = false; // the window resizes itself: its resize event lays nothing out
    bool followsStep_ = true; // its size is the table's at the game's zoom, not the player's

    std::int16_t mousePointer_ = ArrowCursor;
    frmHelp* help_ = nullptr;
    RoundPhase phase_ = RoundPhase::BetweenRounds;
    // The last throw as the table showed it, for a player who asks again.
    QString lastDice_;
    QString lastResult_;
    // How far back the line said again last lies (0 the last one), and the kept lines then (their
    // number and the last one).
    int saidAgain_ = 0;
    std::pair<qsizetype, QString> keptSeen_;
    bool totalTold_ = false;
};
