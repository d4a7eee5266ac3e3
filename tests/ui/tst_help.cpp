// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/tablefixture.h"

#include "help/frmhelp.h"
#include "platform/twips.h"
#include "platform/vbwidgets.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTest>
#include <QTextBlock>

namespace {

// Qt Test cases for the help window that the dice table opens from its "說明" button: it must take
// the table's place, show a fixed text from its first line, and give the table back unchanged when
// "確定" is pressed. The helpers in the anonymous namespace open and close help through real mouse
// clicks, find help windows among the top-level widgets, read the text box block by block and
// snapshot the table as name=value lines. playUntil drives a round to a given phase first, and it
// must run before any snapshot is taken. Each test builds its own TableFixture, so no window or
// round state carries over between tests.
const QChar IdeographicSpace(0x3000);

// Every help window that is open and not on its way out.
QList<frmHelp*> openHelpWindows() {
    // Hidden help windows are left out, so a window that has been shut but not yet deleted does
    // not count.
    QList<frmHelp*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<frmHelp*>(w); help && help->isVisible())
            found.append(help);
    return found;
}

// Presses "說明" on the table and returns the help window it opened.
frmHelp* openHelp(frmDicora& table) {
    QTest::mouseClick(table.cmdHelp, Qt::LeftButton);
    const QList<frmHelp*> open = openHelpWindows();
    // Zero windows or more than one both give nullptr, so a caller's QVERIFY(help) also catches a
    // second window.
    return open.size() == 1 ? open.first() : nullptr;
}

// Presses "確定" and lets the released window go.
void closeHelp(frmHelp* help) {
    QPointer<frmHelp> watch(help);
    QTest::mouseClick(help->cmdOK, Qt::LeftButton);
    // The window is released rather than just hidden, so the QPointer only goes null once it is
    // really deleted; QTRY_VERIFY keeps processing events until that happens or the timeout fails
    // the test.
    QTRY_VERIFY(watch.isNull());
}

// The lines of the text box, one a block.
QStringList shownLines(const QPlainTextEdit* box) {
    QStringList lines;
    // Each QTextBlock is one paragraph of the plain text, so a trailing line end shows up as a
    // final empty entry.
    for (QTextBlock b = box->document()->firstBlock(); b.isValid(); b = b.next())
        lines.append(b.text());
    return lines;
}

// Everything the player can see of the table and everything the round keeps, one item a line,
// so a difference shows by name.
QStringList tableState(const frmDicora& t) {
    QStringList s;
    const auto add = [&s](const QString& name, const auto& value) {
        // QVariant::fromValue turns ints and strings alike into text, so one lambda covers every
        // item; a QCOMPARE of two of these lists then names the first line that differs.
        s.append(name + QLatin1Char('=') + QVariant::fromValue(value).toString());
    };
    add("title", t.windowTitle());
    add("size", QStringLiteral("%1x%2").arg(t.width()).arg(t.height()));
    add("pos", QStringLiteral("%1,%2").arg(t.x()).arg(t.y()));
    add("clientHeight", t.clientHeight());
    add("cursor", int(t.MousePointer()));
    for (const QPushButton* b : {t.cmdHelp, t.cmdGameStart, t.cmdOpen, t.cmdAINow, t.cmdAIMoney})
        add(b->text(),
            QStringLiteral("enabled %1 hidden %2").arg(b->isEnabled()).arg(b->isHidden()));
    add("state", t.lblState->caption());
    add("hand", t.lblHandMoney->caption());
    add("total", t.lblTotalMoney->caption());
    for (int i = 0; i < 3; ++i) {
        add(QStringLiteral("die%1").arg(i), t.lblDisplay[i]->caption());
        add(QStringLiteral("Dice%1").arg(i), int(t.Dice[i]));
        add(QStringLiteral("chip%1").arg(i), t.lblMoney[i]->caption() + '/' + t.lblMoney[i]->tag);
        add(QStringLiteral("count%1").arg(i), t.lblMoneyX[i]->caption());
        add(QStringLiteral("wallet%1").arg(i), t.wallet.count[i]);
    }
    add("HandMoney", int(t.HandMoney));
    add("ChipSpacing", t.ChipSpacing);
    for (int seat = 0; seat < 7; ++seat) {
        const VbImage* chip = t.imgMoney[seat];
        add(QStringLiteral("seat%1").arg(seat),
            QStringLiteral("%1 $%2 debt %3 stake %4 chip %5 %6,%7 %8 %9")
                .arg(t.game.Players[seat].Name)
                .arg(t.game.Players[seat].Money)
                .arg(t.game.Players[seat].Debt)
                .arg(t.Stake[seat])
                .arg(chip->isHidden() ? "hidden" : "shown")
                .arg(chip->left())
                .arg(chip->top())
                .arg(t.betCode(seat), chip->toolTip()));
    }
    add("speech", QStringLiteral("%1 %2").arg(t.lblMsg->isHidden()).arg(t.imgMsg->isHidden()));
    return s;
}

