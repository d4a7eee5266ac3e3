// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/rulesmodel.h"
#include "support/tablefixture.h"

#include "platform/twips.h"
#include "platform/vbwidgets.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <limits>

namespace {

// Starts a round with no computer gambler: the player's betting time begins at once.
void startBetting(TableFixture& fx) {
    // The check fails if bettingOpen never becomes true within waitUntil's wait.
    clickOn(fx.t().cmdGameStart);
    QVERIFY(waitUntil([&] { return fx.t().bettingOpen(); }));
}

// Puts a hand of the given value into the player's hand, as left presses on $100 would.
void holdInHand(frmDicora& t, std::int16_t hand) {
    // The hand is built from $100 chips only, so, for example, a hand of 1500 needs at least 15 of
    // them.
    QVERIFY(t.wallet.count[0] >= hand / 100);
    // The chip count and the money both drop by the hand, so Money still equals wallet.value() and
    // Money + hand keeps the total label unchanged.
    t.wallet.count[0] -= hand / 100;
    t.showWallet();
    t.HandMoney = hand;
    t.game.Players[0].Money -= hand;
    t.lblHandMoney->setCaption(QStringLiteral("$%1").arg(hand));
    // The cursor follows the hand: the chip cursor while it holds anything, the arrow when it is
    // empty.
    t.setMousePointer(hand > 0 ? frmDicora::ChipCursor : frmDicora::ArrowCursor);
}

// The counts are for the $100, $1000 and $10000 chips in that order; (30, 25, 0) gives 3000 +
// 25000 = 28000.
void setWallet(frmDicora& t, std::int32_t hundreds, std::int32_t thousands, std::int32_t tens) {
    t.wallet.count = {hundreds, thousands, tens};
    // The player's money is reset to match the new wallet, so checkInvariants holds right after
    // the call.
    t.game.Players[0].Money = static_cast<std::int32_t>(t.wallet.value());
    // TotalMoney's result is not used here.
    t.TotalMoney(0);
}

// The five captions are compared as one list to show that nothing in the wallet display changed.
QStringList walletCaptions(frmDicora& t) {
    return {t.lblMoneyX[0]->caption(), t.lblMoneyX[1]->caption(), t.lblMoneyX[2]->caption(),
            t.lblHandMoney->caption(), t.lblTotalMoney->caption()};
}

// Money, the hand and the stake together make the total the label shows.
void checkInvariants(frmDicora& t) {
    // wallet.value() is compared as 64-bit, so the money is widened to match.
    QCOMPARE(static_cast<std::int64_t>(t.game.Players[0].Money), t.wallet.value());
    // After taking one $1000 chip from the opening wallet: 9000 + 1000 + 0 = 10000, the same label
    // as before.
    QCOMPARE(QStringLiteral("$%1").arg(t.game.Players[0].Money + t.HandMoney + t.Stake[0]),
             t.lblTotalMoney->caption());
    QCOMPARE(t.handHoldsChips(), t.HandMoney > 0);
    QCOMPARE(t.lblHandMoney->caption(), QStringLiteral("$%1").arg(t.HandMoney));
}

} // namespace

// Each test builds its own fixture. Most of them start a round with startBetting first, because
// the wallet and the areas only take presses during the betting time.
class WalletBetTest : public QObject {
    Q_OBJECT

private slots:
    void aLeftPressTakesOneChipIntoTheHand();
    void leftPressesStopAtAnEmptyCountAndTheHandLimit();
    void aRightPressPutsTheHandBackAsThePressedChips_data();
    void aRightPressPutsTheHandBackAsThePressedChips();
    void aMiddlePressDoesNothing();
    void theWalletIsClosedOutsideTheBettingTime();
    void onceTheChipIsOnTheTableEveryPressIsRefused();
    void moneyHandAndTotalStayInStepOverAnySequence();
    void pressingAnAreaWithAnEmptyHandDoesNothing();
    void theHandDropsOnThePressedAreaAsTheBet_data();
    void theHandDropsOnThePressedAreaAsTheBet();
    void pressingAComputerChipBetsOnTheAreaUnderIt();
    void aBlankStripTakesNoBet();
    void thereIsOneBetARound();
    void settlementPaysTheWinningsIntoTheWallet_data();
    void settlementPaysTheWinningsIntoTheWallet();
    void aGoneGamblersSeatSettlesToNothing();
    void aComputerGamblersMoneyIsHeldAtTheLargestValue();
    void theSpeechPanelShowsNameLineAndPortrait();
    void comTalkPicksAWinOrALoseLine_data();
    void comTalkPicksAWinOrALoseLine();
};

