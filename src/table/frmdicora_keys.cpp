// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table by keyboard and screen reader: the controls that take the focus and their order,
// the arrows on the table and the wallet, the keys that close a speech, and what each control
// is to a screen reader.
#include "platform/vbwidgets.h"
#include "table/frmdicora.h"

#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <climits>
#include <vector>

namespace {

// The wallet as it reads, left to right.
std::vector<QWidget*> walletChips(const frmDicora& t) {
    return {t.lblMoney[2], t.lblMoney[1], t.lblMoney[0]};
}

// The bet areas column by column as the table reads: the left triples, the middle row by row,
// the right triples.
std::vector<QWidget*> betAreas(const frmDicora& t) {
    std::vector<QWidget*> areas{t.lblR[0], t.lblR[1], t.lblR[2], t.lblBig, t.lblSmall};
    areas.insert(areas.end(), t.lblN.begin(), t.lblN.end());
    areas.insert(areas.end(), {t.lblR[3], t.lblR[4], t.lblR[5]});
    return areas;
}

bool isArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// The control of the group next to `from` in the arrow's direction: the nearest one beyond it
// whose side facing it spans the centre line of `from`. None at the edge of the group.
QWidget* neighbour(const QWidget* from, const std::vector<QWidget*>& group, int key) {
    const QRect f = from->geometry();
    const QPoint c = f.center();
    QWidget* nearest = nullptr;
    int nearestDistance = INT_MAX;
    for (QWidget* candidate : group) {
        if (candidate == from || !GameWindow::usable(candidate))
            continue;
        const QRect g = candidate->geometry();
        const bool acrossRow = c.y() >= g.top() && c.y() <= g.bottom();
        const bool acrossColumn = c.x() >= g.left() && c.x() <= g.right();
        int distance = -1;
        if (key == Qt::Key_Left && acrossRow && g.right() <= f.left())
            distance = f.left() - g.right();
        else if (key == Qt::Key_Right && acrossRow && g.left() >= f.right())
            distance = g.left() - f.right();
        else if (key == Qt::Key_Up && acrossColumn && g.bottom() <= f.top())
            distance = f.top() - g.bottom();
        else if (key == Qt::Key_Down && acrossColumn && g.top() >= f.bottom())
            distance = g.top() - f.bottom();
        if (distance >= 0 && distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace

void frmDicora::setUpKeyboard() {
    const std::vector<QWidget*> wallet = walletChips(*this);
    const std::vector<QWidget*> areas = betAreas(*this);
    // Only the keyboard moves the focus onto them: a mouse player never sees a focus frame.
    std::vector<QWidget*> order{cmdHelp, cmdGameStart, cmdOpen, cmdAINow, cmdAIMoney};
    for (const auto* group : {&wallet, &areas}) {
        for (QWidget* control : *group) {
            control->setFocusPolicy(Qt::TabFocus);
            order.push_back(control);
        }
    }
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The table opens on the control a player starts with.
    cmdGameStart->setFocus();

    for (VbLabel* chip : lblMoney) {
        chip->accessibleRole = QAccessible::Button;
        chip->rightPressIsMenu = true;
    }
    for (QWidget* area : areas)
        static_cast<VbLabel*>(area)->accessibleRole = QAccessible::Button;
    for (VbImage* chip : imgMoney)
        chip->accessibleRole = QAccessible::Button;
    // A screen reader speaks a notification when it shows, unasked.
    lblMsg->accessibleRole = QAccessible::Notification;
    // And it is told of the state line's every new text (a gambler's bet, the talk, the
    // player's result) in the same way; the dice and the total are told where the round
    // reveals and writes them.
    lblState->announcesCaption = true;
}

bool frmDicora::windowKeyPress(QKeyEvent* event) {
    const int key = event->key();
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // While a gambler speaks these keys only close the speech, as a press does.
    const bool speechKey = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
                           key == Qt::Key_Escape;
    if (speechKey && Speaking()) {
        if (!event->isAutoRepeat())
            CloseTalk();
        return true;
    }
    if (isArrow(key)) {
        QWidget* focus = focusWidget();
        for (const std::vector<QWidget*>& group : {walletChips(*this), betAreas(*this)}) {
            if (std::find(group.begin(), group.end(), focus) == group.end())
                continue;
            if (QWidget* next = neighbour(focus, group, key))
                next->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}
