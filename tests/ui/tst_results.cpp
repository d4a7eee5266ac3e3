// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table's menu bar and 戰績: every menu item's name and key, what each does and that none
// stops the round; the results window's board, figures and dice after a scripted set of
// rounds, worked out here from the rounds; 重設 and its question.
#include "support/tablefixture.h"

#include "game/recordbook.h"
#include "help/frmhelp.h"
#include "platform/pace.h"
#include "platform/twips.h"
#include "platform/zoom.h"
#include "platform/vbwidgets.h"
#include "record/boardmodel.h"
#include "record/dicechart.h"
#include "record/frmresults.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

RoundRecord round(DiceRoll dice, const char* code, std::int32_t stake, std::int32_t payout) {
    RoundRecord r;
    r.dice = dice;
    r.seats = {SeatRound{QString::fromLatin1(code), stake, payout}};
    return r;
}

// Won $2000 on 大, won $1000 on 三 twice over, lost $100 on 大 to a triple, a triple won, lost
// twice; one loan, one repayment.
std::vector<RoundRecord> script() {
    std::vector<RoundRecord> rounds{
        round({5, 5, 2}, "B", 2000, 4000), round({3, 4, 3}, "N3", 500, 1500),
        round({1, 1, 1}, "B", 100, 0),     round({6, 6, 6}, "R6", 100, 10000),
        round({1, 2, 3}, "B", 1000, 0),    round({2, 2, 1}, "N6", 200, 0),
    };
    rounds[2].loans = {{1, 10000}};
    rounds[3].repayments = {{1, 14000}};
    return rounds;
}

// The menu items by their text, through every menu of the bar.
QAction* item(const frmDicora& t, const QString& text) {
    for (QAction* menu : t.menuBar()->actions())
        for (QAction* a : menu->menu()->actions()) {
            if (a->text() == text)
                return a;
            if (a->menu())
                for (QAction* sub : a->menu()->actions())
                    if (sub->text() == text)
                        return sub;
        }
    return nullptr;
}

QString cell(QAbstractItemModel* model, int row, int column) {
    return model->index(row, column).data().toString();
}

} // namespace

