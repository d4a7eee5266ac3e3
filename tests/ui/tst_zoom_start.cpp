// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The zoom a start begins at: the first start's size for the screen, the remembered zoom and
// window state, --zoom on the command line; damaged or absurd settings fall back silently.
#include "support/tablefixture.h"

#include "game/zoomoption.h"
#include "platform/vbwidgets.h"
#include "platform/viewsettings.h"
#include "platform/zoom.h"

#include <QCommandLineParser>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

namespace {

// The table's window at 100 % with its speech row, 456 x 404 as the first test pins; every
// first-start zoom below is worked out from this size.
const QSize WindowAtHundred = frmDicora::tableSizeAt(1.0, frmDicora::FullHeight);

// Leaves only the given keys in the settings; an invalid QVariant leaves its key out, so
// setRemembered({}, {}) makes the next start a first start.
void setRemembered(const QVariant& zoom, const QVariant& window) {
    viewsettings::remembered(); // what waits to be written is written first
    QSettings settings;
    // Clearing after that flush means nothing pending from an earlier test can come back over the
    // values written here.
    settings.clear();
    if (zoom.isValid())
        settings.setValue(QStringLiteral("view/zoom"), zoom);
    if (window.isValid())
        settings.setValue(QStringLiteral("view/window"), window);
    // Written out now so that start(), which reads through its own QSettings, sees exactly these
    // values.
    settings.sync();
}

} // namespace

class ZoomStartTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function: the zoom's connections to windows of the finished test are
    // dropped, the zoom goes back to its default, and the settings are emptied.
    void cleanup() {
        Zoom::instance().disconnect();
        Zoom::instance().reset();
        setRemembered({}, {});
    }
    void theFirstStartFitsEightyPercentOfTheScreen_data();
    void theFirstStartFitsEightyPercentOfTheScreen();
    void theFirstStartUsesThePrimaryScreen();
    void damagedSettingsFallBackSilently_data();
    void damagedSettingsFallBackSilently();
    void theZoomAndWindowStateSurviveARestart();
    void theCommandLineOverridesOnce();
    void aWindowLargerThanItsScreenFitsIt();
    void theZoomOptionReadsAPercent_data();
    void theZoomOptionReadsAPercent();
};

// Each row is a screen's available area and the step a first start picks. The rows fit the largest
// step at which 456 x 404 fits in 80 % of the area: on 1920 x 1080, 80 % of 1080 is 864 and 864 /
// 404 ≈ 2.14, so 200; on 1366 x 740, 592 / 404 ≈ 1.47 gives 125, while 1366 x 768 (614 / 404 ≈
// 1.52) gives 150.
void ZoomStartTest::theFirstStartFitsEightyPercentOfTheScreen_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<int>("percent");
    QTest::newRow("800x600") << QRect(0, 0, 800, 600) << 100;
    QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << 150;
    QTest::newRow("1366x768") << QRect(0, 0, 1366, 768) << 150;
    QTest::newRow("1366x768 less a panel") << QRect(0, 0, 1366, 740) << 125;
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << 200;
    QTest::newRow("2560x1440") << QRect(0, 0, 2560, 1440) << 250;
    QTest::newRow("3840x2160") << QRect(0, 0, 3840, 2160) << 400;
    // 80 % of 480 is 384, and 384 / 404 is below 1, yet the zoom still starts at 100.
    QTest::newRow("640x480, never below 100 %") << QRect(0, 0, 640, 480) << 100;
}

void ZoomStartTest::theFirstStartFitsEightyPercentOfTheScreen() {
    QFETCH(QRect, available);
    QFETCH(int, percent);
    // If the table's size changed, every row's percent would need working out again, so the size
    // is checked first.
    QCOMPARE(WindowAtHundred, QSize(456, 404));
    QCOMPARE(viewsettings::firstStartZoom(WindowAtHundred, available), percent);
}

void ZoomStartTest::theFirstStartUsesThePrimaryScreen() {
    // This program's screen is 1920 x 1080 (see main).
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1920, 1080));
    // No --zoom and, after cleanup, no settings: the zoom comes from the primary screen as in the
    // rows above, 200 for 1920 x 1080, and it is remembered at once.
    viewsettings::start(std::nullopt, WindowAtHundred);
    QCOMPARE(Zoom::instance().percent(), 200);
    QCOMPARE(viewsettings::remembered()->zoomPercent, 200);
}