// The phases build on one another: each later phase goes through everything the earlier one does.
enum class TablePhase { Fresh, ChipsInHand, BetPlaced };

// Brings the table to a phase of a round in which "說明" can be pressed.
void playUntil(TableFixture& fx, TablePhase phase) {
    if (phase == TablePhase::Fresh)
        return;
    frmDicora& t = fx.t();
    // A QVERIFY or QCOMPARE failing in here only returns from this helper, which is why the caller
    // checks QTest::currentTestFailed before going on.
    QTest::mouseClick(t.cmdGameStart, Qt::LeftButton);
    QVERIFY(waitUntil([&] { return t.bettingOpen() && t.cmdOpen->isVisible(); }));
    pressOn(t.lblMoney[1]); // a $1000 chip into the hand
    pressOn(t.lblMoney[0]);
    // A $1000 chip and then the chip at index 0 make 1000 + 100 = 1100 in the hand.
    QCOMPARE(t.HandMoney, std::int16_t(1100));
    if (phase == TablePhase::BetPlaced) {
        pressOn(t.lblBig);
        QVERIFY(t.playerHasBet());
    }
}

} // namespace

// Registering TablePhase with the meta-type system lets QTest::addColumn<TablePhase> and QFETCH
// carry it as test data.
Q_DECLARE_METATYPE(TablePhase)

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void theBig5ConverterIsAvailable();
    void helpReplacesTheTableAndOkBringsItBackUnchanged_data();
    void helpReplacesTheTableAndOkBringsItBackUnchanged();
    void theWindowHasItsCaptionSizeAndNoWindowButtons();
    void controlsSitWhereTheLayoutPutsThem();
    void theTextShowsFromItsFirstLineWithFocusInTheBox();
    void theTextScrollsThroughAllLinesAndNeverWraps();
    void typedTextIsGoneTheNextTimeHelpOpens_data();
    void typedTextIsGoneTheNextTimeHelpOpens();
    void aCloseRequestFromOutsideIsIgnored();
    void helpOpensOnlyOnceAndGoesWithItsTable();
    void theTextIsDrawnInAChineseFace();
};

void HelpTest::theBig5ConverterIsAvailable() {
    // If no Big5 codec is built in, this fails first and by name, rather than later text checks
    // failing on garbled characters.
    QVERIFY(QStringDecoder("Big5").isValid());
    // The decoded bytes must come out as exactly the expected text, with no replacement
    // characters.
    QCOMPARE(QString(QStringDecoder("Big5").decode(QByteArray("\xbb\xa1\xa9\xfa"))),
             QStringLiteral("說明"));
}

void HelpTest::helpReplacesTheTableAndOkBringsItBackUnchanged_data() {
    QTest::addColumn<int>("howPeople");
    QTest::addColumn<TablePhase>("phase");
    // The rows cover no other gamblers and six of them on a fresh table, then a round stopped with
    // chips in hand and one with the player's bet down.
    QTest::newRow("a fresh table, nobody else") << 0 << TablePhase::Fresh;
    QTest::newRow("a fresh table, six gamblers") << 6 << TablePhase::Fresh;
    QTest::newRow("gamblers have bet, chips in the hand") << 2 << TablePhase::ChipsInHand;
    QTest::newRow("the player's bet lies on the table") << 2 << TablePhase::BetPlaced;
}

