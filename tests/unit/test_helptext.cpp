// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/helptext.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The hints, lines 1 to 30, as the help window shows them; line 31 is empty.
const char* const HintLines[] = {
    "１）如要換取小面值之籌碼，",
    "　　請先選大面值之籌碼，",
    "　　然後在小面值之籌碼上按右鍵。",
    "２）對話時只要按下滑鼠便可。",
    "３）當開圍骰時，",
    "　　買數字者全輸，",
    "　　（即如開一一一，而你買一也輸）",
    "　　買大小者如常計算。",
    "４）人物的對白還未完成",
    "　　如你覺得那些人物應在贏或輸時說些什麼",
    "　　何寫在留言版",
    "　　如那人的對話未滿的話",
    "　　我會盡快加上",
    "　　一個人的對白包括：",
    "　　贏時：四句",
    "　　輸時：四句",
    "　　借錢：一句",
    "　　走時：一句",
    "　　如你想建立自已的人物",
    "　　可留言在留言版",
    "　　然後把對連同一張90*90的圖片寄至我的E-mail便可",
    "５）此版的人物全是黑白",
    "　　（雲雲星君除外）",
    "　　而彩色的人物將於V2.0版中加入",
    "６）當你的金錢超過一定數目",
    "　　便會說你破台了",
    "　　而破台畫面會於V3.0版中加入",
    "　　而多人連線對戰功能會於V4.0中加入",
    "７）當你第二次執行時，",
    "　　是可以再入回之前的進度的",
    "",
};
constexpr int HintLineCount = sizeof(HintLines) / sizeof(HintLines[0]);
constexpr int LineCount = 38;
// U+3000 is the full-width space that indents continuation lines. Two of them in a row make the
// indent checked below.
const QChar IdeographicSpace(0x3000);

// Returns an empty array when the file cannot be opened, so the SetUp assertion catches a missing
// file and an empty file alike.
QByteArray readFile(const char* path) {
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The resource split at its CR LF line ends, the zero byte left off.
QList<QByteArray> resourceLines(QByteArray bytes) {
    // Assumes the bytes end in one zero byte and a final LF. For example "A\r\nB\r\n\0" loses the
    // zero, splits into "A\r", "B\r" and "", and the empty piece after the last LF is then
    // dropped. Each remaining line keeps its CR.
    bytes.chop(1);
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // after the last line end
    return lines;
}

// Each test gets the built resource afresh, read from the path compiled in as
// DICORA_HELPTEXT_BIG5.
class BuiltHelpText : public ::testing::Test {
protected:
    void SetUp() override {
        bytes = readFile(DICORA_HELPTEXT_BIG5);
        // A fatal failure in SetUp keeps gtest from running the test body, so no test indexes into
        // bytes that were never read.
        ASSERT_FALSE(bytes.isEmpty()) << "not built: " << DICORA_HELPTEXT_BIG5;
    }
    QByteArray bytes;
};

TEST_F(BuiltHelpText, isExactly888BytesEndingInOneZeroByte) {
    EXPECT_EQ(bytes.size(), 888);
    // The size is checked both against the literal 888 and against helptext::ResourceSize, so a
    // change to either the built file or the constant fails here.
    EXPECT_EQ(bytes.size(), helptext::ResourceSize);
    EXPECT_EQ(bytes.back(), '\0');
    // The terminator must be the only zero, because decode stops at the first zero and an earlier
    // one would cut the text short.
    EXPECT_EQ(bytes.count('\0'), 1);
}

TEST_F(BuiltHelpText, endsEveryOneOfItsThirtyEightLinesWithCrLf) {
    const QList<QByteArray> lines = resourceLines(bytes);
    ASSERT_EQ(lines.size(), LineCount);
    for (int i = 0; i < LineCount; ++i) {
        EXPECT_TRUE(lines[i].endsWith('\r')) << "line " << i + 1;
        // After its final CR is removed, no line may hold another CR, so every break in the file
        // is exactly CR LF.
        EXPECT_FALSE(lines[i].chopped(1).contains('\r')) << "line " << i + 1;
    }
    // The length 3 is given explicitly because a plain C string would end at the embedded zero.
    EXPECT_TRUE(bytes.endsWith(QByteArrayView("\r\n\0", 3)));
}

TEST_F(BuiltHelpText, decodesFromBig5ToTheHintsLineByLine) {
    // Splitting at CR LF turns 38 line ends into 39 pieces; the last piece is the empty text after
    // the final line end.
    const QStringList lines = helptext::decode(bytes).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), LineCount + 1); // the last line end leaves an empty piece
    for (int i = 0; i < HintLineCount; ++i)
        EXPECT_EQ(lines[i], QString::fromUtf8(HintLines[i])) << "line " << i + 1;
    EXPECT_TRUE(lines.constLast().isEmpty());
}

