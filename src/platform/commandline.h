// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QCommandLineParser;

// The game's command line, read before the application object is made, so that --help,
// --version and a mistyped option are answered without a display. An option of the game is
// added to the parser by a function of its own (one line in addGameOptions) and read from it
// by another (one line in readGameOptions).
namespace commandline {

// The values of the game's options, each empty when not given.
struct GameOptions {
    std::optional<int> zoomPercent; // --zoom
};

// What to do after reading the command line: start the game, or print and end with a status.
struct Reading {
    bool start = false;
    int exitStatus = 0;
    QString output; // for standard output
    QString errors; // for standard error
    GameOptions options;
};

// The exit status of a command line the game does not understand.
constexpr int UsageError = 2;
// The exit status when there is no display to open the windows on.
constexpr int NoDisplay = 1;

// The arguments as the program was given them, the first the command as it was started.
QStringList arguments(int argc, char* argv[]);

// Whether the environment names a display (X11 or Wayland) or a Qt platform to draw on.
bool displayAvailable();

// Adds the game's options, then Qt's own (hidden from --help, left to the application object).
void addGameOptions(QCommandLineParser& parser);

// Reads the values of the game's options once parsed into options; the first problem found,
// else empty.
QString readGameOptions(const QCommandLineParser& parser, GameOptions& options);

// Reads arguments with parser: help, version and errors come back as texts to print and an
// exit status; without a display the texts say how to start the game on a virtual one.
Reading read(QCommandLineParser& parser, const QStringList& arguments, bool haveDisplay);

// The command's name as it was started, for messages: the first argument, or "dicora".
QString commandName(const QStringList& arguments);

} // namespace commandline