void HelpTest::helpReplacesTheTableAndOkBringsItBackUnchanged() {
    QFETCH(int, howPeople);
    QFETCH(TablePhase, phase);
    TableFixture fx(howPeople);
    fx.random.set({0.35f, 0.8f, 0.15f, 0.6f, 0.45f, 0.05f, 0.9f});
    frmDicora& t = fx.t();
    playUntil(fx, phase);
    // playUntil's checks can only fail the test, not end it, so the test has to stop here itself
    // rather than snapshot a half-played table.
    if (QTest::currentTestFailed())
        return;
    const QStringList before = tableState(t);

    frmHelp* help = openHelp(t);
    QVERIFY(help);
    QVERIFY(help->isVisible());
    // The table is hidden while help is up, so the comparison below also proves that it comes back
    // in the same place and at the same size.
    QVERIFY(t.isHidden());
    QVERIFY(QTest::qWaitForWindowExposed(help));

    closeHelp(help);
    QVERIFY(openHelpWindows().isEmpty());
    QVERIFY(t.isVisible());
    // Every item of the snapshot must survive a round trip through help, including bets, chip
    // positions and the mouse pointer.
    QCOMPARE(tableState(t), before);

    // And a second time round.
    help = openHelp(t);
    QVERIFY(help);
    closeHelp(help);
    QCOMPARE(tableState(t), before);
}

void HelpTest::theWindowHasItsCaptionSizeAndNoWindowButtons() {
    TableFixture fx;
    frmHelp* help = openHelp(fx.t());
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), QStringLiteral("骰局之說明"));
    // Together with the next line, this fixes the conversion here at 15 twips a pixel: 5565 / 15 =
    // 371 and 5220 / 15 = 348.
    QCOMPARE(help->size(), QSize(twips::toPx(5565), twips::toPx(5220)));
    QCOMPARE(help->size(), QSize(371, 348));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(help->minimumSize(), help->maximumSize());
    const Qt::WindowFlags flags = help->windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    for (Qt::WindowType absent : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint})
        QVERIFY2(!(flags & absent), QByteArray::number(int(absent), 16));
    QVERIFY(help->isWindow());
    QVERIFY(!help->isModal());

    // Centred on the screen.
    const QRect screen = help->screen()->availableGeometry();
    const QPoint offset = help->frameGeometry().center() - screen.center();
    // The horizontal offset may only be 2 pixels, while the vertical one may reach 40.
    QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 40,
             qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));

    QCOMPARE(help->accessibleName(), QStringLiteral("骰局之說明"));
    // Only direct children are checked, and each needs a non-empty accessible name; a failure
    // names the widget's class.
    for (QWidget* w : help->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
    closeHelp(help);
}

