// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/vbwidgets.h"

#include "platform/accessibility.h"
#include "platform/gametext.h"
#include "platform/pictures.h"
#include "platform/twips.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>

int mouseButtonValue(const QMouseEvent* event) {
    const Qt::MouseButtons held = event->buttons() | event->button();
    int value = 0;
    if (held & Qt::LeftButton)
        value |= 1;
    if (held & Qt::RightButton)
        value |= 2;
    if (held & Qt::MiddleButton)
        value |= 4;
    return value;
}

namespace {

// The point a key or a screen reader presses: the control's centre, as a mouse would press it
// at 100 %, the same twips at every zoom.
QPointF centreTwips(const QWidget* control) {
    const QSize size = twips::rectAt(twips::geometryOf(control), 1.0).size();
    return twips::pointFromPx(QPointF(QRect(QPoint(), size).center()));
}

// The outermost logical pixels of each edge of a rectangle (one at 100 %, a line as thick as
// a pixel of 100 % at a zoom), filled rather than stroked: a cosmetic pen is one device pixel
// wide, hair-thin at a device pixel ratio of 2, while a filled logical pixel covers the same
// device pixels in both neighbours where two areas overlap by one pixel of 100 %, so their
// borders stay one line.
void fillEdges(QPainter& painter, const QRect& rect, const QColor& color, int line = 1) {
    const int w = rect.width();
    const int h = rect.height();
    const QRect edges[4] = {
        {rect.left(), rect.top(), w, line},
        {rect.left(), rect.bottom() + 1 - line, w, line},
        {rect.left(), rect.top() + line, line, h - 2 * line},
        {rect.right() + 1 - line, rect.top() + line, line, h - 2 * line},
    };
    for (const QRect& edge : edges)
        painter.fillRect(edge, color);
}

} // namespace

bool showsFocusFrame(const QWidget* control) {
    return control->hasFocus() && control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void drawFocusFrame(QPainter& painter, const QRect& rect, int line) {
    fillEdges(painter, rect.adjusted(line, line, -line, -line), QColor(255, 255, 0), line);
    fillEdges(painter, rect.adjusted(2 * line, 2 * line, -2 * line, -2 * line), Qt::black, line);
}

bool VbControl::pressForKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    int button = 0;
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        modifiers == Qt::NoModifier)
        button = 1;
    else if ((key == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
             (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier))
        button = 2;
    if (button == 0)
        return false;
    event->accept();
    // A mouse button cannot repeat; neither does a key held down.
    if (!event->isAutoRepeat())
        pressAtCentre(button);
    return true;
}

void VbControl::announceShownChange(QWidget* self) {
    QAccessibleEvent changed(self, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

VbLabel::VbLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void VbLabel::setCaption(const QString& caption, bool told) {
    const QString before = text();
    caption_ = caption;
    setText(displayText(caption));
    if (!told)
        return;
    // Every setting is told, also one that repeats what was shown (the last face of the roll
    // may be the face the dice come to rest on): it is the moment the game shows it.
    announceShownChange(this);
    if (before != text()) {
        QAccessibleTextUpdateEvent textChanged(this, 0, before, text());
        QAccessible::updateAccessibility(&textChanged);
        if (announcesCaption)
            accessibility::announce(this, text());
    }
}

void VbLabel::pressAtCentre(int button) {
    // A press and its release where the mouse would make them: a click as well.
    emit mouseDown(button, centreTwips(this));
    emit clicked();
}

void VbLabel::keyPressEvent(QKeyEvent* event) {
    if (!pressForKey(event))
        QLabel::keyPressEvent(event);
}

void VbLabel::setBackground(const QColor& color) {
    QPalette pal = palette();
    if (color.isValid()) {
        pal.setColor(QPalette::Window, color);
        setAutoFillBackground(true);
    } else {
        setAutoFillBackground(false);
    }
    setPalette(pal);
}

void VbLabel::setTextColor(const QColor& color) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

void VbLabel::setBorder(bool border) {
    border_ = border;
    const int margin = border ? 1 : 0;
    setContentsMargins(margin, margin, margin, margin);
    update();
}

void VbLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    event->accept();
    emit mouseDown(mouseButtonValue(event),
                   twips::pointFromPx(event->position(), twips::zoomOf(this)));
}

void VbLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const bool inside = rect().contains(event->position().toPoint());
    if (pressed_ && event->buttons() == Qt::NoButton) {
        pressed_ = false;
        if (inside)
            emit clicked();
    }
}

