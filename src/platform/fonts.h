// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The table's two Chinese faces, the Windows names first and the free Debian look-alikes after.
namespace fonts {

QFont kai(double points);  // 標楷體
QFont ming(double points); // 新細明體

} // namespace fonts
