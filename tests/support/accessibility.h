// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Turns accessibility on, as a screen reader connecting does, so that QAccessible's events are
// sent (to an update handler a test installs); false where the platform has none.
bool turnOnAccessibility();
// Turns it off again, as when the last screen reader has gone.
void turnOffAccessibility();
