// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The tape kept between runs, in the window: the choice in the tape's menu,
// the tape restored cell by cell and the calculation going on from it, the
// writes soon after a change and at the end, the tape as an undo, a redo or
// a correction leaves it, switching the choice off, and every kind of file
// that cannot be read or written. Each "run" is a window made and destroyed
// against the test's own settings and data folders.
#include "binopbutton.h"
#include "calcwindow.h"
#include "cannotrun.h"
#include "historyitems.h"
#include "operationcatalogue.h"
#include "tapefile.h"
#include "tapestore.h"
#include "privatemounts.h"
#include "testfiles.h"
#include "uitestfixture.h"

#include <QtTest>
#include <QtWidgets>

#include <algorithm>
#include <functional>
#include <memory>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#endif

#ifdef Q_OS_LINUX
using TestSupport::RefusingFolder;
#endif
using TestSupport::caption;
using TestSupport::clickCell;
using TestSupport::displayText;
using TestSupport::fileContents;
using TestSupport::folderListing;
using TestSupport::sameCell;
using TestSupport::tableText;
using TestSupport::writeFile;

namespace {

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString keptFile()
{
    return QDir(dataFolder()).filePath(QStringLiteral("tape.txt"));
}

void storeChoice(bool keep)
{
    QSettings settings;
    settings.setValue(QStringLiteral("keepTape"), keep);
}

// Keys by caption, as clickKeys, and "cell:r,c" for a click on a cell.
void play(QWidget *window, QTableWidget *table, const QString &keys)
{
    for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (key.startsWith(QLatin1String("cell:"))) {
            const QStringList at = key.mid(5).split(QLatin1Char(','));
            clickCell(table, at.value(0).toInt(), at.value(1).toInt());
        } else {
            TestSupport::clickKeys(window, key);
        }
    }
}

// The cells as the table holds them, read from the items themselves.
QVector<KeptRow> cellsOf(const QTableWidget *table)
{
    QVector<KeptRow> rows(table->rowCount());
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < 3; ++c) {
            KeptCell &cell = rows[r].cells[c];
            if (auto *n = dynamic_cast<const NumberTableWidgetItem *>(table->item(r, c))) {
                cell.kind = n->number.kind == CalcNumber::Double ? KeptCell::Number : KeptCell::Text;
                cell.value = n->number.kind == CalcNumber::Double ? n->number.value : 0;
                cell.text = n->number.kind == CalcNumber::Double ? QString() : n->number.text;
            } else if (auto *op = dynamic_cast<const BinOpTableWidgetItem *>(table->item(r, c))) {
                cell.kind = KeptCell::Operation;
                cell.text = op->op.label;
            }
        }
    }
    return rows;
}

bool sameCells(const QVector<KeptRow> &a, const QVector<KeptRow> &b, QString *difference)
{
    if (a.size() != b.size()) {
        *difference = QStringLiteral("%1 rows instead of %2").arg(a.size()).arg(b.size());
        return false;
    }
    for (int r = 0; r < a.size(); ++r) {
        for (int c = 0; c < 3; ++c) {
            if (!sameCell(a.at(r).cells[c], b.at(r).cells[c])) {
                *difference = QStringLiteral("row %1, column %2 differs").arg(r).arg(c);
                return false;
            }
        }
    }
    return true;
}

// True once the kept file holds exactly these cells.
bool fileHolds(const QVector<KeptRow> &cells)
{
    const KeptTapeReading reading = readKeptTape(fileContents(keptFile()));
    QString difference;
    return reading.status == KeptTapeReading::Read && sameCells(reading.rows, cells, &difference);
}

// Reads and closes every message box, modal or not, that the window shows.
class BoxReader : public QObject
{
public:
    BoxReader() { startTimer(10); }
    QStringList boxes; // text, a line break, informative text
    QStringList modality;

protected:
    void timerEvent(QTimerEvent *) override
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible() || seen.contains(box))
                continue;
            seen.append(box);
            boxes << box->text() + QLatin1Char('\n') + box->informativeText();
            modality << (box->isModal() ? QStringLiteral("modal") : QStringLiteral("not modal"));
            QTimer::singleShot(0, box, [box] { QTest::mouseClick(box->buttons().value(0), Qt::LeftButton); });
        }
    }

private:
    QList<QPointer<QMessageBox>> seen;
};

const QRegularExpression asideName(QStringLiteral("^tape-unreadable-\\d{8}-\\d{6}(-\\d+)?\\.txt$"));

// The lock of the copy that keeps the tape, beside the file while it runs.
const QString LockName = QStringLiteral("tape.lock");

// The folder as a running window leaves it: the lock must be there, and is
// left out of the listing.
QStringList listingWithTheLock(const QString &folder)
{
    QStringList listing = folderListing(folder);
    if (!listing.removeOne(LockName))
        listing << QStringLiteral("(no %1)").arg(LockName);
    return listing;
}

} // namespace

class TestTapeStore : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initUiTestMain(); }

private slots:
    void init();
    void cleanup();

    void offByDefault();
    void storedChoice_data();
    void storedChoice();
    void switchedOnKeepsTheTapeSoon();
    void keptCellByCell();
    void goesOnAsItWas_data();
    void goesOnAsItWas();
    void everyOperationComesBack_data();
    void everyOperationComesBack();
    void clearAllAfterARestore();
    void clearAllUndoneIsKeptAgain();
    void correctedAfterARestart_data();
    void correctedAfterARestart();
    void undoneAndCorrectedTapesAreKept();
    void scrolledToTheNewestRow();
    void aBurstSharesItsWrites();
    void writtenAtTheEnd();
    void anUnchangedTapeIsNotWrittenAtTheEnd();
    void theFileFollowsEveryKindOfChange();
    void switchedOffDeletesTheFile();
    void switchedOffWhileAWriteWaits();
    void unreadableFiles_data();
    void unreadableFiles();
    void writeFailures_data();
    void writeFailures();
    void aReadOnlyFileSystemAboveTheFolder();
    void aTextTypedTooLongIsNotKept();
    void aLinkPutInItsPlaceIsNotWrittenThrough();
    void anAsideNameAlreadyTaken();
    void aDamagedFileThatCannotBeMovedAside();
    void switchedOffWhenTheFileCannotBeDeleted();
    void aFailureAfterASuccessIsToldAgain();

private:
    void start();
    void end()
    {
        window.reset();
        table = nullptr;
    }
    void chooseKeep();
    QAction *keepItem() const;

    std::unique_ptr<CalcWindow> window;
    QTableWidget *table = nullptr;
    QPointer<TestSupport::ModalWatchdog> watchdog;
};