// Any damaged zoom, including 130, which lies between steps, or no settings at all, gives the
// first-start 200 for this screen. A damaged zoom also drops a sound "maximized" window state, as
// the "zoom 0" row shows, while an unknown window state alone leaves a sound zoom in place.
void ZoomStartTest::damagedSettingsFallBackSilently_data() {
    QTest::addColumn<QVariant>("zoom");
    QTest::addColumn<QVariant>("window");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("none") << QVariant() << QVariant() << 200 << false;
    QTest::newRow("zoom 0") << QVariant(0) << QVariant("maximized") << 200 << false;
    QTest::newRow("zoom 10000") << QVariant(10000) << QVariant() << 200 << false;
    QTest::newRow("zoom -150") << QVariant(-150) << QVariant() << 200 << false;
    QTest::newRow("text") << QVariant("text") << QVariant() << 200 << false;
    QTest::newRow("between steps") << QVariant(130) << QVariant() << 200 << false;
    QTest::newRow("a list") << QVariant(QStringList{"1", "2"}) << QVariant() << 200 << false;
    QTest::newRow("sound zoom, absurd window") << QVariant(175) << QVariant("sideways") << 175
                                               << false;
    QTest::newRow("sound") << QVariant(300) << QVariant("maximized") << 300 << true;
}

// Settings are written before start(), and the table is made only after it, so the table is built
// at the zoom start() chose; showTable then applies the remembered window state.
void ZoomStartTest::damagedSettingsFallBackSilently() {
    QFETCH(QVariant, zoom);
    QFETCH(QVariant, window);
    QFETCH(int, percent);
    QFETCH(bool, maximised);
    setRemembered(zoom, window);
    viewsettings::start(std::nullopt, WindowAtHundred);
    QCOMPARE(Zoom::instance().percent(), percent);
    TableFixture fx(TableFixture::Deferred{});
    fx.game.seatCast();
    fx.table = std::make_unique<frmDicora>(fx.game);
    viewsettings::showTable(fx.table.get());
    // Showing and maximising are asynchronous on the platform, so the checks poll with a time
    // limit rather than test at once.
    QVERIFY(waitUntil([&] { return fx.t().isVisible(); }, 2000));
    if (maximised)
        QVERIFY(waitUntil([&] { return fx.t().isMaximized(); }, 3000));
    else
        QVERIFY(!fx.t().isMaximized());
    // No word to the player.
    QVERIFY(shownBox() == nullptr);
}

// 125 is remembered; Ctrl+= steps it to 150 and F11 goes full screen. Once the first table is gone
// both are in the remembered view, and a second start() in the same process stands for the next
// run of the program.
void ZoomStartTest::theZoomAndWindowStateSurviveARestart() {
    setRemembered(125, {});
    viewsettings::start(std::nullopt, WindowAtHundred);
    QCOMPARE(Zoom::instance().percent(), 125);
    {
        TableFixture fx(TableFixture::Deferred{});
        fx.game.seatCast();
        fx.table = std::make_unique<frmDicora>(fx.game);
        viewsettings::showTable(fx.table.get());
        QTest::keyClick(fx.table.get(), Qt::Key_Equal, Qt::ControlModifier);
        QTest::keyClick(fx.table.get(), Qt::Key_F11);
        QVERIFY(waitUntil([&] { return fx.t().isFullScreen(); }, 3000));
    }
    QCOMPARE(viewsettings::remembered()->zoomPercent, 150);
    QCOMPARE(int(viewsettings::remembered()->state), int(viewsettings::WindowState::FullScreen));

    // The next start.
    Zoom::instance().disconnect();
    // As cleanup does, but the settings are kept, so only what the first table left remembered
    // carries into the second start.
    Zoom::instance().reset();
    viewsettings::start(std::nullopt, WindowAtHundred);
    QCOMPARE(Zoom::instance().percent(), 150);
    TableFixture fx(TableFixture::Deferred{});
    fx.game.seatCast();
    fx.table = std::make_unique<frmDicora>(fx.game);
    viewsettings::showTable(fx.table.get());
    // In full screen the table takes the largest zoom that fits the screen, so its own zoom is
    // above 1.5 while Zoom itself still reports the remembered 150.
    QVERIFY(waitUntil([&] { return fx.t().isFullScreen() && fx.t().zoom() > 1.5; }, 3000));
}

// --zoom 100 wins over a remembered 250 and maximized window, and the window opens normal at the
// table-only size of 100 %, 456 x 303. Neither the zoom nor the window state this start takes is
// written back, so the following start without --zoom returns to 250.
void ZoomStartTest::theCommandLineOverridesOnce() {
    setRemembered(250, QStringLiteral("maximized"));
    viewsettings::start(100, WindowAtHundred);
    QCOMPARE(Zoom::instance().percent(), 100);
    {
        TableFixture fx(TableFixture::Deferred{});
        fx.game.seatCast();
        fx.table = std::make_unique<frmDicora>(fx.game);
        viewsettings::showTable(fx.table.get());
        QVERIFY(waitUntil([&] { return fx.t().isVisible(); }, 2000));
        QVERIFY(!fx.t().isMaximized());
        QCOMPARE(fx.t().size(), QSize(456, 303));
        // What this start does is not remembered.
        Zoom::instance().setPercent(400);
        fx.t().showFullScreen();
        QVERIFY(waitUntil([&] { return fx.t().isFullScreen(); }, 3000));
    }
    // Still what setRemembered wrote, though this start went to 400 % and full screen.
    QCOMPARE(viewsettings::remembered()->zoomPercent, 250);
    QCOMPARE(int(viewsettings::remembered()->state), int(viewsettings::WindowState::Maximized));
    // The start after it takes the remembered view again.
    Zoom::instance().reset();
    viewsettings::start(std::nullopt, WindowAtHundred);
    QCOMPARE(Zoom::instance().percent(), 250);
}

