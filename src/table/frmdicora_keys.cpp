// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table by keyboard and screen reader: the controls that take the focus and their order,
// the arrows across the table, the wallet and the buttons, the keys that close a speech, the
// table's own keys, and what each control is to a screen reader.
#include "platform/accessibility.h"
#include "platform/vbwidgets.h"
#include "table/frmdicora.h"
#include "table/tablekeys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <tuple>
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

// The round buttons as the side panel reads them.
std::vector<QWidget*> roundButtons(const frmDicora& t) {
    return {t.cmdHelp, t.cmdGameStart, t.cmdOpen, t.cmdAINow, t.cmdAIMoney};
}

// Every control the arrows move between.
std::vector<QWidget*> arrowStops(const frmDicora& t) {
    std::vector<QWidget*> stops = betAreas(t);
    for (const auto& group : {walletChips(t), roundButtons(t)})
        stops.insert(stops.end(), group.begin(), group.end());
    return stops;
}

bool isArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// How one control lies from another in an arrow's direction: the gap between them (negative when
// it does not lie beyond), how far the two overlap across the direction, and how far apart their
// centres lie across it.
struct Lie {
    int gap, overlap, offset;
};

Lie lieOf(const QRect& f, const QRect& g, int key) {
    const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
    const int lo = across ? std::max(f.top(), g.top()) : std::max(f.left(), g.left());
    const int hi = across ? std::min(f.bottom(), g.bottom()) : std::min(f.right(), g.right());
    const int offset = across ? std::abs(f.center().y() - g.center().y())
                              : std::abs(f.center().x() - g.center().x());
    int gap = -1;
    if (key == Qt::Key_Left)
        gap = f.left() - g.right();
    else if (key == Qt::Key_Right)
        gap = g.left() - f.right();
    else if (key == Qt::Key_Up)
        gap = f.top() - g.bottom();
    else
        gap = g.top() - f.bottom();
    return {gap, hi - lo + 1, offset};
}

// The control next to `from` in the arrow's direction: the nearest one beyond it whose side
// facing it spans the centre line of `from`, else the nearest one that lies across from it by
// more than a shared border. None at the edge of the table.
QWidget* neighbour(const QWidget* from, const std::vector<QWidget*>& stops, int key) {
    const QRect f = from->geometry();
    const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
    QWidget* nearest = nullptr;
    std::tuple<bool, int, int> best{true, INT_MAX, INT_MAX};
    for (QWidget* candidate : stops) {
        if (candidate == from || !GameWindow::usable(candidate))
            continue;
        const QRect g = candidate->geometry();
        const Lie lie = lieOf(f, g, key);
        const bool spans = across ? f.center().y() >= g.top() && f.center().y() <= g.bottom()
                                  : f.center().x() >= g.left() && f.center().x() <= g.right();
        if (lie.gap < 0 || lie.overlap <= 1)
            continue;
        const std::tuple<bool, int, int> rank{!spans, lie.gap, lie.offset};
        if (rank < best) {
            nearest = candidate;
            best = rank;
        }
    }
    return nearest;
}

QString edgeWord(int key) {
    if (key == Qt::Key_Left)
        return QStringLiteral("已到最左");
    if (key == Qt::Key_Right)
        return QStringLiteral("已到最右");
    return key == Qt::Key_Up ? QStringLiteral("已到最上") : QStringLiteral("已到最下");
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
    for (int i = 0; i < 3; ++i)
        lblMoney[i]->holds = [this, i] { return lblMoneyX[i]->text(); };
    for (QWidget* area : areas) {
        auto* label = static_cast<VbLabel*>(area);
        label->accessibleRole = QAccessible::Button;
        label->holds = [this, label] { return chipsOn(label); };
    }
    for (VbImage* chip : imgMoney)
        chip->accessibleRole = QAccessible::Button;
    // A screen reader is told of the state line's every new text (a gambler's bet, the talk, the
    // player's result) in the same way; the dice and the total are told where the round
    // reveals and writes them.
    lblState->announcesCaption = true;
}

bool frmDicora::windowKeyPress(QKeyEvent* event) {
    const int key = event->key();
    if (const TableKey* entry = findTableKey(event->keyCombination())) {
        if (!event->isAutoRepeat() || entry->onDemand())
            runTableKey(*entry);
        return true;
    }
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
    return isArrow(key) && moveByArrow(key);
}

bool frmDicora::moveByArrow(int key) {
    const std::vector<QWidget*> stops = arrowStops(*this);
    QWidget* focus = focusWidget();
    if (std::find(stops.begin(), stops.end(), focus) == stops.end())
        return false;
    if (QWidget* next = neighbour(focus, stops, key))
        next->setFocus(Qt::OtherFocusReason);
    else
        accessibility::announce(this, edgeWord(key), accessibility::Kept::No);
    return true;
}

void frmDicora::goTo(QWidget* control) {
    // A screen reader speaks a move of the focus; the control that has it already is named.
    if (focusWidget() == control)
        accessibility::announce(
            this, QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name),
            accessibility::Kept::No);
    else if (usable(control))
        control->setFocus(Qt::ShortcutFocusReason);
    else
        accessibility::announce(this, control->accessibleName() + QStringLiteral("現在不可用"),
                                accessibility::Kept::No);
}

void frmDicora::runTableKey(const TableKey& key) {
    using A = TableKeyAction;
    const auto say = [this](const QString& line) {
        accessibility::announce(this, line, accessibility::Kept::No);
    };
    switch (key.action) {
    case A::SayState:
        return say(playerState());
    case A::SayThrow:
        return say(lastThrow());
    case A::SayGamblers:
        return say(gamblersAtTable());
    case A::SayLast:
    case A::SayEarlier:
        return sayAgain(key.action == A::SayEarlier);
    case A::GoToChip:
        return goTo(lblMoney[static_cast<std::size_t>(key.index)]);
    case A::GoToBig:
        return goTo(lblBig);
    case A::GoToSmall:
        return goTo(lblSmall);
    case A::GoToNumber:
        return goTo(lblN[static_cast<std::size_t>(key.index)]);
    case A::GoToTriple:
        return goTo(lblR[static_cast<std::size_t>(key.index)]);
    case A::GoToThrow:
        return goTo(usable(cmdOpen) || !usable(cmdGameStart) ? cmdOpen : cmdGameStart);
    }
}
