// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Presses on the table at every zoom and in a maximised window: a press on any point of a
// control reaches the control a press at the same twips reaches at 100 %, at the same twips
// to the twip's rounding; the keyboard's presses at a control's centre are the same twips at
// every zoom; what a screen reader is told of a control's place follows the zoom.
#include "support/screens.h"
#include "support/tablefixture.h"

#include "platform/twips.h"
#include "platform/vbwidgets.h"
#include "platform/zoom.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A press at a twips point of the table and where it landed.
struct Landing {
    QPointF at;                // twips from the table's origin, at the centre of the pixel
    QWidget* control;          // the control the press reached
    QPointF twipsInControl;    // what the control reported; for a button, nothing
    QString where;             // for messages
};

// Every control that takes a press and shows where it is: the areas, the side panel, the
// wallet, the chips, the buttons and the speech row.
std::vector<QWidget*> pressable(frmDicora& t) {
    std::vector<QWidget*> controls{t.lblBig, t.lblSmall, t.lblState, t.lblHandMoney,
                                   t.lblTotalMoney, t.lblMsg, t.imgMsg};
    for (auto* l : t.lblN)
        controls.push_back(l);
    for (auto* l : t.lblR)
        controls.push_back(l);
    for (auto* l : t.lblBlank)
        controls.push_back(l);
    for (auto* l : t.lblDisplay)
        controls.push_back(l);
    for (int i = 0; i < 3; ++i)
        controls.insert(controls.end(), {t.lblMoney[i], t.lblMoneyX[i]});
    for (auto* chip : t.imgMoney)
        controls.push_back(chip);
    for (QPushButton* b : {t.cmdHelp, t.cmdGameStart, t.cmdOpen, t.cmdAINow, t.cmdAIMoney})
        controls.push_back(b);
    return controls;
}

// The table with a speech showing and every chip lying on its own spot of the table.
void setUpTable(frmDicora& t) {
    t.setClientHeight(frmDicora::FullHeight);
    t.MsgScr(1, 0);
    const QPointF spots[7] = {{1200, 600}, {2700, 600}, {1100, 2000}, {2600, 2000},
                              {1100, 2700}, {2600, 2700}, {1100, 3400}};
    for (int seat = 0; seat < 7; ++seat) {
        t.imgMoney[seat]->moveTwips(float(spots[seat].x()), float(spots[seat].y()));
        t.imgMoney[seat]->show();
    }
}

// Presses the left button at a window pixel and returns where it landed. Presses on the
// labels and images are told by their own signal; a button's press is taken as it comes, so
// that no round starts.
class PressProbe : public QObject {
public:
    explicit PressProbe(frmDicora& t) : t_(t) {
        for (QWidget* control : pressable(t)) {
            if (auto* label = qobject_cast<VbLabel*>(control))
                connect(label, &VbLabel::mouseDown, this,
                        [this, label](int, QPointF pos) { heard(label, pos); });
            if (auto* image = qobject_cast<VbImage*>(control))
                connect(image, &VbImage::mouseDown, this,
                        [this, image](int, QPointF pos) { heard(image, pos); });
        }
        qApp->installEventFilter(this);
    }

    std::pair<QWidget*, QPointF> press(QPoint inWindow) {
        control_ = nullptr;
        twips_ = QPointF();
        QWindow* window = t_.windowHandle();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, inWindow);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, inWindow);
        // Almost every press closes the speech; it shows again for the next one.
        if (!t_.Speaking())
            t_.MsgScr(1, 0);
        return {control_, twips_};
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
            return false;
        if (auto* button = qobject_cast<QPushButton*>(watched)) {
            if (event->type() == QEvent::MouseButtonPress)
                control_ = button;
            return true;
        }
        return false;
    }

private:
    void heard(QWidget* control, QPointF pos) {
        if (control_ == nullptr) {
            control_ = control;
            twips_ = pos;
        }
    }

    frmDicora& t_;
    QWidget* control_ = nullptr;
    QPointF twips_;
};

// Whether a point lies within `reach` twips of an edge of a rectangle.
bool nearAnEdge(const QRectF& r, QPointF p, double reach) {
    const double distance = std::min({std::abs(p.x() - r.left()), std::abs(p.x() - r.right()),
                                      std::abs(p.y() - r.top()), std::abs(p.y() - r.bottom())});
    return distance <= reach + 1e-9;
}

// The pixels of a control pressed at a zoom: its centre and one device pixel inside each edge.
std::vector<QPoint> probePoints(const QWidget* control) {
    const QRect r = control->rect();
    const QPoint c = r.center();
    return {c, {r.left() + 1, c.y()}, {r.right() - 1, c.y()}, {c.x(), r.top() + 1},
            {c.x(), r.bottom() - 1}};
}

} // namespace

class ZoomPressTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Zoom::instance().reset(); }
    void pressesLandWhereTheyDidAtHundred_data();
    void pressesLandWhereTheyDidAtHundred();
    void keyboardPressesAreAtTheSameTwipsAtEveryZoom();
    void screenReadersAreToldTheZoomedPlaces();
};

void ZoomPressTest::pressesLandWhereTheyDidAtHundred_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("maximised");
    for (int percent : {100, 150, 200, 400})
        QTest::addRow("%d %%", percent) << percent << false;
    QTest::newRow("maximised") << 100 << true;
}

