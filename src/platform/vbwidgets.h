// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QPointF>
#include <QWidget>
#include <functional>

class QKeyEvent;
class QMouseEvent;
class QPainter;

// The mouse button of a press as a bit value: 1 left, 2 right, 4 middle; buttons held down
// together add up (3 for left and right).
int mouseButtonValue(const QMouseEvent* event);

// The thin single-line border of labels and image boxes: the outermost logical pixel of each
// edge, in a grey that shows on the black window, the white dice and the table's greens and
// blues alike.
inline const QColor BorderColor(160, 160, 160);

// The frame of the control that has the keyboard's focus: two lines inside the border, a
// bright yellow ring around a black one, so that it shows on the table's greens, on black and
// on white alike; each line is `line` logical pixels thick (one at 100 %). Drawn under the
// caption, never over it.
void drawFocusFrame(QPainter& painter, const QRect& rect, int line = 1);

// Whether a control shows its focus now: it has the focus, and its window shows keyboard cues
// (the keyboard has been used in it), as the style's own buttons do. A mouse player never sees
// one.
bool showsFocusFrame(const QWidget* control);

// What the table's labels and images are to the keyboard and to a screen reader: the role they
// are read as, whether a right press is their menu, what they show now, and a press at their
// centre, the same press the mouse makes.
class VbControl {
public:
    virtual ~VbControl() = default;

    QAccessible::Role accessibleRole = QAccessible::StaticText;
    bool rightPressIsMenu = false;
    // What a control the focus stops at holds now (a wallet chip's count, the chips lying on an
    // area), read after its name; empty when it holds nothing.
    std::function<QString()> holds;

    virtual QString shownText() const = 0;
    // A press with the mouse button `button` (1 left, 2 right) at the control's centre.
    virtual void pressAtCentre(int button) = 0;

protected:
    // Space and Enter are a left press, Shift+F10 and the Menu key a right one; a key held
    // down does not press again. Returns false for any other key.
    bool pressForKey(QKeyEvent* event);
    // Tells a screen reader that what the control shows has changed.
    void announceShownChange(QWidget* self);
};

// A label as the table uses it: a caption that may break lines with a lone carriage return, a
// text tag, an optional background (none = transparent), a thin border, and a press
// that reports the button and the point in twips.
class VbLabel : public QLabel, public VbControl {
    Q_OBJECT
public:
    explicit VbLabel(QWidget* parent = nullptr);

    // A screen reader is told of every caption but a passing one (`told` false: the faces of a
    // roll, which would flood its queue until it dropped what it must say).
    void setCaption(const QString& caption, bool told = true);
    const QString& caption() const { return caption_; }
    QString tag;

    void setBackground(const QColor& color); // an invalid colour makes the label transparent
    void setTextColor(const QColor& color);
    void setBorder(bool border);

    // A screen reader speaks every new caption unasked, wherever the focus is.
    bool announcesCaption = false;

    QString shownText() const override { return text(); }
    void pressAtCentre(int button) override;

signals:
    void mouseDown(int button, QPointF twipsPos);
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    bool border_ = false;
    bool pressed_ = false;
};

// An image box: a picture drawn at its own size or stretched to the box, a position kept in
// twips as floats (so a chip moved in small steps does not drift), a text tag and a press.
class VbImage : public QWidget, public VbControl {
    Q_OBJECT
public:
    explicit VbImage(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    void setStretch(bool stretch);
    void setBorder(bool border);

    void moveTwips(float left, float top);
    float left() const { return left_; }
    float top() const { return top_; }
    void setSizeTwips(float width, float height);
    float width() const { return width_; }
    float height() const { return height_; }

    QString tag;

    // An image shows its tooltip (whose chip it is and its stake) to a screen reader.
    QString shownText() const override { return toolTip(); }
    void pressAtCentre(int button) override;

signals:
    void mouseDown(int button, QPointF twipsPos);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    QPixmap picture_;
    bool stretch_ = false;
    bool border_ = false;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};