void WalletBetTest::aLeftPressTakesOneChipIntoTheHand() {
    TableFixture fx;
    frmDicora& t = fx.t();
    startBetting(fx);
    pressOn(t.lblMoney[1], Qt::LeftButton);
    // The $1000 count drops from 8 to 7.
    QCOMPARE(t.lblMoneyX[1]->caption(), QStringLiteral("X7"));
    QCOMPARE(t.lblHandMoney->caption(), QStringLiteral("$1000"));
    QCOMPARE(t.HandMoney, std::int16_t(1000));
    QVERIFY(t.handHoldsChips());
    // A bitmap cursor is the chip cursor shown while the hand holds chips.
    QCOMPARE(t.cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(t.game.Players[0].Money, 9000);
    // The money moved into the hand, so the total label keeps $10000.
    QCOMPARE(t.lblTotalMoney->caption(), QStringLiteral("$10000"));
    checkInvariants(t);
}

void WalletBetTest::leftPressesStopAtAnEmptyCountAndTheHandLimit() {
    TableFixture fx;
    frmDicora& t = fx.t();
    startBetting(fx);
    // No $10000 chip: nothing, and no message.
    pressOn(t.lblMoney[2], Qt::LeftButton);
    QCOMPARE(t.HandMoney, std::int16_t(0));
    QVERIFY(!t.handHoldsChips());
    QCOMPARE(t.lblMoneyX[2]->caption(), QStringLiteral("X0"));

    // 30 x 100 + 25 x 1000 = 28000 gives more chips than the hand can hold.
    setWallet(t, 30, 25, 0);
    for (int i = 0; i < 20; ++i)
        pressOn(t.lblMoney[1], Qt::LeftButton);
    QCOMPARE(t.lblHandMoney->caption(), QStringLiteral("$20000"));
    QCOMPARE(t.lblMoneyX[1]->caption(), QStringLiteral("X5"));
    // At 20000 a further chip of either kind is refused, so 20000 is the hand limit.
    pressOn(t.lblMoney[1], Qt::LeftButton);
    pressOn(t.lblMoney[0], Qt::LeftButton);
    QCOMPARE(t.HandMoney, std::int16_t(20000));
    QCOMPARE(t.lblMoneyX[1]->caption(), QStringLiteral("X5"));
    QCOMPARE(t.lblMoneyX[0]->caption(), QStringLiteral("X30"));
    checkInvariants(t);

    // From 19,100 only $100 chips may still be taken.
    pressOn(t.lblMoney[0], Qt::RightButton);
    QCOMPARE(t.HandMoney, std::int16_t(0));
    setWallet(t, 30, 25, 0);
    for (int i = 0; i < 19; ++i)
        pressOn(t.lblMoney[1], Qt::LeftButton);
    pressOn(t.lblMoney[0], Qt::LeftButton);
    QCOMPARE(t.HandMoney, std::int16_t(19100));
    // 19100 + 1000 = 20100 would pass the limit, so the $1000 chip is refused, while 19100 + 100 =
    // 19200 is allowed.
    pressOn(t.lblMoney[1], Qt::LeftButton);
    QCOMPARE(t.HandMoney, std::int16_t(19100));
    pressOn(t.lblMoney[0], Qt::LeftButton);
    QCOMPARE(t.HandMoney, std::int16_t(19200));
    checkInvariants(t);
    // None of the refusals raised a message box.
    QVERIFY(openBox(50) == nullptr);
}

// Rows follow chips = hand / denomination and handAfter = hand % denomination: 1500 on $1000 puts
// back 1 chip and keeps 500, while 9900 on $10000 puts back none.
void WalletBetTest::aRightPressPutsTheHandBackAsThePressedChips_data() {
    QTest::addColumn<int>("hand");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("chips");
    QTest::addColumn<int>("handAfter");
    QTest::newRow("10,000 on $1000") << 10000 << 1 << 10 << 0;
    QTest::newRow("1,000 on $100") << 1000 << 0 << 10 << 0;
    QTest::newRow("1,500 on $1000") << 1500 << 1 << 1 << 500;
    QTest::newRow("1,500 on $100") << 1500 << 0 << 15 << 0;
    QTest::newRow("1,000 on $1000") << 1000 << 1 << 1 << 0;
    QTest::newRow("20,000 on $10000") << 20000 << 2 << 2 << 0;
    QTest::newRow("500 on $1000") << 500 << 1 << 0 << 500;
    QTest::newRow("9,900 on $10000") << 9900 << 2 << 0 << 9900;
    QTest::newRow("empty hand") << 0 << 0 << 0 << 0;
}

void WalletBetTest::aRightPressPutsTheHandBackAsThePressedChips() {
    QFETCH(int, hand);
    QFETCH(int, index);
    QFETCH(int, chips);
    QFETCH(int, handAfter);
    TableFixture fx;
    frmDicora& t = fx.t();
    startBetting(fx);
    // 300 $100 chips cover the largest hand in the rows (20000 needs 200), and the wallet totals
    // 30000 + 20000 + 20000 = 70000.
    setWallet(t, 300, 20, 2);
    holdInHand(t, static_cast<std::int16_t>(hand));
    const std::int32_t countBefore = t.wallet.count[index];
    const std::int32_t moneyBefore = t.game.Players[0].Money;
    pressOn(t.lblMoney[index], Qt::RightButton);
    QCOMPARE(t.wallet.count[index], countBefore + chips);
    QCOMPARE(t.lblMoneyX[index]->caption(), QStringLiteral("X%1").arg(countBefore + chips));
    QCOMPARE(int(t.HandMoney), handAfter);
    // The money rises by exactly what left the hand.
    QCOMPARE(t.game.Players[0].Money, moneyBefore + hand - handAfter);
    QCOMPARE(t.handHoldsChips(), handAfter > 0);
    checkInvariants(t);
}

void WalletBetTest::aMiddlePressDoesNothing() {
    TableFixture fx;
    frmDicora& t = fx.t();
    startBetting(fx);
    // A $1000 chip is taken first, so the middle presses meet a hand that is not empty.
    pressOn(t.lblMoney[1], Qt::LeftButton);
    const QStringList before = walletCaptions(t);
    for (int i = 0; i < 3; ++i)
        pressOn(t.lblMoney[i], Qt::MiddleButton);
    QCOMPARE(walletCaptions(t), before);
    QCOMPARE(t.HandMoney, std::int16_t(1000));
}

void WalletBetTest::theWalletIsClosedOutsideTheBettingTime() {
    TableFixture fx(1);
    frmDicora& t = fx.t();
    const QStringList before = walletCaptions(t);
    // No round was started, so this is outside the betting time; a speech is opened to check that
    // a press still closes it.
    t.MsgScr(1, 0);
    pressOn(t.lblMoney[0], Qt::LeftButton);
    // The press closed the speech but took no chip.
    QCOMPARE(t.Speaking(), false);
    pressOn(t.lblMoney[1], Qt::RightButton);
    QCOMPARE(walletCaptions(t), before);
    QCOMPARE(t.game.Players[0].Money, 10000);
    QVERIFY(!t.handHoldsChips());
    QVERIFY(openBox(50) == nullptr);
}

void WalletBetTest::onceTheChipIsOnTheTableEveryPressIsRefused() {
    TableFixture fx;
    frmDicora& t = fx.t();
    startBetting(fx);
    pressOn(t.lblMoney[0], Qt::LeftButton);
    // The chip now lies on 大 as the player's bet.
    pressOn(t.lblBig);
    QVERIFY(t.playerHasBet());
    const QStringList before = walletCaptions(t);
    // Every button is refused with the same box, the middle one included, even though it does
    // nothing at other times.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        pressOn(t.lblMoney[1], button);
        QCOMPARE(answerBox(), QStringLiteral("只可下一次注！"));
        QCOMPARE(walletCaptions(t), before);
        QCOMPARE(t.HandMoney, std::int16_t(0));
    }
}

