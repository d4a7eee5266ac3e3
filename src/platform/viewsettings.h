// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

// The zoom and the table window's state, remembered per user in the user's configuration
// (QSettings, under the game's organisation and application names) from one start to the
// next. A setting that is missing, damaged or absurd counts as none: the game starts at the
// first-start size, without a word.
namespace viewsettings {

enum class WindowState { Normal, Maximized, FullScreen };

struct View {
    int zoomPercent = 100;
    WindowState state = WindowState::Normal;
};

// The remembered view; none when nothing sound is remembered.
std::optional<View> remembered();
void rememberZoom(int percent);
void rememberWindowState(WindowState state);

// The first start's zoom: the largest step at which a window of `atHundred` pixels at 100 %
// fits in 80 % of the screen's available width and height, never below 100 %.
int firstStartZoom(QSize atHundred, QRect available);

// Sets the game's zoom for this start: the command line's, else the remembered one, else the
// first start's on the primary screen for the largest window (`windowAtHundred` at 100 %).
// Without a zoom on the command line, the zoom and the table's window state are remembered from
// then on.
void start(std::optional<int> commandLineZoom, QSize windowAtHundred);

// Shows the table window in the state this start has for it (normal, maximised or full
// screen), and remembers its later states when this start remembers.
void showTable(QWidget* table);

} // namespace viewsettings
