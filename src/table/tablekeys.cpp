// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/tablekeys.h"

#include <vector>

namespace {

// None of them is a key of the zoom (Ctrl with +, =, -, 0, F11), of the menu bar (Alt, F10, F1,
// Ctrl+R, Ctrl+Q), of a screen reader (Orca's keys go with Insert or Caps Lock, or lie on the
// keypad) or of the table's presses (Space, Enter, Escape, Tab, the arrows, Shift+F10, Menu).
std::vector<TableKey> makeKeys() {
    using A = TableKeyAction;
    static const char* const numerals[6] = {"一", "二", "三", "四", "五", "六"};
    std::vector<TableKey> keys{
        {Qt::Key_F2, QStringLiteral("狀態"),
         QStringLiteral("說出總金、手上之籌碼、自己的注及現在輪到甚麼"), A::SayState},
        {Qt::Key_F3, QStringLiteral("骰子"), QStringLiteral("說出上一次開出的骰子及你的輸贏"),
         A::SayThrow},
        {Qt::Key_F4, QStringLiteral("各人"), QStringLiteral("說出各陪賭者的注及身家"),
         A::SayGamblers},
        {Qt::Key_F5, QStringLiteral("重說"), QStringLiteral("再說最後一句"), A::SayLast},
        {Qt::Key_F6, QStringLiteral("前一句"), QStringLiteral("再說前一句，每按一次再往前一句"),
         A::SayEarlier},
        {Qt::Key_Z, QStringLiteral("$10000籌碼"), QStringLiteral("到$10000籌碼"), A::GoToChip, 2},
        {Qt::Key_X, QStringLiteral("$1000籌碼"), QStringLiteral("到$1000籌碼"), A::GoToChip, 1},
        {Qt::Key_C, QStringLiteral("$100籌碼"), QStringLiteral("到$100籌碼"), A::GoToChip, 0},
        {Qt::Key_B, QStringLiteral("大"), QStringLiteral("到「大」"), A::GoToBig},
        {Qt::Key_S, QStringLiteral("小"), QStringLiteral("到「小」"), A::GoToSmall},
    };
    for (int i = 0; i < 6; ++i) {
        const QString numeral = QString::fromUtf8(numerals[i]);
        const auto digit = static_cast<Qt::Key>(Qt::Key_1 + i);
        keys.push_back({digit, numeral, QStringLiteral("到「%1」").arg(numeral), A::GoToNumber, i});
        keys.push_back({Qt::ControlModifier | digit, QStringLiteral("圍") + numeral,
                        QStringLiteral("到「圍%1」").arg(numeral), A::GoToTriple, i});
    }
    keys.push_back({Qt::Key_K, QStringLiteral("開骰"), QStringLiteral("到開骰，未能開骰時到開始"),
                    A::GoToThrow});
    return keys;
}

} // namespace

std::span<const TableKey> tableKeys() {
    static const std::vector<TableKey> keys = makeKeys();
    return keys;
}

const TableKey* findTableKey(QKeyCombination key) {
    const QKeyCombination plain(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key());
    for (const TableKey& entry : tableKeys())
        if (entry.key == plain)
            return &entry;
    return nullptr;
}