void ZoomPressTest::pressesLandWhereTheyDidAtHundred() {
    QFETCH(int, percent);
    QFETCH(bool, maximised);
    TableFixture fx(6);
    frmDicora& t = fx.t();
    setUpTable(t);
    Zoom::instance().setPercent(percent);
    if (maximised) {
        t.showMaximized();
        QVERIFY(waitUntil([&] { return t.isMaximized() && t.zoom() > 1.0; }, 3000));
    }
    QCOMPARE(t.zoom() > 1.0, percent > 100 || maximised);
    const double zoom = t.zoom();
    const QPoint origin = t.twipsOrigin();
    PressProbe probe(t);

    std::vector<Landing> landings;
    for (QWidget* control : pressable(t)) {
        QVERIFY2(control->isVisible(), qPrintable(control->accessibleName()));
        for (const QPoint& p : probePoints(control)) {
            const QPoint inWindow = control->mapTo(&t, p);
            const auto [reached, reported] = probe.press(inWindow);
            // The twips at the centre of the pixel pressed.
            const QPointF at =
                twips::pointFromPx(QPointF(inWindow - origin) + QPointF(0.5, 0.5), zoom);
            const QString where = QStringLiteral("%1 at (%2, %3) px")
                                      .arg(control->accessibleName())
                                      .arg(p.x())
                                      .arg(p.y());
            QVERIFY2(reached != nullptr, qPrintable(where));
            landings.push_back({at, reached, reported, where});
        }
    }

    // The same twips at 100 %, in a window of the table's own size.
    if (maximised) {
        t.showNormal();
        QVERIFY(waitUntil([&] { return !t.isMaximized(); }, 3000));
    }
    Zoom::instance().reset();
    QVERIFY(waitUntil([&] { return t.zoom() == 1.0 && t.twipsOrigin() == QPoint(); }, 3000));
    std::size_t straddling = 0;
    for (const Landing& landing : landings) {
        const QPoint pixel(int(std::floor(landing.at.x() / twips::PerPixel)),
                           int(std::floor(landing.at.y() / twips::PerPixel)));
        const auto [reached, reported] = probe.press(pixel);
        // Where two controls meet, a press within the rounding of their edge to whole pixels
        // (half a pixel of the zoom and half a pixel of 100 %) may go to either.
        const double rounding = twips::PerPixel / zoom / 2 + twips::PerPixel / 2.0;
        if (reached != landing.control && reached &&
            (nearAnEdge(twips::geometryOf(reached), landing.at, rounding) ||
             nearAnEdge(twips::geometryOf(landing.control), landing.at, rounding))) {
            ++straddling;
            continue;
        }
        QVERIFY2(reached == landing.control,
                 qPrintable(landing.where + QStringLiteral(" reached ") +
                            (reached ? reached->accessibleName() : QStringLiteral("nothing"))));
        if (qobject_cast<QPushButton*>(reached))
            continue;
        // Within the twips of one pixel at 100 %.
        QVERIFY2(std::abs(reported.x() - landing.twipsInControl.x()) <= twips::PerPixel &&
                     std::abs(reported.y() - landing.twipsInControl.y()) <= twips::PerPixel,
                 qPrintable(landing.where));
    }
    // Only a few presses lie on such an edge.
    QVERIFY2(straddling * 20 < landings.size(), qPrintable(QString::number(straddling)));
}

void ZoomPressTest::keyboardPressesAreAtTheSameTwipsAtEveryZoom() {
    TableFixture fx(6);
    frmDicora& t = fx.t();
    setUpTable(t);
    const auto centres = [&] {
        QList<QPointF> all;
        for (QWidget* control : pressable(t)) {
            auto* vb = dynamic_cast<VbControl*>(control);
            if (!vb)
                continue;
            QPointF centre;
            const auto take = [&](int, QPointF pos) { centre = pos; };
            QMetaObject::Connection c;
            if (auto* label = qobject_cast<VbLabel*>(control))
                c = connect(label, &VbLabel::mouseDown, take);
            else
                c = connect(static_cast<VbImage*>(control), &VbImage::mouseDown, take);
            vb->pressAtCentre(1);
            disconnect(c);
            all << centre;
        }
        return all;
    };
    const QList<QPointF> atHundred = centres();
    for (int percent : Zoom::Steps) {
        Zoom::instance().setPercent(percent);
        QCOMPARE(centres(), atHundred);
    }
}

void ZoomPressTest::screenReadersAreToldTheZoomedPlaces() {
    TableFixture fx(6);
    frmDicora& t = fx.t();
    setUpTable(t);
    for (int percent : {100, 175, 300}) {
        Zoom::instance().setPercent(percent);
        for (QWidget* control : pressable(t)) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
            QVERIFY(face);
            QCOMPARE(face->rect(), QRect(control->mapToGlobal(QPoint()), control->size()));
            QCOMPARE(control->size(),
                     twips::rectAt(twips::geometryOf(control), percent / 100.0).size());
        }
    }
}

int main(int argc, char* argv[]) {
    // A screen with room for the table at 400 %.
    ZoomPressTest test;
    return runOnScreen(test, QSize(3000, 2000), argc, argv);
}
#include "tst_zoom_presses.moc"