namespace {

bool hasWideCharacters(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x2E80)
            return true;
    return false;
}

// Splits a caption into the lines drawn: at every line break, and where a line of Chinese
// text is wider than the label, between two characters. Latin words are never split.
QStringList wrapLines(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    for (const QString& paragraph : text.split(QChar(10))) {
        if (metrics.horizontalAdvance(paragraph) <= width || !hasWideCharacters(paragraph)) {
            lines << paragraph;
            continue;
        }
        QString line;
        for (const QChar c : paragraph) {
            if (!line.isEmpty() && metrics.horizontalAdvance(line + c) > width) {
                lines << line;
                line.clear();
            }
            line += c;
        }
        lines << line;
    }
    return lines;
}

} // namespace

void VbLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int line = twips::lineWidth(twips::zoomOf(this));
    const QRect inner = border_ ? rect().adjusted(line, line, -line, -line) : rect();
    const QFontMetrics metrics(font());
    // Lines are one em apart, as the classic label draws them, so a tall narrow area holds
    // a two-character caption one above the other.
    const int em = font().pixelSize() > 0 ? font().pixelSize() : metrics.height();
    const int lineHeight = std::max(em, metrics.ascent() + metrics.descent() - em / 3);
    const int baselineShift = (lineHeight - (metrics.ascent() + metrics.descent())) / 2;
    // Under the caption, so that the caption stays whole.
    if (showsFocusFrame(this))
        drawFocusFrame(painter, rect(), line);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setClipRect(inner);
    int y = inner.top();
    for (const QString& line : wrapLines(text(), metrics, inner.width())) {
        int x = inner.left();
        if (alignment() & Qt::AlignHCenter)
            x += (inner.width() - metrics.horizontalAdvance(line)) / 2;
        painter.drawText(x, y + baselineShift + metrics.ascent(), line);
        y += lineHeight;
    }
    if (border_) {
        painter.setClipping(false);
        fillEdges(painter, rect(), BorderColor, line);
    }
}

VbImage::VbImage(QWidget* parent) : QWidget(parent) {
    accessibleRole = QAccessible::Graphic;
}

void VbImage::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
    announceShownChange(this);
}

bool VbImage::event(QEvent* event) {
    if (event->type() == QEvent::ToolTipChange)
        announceShownChange(this);
    return QWidget::event(event);
}

void VbImage::pressAtCentre(int button) {
    emit mouseDown(button, centreTwips(this));
}

void VbImage::keyPressEvent(QKeyEvent* event) {
    if (!pressForKey(event))
        QWidget::keyPressEvent(event);
}

void VbImage::setStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void VbImage::setBorder(bool border) {
    border_ = border;
    update();
}

void VbImage::moveTwips(float left, float top) {
    left_ = left;
    top_ = top;
    place();
}

void VbImage::setSizeTwips(float width, float height) {
    width_ = width;
    height_ = height;
    place();
}

void VbImage::place() {
    twips::place(this, QRectF(left_, top_, width_, height_));
}

void VbImage::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit mouseDown(mouseButtonValue(event),
                   twips::pointFromPx(event->position(), twips::zoomOf(this)));
}

void VbImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double zoom = twips::zoomOf(this);
    const int line = twips::lineWidth(zoom);
    // The picture drawn for the device pixels it covers; nearest-neighbour scaling for the
    // one pixel a stretched portrait gains, so that it stays crisp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!picture_.isNull()) {
        const qreal scale = zoom * painter.device()->devicePixelRatioF();
        const QPixmap drawn = pictures::atScale(picture_, scale);
        if (stretch_) {
            painter.drawPixmap(rect(), drawn);
        } else {
            const QSizeF natural = picture_.deviceIndependentSize() * zoom;
            painter.drawPixmap(QRectF(QPointF(0, 0), natural), drawn, drawn.rect());
        }
    }
    if (showsFocusFrame(this))
        drawFocusFrame(painter, rect(), line);
    if (border_)
        fillEdges(painter, rect(), BorderColor, line);
}