void WalletBetTest::moneyHandAndTotalStayInStepOverAnySequence() {
    TableFixture fx;
    frmDicora& t = fx.t();
    startBetting(fx);
    // 3700 + 14000 + 30000 = 47700, enough of each chip for the whole sequence.
    setWallet(t, 37, 14, 3);
    const struct {
        int index;
        Qt::MouseButton button;
    } presses[] = {{2, Qt::LeftButton},  {0, Qt::RightButton}, {1, Qt::LeftButton},
                   {0, Qt::LeftButton},  {1, Qt::RightButton}, {2, Qt::LeftButton},
                   {2, Qt::LeftButton},  {0, Qt::RightButton}, {1, Qt::LeftButton},
                   {2, Qt::RightButton}, {0, Qt::LeftButton},  {1, Qt::RightButton}};
    for (const auto& p : presses) {
        // The invariants are checked after every single press, not only at the end.
        pressOn(t.lblMoney[p.index], p.button);
        checkInvariants(t);
    }
    // Dropping the hand on 三 moves it into Stake[0], and the total has to stay the same.
    pressOn(t.lblN[2]);
    checkInvariants(t);
}

void WalletBetTest::pressingAnAreaWithAnEmptyHandDoesNothing() {
    TableFixture fx(1);
    frmDicora& t = fx.t();
    startBetting(fx);
    // The speech is open during the betting time, to show that the press closes it without
    // betting.
    t.MsgScr(1, 0);
    pressOn(t.lblBig);
    QCOMPARE(t.Speaking(), false);
    QVERIFY(!t.playerHasBet());
    QVERIFY(t.betCode(0).isEmpty());
    QCOMPARE(t.Stake[0], std::int16_t(0));
}

