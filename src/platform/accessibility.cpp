// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility.h"

#include "platform/gamewindow.h"
#include "platform/vbwidgets.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace {

// What a window says unasked: a notification that is no control. Never shown, so that a mouse
// player never meets it; a screen reader speaks a notification when told that it shows,
// wherever the focus is, and reads what it says as its description.
class Announcement final : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget* window) : QWidget(window) { hide(); }

    QString text;
    // When it last spoke, in announcements of the program.
    unsigned long long spoke = 0;
};

// A screen reader reads an announcement when it comes to its event, which may be after the next
// ones have been sent: each of the last few keeps its own words. Twice what one moment of the
// round needs (the throw, then the speech closed).
constexpr int AnnouncementsKept = 8;

class AnnouncementAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(Announcement* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            return static_cast<const Announcement*>(widget())->text;
        return QAccessibleWidget::text(t);
    }
};

// How many announced lines a window keeps for a player to hear again.
constexpr int LinesKept = 30;

// A window's announcements: the one of this moment, not told yet, with the part of it to keep,
// and the lines kept.
struct Spoken {
    QPointer<Announcement> pending;
    QStringList pendingKept;
    QStringList kept;
};

QHash<const QWidget*, Spoken>& spokenBy() {
    static QHash<const QWidget*, Spoken> windows;
    return windows;
}

// The announcement that says what this moment of the window says: a new one while the window
// has fewer than it keeps, else the one that spoke longest ago.
Announcement* announcementFor(QWidget* window) {
    const QList<Announcement*> kept =
        window->findChildren<Announcement*>(Qt::FindDirectChildrenOnly);
    if (kept.size() < AnnouncementsKept)
        return new Announcement(window);
    return *std::min_element(kept.begin(), kept.end(),
                             [](auto* a, auto* b) { return a->spoke < b->spoke; });
}

// The name a screen reader holds for each control whose name follows what it holds.
const char* const ToldName = "dicoraToldName";

// Tells a screen reader of every control of the window whose name has changed since it was last
// told, so that what it reads of them (and has kept) is never stale.
void tellChangedNames(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        auto* control = dynamic_cast<VbControl*>(w);
        if (control == nullptr || !control->holds || w->window() != window)
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        const QString name = iface ? iface->text(QAccessible::Name) : QString();
        if (w->property(ToldName).toString() == name)
            continue;
        w->setProperty(ToldName, name);
        QAccessibleEvent changed(w, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

// Tells a screen reader of the moment's announcement: one notification shown. Of the forms a
// screen reader speaks unasked (Orca 43 with Qt 6.4) the only one spoken at all: a change of the
// focused control's name or description reaches Orca as the control rather than the words.
void speakPending(QWidget* window) {
    Spoken& spoken = spokenBy()[window];
    Announcement* announcement = spoken.pending;
    spoken.pending = nullptr;
    const QString keptLine = spoken.pendingKept.join(QChar(' '));
    spoken.pendingKept.clear();
    if (!keptLine.isEmpty()) {
        spoken.kept << keptLine;
        if (spoken.kept.size() > LinesKept)
            spoken.kept.removeFirst();
    }
    if (announcement == nullptr || !QAccessible::isActive() || !window->isVisible())
        return;
    tellChangedNames(window);
    QAccessibleEvent changed(announcement, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

// A label or image of the table. Its name is fixed, followed by what it holds when the focus
// stops at it; the description of one the focus does not stop at is what it shows now (a control
// the focus stops at shows its name, which a screen reader says already). Every one offers the
// press the mouse makes (a left press at its centre), a wallet chip also its right press as the
// menu. A label is readable as text too, the same text.
class ControlAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ControlAccessible(QWidget* widget, VbControl* control, bool isLabel)
        : QAccessibleWidget(widget, control->accessibleRole), control_(control), isLabel_(isLabel) {
    }

    QAccessible::Role role() const override { return control_->accessibleRole; }

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && control_->holds) {
            const QString held = control_->holds();
            return held.isEmpty() ? own : own + QChar(' ') + held;
        }
        if (t == QAccessible::Description) {
            const QString told = widget()->accessibleDescription();
            if (!told.isEmpty() || (widget()->focusPolicy() & Qt::TabFocus))
                return told;
            return control_->shownText();
        }
        return own;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface && isLabel_)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QStringList actionNames() const override {
        QStringList names{pressAction()};
        if (control_->rightPressIsMenu)
            names << showMenuAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction())
            control_->pressAtCentre(1);
        else if (actionName == showMenuAction() && control_->rightPressIsMenu)
            control_->pressAtCentre(2);
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (!(widget()->focusPolicy() & Qt::TabFocus))
            return QAccessibleWidget::keyBindingsForAction(actionName);
        if (actionName == pressAction())
            return {QStringLiteral("Space")};
        if (actionName == showMenuAction() && control_->rightPressIsMenu)
            return {QStringLiteral("Shift+F10")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

    // QAccessibleTextInterface: read-only text without a caret or selection.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return control_->shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(control_->shownText().size()); }
    // Every character lies somewhere in the label: a screen reader reviewing the screen finds the
    // text where the label is.
    QRect characterRect(int) const override {
        return {widget()->mapToGlobal(QPoint(0, 0)), widget()->size()};
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    VbControl* control_;
    bool isLabel_;
};

// The table is a main window (a frame), the opponent-count dialog and help are dialog boxes.
class GameWindowAccessible final : public QAccessibleWidget {
public:
    explicit GameWindowAccessible(GameWindow* window)
        : QAccessibleWidget(window, QAccessible::Window) {}

    QAccessible::Role role() const override {
        return static_cast<const GameWindow*>(widget())->isDialogBox() ? QAccessible::Dialog
                                                                       : QAccessible::Window;
    }
};

QAccessibleInterface* gameFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("VbLabel")) {
        auto* label = static_cast<VbLabel*>(object);
        return new ControlAccessible(label, label, true);
    }
    if (className == QLatin1String("VbImage")) {
        auto* image = static_cast<VbImage*>(object);
        return new ControlAccessible(image, image, false);
    }
    if (className == QLatin1String("GameWindow"))
        return new GameWindowAccessible(static_cast<GameWindow*>(object));
    if (className == QLatin1String("Announcement"))
        return new AnnouncementAccessible(static_cast<Announcement*>(object));
    return nullptr;
}

} // namespace

namespace accessibility {

void install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(gameFactory);
}

void announce(QWidget* from, const QString& text, Kept keep) {
    if (!QAccessible::isActive() || !from->isVisible() || text.isEmpty())
        return;
    QWidget* window = from->window();
    auto& windows = spokenBy();
    if (!windows.contains(window))
        QObject::connect(window, &QObject::destroyed, [window] { spokenBy().remove(window); });
    Spoken& spoken = windows[window];
    if (keep == Kept::Yes)
        spoken.pendingKept << text;
    if (spoken.pending) {
        spoken.pending->text += QChar(' ') + text;
        return;
    }
    static unsigned long long spokenLines = 0;
    spoken.pending = announcementFor(window);
    spoken.pending->spoke = ++spokenLines;
    spoken.pending->text = text;
    QTimer::singleShot(0, window, [window] { speakPending(window); });
}

QStringList kept(const QWidget* from) {
    return spokenBy().value(from->window()).kept;
}

} // namespace accessibility

#include "accessibility.moc"
