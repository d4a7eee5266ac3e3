// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/rulesmodel.h"
#include "support/tablefixture.h"

#include "game/frmsetting.h"
#include "game/mdldicora.h"
#include "game/savefile.h"
#include "game/startup.h"
#include "platform/fonts.h"
#include "platform/randomsource.h"
#include "platform/vbwidgets.h"
#include "table/frmdicora.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

namespace {

// Draws that make the cast 3, 7, 0, 19, 12, 5, 1, 18, 4, 9: each value r gives Int(r × 20), and
// the repeated 3, 7 and 5 are thrown away.
std::vector<float> castDraws() {
    std::vector<float> draws;
    for (int k : {3, 3, 7, 0, 19, 7, 12, 5, 5, 1, 18, 4, 9})
        draws.push_back(model::castDraw(k));
    return draws;
}
const std::array<std::int16_t, 10> ExpectedCast{3, 7, 0, 19, 12, 5, 1, 18, 4, 9};

// Two computer gamblers, the second gone and owing $28,000; the player holds 3, 5 and 2 chips.
const SaveData TwoGamblers{25300, {3, 5, 2}, {{7, 12300, 14000, -1}, {19, 0, 28000, 0}}};

// Counts the close requests that reach a window from the window system.
class CloseRequests : public QObject {
public:
    explicit CloseRequests(QWidget* window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close && event->spontaneous())
            ++count;
        return false;
    }
};

// The caption of one of a box's buttons; empty when the box has no such button.
QString captionOf(QMessageBox* box, QMessageBox::StandardButton button) {
    QAbstractButton* b = box->button(button);
    return b ? b->text() : QString();
}

