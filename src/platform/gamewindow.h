// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <functional>

// A top-level window of the game: black, in the table's Ming face, a client size in twips,
// centred on the screen when first shown. It follows the game's zoom: its controls, placed in
// twips with twips::place, their fonts and the window's size scale with it. A window without a close button ignores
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

    // The zoom the window shows itself at now (1 for 100 %).
    double zoom() const;
    // Where twips (0, 0) of the layout lies in the window, in pixels.
    QPoint twipsOrigin() const;

protected:
    // Lays the controls out at the window's zoom; each window calls it once its controls are
    // made (fonts set at build time are taken as the fonts of 100 %).
    void finishLayout();
    // Places every control and scales every font of the window for a zoom and an origin.
    void applyZoom(double zoom, QPoint origin);
    // The game's zoom has changed: a dialog takes it and its size follows.
    virtual void followZoom(double zoom);
    int clientWidthTwips() const { return clientWidthTwips_; }
    int clientHeightTwips() const { return clientHeightTwips_; }
    void setClosable(bool closable) { closable_ = closable; }
    void setDialogBox(bool dialogBox) { dialogBox_ = dialogBox; }
    // Sees every key pressed in the window before the control with the focus does, whether or
    // not that control can be used; returns true when it has taken the key.
    virtual bool windowKeyPress(QKeyEvent* event);
    // The keys of the view, seen before windowKeyPress: Ctrl+plus (or Ctrl+=), Ctrl+minus and
    // Ctrl+0 step the game's zoom in every window. Returns true when it has taken the key.
    virtual bool viewKeyPress(QKeyEvent* event);
    void childEvent(QChildEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class KeyGuard;
    KeyGuard* keyGuard_ = nullptr;
    void showKeyboardCues();
    // Ctrl with the mouse wheel: a step of zoom for each notch.
    void zoomWheel(int angleDelta);

    int clientWidthTwips_ = 0;
    int clientHeightTwips_ = 0;
    int wheelRest_ = 0; // the part of a wheel turn not yet taken as a zoom step
    bool closable_ = true;
    bool dialogBox_ = false;
    bool centred_ = false;
};

// Whether the desktop, not the program, places the windows (Wayland): a window then opens where
// the desktop puts it, over its transient parent where it has one.
bool windowsPlacedByDesktop();

// Title bar only: no system menu, close, minimise or maximise button.
constexpr Qt::WindowFlags TitleOnly = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