void TestTapeStore::init()
{
    TestSupport::clearSettings();
    QDir(dataFolder()).removeRecursively();
}

void TestTapeStore::cleanup()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    const bool fired = watchdog && watchdog->firedAndReset();
    window.reset();
    watchdog = nullptr;
    QVERIFY(!fired);
}

void TestTapeStore::start()
{
    window = std::make_unique<CalcWindow>();
    watchdog = new TestSupport::ModalWatchdog(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Scientific, for every key; through the menu, since a box that the
    // window shows at start may keep it from being active.
    TestSupport::menuAction(window.get(), QStringLiteral("&Scientific"))->trigger();
    table = window->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
}

QAction *TestTapeStore::keepItem() const
{
    for (QMenu *menu : table->findChildren<QMenu *>()) {
        for (QAction *action : menu->actions()) {
            if (caption(action) == QLatin1String("Keep Tape Between Runs"))
                return action;
        }
    }
    return nullptr;
}

// Through the tape's menu, as the user does.
void TestTapeStore::chooseKeep()
{
    QMenu *menu = TestSupport::openMenuAt(table, QPoint(5, 5));
    QVERIFY(menu);
    QAction *action = keepItem();
    QVERIFY(action);
    QVERIFY(menu->actions().contains(action));
    TestSupport::chooseFromMenu(menu, caption(action));
}

void TestTapeStore::offByDefault()
{
    start();
    QAction *keep = keepItem();
    QVERIFY(keep);
    QVERIFY(keep->isCheckable());
    QVERIFY(!keep->isChecked());
    QVERIFY(keep->isEnabled());
    QCOMPARE(window->findChild<TapeStore *>()->fileName(), keptFile());
    play(window.get(), table, QStringLiteral("2 + 3 = *"));
    end();
    QVERIFY(!QFileInfo::exists(dataFolder()));
    QSettings settings;
    QVERIFY(!settings.contains(QStringLiteral("keepTape")));
    QCOMPARE(settings.value(QStringLiteral("val")).toString(), QStringLiteral("0"));
    QCOMPARE(settings.value(QStringLiteral("mode")).toString(), QStringLiteral("2"));

    start();
    QCOMPARE(table->rowCount(), 0);
}

void TestTapeStore::storedChoice_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("keeping");
    QTest::newRow("true") << "true" << true;
    QTest::newRow("TRUE") << "TRUE" << true;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("false") << "false" << false;
    QTest::newRow("yes") << "yes" << false;
    QTest::newRow("2") << "2" << false;
    QTest::newRow("empty") << "" << false;
}

// Only a plain yes in the settings file keeps the tape: anything else,
// written by hand or by another program, leaves the default.
void TestTapeStore::storedChoice()
{
    QFETCH(QString, stored);
    QFETCH(bool, keeping);
    QSettings().setValue(QStringLiteral("keepTape"), stored);
    start();
    QCOMPARE(keepItem()->isChecked(), keeping);
    play(window.get(), table, QStringLiteral("2 + 3 ="));
    end();
    QCOMPARE(QFileInfo::exists(keptFile()), keeping);
}

void TestTapeStore::switchedOnKeepsTheTapeSoon()
{
    start();
    play(window.get(), table, QStringLiteral("2 + 3 = *"));
    chooseKeep();
    QVERIFY(keepItem()->isChecked());
    QCOMPARE(QSettings().value(QStringLiteral("keepTape")).toString(), QStringLiteral("true"));
    // Soon, not only at the end.
    QTRY_VERIFY(fileHolds(cellsOf(table)));
    play(window.get(), table, QStringLiteral("4 ="));
    QCOMPARE(tableText(table), QStringLiteral("2, +, 3; 5, *, 4; 20"));
    QTRY_VERIFY(fileHolds(cellsOf(table)));
}

void TestTapeStore::keptCellByCell()
{
    storeChoice(true);
    start();
    QVERIFY(keepItem()->isChecked());
    // Numbers that need 17 digits, the edges of double, a signed zero, the
    // infinities, NaN, a typed text that never converted, every kind of
    // operation, and non-ASCII labels.
    play(window.get(), table,
         QStringLiteral("0 . 1 + 0 . 2 = * 3 = 1 / 0 = \u00B1 . x\u00B2 0 = \u00B1 1/x 5 E \u00B1 3 2 4 = "
                        "1 . 7 9 7 6 9 3 1 3 4 8 6 2 3 1 5 7 E 3 0 8 = 0 / 0 = 2 ^ 6 0 = 2 \u221A sin "
                        "3 log 8 = 8 rt 3 = 1 / 3 ="));
    const QVector<KeptRow> before = cellsOf(table);
    const QString shown = tableText(table);
    const QString display = displayText(window.get());
    QCOMPARE(display, QStringLiteral("0.3333333333333333148"));
    QStringList labels;
    for (const KeptRow &row : before)
        labels << row.cells[1].text;
    QCOMPARE(labels.join(QLatin1Char(' ')).simplified(),
             QStringLiteral("+ * / \u00B1 x\u00B2 \u00B1 1/x / ^ \u221A sin log rt /"));
    end();

    start();
    QString difference;
    QVERIFY2(sameCells(cellsOf(table), before, &difference), qPrintable(difference));
    QCOMPARE(tableText(table), shown);
    QCOMPARE(displayText(window.get()), display);
    // Each operation cell holds what its key gives: the function that
    // computes it, its shortcut and its tool tip.
    QHash<QString, BinOp> keys;
    for (const BinOpButton *key : window->findChildren<BinOpButton *>())
        keys.insert(key->operation().label, key->operation());
    for (int r = 0; r < table->rowCount(); ++r) {
        auto *cell = dynamic_cast<BinOpTableWidgetItem *>(table->item(r, 1));
        if (!cell)
            continue;
        const BinOp key = keys.value(cell->op.label);
        QCOMPARE(cell->op.kind, key.kind);
        QVERIFY(cell->op.binaryFn == key.binaryFn);
        QVERIFY(cell->op.unaryFn == key.unaryFn);
        QCOMPARE(cell->op.shortcut, key.shortcut);
        QCOMPARE(cell->op.toolTip, key.toolTip);
        QCOMPARE(cell->text(), cell->op.label);
    }
    // A number taken back is the same double.
    clickCell(table, 1, 0);
    QCOMPARE(displayText(window.get()), QStringLiteral("0.3000000000000000444"));
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+C"));
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0.30000000000000004"));
}