class tst_results : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    }

    void theMenusAreNamedWithTheirKeys() {
        TableFixture fx;
        QStringList menus;
        for (QAction* menu : fx.t().menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus, (QStringList{"遊戲(&G)", "檢視(&V)", "設定(&S)", "說明(&H)"}));
        const QList<std::pair<QString, QKeySequence>> items{
            {"戰績(&R)…", QKeySequence(Qt::CTRL | Qt::Key_R)},
            {"離開(&Q)", QKeySequence(Qt::CTRL | Qt::Key_Q)},
            {"放大(&I)", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
            {"縮小(&O)", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
            {"原大(&Z)", QKeySequence(Qt::CTRL | Qt::Key_0)},
            {"100 %", {}},
            {"400 %", {}},
            {"全螢幕(&F)", QKeySequence(Qt::Key_F11)},
            {"說出總金、手上之籌碼、自己的注及現在輪到甚麼", QKeySequence(Qt::Key_F2)},
            {"到「大」", QKeySequence(Qt::Key_B)},
            {"到「圍六」", QKeySequence(Qt::CTRL | Qt::Key_6)},
            {"正常", {}},
            {"快", {}},
            {"極快", {}},
            {"遊戲說明(&H)", QKeySequence(Qt::Key_F1)},
            {"關於骰局(&A)", {}},
        };
        for (const auto& [text, key] : items) {
            QAction* a = item(fx.t(), text);
            QVERIFY2(a, qPrintable(text));
            QCOMPARE(a->shortcut(), key);
        }
        // Read by screen readers as a menu bar with menus.
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(fx.t().menuBar());
        QVERIFY(bar);
        QCOMPARE(bar->role(), QAccessible::MenuBar);
        QCOMPARE(bar->childCount(), 4);
        QCOMPARE(bar->child(0)->text(QAccessible::Name), QStringLiteral("遊戲(G)"));
    }

    // The table keeps every position and size in its area below the menu bar.
    void theTableSitsBelowTheMenuBar() {
        TableFixture fx;
        frmDicora& t = fx.t();
        const int bar = t.menuBarHeight();
        QVERIFY(bar > 0);
        QCOMPARE(t.menuBar()->geometry(), QRect(0, 0, t.width(), bar));
        QCOMPARE(t.tableArea()->geometry().topLeft(), QPoint(0, bar));
        QCOMPARE(t.height(), twips::toPx(frmDicora::TableOnlyHeight) + bar);
        QCOMPARE(t.clientHeight(), frmDicora::TableOnlyHeight);
        t.setClientHeight(frmDicora::FullHeight);
        QCOMPARE(t.height(), twips::toPx(frmDicora::FullHeight) + bar);
        QCOMPARE(t.lblBig->parentWidget(), t.tableArea());
        QCOMPARE(t.lblState->geometry(), twips::rect(4920, 120, 1815, 495));
    }

    // 戰績 and 關於 open windows that leave the round running; 遊戲說明 opens help only when
    // 說明 could; 離開 closes the table as its close box does.
    void noMenuItemStopsTheRound() {
        pace::setSpeedUp(1); // a flight of a whole second: time to open everything during it
        TableFixture fx(1);
        frmDicora& t = fx.t();
        pressOn(t.cmdGameStart);
        QVERIFY(t.tmrMoveXY->isActive());
        QTest::keyClick(&t, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(t.results() && t.results()->isVisible());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        item(t, "關於骰局(&A)")->trigger();
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QTest::keyClick(&t, Qt::Key_F1);
        QVERIFY(!topLevel<frmHelp>()); // 說明 is not there during the flight
        QVERIFY(t.tmrMoveXY->isActive());
        QSignalSpy finished(&t, &frmDicora::roundStepFinished);
        QVERIFY(finished.wait(5000));
        pace::setSpeedUp(50);
        item(t, "遊戲說明(&H)")->trigger();
        QVERIFY(topLevel<frmHelp>());
        delete topLevel<frmHelp>();
        QSignalSpy ended(&t, &frmDicora::programEnded);
        t.activateWindow();
        item(t, "離開(&Q)")->trigger();
        QCOMPARE(ended.count(), 1);
        QVERIFY(t.Ended);
    }

    // F10 opens the first menu and Escape leaves it; Alt with a letter opens that menu; Ctrl+Q
    // closes the table.
    void theKeysReachTheMenus() {
        TableFixture fx;
        frmDicora& t = fx.t();
        t.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&t));
        const QList<QAction*> menus = t.menuBar()->actions();
        QTest::keyClick(&t, Qt::Key_F10);
        QTRY_VERIFY(menus[0]->menu()->isVisible());
        QCOMPARE(t.menuBar()->activeAction(), menus[0]);
        QTest::keyClick(menus[0]->menu(), Qt::Key_Escape);
        QTest::keyClick(t.menuBar(), Qt::Key_Escape);
        QTRY_VERIFY(!menus[0]->menu()->isVisible());
        QTest::keyClick(&t, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(menus[3]->menu()->isVisible());
        QTest::keyClick(menus[3]->menu(), Qt::Key_Escape);
        QTest::keyClick(t.menuBar(), Qt::Key_Escape);
        QTRY_VERIFY(!menus[3]->menu()->isVisible());
        QSignalSpy ended(&t, &frmDicora::programEnded);
        QTest::keyClick(&t, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(ended.count(), 1);
    }

    // 檢視 zooms as the keys do, and its items show the keys without taking them: a key with
    // the menus shut acts once.
    void theViewMenuZoomsAsTheKeysDo() {
        TableFixture fx;
        frmDicora& t = fx.t();
        Zoom::instance().reset();
        item(t, "放大(&I)")->trigger();
        QCOMPARE(Zoom::instance().percent(), 125);
        item(t, "300 %")->trigger();
        QCOMPARE(Zoom::instance().percent(), 300);
        item(t, "縮小(&O)")->trigger();
        QCOMPARE(Zoom::instance().percent(), 250);
        item(t, "原大(&Z)")->trigger();
        QCOMPARE(Zoom::instance().percent(), 100);
        QTest::keyClick(t.lblBig, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(Zoom::instance().percent(), 125);
        Zoom::instance().reset();
        QCOMPARE(t.size(), QSize(456, 303 + t.menuBarHeight()));
    }

    // 鍵盤 lists the table's own keys; an item does what its key does, once the menu has shut.
    void theKeysMenuDoesWhatTheKeysDo() {
        TableFixture fx;
        frmDicora& t = fx.t();
        item(t, "到「大」")->trigger();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.lblBig));
        item(t, "到「圍六」")->trigger();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.lblR[5]));
    }

    void thePaceIsChosenAndRemembered() {
        TableFixture fx;
        item(fx.t(), "快")->trigger();
        QCOMPARE(pace::current(), pace::Pace::Fast);
        QCOMPARE(pace::remembered(), pace::Pace::Fast);
        item(fx.t(), "極快")->trigger();
        QCOMPARE(pace::remembered(), pace::Pace::Instant);
        item(fx.t(), "正常")->trigger();
        QCOMPARE(pace::current(), pace::Pace::Normal);
        QCOMPARE(pace::remembered(), pace::Pace::Normal);
    }

    // After the scripted rounds every figure is what the rounds give.
    void resultsShowTheBoardFiguresAndDice() {
        QTemporaryDir dir;
        RecordBook records(dir.path(), false);
        frmResults results(records);
        results.show();
        for (const RoundRecord& r : script())
            records.add(r); // the window follows each round
        QAbstractItemModel* board = results.board->model();
        QCOMPARE(board->rowCount(), 6);
        const QStringList newest{"一 二 三", "6", "小", "大", "$1000", "-$1000"};
        QStringList row;
        for (int c = 0; c < board->columnCount(); ++c)
            row << cell(board, 1, c);
        QCOMPARE(row, newest);
        QCOMPARE(cell(board, 0, BoardModel::Result), QStringLiteral("-$200"));
        QCOMPARE(cell(board, 2, BoardModel::Size), QStringLiteral("圍"));
        QCOMPARE(cell(board, 2, BoardModel::Bet), QStringLiteral("圍六"));
        QCOMPARE(cell(board, 2, BoardModel::Result), QStringLiteral("+$9900"));
        QCOMPARE(cell(board, 3, BoardModel::Size), QStringLiteral("圍"));
        QCOMPARE(cell(board, 3, BoardModel::Result), QStringLiteral("-$100"));
        QCOMPARE(cell(board, 4, BoardModel::Result), QStringLiteral("+$1000"));
        QCOMPARE(board->headerData(0, Qt::Vertical).toString(), QStringLiteral("第6局"));
        QCOMPARE(board->headerData(5, Qt::Vertical).toString(), QStringLiteral("第1局"));

        // games, lost games, rounds, won, lost, money won, lost, best, runs, current, loans.
        const QStringList game{"—",     "—",   "6",   "3",       "3",   "$12900", "$1300",
                               "$9900", "2局", "2局", "連輸2局", "1次", "1次"};
        const QStringList all{"1",     "0",   "6",   "3",       "3",   "$12900", "$1300",
                              "$9900", "2局", "2局", "連輸2局", "1次", "1次"};
        for (int r = 0; r < game.size(); ++r) {
            QCOMPARE(results.figures->item(r, 0)->text(), game[r]);
            QCOMPARE(results.figures->item(r, 1)->text(), all[r]);
        }
        const QString dice = results.dice->accessibleDescription();
        QVERIFY2(dice.startsWith(QStringLiteral("6局。各面：一：5次（公平骰子約3.0次），二：4次")),
                 qPrintable(dice));
        QVERIFY2(dice.contains(QStringLiteral("六：3次")), qPrintable(dice));
        QVERIFY2(dice.contains(QStringLiteral("18點：1次（約0.0次）")), qPrintable(dice));
        QVERIFY2(dice.contains(QStringLiteral("10點：1次（約0.8次）")), qPrintable(dice));
        // DICORA_SHOTS=folder keeps a picture of the window, to look at (QT_SCALE_FACTOR=2 for
        // 200 %).
        if (const QString shots = qEnvironmentVariable("DICORA_SHOTS"); !shots.isEmpty())
            QVERIFY(results.grab().save(shots + QStringLiteral("/results.png")));
    }

    // Screen readers read the board as a table, cell by cell with its headers.
    void theBoardIsATableToScreenReaders() {
        QTemporaryDir dir;
        RecordBook records(dir.path(), false);
        for (const RoundRecord& r : script())
            records.add(r);
        frmResults results(records);
        results.show();
        QVERIFY(QTest::qWaitForWindowExposed(&results));
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(results.board);
        QVERIFY(view);
        QCOMPARE(view->role(), QAccessible::Table);
        QCOMPARE(view->text(QAccessible::Name), QStringLiteral("本局各局"));
        QAccessibleTableInterface* table = view->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 6);
        QCOMPARE(table->columnCount(), 6);
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("二 二 一"));
        QCOMPARE(table->columnDescription(5), QStringLiteral("輸贏"));
    }

    void resetAsksAndClearsAllGamesOnlyOnYes() {
        QTemporaryDir dir;
        RecordBook records(dir.path(), false);
        for (const RoundRecord& r : script())
            records.add(r);
        frmResults results(records);
        results.show();
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            pressOn(results.cmdReset);
            QMessageBox* box = openBox();
            QVERIFY(box);
            QCOMPARE(boxText(box), QStringLiteral("重設全部牌局之戰績嗎？"));
            QCOMPARE(answerBox(answer), QStringLiteral("重設全部牌局之戰績嗎？"));
            QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
            QCOMPARE(records.allGames().rounds, answer == QMessageBox::Yes ? 0 : 6);
            QCOMPARE(results.figures->item(2, 1)->text(),
                     answer == QMessageBox::Yes ? QStringLiteral("0") : QStringLiteral("6"));
            QCOMPARE(records.thisGame().totals.rounds, 6); // this game's record stays
        }
    }

private:
    QTemporaryDir settings;
};

QTEST_MAIN(tst_results)
#include "tst_results.moc"