// The area key is the widget's array index, while the bet code counts from 1: N2 gives N3 and R5
// gives R6. The middle button places a bet here too.
void WalletBetTest::theHandDropsOnThePressedAreaAsTheBet_data() {
    QTest::addColumn<QString>("area");
    QTest::addColumn<int>("hand");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("code");
    QTest::newRow("三, left") << "N2" << 1000 << int(Qt::LeftButton) << "N3";
    QTest::newRow("大, right") << "B" << 500 << int(Qt::RightButton) << "B";
    QTest::newRow("小, all of it") << "S" << 20000 << int(Qt::LeftButton) << "S";
    QTest::newRow("圍六, middle") << "R5" << 100 << int(Qt::MiddleButton) << "R6";
    QTest::newRow("圍一") << "R0" << 2500 << int(Qt::LeftButton) << "R1";
    QTest::newRow("六") << "N5" << 300 << int(Qt::LeftButton) << "N6";
}

void WalletBetTest::theHandDropsOnThePressedAreaAsTheBet() {
    QFETCH(QString, area);
    QFETCH(int, hand);
    QFETCH(int, button);
    QFETCH(QString, code);
    TableFixture fx;
    frmDicora& t = fx.t();
    startBetting(fx);
    // 30000 + 8000 + 30000 = 68000; the 300 $100 chips cover the 20000 hand.
    setWallet(t, 300, 8, 3);
    holdInHand(t, static_cast<std::int16_t>(hand));
    VbLabel* target = area == "B"      ? t.lblBig
                      : area == "S"    ? t.lblSmall
                      : area[0] == 'N' ? t.lblN[area.mid(1).toInt()]
                                       : t.lblR[area.mid(1).toInt()];
    const std::int32_t money = t.game.Players[0].Money;
    const QString total = t.lblTotalMoney->caption();
    // The press lands 5 pixels in from the left and 3 pixels above the bottom of the area.
    const QPoint at(5, target->height() - 3);
    pressOn(target, static_cast<Qt::MouseButton>(button), at);
    VbImage* chip = t.imgMoney[0];
    QVERIFY(t.playerHasBet());
    QCOMPARE(t.betCode(0), code);
    // The tooltip counts the stake in $100 units, so 2500 shows as X25.
    QCOMPARE(chip->toolTip(), QStringLiteral("玩家：X%1").arg(hand / 100));
    QCOMPARE(int(t.Stake[0]), hand);
    QCOMPARE(t.HandMoney, std::int16_t(0));
    QCOMPARE(t.lblHandMoney->caption(), QStringLiteral("$0"));
    QVERIFY(!t.handHoldsChips());
    // The money left the wallet when the chips were picked up, so placing the bet changes neither
    // the money nor the total.
    QCOMPARE(t.game.Players[0].Money, money);
    QCOMPARE(t.lblTotalMoney->caption(), total);
    // Pressed near the bottom-left corner: the chip lies flush in that corner of the area.
    QVERIFY(target->geometry().contains(chip->geometry()));
    // The chip's left edge is the area's left edge in twips, and its top is the area's bottom less
    // 480 twips, the chip's height.
    QCOMPARE(chip->left(), float(target->x() * twips::PerPixel));
    QCOMPARE(chip->top(), float((target->y() + target->height()) * twips::PerPixel - 480));
}