void TestTapeStore::goesOnAsItWas_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("shownAtStart");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("display");

    QTest::newRow("after =, a unary operation acts on the result")
        << "2 + 3 =" << "5" << "x\u00B2" << "2, +, 3; 5, x\u00B2; 25" << "25";
    QTest::newRow("after =, = changes nothing") << "2 + 3 =" << "5" << "=" << "2, +, 3; 5" << "5";
    QTest::newRow("after =, a binary operation takes the result")
        << "2 + 3 =" << "5" << "* 4 =" << "2, +, 3; 5, *, 4; 20" << "20";
    QTest::newRow("after =, a number starts a new row")
        << "2 + 3 =" << "5" << "7 + 1 =" << "2, +, 3; 5; 7, +, 1; 8" << "8";
    QTest::newRow("after a unary operation") << "9 \u221A" << "3" << "+ 1 =" << "9, \u221A; 3, +, 1; 4" << "4";
    QTest::newRow("pending, the operand completes it")
        << "2 + 3 = *" << "5" << "4 =" << "2, +, 3; 5, *, 4; 20" << "20";
    QTest::newRow("pending, = drops it") << "2 + 3 = *" << "5" << "=" << "2, +, 3; 5" << "5";
    QTest::newRow("pending, another binary operation replaces it") << "2 *" << "2" << "- 1 =" << "2, -, 1; 1" << "1";
    QTest::newRow("pending, a unary operation acts on the left operand")
        << "2 *" << "2" << "x\u00B2" << "2, x\u00B2; 4" << "4";
    QTest::newRow("pending, a number taken back is the operand")
        << "2 + 3 = *" << "5" << "cell:0,2 =" << "2, +, 3; 5, *, 3; 15" << "15";
    QTest::newRow("pending on a typed text that never converted") << ". +" << "." << "2 =" << "., +, 2; 2" << "2";
    QTest::newRow("pending after a computed infinity")
        << "1 / 0 = -" << "INF" << "1 =" << "1, /, 0; INF, -, 1; INF" << "INF";
    QTest::newRow("an empty tape after clear-all") << "2 + 3 = CA" << "" << "+ 4 +" << "4, +" << "4";
}

void TestTapeStore::goesOnAsItWas()
{
    QFETCH(QString, before);
    QFETCH(QString, shownAtStart);
    QFETCH(QString, after);
    QFETCH(QString, rows);
    QFETCH(QString, display);

    storeChoice(true);
    start();
    play(window.get(), table, before);
    const QString tape = tableText(table);
    end();

    start();
    QCOMPARE(tableText(table), tape);
    QCOMPARE(displayText(window.get()), shownAtStart);
    QVERIFY2(TestSupport::brokenInvariant(*window).isEmpty(), qPrintable(TestSupport::brokenInvariant(*window)));
    // The entry is empty: the sign key acts as an operation, not on a text.
    QCOMPARE(CalcWindowProbe::curDisplay(*window), QString());
    play(window.get(), table, after);
    QCOMPARE(tableText(table), rows);
    QCOMPARE(displayText(window.get()), display);
    QVERIFY2(TestSupport::brokenInvariant(*window).isEmpty(), qPrintable(TestSupport::brokenInvariant(*window)));

    // The same keys in one run give the same.
    end();
    storeChoice(false);
    start();
    play(window.get(), table, before + QLatin1Char(' ') + after);
    QCOMPARE(tableText(table), rows);
    QCOMPARE(displayText(window.get()), display);
}

// Each operation of the catalogue, kept by its name, comes back as its key:
// its caption in the cell, and, left pending, it computes as the key does.
void TestTapeStore::everyOperationComesBack_data()
{
    QTest::addColumn<QString>("label");
    for (const Operation &op : operationCatalogue()) {
        if (op.kind != BinOp::Equals)
            QTest::newRow(op.label) << QString::fromUtf8(op.label);
    }
}

void TestTapeStore::everyOperationComesBack()
{
    QFETCH(QString, label);
    const Operation *op = nullptr;
    for (const Operation &row : operationCatalogue()) {
        if (QString::fromUtf8(row.label) == label)
            op = &row;
    }
    QVERIFY(op);
    QVERIFY(op->keptName);
    storeChoice(true);
    const QByteArray name = QByteArray(op->keptName);
    writeFile(keptFile(), op->kind == BinOp::Binary ? "KorvaneCalc tape 1\nn:8\to:" + name + "\nend 1\n"
                                                    : "KorvaneCalc tape 1\nn:8\to:" + name + "\nn:1\nend 2\n");
    start();
    QCOMPARE(table->item(0, 1)->text(), label);
    if (op->kind != BinOp::Binary)
        return;
    play(window.get(), table, QStringLiteral("2 ="));
    CalcNumber expected(8.0);
    (expected.*op->binaryFn)(CalcNumber(2.0));
    QCOMPARE(table->item(1, 0)->text(), expected.toString(TablePrecision));
}

void TestTapeStore::clearAllAfterARestore()
{
    storeChoice(true);
    start();
    play(window.get(), table, QStringLiteral("2 + 3 ="));
    end();
    start();
    QVERIFY(TestSupport::visibleKey(window.get(), QStringLiteral("CA")));
    play(window.get(), table, QStringLiteral("CA"));
    // As after any calculation: the key reads Q once the tape is cleared.
    QVERIFY(TestSupport::visibleKey(window.get(), QStringLiteral("Q")));
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(displayText(window.get()), QString());
    QTRY_VERIFY(fileHolds({}));
}

void TestTapeStore::clearAllUndoneIsKeptAgain()
{
    storeChoice(true);
    start();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    play(window.get(), table, QStringLiteral("2 + 3 ="));
    const QVector<KeptRow> kept = cellsOf(table);
    QTRY_VERIFY(fileHolds(kept));
    play(window.get(), table, QStringLiteral("CA"));
    QTRY_VERIFY(fileHolds({}));
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+Z"));
    QCOMPARE(tableText(table), QStringLiteral("2, +, 3; 5"));
    QTRY_VERIFY(fileHolds(kept));
}

void TestTapeStore::correctedAfterARestart_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: the keys' own
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("display");
    QTest::newRow("a taken-back number follows") << QByteArray() << "2 + 3 = cell:0,0 * 1 0 ="
                                                 << "4, +, 3; 7; 4, *, 10; 40" << "40";
    QTest::newRow("a pending operation's left operand") << QByteArray() << "2 + 3 = *"
                                                        << "4, +, 3; 7, *" << "7";
    // Version 1 tells the results, not the numbers taken back: the 2 of
    // row 3 stays as it is.
    QTest::newRow("version 1")
        << QByteArray("KorvaneCalc tape 1\nn:2\to:+\tn:3\nn:5\nn:2\to:*\tn:10\nn:20\nend 4\n") << ""
        << "4, +, 3; 7; 2, *, 10; 20" << "20";
}

