// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/accessibility.h"

#include <QAccessible>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// Activates the platform integration's accessibility backend and reports QAccessible::isActive()
// afterwards, so the result is false when the platform has no backend and also when activating it
// does not take.
bool turnOnAccessibility() {
    QPlatformAccessibility* accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!accessibility)
        return false;
    accessibility->setActive(true);
    return QAccessible::isActive();
}

void turnOffAccessibility() {
    // Does nothing where the platform has no backend, so it may follow a turnOnAccessibility that
    // returned false.
    if (QPlatformAccessibility* accessibility =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        accessibility->setActive(false);
}
