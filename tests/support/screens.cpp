// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/screens.h"

#include <QApplication>
#include <QTemporaryFile>
#include <QTest>

int runOnScreen(QObject& test, QSize screen, int argc, char* argv[]) {
    QTemporaryFile config;
    // When the temporary file cannot be created, the run ends with 1 before any application
    // exists.
    if (!config.open())
        return 1;
    config.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1,
        "height": %2, "dpr": 1}]})")
                     .arg(screen.width())
                     .arg(screen.height())
                     .toUtf8());
    // Flushed so that the platform, which reads the file by name, finds the whole screen
    // description; the file stays open and on disk until this function returns, so it outlives the
    // test run.
    config.flush();
    // Set before the QApplication below is built, since the platform plugin and its screens are
    // chosen when the application starts.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    return QTest::qExec(&test, argc, argv);
}
