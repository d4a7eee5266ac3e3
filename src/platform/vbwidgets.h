// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QPointF>
#include <QWidget>

class QMouseEvent;

// The mouse button of a press as a bit value: 1 left, 2 right, 4 middle; buttons held down
// together add up (3 for left and right).
int mouseButtonValue(const QMouseEvent* event);

// The thin single-line border of labels and image boxes: the outermost logical pixel of each
// edge, in a grey that shows on the black window, the white dice and the table's greens and
// blues alike.
inline const QColor BorderColor(160, 160, 160);

// A label as the table uses it: a caption that may break lines with a lone carriage return, a
// text tag, an optional background (none = transparent), a thin border, and a press
// that reports the button and the point in twips.
class VbLabel : public QLabel {
    Q_OBJECT
public:
    explicit VbLabel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    QString tag;

    void setBackground(const QColor& color); // an invalid colour makes the label transparent
    void setTextColor(const QColor& color);
    void setBorder(bool border);

signals:
    void mouseDown(int button, QPointF twipsPos);
    void clicked();

protected:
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
class VbImage : public QWidget {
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

signals:
    void mouseDown(int button, QPointF twipsPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    QPixmap picture_;
    bool stretch_ = false;
    bool border_ = false;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};