TEST_F(BuiltHelpText, endsWithTwoCreditGroupsOfHeadingAndIndentedLines) {
    const QStringList lines = helptext::decode(bytes).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), LineCount + 1);
    // Lines 32 to 38: heading, two indented lines, empty, heading, two indented lines.
    const bool indented[] = {false, true, true, false, false, true, true};
    for (int i = 0; i < 7; ++i) {
        const QString& line = lines[31 + i];
        const int lineNo = 32 + i;
        if (lineNo == 35) {
            EXPECT_TRUE(line.isEmpty()) << "line 35 separates the groups";
            continue;
        }
        const QString indent(2, IdeographicSpace);
        EXPECT_EQ(line.startsWith(indent), indented[i]) << "line " << lineNo;
        // trimmed() strips Unicode spaces, U+3000 among them, so a line made only of indent fails
        // here.
        EXPECT_GT(line.trimmed().size(), 0) << "line " << lineNo;
        if (indented[i])
            EXPECT_NE(line.at(2), IdeographicSpace) << "line " << lineNo;
    }
    EXPECT_TRUE(lines[32].contains(QStringLiteral("骰局開發組")));
}

TEST_F(BuiltHelpText, isWhatTheCodecMakesOfTheRepositorySource) {
    // Encoding the repository source with the same codec must give the built file byte for byte.
    // This keeps the build step and encode in step.
    const helptext::Resource fromSource = helptext::encode(readFile(DICORA_HELPTEXT_SOURCE));
    ASSERT_TRUE(fromSource.error.isEmpty()) << qPrintable(fromSource.error);
    EXPECT_EQ(fromSource.bytes, bytes);
}

TEST(HelpTextCodec, usesTheBig5TableWithIdeographicSpaceAndFullWidthForms) {
    // Without this check, an unknown code page would make every case below fail for a reason that
    // has nothing to do with the table.
    ASSERT_TRUE(QStringDecoder(helptext::CodePage).isValid());
    struct Case {
        const char* utf8;
        QByteArray big5;
    };
    const Case cases[] = {
        {"　", QByteArray("\xa1\x40")},           // ideographic space
        {"１）", QByteArray("\xa2\xb0\xa1\x5e")}, // full-width one, closing parenthesis
        {"骰局", QByteArray("\xbb\xeb\xa7\xbd")},
        {"V2.0", QByteArray("V2.0")},
    };
    for (const Case& c : cases) {
        const helptext::Resource r = helptext::encode(c.utf8);
        ASSERT_TRUE(r.error.isEmpty()) << c.utf8;
        // Even a single line with no line end gets CR LF and a zero appended. ASCII such as "V2.0"
        // passes through unchanged.
        EXPECT_EQ(r.bytes, c.big5 + QByteArray("\r\n", 2) + QByteArray(1, '\0')) << c.utf8;
        // decode keeps the CR LF and leaves out the zero terminator.
        EXPECT_EQ(helptext::decode(r.bytes), QString::fromUtf8(c.utf8) + QStringLiteral("\r\n"));
    }
}

TEST(HelpTextCodec, endsEveryLineWithCrLfWhateverTheSourceUses) {
    const QByteArray expected("A\r\n\r\nB\r\n", 8);
    // The sources use LF only, CR LF only, mixed ends, and no final line end. All four must give
    // the same 8 bytes, so ends are normalised and a missing last one is added.
    for (const char* source : {"A\n\nB\n", "A\r\n\r\nB\r\n", "A\n\r\nB", "A\n\nB"}) {
        const helptext::Resource r = helptext::encode(source);
        EXPECT_EQ(r.bytes, expected + QByteArray(1, '\0')) << source;
    }
    // An empty source gives only the terminator, with no CR LF before it.
    EXPECT_EQ(helptext::encode("").bytes, QByteArray(1, '\0'));
}

TEST(HelpTextCodec, refusesWhatTheResourceCannotCarry) {
    struct Case {
        QByteArray source;
        const char* lineNamed;
    };
    const Case cases[] = {
        {QByteArray("好\n한국\n"), "line 2"},   // Hangul has no Big5 code
        {QByteArray("好\n好\n😀\n"), "line 3"},  // nor has an emoji
        {QByteArray("\xa4\x40\n"), "UTF-8"},    // Big5 bytes fed in by mistake
        {QByteArray("A\nB\0C\n", 6), "line 2"}, // a zero would end the text early
        {QByteArray("A\rB\n"), "line 1"},       // a lone carriage return
    };
    // Each refusal leaves bytes empty and names either the failing line, counted from 1, or
    // "UTF-8" when the input cannot be read as UTF-8. The zero case passes size 6 so the embedded
    // zero is kept.
    for (const Case& c : cases) {
        const helptext::Resource r = helptext::encode(c.source);
        // Printed as hex because the source may not be valid UTF-8.
        EXPECT_TRUE(r.bytes.isEmpty()) << c.source.toHex().constData();
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.lineNamed)))
            << qPrintable(r.error) << " / " << c.lineNamed;
    }
}

TEST(HelpTextCodec, decodingStopsAtTheFirstZeroByte) {
    // The two bytes after the zero are ignored: of the 7 bytes, only those before the zero are
    // decoded.
    EXPECT_EQ(helptext::decode(QByteArray("\xbb\xeb\r\n\0\xa7\xbd", 7)), QStringLiteral("骰\r\n"));
    // With no zero at all, every byte is decoded.
    EXPECT_EQ(helptext::decode(QByteArray("\xbb\xeb")), QStringLiteral("骰")); // no zero at all
    EXPECT_EQ(helptext::decode(QByteArray()), QString());
}

} // namespace
