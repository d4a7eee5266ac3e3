// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor: a plain Qt window of the table's size, built and linked as the game is. Reports
// its first paint ("painted") and ends.
#include "benchsupport.h"

#include "platform/twips.h"
#include "table/frmdicora.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(twips::toPx(frmDicora::ClientWidth), twips::toPx(frmDicora::TableOnlyHeight));
    bench::FirstPaint painted([&window](QWidget* w) { return w == &window; },
                              [](QWidget*) {
                                  bench::say("painted");
                                  QCoreApplication::exit(0);
                              });
    app.installEventFilter(&painted);
    window.show();
    return app.exec();
}
