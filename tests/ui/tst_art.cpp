// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures: the committed ones are what the drawing code draws, and at every zoom and
// device pixel ratio the game draws them anew for the pixels they cover, never enlarged.
#include "support/screens.h"
#include "support/tablefixture.h"

#include "items.h"
#include "portraits.h"

#include "platform/pictures.h"
#include "platform/vbwidgets.h"
#include "platform/zoom.h"

#include <QImageReader>
#include <QTest>

namespace {

// Reads a committed picture from the ":/art/" resources and converts it to ARGB32, so BMP and PNG
// files compare by pixel value alone; an unreadable file gives a null image, which no drawn
// picture equals.
QImage committed(const QString& file) {
    QImageReader reader(QStringLiteral(":/art/") + file);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// QImage equality checks size, format and every pixel, so the drawn side is converted to the same
// ARGB32 format that committed() returns.
bool same(const QImage& drawn, const QImage& kept) {
    return drawn.convertToFormat(QImage::Format_ARGB32) == kept;
}

// The share of 2 x 2 blocks (on even pixels) of one colour.
double singleColouredBlocks(const QImage& image) {
    // The loops stop before a last odd row or column, so a 181-pixel side counts only 90 blocks
    // across.
    int single = 0, blocks = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            // Each comparison adds 0 or 1; a block counts only when all four pixels equal its
            // top-left one.
            single += image.pixel(x + 1, y) == c && image.pixel(x, y + 1) == c &&
                      image.pixel(x + 1, y + 1) == c;
            ++blocks;
        }
    return double(single) / blocks;
}

} // namespace

class ArtTest : public QObject {
    Q_OBJECT

private slots:
    // Zoom is a shared instance, so each test resets it here; otherwise one test's percent would
    // carry into the next.
    void cleanup() { Zoom::instance().reset(); }
    void theCommittedArtIsWhatTheDrawingCodeDraws();
    void picturesAreDrawnForTheirSize_data();
    void picturesAreDrawnForTheirSize();
    void thePortraitAtTwoHundredIsNotAnEnlargement();
    void theChipCursorIsTheTableChipAtEveryZoom_data();
    void theChipCursorIsTheTableChipAtEveryZoom();
};

void ArtTest::theCommittedArtIsWhatTheDrawingCodeDraws() {
    // The failure message carries the portrait index, so a mismatch names the picture that
    // differs.
    for (int i = 0; i < kPortraitCount; ++i)
        QVERIFY2(same(drawPortrait(i), committed(QStringLiteral("PLAYER%1.bmp").arg(i))),
                 qPrintable(QString::number(i)));
    QVERIFY(same(drawChip(ChipColour::Silver), committed(QStringLiteral("chip_silver.png"))));
    QVERIFY(same(drawChip(ChipColour::Red), committed(QStringLiteral("chip_red.png"))));
    QVERIFY(same(drawTableIcon(32), committed(QStringLiteral("icon_table.png"))));
    QVERIFY(same(drawTableIcon(64), committed(QStringLiteral("icon_table64.png"))));
    QVERIFY(same(drawSettingIcon(32), committed(QStringLiteral("icon_setting.png"))));
    QVERIFY(same(drawSettingIcon(64), committed(QStringLiteral("icon_setting64.png"))));
}

// "side" is a flag: only the 1x row has 1, where atScale must hand back the picture itself; "400 %
// at 2x" multiplies a 400 % zoom by a device pixel ratio of 2, giving 8.0.
void ArtTest::picturesAreDrawnForTheirSize_data() {
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("side");
    QTest::newRow("1x") << 1.0 << 1;
    QTest::newRow("1.25x") << 1.25 << 0;
    QTest::newRow("1.5x") << 1.5 << 0;
    QTest::newRow("2x") << 2.0 << 0;
    QTest::newRow("3x") << 3.0 << 0;
    QTest::newRow("4x") << 4.0 << 0;
    QTest::newRow("400 % at 2x") << 8.0 << 0;
}

