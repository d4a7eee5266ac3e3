// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

class QObject;

// Runs a Qt Test object on one offscreen screen of the given size (device pixel ratio 1), as
// QTEST_MAIN would on the default one: for the tests of windows larger than that one.
int runOnScreen(QObject& test, QSize screen, int argc, char* argv[]);