// After a restart, a number of the kept tape is corrected as in the run
// that typed it, as far as the file tells where its numbers came from.
void TestTapeStore::correctedAfterARestart()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, keys);
    QFETCH(QString, table);
    QFETCH(QString, display);
    storeChoice(true);
    if (file.isEmpty()) {
        start();
        play(window.get(), this->table, keys);
        end();
    } else {
        QVERIFY(QDir().mkpath(dataFolder()));
        writeFile(keptFile(), file);
    }
    start();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    this->table->setFocus();
    this->table->setCurrentCell(0, 0);
    TestSupport::pressKeys(window.get(), QStringLiteral("F2"));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    editor->insert(QStringLiteral("4"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(tableText(this->table), table);
    QCOMPARE(displayText(window.get()), display);
    // And it is kept so.
    const QVector<KeptRow> kept = cellsOf(this->table);
    QTRY_VERIFY(fileHolds(kept));
}

// Undo, Redo and a correction change the tape as any step does: the file
// follows them. The steps themselves are not kept: the next run has the
// tape and nothing to undo.
void TestTapeStore::undoneAndCorrectedTapesAreKept()
{
    storeChoice(true);
    start();
    const auto fromMenu = [&](const QString &item, const QPoint &at) {
        QMenu *menu = TestSupport::openMenuAt(table, at);
        QVERIFY(menu);
        TestSupport::chooseFromMenu(menu, item);
    };
    play(window.get(), table, QStringLiteral("1 / 3 = + 2 ="));
    const QVector<KeptRow> calculated = cellsOf(table);
    QTRY_VERIFY(fileHolds(calculated));
    play(window.get(), table, QStringLiteral("CA"));
    QTRY_VERIFY(fileHolds({}));
    fromMenu(QStringLiteral("Undo"), QPoint(5, 5));
    QCOMPARE(tableText(table), QStringLiteral("1, /, 3; 0.333333333, +, 2; 2.33333333"));
    QTRY_VERIFY(fileHolds(calculated));
    fromMenu(QStringLiteral("Redo"), QPoint(5, 5));
    QTRY_VERIFY(fileHolds({}));
    fromMenu(QStringLiteral("Undo"), QPoint(5, 5));
    QTRY_VERIFY(fileHolds(calculated));

    fromMenu(QStringLiteral("Edit Number"), table->visualRect(table->model()->index(0, 2)).center());
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor && editor->parentWidget() == table->viewport());
    editor->setText(QStringLiteral("4"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(tableText(table), QStringLiteral("1, /, 4; 0.25, +, 2; 2.25"));
    const QVector<KeptRow> corrected = cellsOf(table);
    QTRY_VERIFY(fileHolds(corrected));
    end();

    start();
    QCOMPARE(tableText(table), QStringLiteral("1, /, 4; 0.25, +, 2; 2.25"));
    QMenu *menu = TestSupport::openMenuAt(table, QPoint(5, 5));
    QVERIFY(menu);
    QVERIFY(!TestSupport::menuItem(menu, QStringLiteral("Undo"))->isEnabled());
    QVERIFY(!TestSupport::menuItem(menu, QStringLiteral("Redo"))->isEnabled());
    menu->close();
}

void TestTapeStore::scrolledToTheNewestRow()
{
    storeChoice(true);
    start();
    for (int i = 0; i < 300; ++i)
        play(window.get(), table, QStringLiteral("7 +"));
    end();

    start();
    QCOMPARE(table->rowCount(), 300);
    const QModelIndex newest = table->model()->index(299, 0);
    QTRY_VERIFY(table->viewport()->rect().contains(table->visualRect(newest)));
    QCOMPARE(table->currentIndex(), newest);
    QCOMPARE(table->item(299, 1)->text(), QStringLiteral("+"));
}

void TestTapeStore::aBurstSharesItsWrites()
{
    storeChoice(true);
    start();
    auto *store = window->findChild<TapeStore *>();
    QSignalSpy writes(store, SIGNAL(tapeKept()));
    const int passes = 300;
    QElapsedTimer clicking;
    clicking.start();
    for (int i = 0; i < passes; ++i) {
        play(window.get(), table, QStringLiteral("1 . 5 *"));
        QCoreApplication::processEvents();
    }
    const qint64 elapsed = clicking.elapsed();
    QCOMPARE(table->rowCount(), passes);
    QTRY_VERIFY(fileHolds(cellsOf(table)));
    // A write begins 0.4 s after the change that first needs it, so writes
    // are that far apart at the least, however many clicks come meanwhile;
    // the last one follows the burst.
    QVERIFY(writes.count() >= 1);
    QVERIFY2(writes.count() <= elapsed / 400 + 2 && writes.count() < passes,
             qPrintable(QStringLiteral("%1 writes in %2 ms").arg(writes.count()).arg(elapsed)));
}

void TestTapeStore::writtenAtTheEnd()
{
    storeChoice(true);
    start();
    play(window.get(), table, QStringLiteral("2 + 3 = *"));
    const QVector<KeptRow> cells = cellsOf(table);
    // No turn of the event loop in between: the end writes it.
    end();
    QVERIFY(fileHolds(cells));
    QCOMPARE(folderListing(dataFolder()), QStringList{QStringLiteral("tape.txt")});
}

void TestTapeStore::anUnchangedTapeIsNotWrittenAtTheEnd()
{
    storeChoice(true);
    start();
    play(window.get(), table, QStringLiteral("2 + 3 ="));
    end();
    start();
    // Another copy of the program writes its tape meanwhile; this one,
    // which changed nothing, leaves it.
    const QByteArray other = "KorvaneCalc tape 1\nn:7\to:*\nend 1\n";
    writeFile(keptFile(), other);
    end();
    QCOMPARE(fileContents(keptFile()), other);
}

// Every way the table changes, in a random order: the file holds the
// table's cells after each round.
void TestTapeStore::theFileFollowsEveryKindOfChange()
{
    storeChoice(true);
    start();
    const QStringList keys = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("."), QStringLiteral("E"),
                              QStringLiteral("+"), QStringLiteral("/"), QStringLiteral("^"), QStringLiteral("="),
                              QStringLiteral("\u00B1"), QStringLiteral("sin"), QStringLiteral("x\u00B2"),
                              QStringLiteral("C"), QStringLiteral("CA")};
    QRandomGenerator random(3);
    for (int round = 0; round < 6; ++round) {
        for (int step = 0; step < 150; ++step) {
            const int pick = random.bounded(keys.size() + 2);
            if (pick >= keys.size() && table->rowCount() > 0) {
                clickCell(table, random.bounded(table->rowCount()), random.bounded(3));
            } else {
                QString key = keys.at(pick % keys.size());
                if (key == QLatin1String("CA")) {
                    // Now and then, not every few keys; it reads Q once cleared.
                    if (random.bounded(8) != 0)
                        continue;
                    const auto buttons = window->findChildren<QAbstractButton *>();
                    const auto isClearAll = [](QAbstractButton *b) {
                        return b->isVisible() && b->text() == QLatin1String("CA");
                    };
                    if (std::none_of(buttons.begin(), buttons.end(), isClearAll))
                        key = QStringLiteral("Q");
                }
                play(window.get(), table, key);
            }
        }
        QTRY_VERIFY2(fileHolds(cellsOf(table)), qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

void TestTapeStore::switchedOffDeletesTheFile()
{
    storeChoice(true);
    writeFile(QDir(dataFolder()).filePath(QStringLiteral("tape-unreadable-20260101-120000.txt")), "kept aside");
    start();
    play(window.get(), table, QStringLiteral("2 + 3 ="));
    QTRY_VERIFY(QFileInfo::exists(keptFile()));
    chooseKeep();
    QVERIFY(!keepItem()->isChecked());
    QTRY_VERIFY(!QFileInfo::exists(keptFile()));
    QCOMPARE(QSettings().value(QStringLiteral("keepTape")).toString(), QStringLiteral("false"));
    play(window.get(), table, QStringLiteral("* 4 ="));
    end();
    QVERIFY(!QFileInfo::exists(keptFile()));
    // What was set aside is the user's to look at.
    QCOMPARE(folderListing(dataFolder()), QStringList{QStringLiteral("tape-unreadable-20260101-120000.txt")});

    start();
    QVERIFY(!keepItem()->isChecked());
    QCOMPARE(table->rowCount(), 0);
}

void TestTapeStore::switchedOffWhileAWriteWaits()
{
    storeChoice(true);
    start();
    play(window.get(), table, QStringLiteral("2 + 3 ="));
    end();
    start();
    QSignalSpy kept(window->findChild<TapeStore *>(), SIGNAL(tapeKept()));
    play(window.get(), table, QStringLiteral("* 4 ="));
    chooseKeep(); // before the write of that change
    QVERIFY2(kept.isEmpty(), "the change was written before the choice was switched off");
    QTRY_VERIFY(!QFileInfo::exists(keptFile()));
    end();
    QCOMPARE(kept.count(), 0);
    QVERIFY(!QFileInfo::exists(keptFile()));
    QCOMPARE(folderListing(dataFolder()), QStringList());
}

void TestTapeStore::unreadableFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("setAside");

    const QByteArray garbage = TestSupport::randomBytes(4096, 7);
    const QByteArray good = "KorvaneCalc tape 1\nn:2\to:+\tn:3\nn:5\to:*\nend 2\n";
    QByteArray tooManyRows = "KorvaneCalc tape 1\n";
    for (int r = 0; r <= MaxKeptTapeRows; ++r)
        tooManyRows += "n:1\n";
    tooManyRows += "end " + QByteArray::number(MaxKeptTapeRows + 1) + '\n';

    QTest::newRow("garbage bytes") << "file" << garbage << "is not a kept tape" << true;
    QTest::newRow("a line cut short") << "file" << good.left(good.indexOf("n:5") + 3) << "is cut short" << true;
    QTest::newRow("cut after a whole line") << "file" << good.left(good.indexOf("end")) << "is cut short" << true;
    QTest::newRow("an empty file") << "file" << QByteArray() << "is cut short" << true;
    QTest::newRow("a newer version") << "file" << QByteArray("KorvaneCalc tape 3\nn:2\tq:sqrt\nend 1\n")
                                     << "newer version of the calculator (version 3" << true;
    QTest::newRow("a saved CSV in its place") << "file" << QByteArray("value,operation,operand\r\n2,+,3\r\n5,,\r\n")
                                              << "is not a kept tape" << true;
    QTest::newRow("a damaged number") << "file" << QByteArray(good).replace("n:3", "n:3.1.4") << "Line 2 of" << true;
    QTest::newRow("an operation the calculator does not have")
        << "file" << QByteArray(good).replace("o:*", "o:mod")
        << "Line 3 of %1 names an operation that the calculator does not have: mod" << true;
    QTest::newRow("bytes that are not UTF-8") << "file" << QByteArray(good).replace("n:5", "t:\xC3\x28")
                                              << "Line 3 of" << true;
    // Drawn on every repaint, it held the first key for half a minute.
    QTest::newRow("50 MiB of typed digits") << "file" << QByteArray(good).replace("n:5", "t:" + QByteArray(50 << 20, '7'))
                                            << "Line 3 of %1 holds a typed text that the calculator does not keep: "
                                               "longer than 256 characters" << true;
    // The full stop: the size is checked before the file is read.
    QTest::newRow("a huge file") << "huge" << QByteArray("KorvaneCalc tape 1\n") << "is larger than 64 MiB." << true;
    QTest::newRow("too many rows") << "file" << tooManyRows << "longer than 1000000 rows" << true;
    QTest::newRow("no permission to read it") << "unreadable" << good << "could not be opened: Permission denied"
                                              << true;
    QTest::newRow("a named pipe in its place") << "pipe" << QByteArray() << "is not a plain file" << true;
    // The link itself is moved aside; where it leads stays as it is.
    QTest::newRow("a dangling symbolic link in its place") << "dangling" << QByteArray()
                                                           << "%1 is a symbolic link, not a plain file." << true;
    QTest::newRow("a symbolic link to a tape elsewhere") << "link" << good
                                                         << "%1 is a symbolic link, not a plain file." << true;
    QTest::newRow("a folder in its place") << "folder" << QByteArray() << "A folder is in the place of the kept tape"
                                           << false;
}

// The window starts with an empty tape, says so once after it is up, and
// keeps what it could not read beside it, untouched; the next write goes
// to a file of its own. A folder stays where it is, and nothing is kept.
void TestTapeStore::unreadableFiles()
{
#ifndef Q_OS_LINUX
    QSKIP("the files are made with Linux calls");
#else
    QFETCH(QString, kind);
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    QFETCH(bool, setAside);

    storeChoice(true);
    QVERIFY(QDir().mkpath(dataFolder()));
    const QString inside = QDir(keptFile()).filePath(QStringLiteral("notes.txt"));
    const QString top = QFileInfo(QDir::homePath()).absolutePath(); // the test's temporary folder
    std::unique_ptr<RefusingFolder> unreadable;
    // Where a link leads: a tape of another folder, or nothing.
    const QString elsewhere = QDir(top).filePath(QStringLiteral("elsewhere/tape.txt"));
    QDir(QFileInfo(elsewhere).absolutePath()).removeRecursively();
    if (kind == QLatin1String("folder")) {
        writeFile(inside, "the user's own");
    } else if (kind == QLatin1String("dangling") || kind == QLatin1String("link")) {
        if (kind == QLatin1String("link"))
            writeFile(elsewhere, contents);
        QVERIFY(QFile::link(elsewhere, keptFile()));
    } else if (kind == QLatin1String("pipe")) {
        QVERIFY(::mkfifo(QFile::encodeName(keptFile()).constData(), 0600) == 0);
    } else if (kind == QLatin1String("unreadable")) {
        // Unreadable for the unprivileged user, whose folder it is.
        unreadable = std::make_unique<RefusingFolder>(RefusingFolder::NoReadPermission, dataFolder(), top);
        unreadable->setUp(keptFile(), contents);
        if (QTest::currentTestFailed())
            return;
        if (!unreadable->refuses())
            KORVANE_CANNOT_RUN(qPrintable(unreadable->whyNot()));
    } else {
        writeFile(keptFile(), contents);
    }
    if (kind == QLatin1String("huge")) {
        // Sparse: it takes no room on the disk.
        QFile file(keptFile());
        QVERIFY(file.resize(MaxKeptTapeBytes + 1));
    }

    BoxReader reader;
    start();
    if (unreadable)
        unreadable->regainPrivileges(); // the file was read as that user
    QCOMPARE(table->rowCount(), 0);
    QTRY_COMPARE(reader.boxes.size(), 1);
    QCOMPARE(reader.modality, QStringList{QStringLiteral("modal")});
    const QString box = reader.boxes.constFirst();
    QVERIFY2(box.startsWith(QLatin1String("The kept tape could not be read, so the calculator starts with an "
                                          "empty tape.\n")),
             qPrintable(box));
    if (reason.contains(QLatin1String("%1")))
        reason = reason.arg(QDir::toNativeSeparators(keptFile()));
    QVERIFY2(box.contains(reason), qPrintable(box));
    QVERIFY2(box.contains(QDir::toNativeSeparators(keptFile())), qPrintable(box));

    QStringList listing = listingWithTheLock(dataFolder());
    if (setAside) {
        QCOMPARE(listing.size(), 1);
        const QString aside = listing.constFirst();
        QVERIFY2(asideName.match(aside).hasMatch(), qPrintable(aside));
        QVERIFY2(box.contains(QStringLiteral("It is kept as ")
                              + QDir::toNativeSeparators(QDir(dataFolder()).filePath(aside))),
                 qPrintable(box));
        const QString asidePath = QDir(dataFolder()).filePath(aside);
        const bool linked = kind == QLatin1String("dangling") || kind == QLatin1String("link");
        // What was set aside, untouched, and where a link leads, untouched.
        const auto untouched = [&] {
            if (kind == QLatin1String("pipe")) {
                QVERIFY(!QFileInfo(asidePath).isFile() && QFileInfo(asidePath).exists());
            } else if (kind == QLatin1String("huge")) {
                QCOMPARE(QFileInfo(asidePath).size(), MaxKeptTapeBytes + 1);
            } else if (linked) {
                QVERIFY(QFileInfo(asidePath).isSymLink());
                QCOMPARE(QFileInfo(asidePath).symLinkTarget(), elsewhere);
                if (kind == QLatin1String("link"))
                    QCOMPARE(fileContents(elsewhere), contents);
                else
                    QVERIFY(!QFileInfo::exists(elsewhere));
                QCOMPARE(folderListing(QFileInfo(elsewhere).absolutePath()),
                         kind == QLatin1String("link") ? QStringList{QStringLiteral("tape.txt")} : QStringList());
            } else {
                QCOMPARE(fileContents(asidePath), contents);
            }
        };
        untouched();

        // The calculation goes on, and is kept in a file of its own.
        play(window.get(), table, QStringLiteral("2 + 3 ="));
        QTRY_VERIFY(fileHolds(cellsOf(table)));
        end();
        listing = folderListing(dataFolder());
        QCOMPARE(listing, (QStringList{aside, QStringLiteral("tape.txt")}));
        QVERIFY(!QFileInfo(keptFile()).isSymLink());
        untouched();

        // The next start reads the new file, and says nothing.
        start();
        QCOMPARE(tableText(table), QStringLiteral("2, +, 3; 5"));
        end();
        QCOMPARE(reader.boxes.size(), 1);
    } else {
        QCOMPARE(listing, QStringList{QStringLiteral("tape.txt")});
        QVERIFY2(box.contains(QLatin1String("It stays as it is, and the tape is not kept during this run.")),
                 qPrintable(box));
        play(window.get(), table, QStringLiteral("2 + 3 ="));
        end();
        QVERIFY(QFileInfo(keptFile()).isDir());
        QCOMPARE(folderListing(keptFile()), QStringList{QStringLiteral("notes.txt")});
        QCOMPARE(fileContents(inside), QByteArray("the user's own"));
        QCOMPARE(folderListing(dataFolder()), QStringList{QStringLiteral("tape.txt")});
        // Nothing to delete when the choice goes off: the folder stays.
        start();
        QTRY_COMPARE(reader.boxes.size(), 2);
        chooseKeep();
        end();
        QVERIFY(QFileInfo(keptFile()).isDir());
        QCOMPARE(fileContents(inside), QByteArray("the user's own"));
    }
#endif
}

void TestTapeStore::writeFailures_data()
{
    QTest::addColumn<QString>("failure");

    QTest::newRow("a folder without write permission") << "permission";
    QTest::newRow("a read-only file system") << "read-only";
    QTest::newRow("a full disk") << "full";
}

// A write that fails says so once, in a box that does not stop the
// calculation, and leaves the kept file as it was.
void TestTapeStore::writeFailures()
{
#ifndef Q_OS_LINUX
    QSKIP("the failures are set up with Linux calls");
#else
    QFETCH(QString, failure);
    const std::optional<RefusingFolder::Kind> kind = RefusingFolder::kindNamed(failure);
    QVERIFY(kind);
    storeChoice(true);
    QVERIFY(QDir().mkpath(dataFolder()));
    const QByteArray old = "KorvaneCalc tape 1\nn:2\to:+\tn:3\nn:5\nend 2\n";
    const QString top = QFileInfo(QDir::homePath()).absolutePath(); // the test's temporary folder
    RefusingFolder refusing(*kind, dataFolder(), top);
    refusing.setUp(keptFile(), old);
    if (QTest::currentTestFailed())
        return;
    if (!refusing.refuses())
        KORVANE_CANNOT_RUN(qPrintable(refusing.whyNot()));
    const QString reason = refusing.errorText();
    const QStringList listing = folderListing(dataFolder());

    BoxReader reader;
    start();
    QCOMPARE(tableText(table), QStringLiteral("2, +, 3; 5"));
    // A tape longer than the room left.
    for (int i = 0; i < 400; ++i)
        play(window.get(), table, QStringLiteral("1 . 2 5 *"));
    QTRY_COMPARE(reader.boxes.size(), 1);
    QCOMPARE(reader.modality, QStringList{QStringLiteral("not modal")});
    const QString box = reader.boxes.constFirst();
    QVERIFY2(box.startsWith(QStringLiteral("The tape could not be kept in %1.\n")
                                .arg(QDir::toNativeSeparators(keptFile()))),
             qPrintable(box));
    QVERIFY2(box.contains(reason, Qt::CaseInsensitive), qPrintable(box + QStringLiteral(" / ") + reason));
    // The calculation goes on, and the next failing write says nothing more.
    auto *store = window->findChild<TapeStore *>();
    QSignalSpy kept(store, SIGNAL(tapeKept()));
    QSignalSpy notKept(store, SIGNAL(tapeNotKept(QString)));
    const int rows = table->rowCount();
    play(window.get(), table, QStringLiteral("3 ="));
    QCOMPARE(table->rowCount(), rows + 1);
    QTRY_COMPARE(notKept.count(), 1);
    const auto shown = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(shown.begin(), shown.end(),
                         [](QWidget *w) { return qobject_cast<QMessageBox *>(w) && w->isVisible(); }));
    // The last write at the end fails as well, and says so where the program was started.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The tape could not be kept in ")));
    end();
    refusing.regainPrivileges();
    QCOMPARE(kept.count(), 0);
    QCOMPARE(reader.boxes.size(), 1);
    QCOMPARE(fileContents(keptFile()), old);
    QCOMPARE(folderListing(dataFolder()), listing);
#endif
}

// A text typed longer than is kept takes the rows before it out of the
// kept tape, which the next start reads without a word.
void TestTapeStore::aTextTypedTooLongIsNotKept()
{
    storeChoice(true);
    start();
    // It never becomes a number: its exponent is too large.
    play(window.get(), table, QStringLiteral("1 E") + QStringLiteral(" 9").repeated(MaxKeptTextLength));
    QCOMPARE(displayText(window.get()).size(), MaxKeptTextLength + 2);
    play(window.get(), table, QStringLiteral("+ 2 = * 3 ="));
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(tableText(table).section(QLatin1String("; "), 1), QStringLiteral("INF, *, 3; INF"));
    end();

    BoxReader reader;
    start();
    QCOMPARE(tableText(table), QStringLiteral("INF, *, 3; INF"));
    play(window.get(), table, QStringLiteral("- 1 ="));
    QCOMPARE(tableText(table), QStringLiteral("INF, *, 3; INF, -, 1; INF"));
    end();
    QCOMPARE(reader.boxes, QStringList());
    QCOMPARE(folderListing(dataFolder()), QStringList{QStringLiteral("tape.txt")});
}

// The kept tape's folder cannot be made where the folder above it is on a
// read-only file system: the box names that, not the folder that is missing.
void TestTapeStore::aReadOnlyFileSystemAboveTheFolder()
{
#ifndef Q_OS_LINUX
    QSKIP("the read-only mount is made with Linux calls");
#else
    storeChoice(true);
    const QString above = QFileInfo(dataFolder()).absolutePath();
    const QString notes = QDir(above).filePath(QStringLiteral("notes.txt"));
    QVERIFY(QDir().mkpath(above));
    RefusingFolder readOnly(RefusingFolder::ReadOnlyFileSystem, above, QFileInfo(QDir::homePath()).absolutePath());
    readOnly.setUp(notes, "the user's own");
    if (QTest::currentTestFailed())
        return;
    if (!readOnly.refuses())
        KORVANE_CANNOT_RUN(qPrintable(readOnly.whyNot()));
    BoxReader reader;
    start();
    play(window.get(), table, QStringLiteral("2 + 3 ="));
    QTRY_COMPARE(reader.boxes.size(), 1);
    const QString box = reader.boxes.constFirst();
    QVERIFY2(box.startsWith(QStringLiteral("The tape could not be kept in %1.\n%2")
                                .arg(QDir::toNativeSeparators(keptFile()), readOnly.errorText())),
             qPrintable(box));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The tape could not be kept in ")));
    end();
    QCOMPARE(reader.boxes.size(), 1);
    QVERIFY(!QFileInfo::exists(dataFolder()));
    QCOMPARE(folderListing(above), QStringList{QStringLiteral("notes.txt")});
    QCOMPARE(fileContents(notes), QByteArray("the user's own"));
#endif
}

// A link put in the file's place during the run, where nothing was to be
// read at the start: no write goes through it, and the user is told once.
void TestTapeStore::aLinkPutInItsPlaceIsNotWrittenThrough()
{
    storeChoice(true);
    const QString elsewhere = QDir(QFileInfo(QDir::homePath()).absolutePath()).filePath(QStringLiteral("nowhere.txt"));
    QFile::remove(elsewhere);
    BoxReader reader;
    start();
    QVERIFY(QDir().mkpath(dataFolder()));
    QVERIFY(QFile::link(elsewhere, keptFile()));
    play(window.get(), table, QStringLiteral("2 + 3 ="));
    QTRY_COMPARE(reader.boxes.size(), 1);
    QCOMPARE(reader.modality, QStringList{QStringLiteral("not modal")});
    QVERIFY2(reader.boxes.constFirst().startsWith(QStringLiteral("The tape could not be kept in %1.\nA symbolic link "
                                                                 "is in its place")
                                                      .arg(QDir::toNativeSeparators(keptFile()))),
             qPrintable(reader.boxes.constFirst()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The tape could not be kept in ")));
    end();
    QCOMPARE(reader.boxes.size(), 1);
    QVERIFY(!QFileInfo::exists(elsewhere));
    QVERIFY(QFileInfo(keptFile()).isSymLink());
    QCOMPARE(folderListing(dataFolder()), QStringList{QStringLiteral("tape.txt")});
}

// Two starts within a second both set a damaged file aside: the second
// takes the next free name.
void TestTapeStore::anAsideNameAlreadyTaken()
{
    storeChoice(true);
    writeFile(keptFile(), "not a tape");
    // This second's name and the next ones are taken, wherever the start falls.
    const QDateTime now = QDateTime::currentDateTime();
    QStringList taken;
    for (int s = 0; s < 3; ++s) {
        taken << QStringLiteral("tape-unreadable-%1.txt").arg(now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss")));
        writeFile(QDir(dataFolder()).filePath(taken.constLast()), "set aside before");
    }
    BoxReader reader;
    start();
    QTRY_COMPARE(reader.boxes.size(), 1);
    QStringList listing = listingWithTheLock(dataFolder());
    for (const QString &name : taken) {
        QVERIFY(listing.removeOne(name));
        QCOMPARE(fileContents(QDir(dataFolder()).filePath(name)), QByteArray("set aside before"));
    }
    QCOMPARE(listing.size(), 1);
    const QString aside = listing.constFirst();
    QVERIFY2(QRegularExpression(QStringLiteral("^tape-unreadable-\\d{8}-\\d{6}-2\\.txt$")).match(aside).hasMatch(),
             qPrintable(aside));
    QCOMPARE(fileContents(QDir(dataFolder()).filePath(aside)), QByteArray("not a tape"));
    QVERIFY2(reader.boxes.constFirst().contains(QDir::toNativeSeparators(QDir(dataFolder()).filePath(aside))),
             qPrintable(reader.boxes.constFirst()));
}

// Where a damaged file cannot be renamed, it stays, and nothing is written
// over it during the run.
void TestTapeStore::aDamagedFileThatCannotBeMovedAside()
{
#ifndef Q_OS_LINUX
    QSKIP("the folder is made read-only with Linux calls");
#else
    storeChoice(true);
    QVERIFY(QDir().mkpath(dataFolder()));
    const QString top = QFileInfo(QDir::homePath()).absolutePath();
    RefusingFolder readOnly(RefusingFolder::ReadOnlyFileSystem, dataFolder(), top);
    readOnly.setUp(keptFile(), "not a tape");
    if (QTest::currentTestFailed())
        return;
    if (!readOnly.refuses())
        KORVANE_CANNOT_RUN(qPrintable(readOnly.whyNot()));
    BoxReader reader;
    start();
    QTRY_COMPARE(reader.boxes.size(), 1);
    QVERIFY2(reader.boxes.constFirst().contains(QLatin1String("It could not be moved aside, so it stays as it is, and "
                                                              "the tape is not kept during this run.")),
             qPrintable(reader.boxes.constFirst()));
    play(window.get(), table, QStringLiteral("2 + 3 ="));
    end();
    QCOMPARE(reader.boxes.size(), 1); // no write was tried, so none failed
    QCOMPARE(fileContents(keptFile()), QByteArray("not a tape"));
    QCOMPARE(folderListing(dataFolder()), QStringList{QStringLiteral("tape.txt")});
#endif
}

// Switching off deletes the kept file; where it cannot be deleted, the user
// is told, and the choice is off all the same.
void TestTapeStore::switchedOffWhenTheFileCannotBeDeleted()
{
#ifndef Q_OS_LINUX
    QSKIP("the folder is made read-only with Linux calls");
#else
    storeChoice(true);
    QVERIFY(QDir().mkpath(dataFolder()));
    const QByteArray kept = "KorvaneCalc tape 1\nn:2\to:+\tn:3\nn:5\nend 2\n";
    const QString top = QFileInfo(QDir::homePath()).absolutePath();
    RefusingFolder readOnly(RefusingFolder::ReadOnlyFileSystem, dataFolder(), top);
    readOnly.setUp(keptFile(), kept);
    if (QTest::currentTestFailed())
        return;
    if (!readOnly.refuses())
        KORVANE_CANNOT_RUN(qPrintable(readOnly.whyNot()));
    BoxReader reader;
    start();
    QCOMPARE(tableText(table), QStringLiteral("2, +, 3; 5"));
    chooseKeep();
    QTRY_COMPARE(reader.boxes.size(), 1);
    QCOMPARE(reader.modality, QStringList{QStringLiteral("not modal")});
    QVERIFY2(reader.boxes.constFirst().startsWith(QStringLiteral("The kept tape %1 could not be deleted.\n")
                                                      .arg(QDir::toNativeSeparators(keptFile()))),
             qPrintable(reader.boxes.constFirst()));
    QVERIFY2(reader.boxes.constFirst().contains(readOnly.errorText()), qPrintable(reader.boxes.constFirst()));
    QVERIFY(!keepItem()->isChecked());
    end();
    QCOMPARE(QSettings().value(QStringLiteral("keepTape")).toString(), QStringLiteral("false"));
    QCOMPARE(fileContents(keptFile()), kept);
#endif
}

// A failure is told once, until a write succeeds: the next failure is told
// again.
void TestTapeStore::aFailureAfterASuccessIsToldAgain()
{
#ifndef Q_OS_LINUX
    QSKIP("the full disk is made with Linux calls");
#else
    storeChoice(true);
    QVERIFY(QDir().mkpath(dataFolder()));
    const QString top = QFileInfo(QDir::homePath()).absolutePath();
    RefusingFolder full(RefusingFolder::FullDisk, dataFolder(), top);
    full.setUp(keptFile(), "KorvaneCalc tape 1\nend 0\n");
    if (QTest::currentTestFailed())
        return;
    if (!full.refuses())
        KORVANE_CANNOT_RUN(qPrintable(full.whyNot()));
    const QString filler = QDir(dataFolder()).filePath(QStringLiteral("filler"));
    QVERIFY(QFileInfo::exists(filler));

    BoxReader reader;
    start();
    auto *store = window->findChild<TapeStore *>();
    QSignalSpy kept(store, SIGNAL(tapeKept()));
    play(window.get(), table, QStringLiteral("2 + 3 ="));
    QTRY_COMPARE(reader.boxes.size(), 1);

    // Room again: the next change is kept.
    QVERIFY(QFile::remove(filler));
    play(window.get(), table, QStringLiteral("* 4 ="));
    QTRY_COMPARE(kept.count(), 1);
    QVERIFY(fileHolds(cellsOf(table)));
    QCOMPARE(reader.boxes.size(), 1);

    // Full again: this failure is told as well.
    {
        QFile fill(filler);
        QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (fill.write(block) == block.size()) {
        }
    }
    play(window.get(), table, QStringLiteral("- 1 ="));
    QTRY_COMPARE(reader.boxes.size(), 2);
    QVERIFY2(reader.boxes.constLast().startsWith(QStringLiteral("The tape could not be kept in %1.\n")
                                                     .arg(QDir::toNativeSeparators(keptFile()))),
             qPrintable(reader.boxes.constLast()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The tape could not be kept in ")));
    end();
#endif
}

QTEST_MAIN(TestTapeStore)
#include "tst_tapestore.moc"
