// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table on screens of device pixel ratio 1, 1.5 and 2: three offscreen screens side by
// side, so that a window moved from one to another is drawn at the new ratio as on a desktop.
#include "support/tablefixture.h"

#include "platform/pictures.h"
#include "platform/vbwidgets.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <cmath>
#include <utility>

namespace {

const QSize ChipSize(32, 32);

QScreen* screenWithRatio(qreal ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

// Moves a window onto the screen of that ratio, as a player drags it there.
bool moveTo(QWidget& window, qreal ratio) {
    QScreen* screen = screenWithRatio(ratio);
    if (!screen)
        return false;
    window.move(screen->geometry().topLeft() + QPoint(40, 40));
    return waitUntil(
        [&] { return window.screen() == screen && window.devicePixelRatio() == ratio; }, 2000);
}

// The device pixels whose centres lie inside one logical pixel (column or row); a centre on
// its edge may be drawn either way.
std::pair<int, int> devicePixelsOf(int logical, qreal ratio) {
    return {int(std::floor(logical * ratio + 0.5)),
            int(std::ceil((logical + 1) * ratio - 0.5)) - 1};
}

// The colour of the device pixel at the centre of a logical pixel.
QColor at(const QImage& shot, int x, int y, qreal ratio) {
    return shot.pixelColor(int((x + 0.5) * ratio), int((y + 0.5) * ratio));
}

// Every device pixel of the logical pixel (x, y) has the border's colour.
bool borderAt(const QImage& shot, int x, int y, qreal ratio) {
    const auto [left, right] = devicePixelsOf(x, ratio);
    const auto [top, bottom] = devicePixelsOf(y, ratio);
    for (int dy = top; dy <= bottom; ++dy)
        for (int dx = left; dx <= right; ++dx)
            if (shot.pixelColor(dx, dy) != BorderColor)
                return false;
    return true;
}

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void theScreensHaveTheirRatios();
    void bordersAreOneLogicalPixelThatShowsOnEveryBackground_data();
    void bordersAreOneLogicalPixelThatShowsOnEveryBackground();
    void theChipCursorIsTheTableChipAtTheScreensRatio_data();
    void theChipCursorIsTheTableChipAtTheScreensRatio();
    void theTablePicksTheChipCursorForTheScreenItIsOn();
};

void HighDpiTest::theScreensHaveTheirRatios() {
    for (qreal ratio : {1.0, 1.5, 2.0})
        QVERIFY(screenWithRatio(ratio));
}

void HighDpiTest::bordersAreOneLogicalPixelThatShowsOnEveryBackground_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("1.5x") << 1.5;
    QTest::newRow("2x") << 2.0;
}

void HighDpiTest::bordersAreOneLogicalPixelThatShowsOnEveryBackground() {
    QFETCH(qreal, ratio);
    TableFixture fx(1);
    frmDicora& t = fx.t();
    t.setClientHeight(frmDicora::FullHeight);
    t.MsgScr(1, 0);
    QVERIFY(moveTo(t, ratio));
    const QPixmap grab = t.tableArea()->grab(); // the table, below the menu bar
    QCOMPARE(grab.devicePixelRatio(), ratio);
    const QImage shot = grab.toImage();

    // Inside: the background next to the border; invalid where a picture lies there.
    const struct {
        QWidget* control;
        QColor inside;
    } controls[] = {
        {t.lblState, Qt::black}, // transparent, on the window's black
        {t.lblMsg, Qt::black},
        {t.lblBig, QColor(0, 128, 0)},
        {t.lblSmall, QColor(0, 128, 0)},
        {t.lblR[4], QColor(0, 128, 0)},
        {t.lblDisplay[1], Qt::white},
        {t.lblMoney[1], QColor(0, 64, 0)},
        {t.lblMoneyX[1], QColor(0, 0, 128)},
        {t.lblHandMoney, QColor(0, 0, 64)},
        {t.imgMsg, QColor()},
    };
    for (const auto& [control, inside] : controls) {
        const QString name = control->accessibleName();
        const QRect r = control->geometry();
        // Near the lower right corner, where no caption is drawn: each edge and the pixel
        // inside it.
        const struct {
            QPoint edge, within;
        } points[] = {
            {{r.right() - 3, r.top()}, {r.right() - 3, r.top() + 1}},
            {{r.right() - 3, r.bottom()}, {r.right() - 3, r.bottom() - 1}},
            {{r.left(), r.bottom() - 3}, {r.left() + 1, r.bottom() - 3}},
            {{r.right(), r.bottom() - 3}, {r.right() - 1, r.bottom() - 3}},
        };
        for (const auto& [edge, within] : points) {
            QVERIFY2(borderAt(shot, edge.x(), edge.y(), ratio), qPrintable(name));
            if (inside.isValid())
                QVERIFY2(at(shot, within.x(), within.y(), ratio) == inside, qPrintable(name));
        }
    }
    // Where two areas overlap by one pixel, their borders are a single line.
    const int shared = t.lblBig->geometry().right();
    const int y = t.lblBig->geometry().center().y() + 30;
    QCOMPARE(at(shot, shared - 1, y, ratio), QColor(0, 128, 0));
    QVERIFY(borderAt(shot, shared, y, ratio));
    QCOMPARE(at(shot, shared + 1, y, ratio), QColor(0, 128, 0));
}

