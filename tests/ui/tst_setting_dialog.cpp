#include "game/frmsetting.h"
#include "game/mdldicora.h"
#include "game/roster.h"
#include "platform/randomsource.h"
#include "platform/twips.h"
#include "platform/vbwidgets.h"
#include "table/frmdicora.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

struct DialogFixture {
    DialogFixture() {
        game.Characters = rosterCharacters();
        game.CastOrder = {12, 0, 19, 7, 10, 3, 5, 1, 2, 4};
        dialog = new frmSetting(game);
        dialog->show();
    }
    ~DialogFixture() {
        delete dialog.data();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmDicora*>(w))
                delete w;
    }
    frmDicora* table() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<frmDicora*>(w))
                return t;
        return nullptr;
    }
    ScriptedRandom random;
    mdlDicora game{random};
    QPointer<frmSetting> dialog;
};

} // namespace

class SettingDialogTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithThreeGamblersChosen();
    void theLabelFollowsEveryChange_data();
    void theLabelFollowsEveryChange();
    void theLabelFollowsTheThumbWhileItIsDragged();
    void aCloseRequestIsIgnored();
    void confirmingSeatsTheCastAndOpensTheTable_data();
    void confirmingSeatsTheCastAndOpensTheTable();
};

void SettingDialogTest::opensWithThreeGamblersChosen() {
    DialogFixture fx;
    frmSetting& d = *fx.dialog;
    QCOMPARE(fx.game.HowPeople, std::int16_t(3));
    QCOMPARE(d.windowTitle(), QStringLiteral("請於800X600的解像度下執行"));
    QCOMPARE(d.size(), QSize(192, 58));
    QCOMPARE(d.lblHowPeople->text(), QStringLiteral("陪賭人數：3"));
    QCOMPARE(d.hsbHowPeople->minimum(), 0);
    QCOMPARE(d.hsbHowPeople->maximum(), 6);
    QCOMPARE(d.hsbHowPeople->singleStep(), 1);
    QCOMPARE(d.hsbHowPeople->pageStep(), 2);
    QCOMPARE(d.hsbHowPeople->value(), 3);
    QCOMPARE(d.hsbHowPeople->geometry(), twips::rect(240, 120, 2415, 255));
    QCOMPARE(d.lblHowPeople->geometry(), twips::rect(240, 480, 1455, 255));
    QCOMPARE(d.cmdOK->geometry(), twips::rect(1800, 480, 855, 255));
    QCOMPARE(d.cmdOK->text(), QStringLiteral("確定"));
    QCOMPARE(d.palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(d.lblHowPeople->palette().color(QPalette::WindowText), QColor(192, 255, 255));
    const Qt::WindowFlags flags = d.windowFlags();
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
}

void SettingDialogTest::theLabelFollowsEveryChange_data() {
    QTest::addColumn<QList<int>>("actions");
    QTest::addColumn<int>("expected");
    QTest::newRow("one step right") << QList<int>{QAbstractSlider::SliderSingleStepAdd} << 4;
    QTest::newRow("one step left") << QList<int>{QAbstractSlider::SliderSingleStepSub} << 2;
    QTest::newRow("track right") << QList<int>{QAbstractSlider::SliderPageStepAdd} << 5;
    QTest::newRow("track right twice")
        << QList<int>{QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepAdd} << 6;
    QTest::newRow("down to none") << QList<int>{QAbstractSlider::SliderToMinimum} << 0;
    QTest::newRow("track left from 3")
        << QList<int>{QAbstractSlider::SliderPageStepSub, QAbstractSlider::SliderSingleStepSub}
        << 0;
}

void SettingDialogTest::theLabelFollowsEveryChange() {
    QFETCH(QList<int>, actions);
    QFETCH(int, expected);
    DialogFixture fx;
    for (int action : actions)
        fx.dialog->hsbHowPeople->triggerAction(static_cast<QAbstractSlider::SliderAction>(action));
    QCOMPARE(fx.game.HowPeople, std::int16_t(expected));
    QCOMPARE(fx.dialog->lblHowPeople->text(), QStringLiteral("陪賭人數：%1").arg(expected));
}

void SettingDialogTest::theLabelFollowsTheThumbWhileItIsDragged() {
    DialogFixture fx;
    QScrollBar* bar = fx.dialog->hsbHowPeople;
    bar->setTracking(false);
    bar->setSliderDown(true);
    bar->setSliderPosition(5);
    QCOMPARE(fx.dialog->lblHowPeople->text(), QStringLiteral("陪賭人數：5"));
    QCOMPARE(fx.game.HowPeople, std::int16_t(5));
    bar->setSliderPosition(1);
    QCOMPARE(fx.dialog->lblHowPeople->text(), QStringLiteral("陪賭人數：1"));
    bar->setSliderDown(false);
    QCOMPARE(fx.game.HowPeople, std::int16_t(1));
}

void SettingDialogTest::aCloseRequestIsIgnored() {
    DialogFixture fx;
    QVERIFY(!fx.dialog->close());
    QVERIFY(fx.dialog->isVisible());
    QVERIFY(fx.table() == nullptr);
}

void SettingDialogTest::confirmingSeatsTheCastAndOpensTheTable_data() {
    QTest::addColumn<int>("howPeople");
    QTest::newRow("untouched: three") << -1;
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("six") << 6;
}

void SettingDialogTest::confirmingSeatsTheCastAndOpensTheTable() {
    QFETCH(int, howPeople);
    DialogFixture fx;
    if (howPeople >= 0)
        fx.dialog->hsbHowPeople->setValue(howPeople);
    else
        howPeople = 3;
    QTest::mouseClick(fx.dialog->cmdOK, Qt::LeftButton);
    QCOMPARE(fx.game.HowPeople, std::int16_t(howPeople));
    QCOMPARE(fx.game.Players[0].Money, 10000);
    for (int seat = 1; seat <= 10; ++seat) {
        const Gambler& g = fx.game.Players[seat];
        if (seat <= howPeople) {
            QCOMPARE(g.Name, fx.game.Characters[fx.game.CastOrder[seat - 1]].Name);
            QCOMPARE(g.Money, 10000);
            QCOMPARE(g.Active, std::int16_t(-1));
        } else {
            QVERIFY(g.Name.isEmpty());
        }
    }
    frmDicora* table = fx.table();
    QVERIFY(table != nullptr);
    QVERIFY(table->isVisible());
    QCOMPARE(table->lblTotalMoney->caption(), QStringLiteral("$10000"));
    QVERIFY(!fx.dialog || !fx.dialog->isVisible());
    QTest::qWait(1); // the dialog releases itself
    QVERIFY(fx.dialog.isNull());
}

QTEST_MAIN(SettingDialogTest)
#include "tst_setting_dialog.moc"
