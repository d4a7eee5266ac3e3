// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds the help text resource: reads the UTF-8 source and writes the Big5 bytes the program
// carries. Fails, and writes nothing, when the text cannot be encoded or has the wrong length.
#include "help/helptext.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

namespace {

int fail(const QString& why) {
    std::fprintf(stderr, "helptext: %s\n", qUtf8Printable(why));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: helptext <source.txt> <resource>"));

    QFile source(args[1]);
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(args[1], source.errorString()));
    const helptext::Resource resource = helptext::encode(source.readAll());
    if (!resource.error.isEmpty())
        return fail(QStringLiteral("%1: %2").arg(args[1], resource.error));
    if (resource.bytes.size() != helptext::ResourceSize)
        return fail(QStringLiteral("%1 makes %2 bytes; the resource must be exactly %3")
                        .arg(args[1])
                        .arg(resource.bytes.size())
                        .arg(helptext::ResourceSize));

    QSaveFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly) || out.write(resource.bytes) != resource.bytes.size() ||
        !out.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(args[2], out.errorString()));
    return 0;
}
