// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The help text as the program carries it: Big5 bytes, every line ended by CR LF, and one zero
// byte last that ends the text. Its source is kept as UTF-8 and turned into those bytes when
// the program is built.
namespace helptext {

inline constexpr qsizetype ResourceSize = 888;
inline constexpr char CodePage[] = "Big5"; // not "cp950": ICU maps that name to another table

struct Resource {
    QByteArray bytes; // empty when the source cannot be turned into the resource
    QString error;    // why not, naming the line
};

// The resource bytes for a UTF-8 source whose lines end in LF or CR LF. Fails on invalid UTF-8,
// on a zero or a lone carriage return inside a line, and on a character Big5 cannot hold.
Resource encode(QByteArrayView utf8Source);

// The text of a resource: its Big5 bytes up to the first zero byte, as Unicode.
QString decode(QByteArrayView resource);

} // namespace helptext