void WalletBetTest::pressingAComputerChipBetsOnTheAreaUnderIt() {
    TableFixture fx(1);
    frmDicora& t = fx.t();
    startBetting(fx);
    // A computer gambler's chip lying on 圍三.
    VbImage* theirs = t.imgMoney[1];
    theirs->tag = QStringLiteral("R3");
    // 320, 3600 twips lies inside lblR[2], which spans 120..975 across and 3000..4455 down.
    theirs->moveTwips(120 + 200, 3000 + 600);
    theirs->show();
    holdInHand(t, 300);
    // 16 pixels is 240 twips, so the press lands at 560, 3840 twips, the centre of the 480-twip
    // chip.
    pressOn(theirs, Qt::LeftButton, QPoint(16, 16));
    VbImage* mine = t.imgMoney[0];
    // The code comes from the pressed chip's tag, not from the area under it.
    QCOMPARE(t.betCode(0), QStringLiteral("R3"));
    QCOMPARE(mine->toolTip(), QStringLiteral("玩家：X3"));
    QVERIFY(t.lblR[2]->geometry().contains(mine->geometry()));
    // Centred on the pressed point (x flush left since 圍 areas are narrow).
    QCOMPARE(mine->top(), float(3000 + 600 + 16 * 15 - 240));
    // Pressing a chip with an empty hand, the player's own included, does nothing.
    pressOn(mine);
    pressOn(theirs);
    QCOMPARE(t.Stake[0], std::int16_t(300));
    QCOMPARE(t.betCode(0), QStringLiteral("R3"));
}

void WalletBetTest::aBlankStripTakesNoBet() {
    TableFixture fx;
    frmDicora& t = fx.t();
    startBetting(fx);
    // A $1000 chip is in the hand while the blank strips are pressed.
    pressOn(t.lblMoney[1]);
    pressOn(t.lblBlank[0]);
    pressOn(t.lblBlank[1], Qt::RightButton);
    QVERIFY(!t.playerHasBet());
    QCOMPARE(t.HandMoney, std::int16_t(1000));
    QVERIFY(t.handHoldsChips());
}

void WalletBetTest::thereIsOneBetARound() {
    TableFixture fx;
    frmDicora& t = fx.t();
    startBetting(fx);
    pressOn(t.lblMoney[1]);
    // The first drop on 小 places the bet and empties the hand.
    pressOn(t.lblSmall);
    const QPointF placed(t.imgMoney[0]->left(), t.imgMoney[0]->top());
    pressOn(t.lblBig);
    pressOn(t.lblN[0]);
    // The later presses on 大 and 一 moved neither the bet nor the chip.
    QCOMPARE(t.betCode(0), QStringLiteral("S"));
    QCOMPARE(QPointF(t.imgMoney[0]->left(), t.imgMoney[0]->top()), placed);
    QCOMPARE(t.Stake[0], std::int16_t(1000));
}

