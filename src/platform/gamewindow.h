// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <functional>

// A top-level window of the game: black, in the table's Ming face, a fixed client size in
// twips, centred on the screen when first shown. A window without a close button ignores
// close requests until it lets itself be closed. Enter presses the push button that has the
// focus, as it does in a dialog box.
//
// A control that is hidden or disabled never acts on a key: every key that reaches one is
// dropped (Tab and Shift+Tab only move the focus on), for every control the window holds.
// Once a key has been pressed in the window it shows keyboard cues (the focus frames).
class GameWindow : public QWidget {
    Q_OBJECT
public:
    GameWindow(int clientWidthTwips, int clientHeightTwips, Qt::WindowFlags flags,
               QWidget* parent = nullptr);

    // A control the player can use: shown (as far as its window goes) and enabled.
    static bool usable(const QWidget* control);

    // To be called after a step that hides or disables controls: a focus left on one that
    // cannot be used moves to the next usable control in the tab order, or to the window
    // itself. (Qt moves the focus off a control it hides only when another one can take it.)
    void keepFocusUsable();
    // The same before such a step, given what the step will leave usable: the focus moves once,
    // straight to the control it will rest on, rather than on from each control as it goes
    // (which a screen reader would announce, one move after another).
    void keepFocusUsable(const std::function<bool(const QWidget*)>& usableAfter);

    // A dialog box to screen readers (the opponent-count dialog, help), else a main window.
    bool isDialogBox() const { return dialogBox_; }

protected:
    void setClosable(bool closable) { closable_ = closable; }
    void setDialogBox(bool dialogBox) { dialogBox_ = dialogBox; }
    // Sees every key pressed in the window before the control with the focus does, whether or
    // not that control can be used; returns true when it has taken the key.
    virtual bool windowKeyPress(QKeyEvent* event);
    void childEvent(QChildEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class KeyGuard;
    KeyGuard* keyGuard_ = nullptr;
    void showKeyboardCues();

    bool closable_ = true;
    bool dialogBox_ = false;
    bool centred_ = false;
};

// Whether the desktop, not the program, places the windows (Wayland): a window then opens where
// the desktop puts it, over its transient parent where it has one.
bool windowsPlacedByDesktop();

// Title bar only: no system menu, close, minimise or maximise button.
constexpr Qt::WindowFlags TitleOnly = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