bool writeRaw(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

    // A new game and program directory for every test.
    std::unique_ptr<ScriptedRandom> random;
    std::unique_ptr<mdlDicora> gameState;
    std::unique_ptr<QTemporaryDir> programDirectory;

    mdlDicora& game() { return *gameState; }
    QString programDir() const { return programDirectory->path(); }
    QString savePath() const { return QDir(programDir()).filePath(SaveFileName); }

    // Every way a fresh start must look: no table, the dialog open, a new cast.
    void verifyFreshStart() {
        QVERIFY(waitUntil([] { return topLevel<frmSetting>() != nullptr; }, 2000));
        QVERIFY(!topLevel<frmDicora>());
        QCOMPARE(game().Resumed, false);
        QCOMPARE(game().CastOrder, ExpectedCast);
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        random = std::make_unique<ScriptedRandom>(castDraws());
        gameState = std::make_unique<mdlDicora>(*random);
        programDirectory = std::make_unique<QTemporaryDir>();
        QVERIFY(programDirectory->isValid());
    }

    void cleanup() {
        // A prompt still open is answered No, so that start-up runs to its end first.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->done(QMessageBox::No);
            QCoreApplication::processEvents();
        }
        QList<QPointer<QWidget>> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<frmSetting*>(widget) || qobject_cast<frmDicora*>(widget) ||
                qobject_cast<QMessageBox*>(widget))
                windows.append(widget);
        for (const QPointer<QWidget>& window : windows)
            delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        programDirectory.reset();
        gameState.reset();
        random.reset();
    }

    void withoutASaveOpensTheDialogWithANewCast() {
        Main(game(), programDir());
        QVERIFY(!openBox(300));
        verifyFreshStart();
        QCOMPARE(game().AppDir, QDir::toNativeSeparators(programDir()) + QDir::separator());
        QCOMPARE(game().SaveDir, game().AppDir);
        QCOMPARE(game().Characters[10].Name, QStringLiteral("雲雲星君"));
        QCOMPARE(game().Characters[19].Picture, QStringLiteral("Player19"));
        QVERIFY(!QFile::exists(savePath()));
    }

    void offersAValidSaveWithYesAsTheDefault() {
        QVERIFY(writeSaveFile(savePath(), encodeSave(TwoGamblers)));
        Main(game(), programDir());
        QMessageBox* box = openBox();
        QVERIFY(box);
        QCOMPARE(box->property("gameText").toString(), QStringLiteral("載入進度嗎？"));
        QCOMPARE(box->windowTitle(), QStringLiteral("骰局"));
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(static_cast<QAbstractButton*>(box->defaultButton()),
                 box->button(QMessageBox::Yes));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QVERIFY(box->isModal());
        QVERIFY(!topLevel<frmSetting>());
        QVERIFY(!topLevel<frmDicora>());
    }

    void yesOpensTheTableWithTheSavedChips() {
        QVERIFY(writeSaveFile(savePath(), encodeSave(TwoGamblers)));
        Main(game(), programDir());
        QCOMPARE(answerBox(QMessageBox::Yes), QStringLiteral("載入進度嗎？"));
        QVERIFY(waitUntil([] { return topLevel<frmDicora>() != nullptr; }, 2000));
        frmDicora* table = topLevel<frmDicora>();
        QVERIFY(!topLevel<frmSetting>());
        QCOMPARE(game().Resumed, true);

        QCOMPARE(table->lblMoneyX[0]->caption(), QStringLiteral("X3"));
        QCOMPARE(table->lblMoneyX[1]->caption(), QStringLiteral("X5"));
        QCOMPARE(table->lblMoneyX[2]->caption(), QStringLiteral("X2"));
        QCOMPARE(table->lblTotalMoney->caption(), QStringLiteral("$25300"));
        QCOMPARE(game().Players[0].Money, 25300);

        QCOMPARE(game().HowPeople, 2);
        QCOMPARE(game().CastOrder[0], 7);
        QCOMPARE(game().CastOrder[1], 19);
        QCOMPARE(game().Players[1].Name, game().Characters[7].Name);
        QCOMPARE(game().Players[1].Debt, 14000);
        QVERIFY(game().Players[1].seated());
        QCOMPARE(game().Players[2].Name, game().Characters[19].Name);
        QCOMPARE(game().Players[2].Debt, 28000);
        QVERIFY(!game().Players[2].seated());
        QCOMPARE(game().Players[0].Active, 0);
        // No cast was drawn: the places after the seated ones stay as they were.
        for (int i = 2; i < 10; ++i)
            QCOMPARE(game().CastOrder[i], 0);
    }

    void noStartsAFreshGameAndKeepsTheFile() {
        QVERIFY(writeSaveFile(savePath(), encodeSave(TwoGamblers)));
        const QByteArray before = readAll(savePath());
        Main(game(), programDir());
        QCOMPARE(answerBox(QMessageBox::No), QStringLiteral("載入進度嗎？"));
        verifyFreshStart();
        QCOMPARE(readAll(savePath()), before);
    }

    // A reflex Escape, or closing the box, must not start a fresh game whose first round writes
    // over the save: the prompt stays until Yes or No is pressed.
    void escapeAndACloseRequestLeaveThePromptOpen() {
        QVERIFY(writeSaveFile(savePath(), encodeSave(TwoGamblers)));
        const QByteArray before = readAll(savePath());
        Main(game(), programDir());
        const QPointer<QMessageBox> box = openBox();
        QVERIFY(box);
        CloseRequests closeRequests(box);
        const auto stillAsking = [&] {
            QTest::qWait(20);
            return box && box->isVisible() && openBox(0) == box && !topLevel<frmSetting>() &&
                   !topLevel<frmDicora>();
        };

        QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
        QVERIFY2(stillAsking(), "Escape");
        QVERIFY(!requestClose(box));
        QCOMPARE(closeRequests.count, 1);
        QVERIFY2(stillAsking(), "the window system's close request");
        QVERIFY(!box->close());
        QVERIFY2(stillAsking(), "close()");
        QCOMPARE(game().Resumed, false);
        QCOMPARE(readAll(savePath()), before);

        QCOMPARE(answerBox(QMessageBox::Yes), QStringLiteral("載入進度嗎？"));
        QVERIFY(waitUntil([] { return topLevel<frmDicora>() != nullptr; }, 2000));
        QCOMPARE(game().Resumed, true);
        QCOMPARE(game().Players[0].Money, 25300);
    }

    void enterAnswersThePromptYes_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
    }

    void enterAnswersThePromptYes() {
        QFETCH(int, key);
        QVERIFY(writeSaveFile(savePath(), encodeSave(TwoGamblers)));
        Main(game(), programDir());
        QMessageBox* box = openBox();
        QVERIFY(box);
        QTest::keyClick(box->windowHandle(), static_cast<Qt::Key>(key));
        QVERIFY(waitUntil([] { return topLevel<frmDicora>() != nullptr; }, 2000));
        QVERIFY(!topLevel<frmSetting>());
        QCOMPARE(game().Resumed, true);
    }

    void aDamagedSaveIsNotOffered_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray valid = encodeSave(TwoGamblers);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << valid.left(30);
        QTest::newRow("count 7") << valid.replace(10, 2, QByteArray::fromHex("0700"));
        QTest::newRow("roster index 20")
            << encodeSave(TwoGamblers).replace(12, 2, QByteArray::fromHex("1400"));
        QTest::newRow("no money left") << encodeSave(SaveData{0, {0, 0, 0}, {}});
        // Values play never reaches are damage too: money that is not whole hundreds, a debt
        // that is not whole loans or is past the limit, a bank already broken.
        QTest::newRow("a gambler's money not whole hundreds")
            << encodeSave(SaveData{25300, {3, 5, 2}, {{7, 12345, 14000, -1}}});
        QTest::newRow("a debt not whole loans")
            << encodeSave(SaveData{25300, {3, 5, 2}, {{7, 12300, 14001, -1}}});
        QTest::newRow("a debt past the limit")
            << encodeSave(SaveData{25300, {3, 5, 2}, {{7, 12300, 280014000, -1}}});
        QTest::newRow("the bank broken") << encodeSave(SaveData{100000000, {0, 0, 10000}, {}});
        QTest::newRow("foreign text") << QByteArray("[Dicora]\nMoney=99999999\nChips=1,2,3\n");
    }

    void aDamagedSaveIsNotOffered() {
        QFETCH(QByteArray, bytes);
        QVERIFY(writeRaw(savePath(), bytes));
        Main(game(), programDir());
        QVERIFY(!openBox(300));
        verifyFreshStart();
        QCOMPARE(readAll(savePath()), bytes);
    }

    void looksForTheSaveWhereAnUnwritableProgramDirectorySendsIt() {
        const QString blocker = QDir(programDir()).filePath(QStringLiteral("blocker"));
        QVERIFY(writeRaw(blocker, "a file, not a directory"));
        const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QString fallbackSave = QDir(dataDir).filePath(SaveFileName);
        QVERIFY(writeSaveFile(fallbackSave, encodeSave(TwoGamblers)));

        Main(game(), blocker);
        const QString asked = answerBox(QMessageBox::Yes);
        QFile::remove(fallbackSave);
        QCOMPARE(asked, QStringLiteral("載入進度嗎？"));
        QCOMPARE(game().SaveDir, dataDir);
        QVERIFY(waitUntil([] { return topLevel<frmDicora>() != nullptr; }, 2000));
        QCOMPARE(game().Resumed, true);
    }

    void anInstalledGameLooksForTheSaveOnlyInTheDataDirectory() {
        // A save beside a writable program is not the installed game's: it is never offered.
        QVERIFY(writeSaveFile(savePath(), encodeSave(SaveData{100, {1, 0, 0}, {}})));
        const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QString dataSave = QDir(dataDir).filePath(SaveFileName);
        QVERIFY(writeSaveFile(dataSave, encodeSave(TwoGamblers)));

        Main(game(), programDir(), SavePlace::UserDataDirectory);
        const QString asked = answerBox(QMessageBox::Yes);
        QFile::remove(dataSave);
        QCOMPARE(asked, QStringLiteral("載入進度嗎？"));
        QCOMPARE(game().SaveDir, dataDir);
        QVERIFY(waitUntil([] { return topLevel<frmDicora>() != nullptr; }, 2000));
        QCOMPARE(game().Players[0].Money, 25300);
    }

    // Last: it gives the application the game's names and style for the rest of the program.
    void theApplicationIsSetUpAsTheGameRunsIt() {
        setUpApplication(game());
        // An installed game saves here; saves already made rely on the names.
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                    .endsWith(QStringLiteral("/Dicora/Dicora")));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.dicora.dicora"));
        // The program ends through the game, not when its last window closes.
        QVERIFY(!QApplication::quitOnLastWindowClosed());
        QVERIFY(game().endProgram != nullptr);
        QCOMPARE(QApplication::font().families(), fonts::ming(9).families());
    }

    // Also last, for the same reason. The game speaks only Chinese: its boxes name their
    // buttons in Chinese whatever the desktop's language.
    void everyBoxNamesItsButtonsInChineseUnderTheCLocale() {
        QLocale::setDefault(QLocale::c());
        setUpApplication(game());
        const QString yes = QString::fromUtf8("是(&Y)"); // shown as 是(Y), the Y underlined
        const QString no = QString::fromUtf8("否(&N)");

        QVERIFY(writeSaveFile(savePath(), encodeSave(TwoGamblers)));
        Main(game(), programDir());
        QMessageBox* prompt = openBox();
        QVERIFY(prompt);
        QCOMPARE(captionOf(prompt, QMessageBox::Yes), yes);
        QCOMPARE(captionOf(prompt, QMessageBox::No), no);
        QCOMPARE(answerBox(QMessageBox::Yes), QStringLiteral("載入進度嗎？"));
        QVERIFY(waitUntil([] { return topLevel<frmDicora>() != nullptr; }, 2000));
        frmDicora* table = topLevel<frmDicora>();

        // A broke gambler asks for a loan.
        game().Players[1].Money = 0;
        QCoro::Task<bool> asking = table->CanYouLendMoney(1);
        pressOn(table->lblState); // closes the speech panel: the question comes next
        QMessageBox* loan = openBox();
        QVERIFY(loan);
        QCOMPARE(captionOf(loan, QMessageBox::Yes), yes);
        QCOMPARE(captionOf(loan, QMessageBox::No), no);
        QCOMPARE(answerBox(QMessageBox::No), QStringLiteral("借嗎？"));
        QVERIFY(waitUntil([&] { return asking.isReady(); }));

        // A second bet in one round is refused with an OK box.
        table->cmdOpen->setEnabled(true);
        table->imgMoney[0]->show();
        pressOn(table->lblMoney[0]);
        QMessageBox* refusal = openBox();
        QVERIFY(refusal);
        QCOMPARE(refusal->buttons().size(), 1);
        QCOMPARE(captionOf(refusal, QMessageBox::Ok), QString::fromUtf8("確定"));
        QCOMPARE(answerBox(), QStringLiteral("只可下一次注！"));
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