// The winnings include the stake, and the state line shows the winnings less the stake: 3000 -
// 1000 = 2000. The chips added match paying from the largest chip down: 2400 is 2 x 1000 + 4 x
// 100, and 2000000 is 200 x 10000.
void WalletBetTest::settlementPaysTheWinningsIntoTheWallet_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("stake");
    QTest::addColumn<QList<int>>("dice");
    QTest::addColumn<int>("winnings");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QList<int>>("chipsAdded");
    QTest::newRow("N5 on 5,5,2") << "N5" << 1000 << QList<int>{5, 5, 2} << 3000 << "你賺了$2000"
                                 << QList<int>{0, 3, 0};
    QTest::newRow("lost 500") << "B" << 500 << QList<int>{1, 2, 3} << 0 << "你輸了$500"
                              << QList<int>{0, 0, 0};
    QTest::newRow("R6 on 6,6,6") << "R6" << 20000 << QList<int>{6, 6, 6} << 2000000
                                 << "你賺了$1980000" << QList<int>{0, 0, 200};
    QTest::newRow("Big on a triple")
        << "B" << 1200 << QList<int>{4, 4, 4} << 2400 << "你賺了$1200" << QList<int>{4, 2, 0};
    QTest::newRow("number on a triple")
        << "N4" << 1200 << QList<int>{4, 4, 4} << 0 << "你輸了$1200" << QList<int>{0, 0, 0};
}

void WalletBetTest::settlementPaysTheWinningsIntoTheWallet() {
    QFETCH(QString, code);
    QFETCH(int, stake);
    QFETCH(QList<int>, dice);
    QFETCH(int, winnings);
    QFETCH(QString, state);
    QFETCH(QList<int>, chipsAdded);
    TableFixture fx;
    frmDicora& t = fx.t();
    // The wallet starts at 5000 + 20000 + 20000 = 45000 before the stake is taken out.
    setWallet(t, 50, 20, 2);
    t.game.Players[0].Money -= stake; // the stake left the wallet chip by chip
    // The stake is removed as $100 chips, stake / 100 of them, to match holding it in the hand.
    t.wallet.count[0] -= stake / 100;
    const Wallet before = t.wallet;
    const std::int32_t money = t.game.Players[0].Money;
    t.imgMoney[0]->tag = code;
    t.imgMoney[0]->setToolTip(QStringLiteral("玩家：X%1").arg(stake / 100));
    t.imgMoney[0]->show();
    t.Stake[0] = static_cast<std::int16_t>(stake);
    t.Dice = {static_cast<std::int16_t>(dice[0]), static_cast<std::int16_t>(dice[1]),
              static_cast<std::int16_t>(dice[2])};
    // CheckWin settles the bet, and TotalMoney's result becomes the new money, as in a round.
    t.CheckWin(0);
    t.game.Players[0].Money = t.TotalMoney(0);
    QCOMPARE(t.game.Players[0].Winnings, winnings);
    QCOMPARE(t.lblState->caption(), state);
    QCOMPARE(t.game.Players[0].Money, money + winnings);
    QCOMPARE(t.lblTotalMoney->caption(), QStringLiteral("$%1").arg(money + winnings));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(t.wallet.count[i], before.count[i] + chipsAdded[i]);
        QCOMPARE(t.lblMoneyX[i]->caption(), QStringLiteral("X%1").arg(t.wallet.count[i]));
    }
    // Settlement clears the chip's tag and tooltip and zeroes the stake, but playerHasBet stays
    // true.
    QVERIFY(t.betCode(0).isEmpty());
    QVERIFY(t.imgMoney[0]->toolTip().isEmpty());
    QVERIFY(t.playerHasBet());
    QCOMPARE(t.Stake[0], std::int16_t(0));
    QCOMPARE(static_cast<std::int64_t>(t.game.Players[0].Money), t.wallet.value());
}

void WalletBetTest::aGoneGamblersSeatSettlesToNothing() {
    TableFixture fx(2);
    frmDicora& t = fx.t();
    // The seat is marked inactive but still has money and a winning triple.
    t.game.Players[2].Active = 0;
    t.game.Players[2].Money = 4300;
    t.Dice = {3, 3, 3};
    const QString state = t.lblState->caption();
    t.CheckWin(2);
    QCOMPARE(t.game.Players[2].Winnings, 0);
    // The money comes back unchanged and the state line is left alone.
    QCOMPARE(t.TotalMoney(2), 4300);
    QCOMPARE(t.lblState->caption(), state);
}