void ArtTest::picturesAreDrawnForTheirSize() {
    QFETCH(qreal, scale);
    QFETCH(int, side);
    const QPixmap red = pictures::redChip();
    const QPixmap portrait = pictures::portrait(QStringLiteral("player7"));
    const QPixmap redDrawn = pictures::atScale(red, scale);
    const QPixmap portraitDrawn = pictures::atScale(portrait, scale);
    // Sizes round with qRound: at 1.25 the chip is 40 pixels and the 90-pixel portrait becomes
    // 113, since 112.5 rounds up.
    QCOMPARE(redDrawn.size(), QSize(qRound(32 * scale), qRound(32 * scale)));
    QCOMPARE(portraitDrawn.size(), QSize(qRound(90 * scale), qRound(90 * scale)));
    if (side == 1) {
        // At 100 % the pictures themselves.
        QCOMPARE(redDrawn.cacheKey(), red.cacheKey());
        QCOMPARE(portraitDrawn.cacheKey(), portrait.cacheKey());
        return;
    }
    // At every other scale the result must match drawChip and drawPortrait run at the target side,
    // proving a fresh drawing rather than an enlargement.
    QVERIFY(same(redDrawn.toImage(),
                 drawChip(ChipColour::Red, qRound(32 * scale)).convertToFormat(QImage::Format_ARGB32)));
    QVERIFY(same(portraitDrawn.toImage(),
                 drawPortrait(7, qRound(90 * scale)).convertToFormat(QImage::Format_ARGB32)));
    // Drawn once a size.
    QCOMPARE(pictures::atScale(red, scale).cacheKey(), redDrawn.cacheKey());
}

void ArtTest::thePortraitAtTwoHundredIsNotAnEnlargement() {
    TableFixture fx(1);
    frmDicora& t = fx.t();
    Zoom::instance().setPercent(200);
    t.setClientHeight(frmDicora::FullHeight);
    t.MsgScr(1, 0);
    // The grab is cut 2 pixels in from each edge, to a 180 × 180 square.
    const QImage shown = t.imgMsg->grab().toImage().copy(2, 2, 180, 180);
    // QImage::scaled defaults to fast transformation, which repeats pixels, so this reference is
    // made mostly of single-coloured 2 × 2 blocks.
    const QImage enlarged = t.imgMsg->picture().toImage().scaled(180, 180);
    QVERIFY(singleColouredBlocks(enlarged) > 0.99);
    // The shown portrait must have fewer than half its blocks single-coloured; the measured share
    // goes into the failure message.
    QVERIFY2(singleColouredBlocks(shown) < 0.5, qPrintable(QString::number(singleColouredBlocks(shown))));
}

void ArtTest::theChipCursorIsTheTableChipAtEveryZoom_data() {
    QTest::addColumn<int>("percent");
    // One row per zoom step, named like "150 %".
    for (int percent : Zoom::Steps)
        QTest::addRow("%d %%", percent) << percent;
}

void ArtTest::theChipCursorIsTheTableChipAtEveryZoom() {
    QFETCH(int, percent);
    TableFixture fx(1);
    frmDicora& t = fx.t();
    Zoom::instance().setPercent(percent);
    t.setMousePointer(frmDicora::ChipCursor);
    const QPixmap cursor = t.cursor().pixmap();
    // At 125 % the side is qRound(40.0) = 40, so the hot spot is at (20, 20); integer halving puts
    // it left of centre on odd sides.
    const int side = qRound(32 * percent / 100.0);
    QCOMPARE(cursor.size(), QSize(side, side));
    QCOMPARE(t.cursor().hotSpot(), QPoint(side / 2, side / 2));
    VbImage* chip = t.imgMoney[1];
    chip->setPicture(pictures::silverChip());
    chip->show();
    QPixmap onTheTable(chip->size());
    onTheTable.fill(Qt::transparent);
    // Rendering into a transparent pixmap without the DrawWindowBackground flag keeps uncovered
    // pixels transparent, as they are in the cursor.
    chip->render(&onTheTable, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(cursor.toImage().convertToFormat(QImage::Format_ARGB32),
             onTheTable.toImage().convertToFormat(QImage::Format_ARGB32));
    // A zoom taken with the chip in hand changes the cursor with it.
    Zoom::instance().setPercent(percent == 400 ? 300 : 400);
    QCOMPARE(t.cursor().pixmap().width(), qRound(32 * t.zoom()));
}

int main(int argc, char* argv[]) {
    // A screen with room for the table at 400 %.
    ArtTest test;
    // runOnScreen runs the test on a 3000 × 2000 screen, wide enough for the 400 % table.
    return runOnScreen(test, QSize(3000, 2000), argc, argv);
}
#include "tst_art.moc"