void HighDpiTest::theChipCursorIsTheTableChipAtTheScreensRatio_data() {
    bordersAreOneLogicalPixelThatShowsOnEveryBackground_data();
}

void HighDpiTest::theChipCursorIsTheTableChipAtTheScreensRatio() {
    QFETCH(qreal, ratio);
    const QCursor cursor = pictures::chipCursor(ratio);
    const QPixmap picture = cursor.pixmap();
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.size(), ChipSize * ratio);
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(ChipSize));
    // In logical pixels, as every platform but X11 takes it.
    QCOMPARE(cursor.hotSpot(), QPoint(16, 16));
    // The same picture every time, so the window system makes one cursor of it.
    QCOMPARE(pictures::chipCursor(ratio).pixmap().cacheKey(), picture.cacheKey());

    // Pixel for pixel the silver chip as a flying chip draws itself on a screen of that ratio.
    TableFixture fx(1);
    frmDicora& t = fx.t();
    QVERIFY(moveTo(t, ratio));
    VbImage* chip = t.imgMoney[1];
    chip->setPicture(pictures::silverChip());
    chip->show();
    QPixmap onTheTable(chip->size() * ratio);
    onTheTable.setDevicePixelRatio(t.devicePixelRatio());
    onTheTable.fill(Qt::transparent);
    chip->render(&onTheTable, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(onTheTable.size(), picture.size());
    QCOMPARE(picture.toImage().convertToFormat(QImage::Format_ARGB32),
             onTheTable.toImage().convertToFormat(QImage::Format_ARGB32));
}

void HighDpiTest::theTablePicksTheChipCursorForTheScreenItIsOn() {
    TableFixture fx;
    frmDicora& t = fx.t();
    QVERIFY(moveTo(t, 1));
    t.setMousePointer(frmDicora::ChipCursor);
    QCOMPARE(t.cursor().pixmap().size(), ChipSize);
    for (qreal ratio : {2.0, 1.5, 1.0, 2.0}) {
        QVERIFY(moveTo(t, ratio));
        QCOMPARE(t.MousePointer(), frmDicora::ChipCursor);
        QCOMPARE(t.cursor().pixmap().devicePixelRatio(), ratio);
        QCOMPARE(t.cursor().pixmap().size(), ChipSize * ratio);
    }
    // An empty hand keeps the arrow wherever the window goes, and a chip taken up on the
    // 2x screen is drawn for it.
    t.setMousePointer(frmDicora::ArrowCursor);
    QVERIFY(moveTo(t, 1.5));
    QCOMPARE(t.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(moveTo(t, 2));
    QCOMPARE(t.cursor().shape(), Qt::ArrowCursor);
    t.setMousePointer(frmDicora::ChipCursor);
    QCOMPARE(t.cursor().pixmap().size(), ChipSize * 2);
}

int main(int argc, char* argv[]) {
    // Three screens side by side at the three ratios; read when the application starts.
    QTemporaryFile config;
    if (!config.open())
        return 1;
    config.write(R"({"screens": [
        {"name": "1x", "x": 0, "y": 0, "width": 1024, "height": 768, "dpr": 1},
        {"name": "1.5x", "x": 1024, "y": 0, "width": 1024, "height": 768, "dpr": 1.5},
        {"name": "2x", "x": 2048, "y": 0, "width": 1024, "height": 768, "dpr": 2}]})");
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_high_dpi.moc"
