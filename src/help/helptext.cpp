// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/helptext.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace helptext {

namespace {

// A failed Resource is empty bytes plus a reason.
Resource failure(QString why) {
    return Resource{QByteArray(), std::move(why)};
}

} // namespace

Resource encode(QByteArrayView utf8Source) {
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    const QString text = fromUtf8.decode(utf8Source);
    if (fromUtf8.hasError())
        return failure(QStringLiteral("the source is not valid UTF-8"));

    // Splitting "a\nb\n" gives "a", "b" and an empty last piece, which is then dropped. An empty
    // source gives one empty piece, so its resource is only the zero byte.
    QList<QStringView> lines = QStringView(text).split(u'\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast(); // the line end of the last line, not a line of its own

    QByteArray bytes;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringView line = lines[i];
        // Stripping a CR LF ending first means any carriage return left inside the line is a lone
        // one.
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString where = QStringLiteral("line %1: ").arg(i + 1);
        if (line.contains(QChar(0)))
            return failure(where + QStringLiteral("a zero character would end the text there"));
        if (line.contains(u'\r'))
            return failure(where + QStringLiteral("a carriage return without a line feed"));

        // A fresh encoder for every line, so an error names the line it is on.
        QStringEncoder toBig5(CodePage);
        if (!toBig5.isValid())
            return failure(QStringLiteral("this Qt has no Big5 converter (it needs ICU)"));
        const QByteArray encoded = toBig5.encode(line);
        QStringDecoder back(CodePage);
        // Decoding the bytes again catches a character the encoder substituted without reporting
        // an error.
        const QString roundTrip = back.decode(encoded);
        if (toBig5.hasError() || roundTrip != line)
            return failure(where +
                           QStringLiteral("\"%1\" has a character Big5 cannot hold").arg(line));
        bytes += encoded;
        // Every line, the last included, ends with CR LF.
        bytes += "\r\n";
    }
    // This zero byte ends the text; decode stops there.
    bytes += '\0';
    return Resource{bytes, QString()};
}

QString decode(QByteArrayView resource) {
    // Without a zero byte the whole view is decoded.
    const qsizetype end = resource.indexOf('\0');
    QStringDecoder fromBig5(CodePage);
    const QString text = fromBig5.decode(end < 0 ? resource : resource.first(end));
    return text;
}

} // namespace helptext
