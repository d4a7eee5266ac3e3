// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the save lives. A game run from its own folder (a source build) keeps it beside the
// program; an installed package must never write into the system's program folder, even when
// root plays, and keeps it in the per-user data directory.
enum class SavePlace { BesideProgramWhenWritable, UserDataDirectory };