// 404 rows times three is 1212, more than the screen, so with the speech row the window takes the
// screen's height with its frame and the zoom falls to what that client height gives, client
// height times 15 over FullHeight. Removing the row restores 300 % exactly, 1368 x 909 being 456 x
// 303 times three.
void ZoomStartTest::aWindowLargerThanItsScreenFitsIt() {
    // 300 % on 1920 x 1080: the table fits, with its speech row it would not.
    TableFixture fx(1);
    frmDicora& t = fx.t();
    Zoom::instance().setPercent(300);
    QCOMPARE(t.size(), QSize(1368, 909));
    QCOMPARE(t.zoom(), 3.0);
    t.setClientHeight(frmDicora::FullHeight);
    t.MsgScr(1, 0);
    // The window with its frame takes the screen's height.
    QCOMPARE(t.frameGeometry().height(), 1080);
    // The zoom here is derived from the window's own height, so it need not be a step.
    QCOMPARE(t.zoom(), t.height() * 15.0 / frmDicora::FullHeight);
    // The message picture and its label stay inside the shrunken window.
    QVERIFY(t.imgMsg->geometry().bottom() < t.height());
    QVERIFY(t.lblMsg->geometry().left() >= 0);
    // The speech gone, the table is at 300 % again.
    t.setClientHeight(frmDicora::TableOnlyHeight);
    QCOMPARE(t.size(), QSize(1368, 909));
    QCOMPARE(t.zoom(), 3.0);
}

// Unlike the remembered zoom, --zoom takes any whole percent from 100 to 400, between steps too,
// with or without a trailing % sign; values outside, text and fractions give no percent and an
// error text.
void ZoomStartTest::theZoomOptionReadsAPercent_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("percent"); // 0: none
    QTest::addColumn<bool>("error");
    QTest::newRow("absent") << QStringList{} << 0 << false;
    QTest::newRow("--zoom 100") << QStringList{"--zoom", "100"} << 100 << false;
    QTest::newRow("--zoom=150") << QStringList{"--zoom=150"} << 150 << false;
    QTest::newRow("between steps") << QStringList{"--zoom", "130"} << 130 << false;
    QTest::newRow("a percent sign") << QStringList{"--zoom", "200%"} << 200 << false;
    QTest::newRow("400") << QStringList{"--zoom", "400"} << 400 << false;
    QTest::newRow("99") << QStringList{"--zoom", "99"} << 0 << true;
    QTest::newRow("401") << QStringList{"--zoom", "401"} << 0 << true;
    QTest::newRow("0") << QStringList{"--zoom", "0"} << 0 << true;
    QTest::newRow("text") << QStringList{"--zoom", "big"} << 0 << true;
    QTest::newRow("fraction") << QStringList{"--zoom", "150.5"} << 0 << true;
}

// parse() succeeds for every row, since --zoom only takes a value; range and format are judged by
// zoomoption::read, and value_or(0) turns no percent into the 0 of the table.
void ZoomStartTest::theZoomOptionReadsAPercent() {
    QFETCH(QStringList, arguments);
    QFETCH(int, percent);
    QFETCH(bool, error);
    QCommandLineParser parser;
    zoomoption::addTo(parser);
    QVERIFY(parser.parse(QStringList{"dicora"} + arguments));
    const zoomoption::Reading reading = zoomoption::read(parser);
    QCOMPARE(reading.percent.value_or(0), percent);
    QCOMPARE(!reading.error.isEmpty(), error);
}

// Both environment variables must be set before QApplication is built: QSettings on Unix reads
// from XDG_CONFIG_HOME, and the offscreen platform reads its screens from the file as it starts.
int main(int argc, char* argv[]) {
    // A settings folder of its own, and one screen of 1920 x 1080.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QTemporaryFile screens;
    // Without the screen file the tests cannot run, so main fails with 1.
    if (!screens.open())
        return 1;
    screens.write(R"({"screens": [{"name": "fhd", "x": 0, "y": 0, "width": 1920,
        "height": 1080, "dpr": 1}]})");
    // Flushed so the JSON is on disk when the platform plugin opens the file by name.
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    // These names pick the file every default-constructed QSettings opens, such as the one in
    // setRemembered.
    QCoreApplication::setOrganizationName(QStringLiteral("Dicora"));
    QCoreApplication::setApplicationName(QStringLiteral("Dicora"));
    ZoomStartTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zoom_start.moc"