void HelpTest::controlsSitWhereTheLayoutPutsThem() {
    TableFixture fx;
    frmHelp* help = openHelp(fx.t());
    QVERIFY(help);
    QCOMPARE(help->txtHelp->geometry(), twips::rect(120, 120, 5295, 4575));
    QCOMPARE(help->cmdOK->geometry(), twips::rect(2280, 4800, 1095, 375));
    QCOMPARE(help->cmdOK->text(), QStringLiteral("確定"));
    QCOMPARE(help->txtHelp->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(help->txtHelp->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(help->txtHelp->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(help->txtHelp->horizontalScrollBar()->isVisible());
    QVERIFY(help->txtHelp->verticalScrollBar()->isVisible());
    QVERIFY(!help->txtHelp->isReadOnly());
    // Tab order: the text box, then the button; Tab moves on rather than typing a tab.
    help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(help->txtHelp));
    QTest::keyClick(help->txtHelp, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(help->cmdOK));
    // If Tab were typed into the editable box it would leave a tab character; none means it only
    // moved focus.
    QVERIFY(!help->txtHelp->toPlainText().contains(QLatin1Char('\t')));
    closeHelp(help);
}

void HelpTest::theTextShowsFromItsFirstLineWithFocusInTheBox() {
    TableFixture fx;
    frmHelp* help = openHelp(fx.t());
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QPlainTextEdit* box = help->txtHelp;

    QVERIFY(box->toPlainText().startsWith(QStringLiteral("１）如要換取小面值之籌碼，\n")));
    QCOMPARE(box->verticalScrollBar()->value(), 0);
    QCOMPARE(box->horizontalScrollBar()->value(), 0);
    // A point just inside the top-left of the viewport has to hit block 0, which checks that
    // nothing scrolled when the window opened.
    QCOMPARE(box->cursorForPosition(QPoint(4, 2)).blockNumber(), 0);
    QCOMPARE(box->textCursor().position(), 0);
    QCOMPARE(help->focusWidget(), static_cast<QWidget*>(help->txtHelp));

    // 38 lines; the line end of the last one leaves an empty line after it, where the caret
    // can go, and nothing else.
    const QStringList lines = shownLines(box);
    // Indexes below are counted from zero; the failure messages add one to give the line number as
    // a reader would count it.
    QCOMPARE(lines.size(), 39);
    QVERIFY(lines.last().isEmpty());
    QCOMPARE(lines[2],
             QString(2, IdeographicSpace) + QStringLiteral("然後在小面值之籌碼上按右鍵。"));
    QCOMPARE(lines[20], QString(2, IdeographicSpace) +
                            QStringLiteral("然後把對連同一張90*90的圖片寄至我的E-mail便可"));
    QCOMPARE(lines[29], QString(2, IdeographicSpace) + QStringLiteral("是可以再入回之前的進度的"));
    QVERIFY(lines[30].isEmpty());
    QVERIFY(lines[34].isEmpty());
    for (int i : {31, 32, 33, 35, 36, 37})
        QVERIFY2(!lines[i].isEmpty(), qPrintable(QString::number(i + 1)));
    // The zero byte ends the text; nothing of it shows.
    QVERIFY(!box->toPlainText().contains(QChar(0)));
    // No replacement character means every byte of the text decoded cleanly.
    QVERIFY(!box->toPlainText().contains(QChar(QChar::ReplacementCharacter)));
    closeHelp(help);
}

void HelpTest::theTextScrollsThroughAllLinesAndNeverWraps() {
    TableFixture fx;
    frmHelp* help = openHelp(fx.t());
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QPlainTextEdit* box = help->txtHelp;
    QAbstractTextDocumentLayout* layout = box->document()->documentLayout();
    for (QTextBlock b = box->document()->firstBlock(); b.isValid(); b = b.next()) {
        // The document lays out lazily; asking for the bounding rect forces this block to be laid
        // out, so lineCount below is real.
        layout->blockBoundingRect(b);
        QCOMPARE(b.layout()->lineCount(), 1);
    }

    // Not all lines fit: the box scrolls down to the last of them.
    QScrollBar* down = box->verticalScrollBar();
    QVERIFY(down->maximum() > 0);
    down->setValue(down->maximum());
    const QRect view = box->viewport()->rect();
    QVERIFY(box->cursorForPosition(QPoint(4, 2)).blockNumber() > 0);
    // A point near the bottom of the scrolled view has to reach index 37 or beyond, which is the
    // last line with text.
    QVERIFY(box->cursorForPosition(QPoint(4, view.bottom() - 4)).blockNumber() >= 37);

    // A line wider than the box stays one line and the box scrolls sideways to its end.
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    // Sixty full-width characters are far wider than the box, so the text would have to wrap if
    // wrapping were on.
    end.insertText(QString(60, QChar(0x9ab0))); // 骰
    layout->blockBoundingRect(end.block());
    QCOMPARE(end.block().layout()->lineCount(), 1);
    QScrollBar* across = box->horizontalScrollBar();
    QVERIFY(across->maximum() > 0);
    box->setTextCursor(end);
    box->ensureCursorVisible();
    // Moving the caret to the end of the long line and making it visible has to push the
    // horizontal scroll bar off zero.
    QVERIFY(across->value() > 0);
    closeHelp(help);
}

void HelpTest::typedTextIsGoneTheNextTimeHelpOpens_data() {
    QTest::addColumn<QString>("edit");
    // Each row names one kind of edit, chosen by the if-chain below; the final else handles
    // "insert".
    QTest::newRow("letters typed at the start") << QStringLiteral("type");
    QTest::newRow("a new line entered") << QStringLiteral("return");
    QTest::newRow("everything deleted") << QStringLiteral("delete all");
    QTest::newRow("Chinese pasted in") << QStringLiteral("insert");
}

void HelpTest::typedTextIsGoneTheNextTimeHelpOpens() {
    QFETCH(QString, edit);
    TableFixture fx;
    frmHelp* help = openHelp(fx.t());
    QVERIFY(help);
    const QString original = help->txtHelp->toPlainText();
    QVERIFY(!original.isEmpty());

    QPlainTextEdit* box = help->txtHelp;
    if (edit == QLatin1String("type")) {
        QTest::keyClicks(box, "hello");
    } else if (edit == QLatin1String("return")) {
        QTest::keyClick(box, Qt::Key_Return);
    } else if (edit == QLatin1String("delete all")) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        // This confirms the select-and-delete really emptied the box, so the next check is not
        // passing on a smaller change.
        QVERIFY(box->toPlainText().isEmpty());
    } else {
        box->insertPlainText(QStringLiteral("我的筆記"));
    }
    QVERIFY(box->toPlainText() != original);
    closeHelp(help);

    help = openHelp(fx.t());
    QVERIFY(help);
    QCOMPARE(help->txtHelp->toPlainText(), original);
    // Reopening also resets the caret to the very start, not just the text.
    QCOMPARE(help->txtHelp->textCursor().position(), 0);
    closeHelp(help);
}

void HelpTest::aCloseRequestFromOutsideIsIgnored() {
    TableFixture fx;
    frmDicora& t = fx.t();
    frmHelp* help = openHelp(t);
    QVERIFY(help);
    QPointer<frmHelp> watch(help);
    // QWidget::close returns false when the close event is ignored, which is the expected answer
    // here.
    QVERIFY(!help->close());
    // A short wait gives any deferred deletion a chance to run before the QPointer is checked.
    QTest::qWait(20);
    QVERIFY(!watch.isNull());
    QVERIFY(help->isVisible());
    QVERIFY(t.isHidden());
    // A refused close must not end the game either, both before and after help is shut properly.
    QVERIFY(!t.Ended);

    closeHelp(help);
    QVERIFY(t.isVisible());
    QVERIFY(!t.Ended);
}

void HelpTest::helpOpensOnlyOnceAndGoesWithItsTable() {
    QPointer<frmHelp> watch;
    {
        TableFixture fx;
        frmHelp* help = openHelp(fx.t());
        QVERIFY(help);
        // The slot is called directly because the table, and so its button, is hidden while help
        // is open, and a mouse click would not reach it.
        fx.t().cmdHelp_Click(); // a second call while help is open opens no second window
        QCOMPARE(openHelpWindows().size(), 1);
        watch = help;
    }
    // Help must not outlive its table: once the fixture goes out of scope, the window has to be
    // deleted as well.
    QTRY_VERIFY(watch.isNull());
}

void HelpTest::theTextIsDrawnInAChineseFace() {
    TableFixture fx;
    frmHelp* help = openHelp(fx.t());
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QFont font = help->txtHelp->font();
    QVERIFY(font.families().contains(QStringLiteral("新細明體")));
    // The pixel size is checked against a 9-point conversion through the same twips helper as the
    // layout.
    QCOMPARE(font.pixelSize(), twips::pointsToPx(9));

    // Ink in the box: the text is painted, not just an empty white box.
    const QImage shot = help->grab().toImage();
    // This checks that the grabbed image matches the window size in logical pixels.
    QCOMPARE(shot.size() / shot.devicePixelRatio(), help->size());
    // The 4-pixel trim drops the box border, and the wider trim on the right and bottom keeps the
    // always-on scroll bars out of the count.
    const QRect text = help->txtHelp->geometry().adjusted(4, 4, -24, -24);
    int dark = 0;
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
            dark += qGray(shot.pixel(x, y)) < 96;
    QVERIFY2(dark > 500, qPrintable(QString::number(dark)));

    // Pictures for a look by eye: DICORA_SCREENSHOT_DIR=/some/dir
    const QString dir = qEnvironmentVariable("DICORA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        shot.save(QDir(dir).filePath(QStringLiteral("help-top.png")));
        // The bottom shot is taken after scrolling to the end, so both ends of the text can be
        // seen.
        help->txtHelp->verticalScrollBar()->setValue(help->txtHelp->verticalScrollBar()->maximum());
        help->grab().save(QDir(dir).filePath(QStringLiteral("help-bottom.png")));
    }

    const QString resolved = QFontInfo(font).family();
    if (!resolved.contains(QStringLiteral("Ming"), Qt::CaseInsensitive) &&
        resolved != QStringLiteral("新細明體") && resolved != QStringLiteral("PMingLiU"))
        QSKIP("no Ming face installed on this machine");
    closeHelp(help);
}

// QTEST_MAIN creates the QApplication and runs every private slot in turn; the moc include
// supplies HelpTest's meta-object.
QTEST_MAIN(HelpTest)
#include "tst_help.moc"