void WalletBetTest::aComputerGamblersMoneyIsHeldAtTheLargestValue() {
    TableFixture fx(1);
    frmDicora& t = fx.t();
    constexpr std::int32_t Max = MoneyCeiling;
    // R2 on 2,2,2 pays 19900 x 100 = 1990000, which would take the money to the ceiling + 990000;
    // TotalMoney holds it at the ceiling.
    t.game.Players[1].Money = Max - 1000000;
    t.imgMoney[1]->tag = QStringLiteral("R2");
    t.Stake[1] = 19900;
    t.Dice = {2, 2, 2};
    t.CheckWin(1);
    QCOMPARE(t.game.Players[1].Winnings, 1990000);
    QCOMPARE(t.TotalMoney(1), Max);
}

void WalletBetTest::theSpeechPanelShowsNameLineAndPortrait() {
    TableFixture fx(2, {10, 4, 0, 1, 2, 3, 5, 6, 7, 8});
    frmDicora& t = fx.t();
    t.setClientHeight(frmDicora::FullHeight);
    QSignalSpy closed(fx.table.get(), &frmDicora::talkClosed);
    // The caption's \r marks separate the name from each line of the speech.
    t.MsgScr(2, 0);
    QCOMPARE(t.lblMsg->caption(),
             QStringLiteral("賭命：\r哇！！！\r我終於贏了～～～\r"
                            "平常是別人向我身上插刀\r這次應該到我插人了吧！！！"));
    // The four \r separators show as four line breaks in the label's text, giving five lines.
    QCOMPARE(t.lblMsg->text().count(QChar(10)), 4);
    QVERIFY(t.lblMsg->isVisible());
    QVERIFY(t.imgMsg->isVisible());
    QCOMPARE(t.imgMsg->size(), QSize(92, 92));
    // Speaking again replaces text and portrait and stays open.
    t.MsgScr(1, 9);
    QCOMPARE(t.lblMsg->caption(), QStringLiteral("雲雲星君：\r我輸清光了！\r所以回天堂了～～～"));
    QCOMPARE(t.Speaking(), true);
    QCOMPARE(closed.count(), 0);
    t.CloseTalk();
    QCOMPARE(closed.count(), 1);
    QVERIFY(t.imgMsg->isHidden());
    // Closing when nothing is shown emits nothing.
    t.CloseTalk();
    QCOMPARE(closed.count(), 1);
}

// The rows fit slot = (won ? 0 : 4) + int(draw x 4): for a loss, 0.6 x 4 = 2.4 gives slot 6, and
// for a win, 0.99 x 4 = 3.96 gives slot 3. Any winnings above 0 count as won.
void WalletBetTest::comTalkPicksAWinOrALoseLine_data() {
    QTest::addColumn<int>("winnings");
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("slot");
    QTest::newRow("won, first") << 200 << 0.0f << 0;
    QTest::newRow("won, last") << 100000 << 0.99f << 3;
    QTest::newRow("lost, first") << 0 << 0.1f << 4;
    QTest::newRow("lost, third") << 0 << 0.6f << 6;
    QTest::newRow("lost, last") << 0 << 0.9999f << 7;
}

void WalletBetTest::comTalkPicksAWinOrALoseLine() {
    QFETCH(int, winnings);
    QFETCH(float, draw);
    QFETCH(int, slot);
    TableFixture fx(1, {10, 0, 1, 2, 3, 4, 5, 6, 7, 8});
    frmDicora& t = fx.t();
    t.game.Players[1].Winnings = winnings;
    // The draw is queued so ComTalk's random pick is known.
    fx.random.set({draw});
    t.ComTalk(1);
    // The expected caption is built from the gambler's name and the line at the chosen slot.
    QCOMPARE(t.lblMsg->caption(),
             model::speech(QStringLiteral("雲雲星君"), t.game.Players[1].Lines[slot]));
}

// QTEST_MAIN supplies main(), and the moc include is needed for the Q_OBJECT class declared in
// this file.
QTEST_MAIN(WalletBetTest)
#include "tst_wallet_bet.moc"
