// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told about the history, recorded as Qt sends it:
// a cell is announced as the focus only while the history has the keyboard
// focus, the current cell is announced when the history takes it, and cells
// and their child numbers are found from each other at the far end of a long
// tape.
#include "calcwindow.h"
#include "uitestfixture.h"

#include <QtTest>
#include <QtWidgets>
#include <qtestaccessible.h>

#include <algorithm>
#include <memory>

// Only to switch accessibility on where no assistive tool can.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QTableWidget *historyOf(QWidget *window)
{
    return window->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
}

// The objects announced as the focus since the events were last cleared, by
// name, a history cell as "cell 5".
QStringList announcedFocus()
{
    QStringList focus;
    const auto events = QTestAccessibility::events();
    for (QAccessibleEvent *event : events) {
        if (event->type() != QAccessible::Focus)
            continue;
        QAccessibleInterface *iface = event->accessibleInterface();
        if (!iface)
            focus << QStringLiteral("(gone)");
        else if (iface->role() == QAccessible::Cell)
            focus << QStringLiteral("cell ") + iface->text(QAccessible::Name);
        else
            focus << iface->text(QAccessible::Name);
    }
    return focus;
}

QString lastAnnouncedFocus()
{
    const QStringList focus = announcedFocus();
    return focus.isEmpty() ? QString() : focus.last();
}

// QTestAccessibility forgets its copies of the events without deleting them.
void forgetEvents()
{
    qDeleteAll(QTestAccessibility::events());
    QTestAccessibility::clearEvents();
}

bool historyChangeRecorded(QTableWidget *table)
{
    const auto events = QTestAccessibility::events();
    return std::any_of(events.cbegin(), events.cend(), [table](const QAccessibleEvent *event) {
        return event->type() == QAccessible::TableModelChanged && event->object() == table;
    });
}

// A cell of the long tape below as a screen reader is to read it: the "+"
// in words, and a number that the row before gave with "equals" before it.
QString spokenCell(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *cellItem = table->item(row, column);
    const QString text = cellItem ? cellItem->text() : QString();
    if (column == 1)
        return text == QLatin1String("+") ? QStringLiteral("plus") : text;
    const QTableWidgetItem *operandBefore = row > 0 ? table->item(row - 1, 2) : nullptr;
    if (column == 0 && operandBefore && !operandBefore->text().isEmpty())
        return QStringLiteral("equals ") + text;
    return text;
}

// What is wrong with the lookup of a cell and its child number, or nothing:
// the cell at a row and column is that cell, with its item's words, and its
// child number gives it back.
QString lookupFault(QAccessibleInterface *history, QTableWidget *table, int row, int column)
{
    QAccessibleInterface *cell = history->tableInterface()->cellAt(row, column);
    if (!cell)
        return QStringLiteral("no cell");
    QAccessibleTableCellInterface *place = cell->tableCellInterface();
    if (place->rowIndex() != row || place->columnIndex() != column)
        return QStringLiteral("the cell of row %1, column %2").arg(place->rowIndex()).arg(place->columnIndex());
    if (cell->text(QAccessible::Name) != spokenCell(table, row, column))
        return QStringLiteral("a cell named ") + cell->text(QAccessible::Name);
    const int number = history->indexOfChild(cell);
    if (number < 0 || history->child(number) != cell)
        return QStringLiteral("child number %1 is another child").arg(number);
    return QString();
}

// Where the kept tape is read from at the start (docs/kept-tape.md).
QString keptTapeFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("tape.txt"));
}

// A kept tape of so many rows: 1 + 1, 2 + 1, ... and last the number of
// rows with a + waiting for its operand, as typing "1 +" so often leaves it.
bool keepTape(int rows)
{
    QByteArray text = "KorvaneCalc tape 1\n";
    for (int r = 1; r < rows; ++r)
        text += "n:" + QByteArray::number(r) + "\to:+\tn:1\n";
    text += "n:" + QByteArray::number(rows) + "\to:+\nend " + QByteArray::number(rows) + "\n";
    QDir().mkpath(QFileInfo(keptTapeFile()).path());
    QFile file(keptTapeFile());
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    QSettings().setValue(QStringLiteral("keepTape"), true);
    return true;
}

} // namespace

class TestHistoryAccessibility : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initUiTestMain(); }

private slots:
    void initTestCase();
    void cleanupTestCase() { QTestAccessibility::cleanup(); }
    void init();
    void cleanup();
    void cellsAreNotAnnouncedWhileTheFocusIsOnAKey_data();
    void cellsAreNotAnnouncedWhileTheFocusIsOnAKey();
    void theCurrentCellIsAnnouncedInTheHistory_data();
    void theCurrentCellIsAnnouncedInTheHistory();
    void cellsFoundAtTheFarEndOfALongTape();

private:
    // A new window with the focus on the key 1, and no events recorded yet.
    void showWindow();

    std::unique_ptr<CalcWindow> window;
    QTableWidget *table = nullptr;
};

void TestHistoryAccessibility::initTestCase()
{
    // Qt sends accessibility events only while an assistive tool listens;
    // on the offscreen platform none ever does, so it is switched on here as
    // Qt's own accessibility tests switch it on.
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
    QTestAccessibility::initialize();
}

void TestHistoryAccessibility::init()
{
    TestSupport::clearSettings();
    QFile::remove(keptTapeFile());
    showWindow();
}

void TestHistoryAccessibility::showWindow()
{
    window = std::make_unique<CalcWindow>();
    table = historyOf(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    TestSupport::visibleKey(window.get(), QStringLiteral("1"))->setFocus();
    forgetEvents();
}

void TestHistoryAccessibility::cleanup()
{
    window.reset();
    forgetEvents();
}

void TestHistoryAccessibility::cellsAreNotAnnouncedWhileTheFocusIsOnAKey_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("currentRow");

    // A clicked key takes the focus; typed keys leave it on the key 1.
    QTest::newRow("2 + 3 = clicked") << "2 + 3 =" << "" << 1;
    QTest::newRow("2 + 3 Enter typed") << "" << "2 + 3 Enter" << 1;
    QTest::newRow("numbers taken back with Up") << "" << "2 + 3 Enter Up Up" << 0;
    QTest::newRow("clear all, then 4 *") << "" << "2 + 3 Enter Ctrl+A 4 *" << 0;
}

void TestHistoryAccessibility::cellsAreNotAnnouncedWhileTheFocusIsOnAKey()
{
    QFETCH(QString, clicked);
    QFETCH(QString, typed);
    QFETCH(int, currentRow);

    TestSupport::clickKeys(window.get(), clicked);
    TestSupport::pressKeys(window.get(), typed);
    QCoreApplication::processEvents();
    // Every step made a newest (or taken back) cell current...
    QCOMPARE(table->currentRow(), currentRow);
    QVERIFY(!table->hasFocus());
    QVERIFY2(historyChangeRecorded(table), "no accessibility event of the history was recorded");
    // ...and none of them was announced as the focus.
    const QStringList focus = announcedFocus();
    const bool cellAnnounced = std::any_of(focus.cbegin(), focus.cend(), [](const QString &name) {
        return name.startsWith(QLatin1String("cell "));
    });
    QVERIFY2(!cellAnnounced, qPrintable(focus.join(QStringLiteral(", "))));
}

void TestHistoryAccessibility::theCurrentCellIsAnnouncedInTheHistory_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("lastAnnounced");

    // A number that an operation gave is read with "equals" before it.
    QTest::newRow("Shift+Tab into the history") << "Shift+Tab" << "cell equals 5";
    QTest::newRow("a click on a number cell") << "click" << "cell 2";
    QTest::newRow("Up in the history") << "Up" << "cell 3";
}

void TestHistoryAccessibility::theCurrentCellIsAnnouncedInTheHistory()
{
    QFETCH(QString, how);
    QFETCH(QString, lastAnnounced);

    TestSupport::pressKeys(window.get(), QStringLiteral("2 + 3 Enter"));
    QCOMPARE(table->currentRow(), 1);
    if (how == QLatin1String("click")) {
        TestSupport::clickCell(table, 0, 0);
    } else {
        // From the key 1, Shift+Tab goes to the display line, then into the history.
        TestSupport::pressKeys(window.get(), QStringLiteral("Shift+Tab Shift+Tab"));
        QCOMPARE(QApplication::focusWidget(), table);
        if (how == QLatin1String("Up"))
            TestSupport::pressKeys(window.get(), QStringLiteral("Up Up"));
    }
    QVERIFY(table->hasFocus());
    // Qt announces the table as it takes the focus; its current cell comes after.
    QTRY_COMPARE(lastAnnouncedFocus(), lastAnnounced);
    if (how == QLatin1String("Shift+Tab"))
        QCOMPARE(announcedFocus(), (QStringList{QStringLiteral("Display"), QStringLiteral("History"), lastAnnounced}));
}

void TestHistoryAccessibility::cellsFoundAtTheFarEndOfALongTape()
{
    // A long tape, brought back at the start as a kept tape is.
    const int rows = 20000;
    window.reset();
    QVERIFY(keepTape(rows));
    showWindow();
    QCOMPARE(table->rowCount(), rows);
    QAccessibleInterface *history = accessible(table);
    QAccessibleTableInterface *cells = history->tableInterface();
    QCOMPARE(cells->rowCount(), rows);

    // A screen reader reads the tape from the top, making every cell's interface.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            QVERIFY(cells->cellAt(r, c));
    for (int row : {rows - 2, rows - 1})
        for (int c = 0; c < table->columnCount(); ++c)
            QCOMPARE(lookupFault(history, table, row, c), QString());

    // The view numbers the far end's cells as the interface does: the cell
    // it announces as the focus is the current one (each number in column 0
    // is there once).
    table->setFocus();
    for (int row : {rows - 2, rows - 1}) {
        table->setCurrentCell(row, 0);
        QTRY_COMPARE(lastAnnouncedFocus(), QStringLiteral("cell ") + spokenCell(table, row, 0));
    }

    // New rows leave the cells read so far where they were.
    QAccessibleInterface *farEnd = cells->cellAt(rows - 1, 0);
    TestSupport::visibleKey(window.get(), QStringLiteral("1"))->setFocus();
    TestSupport::pressKeys(window.get(), QStringLiteral("1 + 1 + 1 +"));
    QCOMPARE(table->rowCount(), rows + 3);
    QCOMPARE(cells->cellAt(rows - 1, 0), farEnd);
    QCOMPARE(lookupFault(history, table, rows - 1, 2), QString());
    QCOMPARE(lookupFault(history, table, rows + 2, 0), QString());
    QCOMPARE(cells->cellAt(rows + 2, 0)->text(QAccessible::Name), QStringLiteral("equals %1").arg(rows + 3));

    // A number at the far end is taken back through its action.
    QAccessibleInterface *number = cells->cellAt(rows - 2, 0);
    QCOMPARE(number->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QVERIFY(cells->cellAt(rows - 2, 1)->actionInterface()->actionNames().isEmpty());
    number->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(TestSupport::displayText(window.get()), QString::number(rows - 1));

    // After a clear-all the cells are the new tape's.
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+A 7 * 6 Enter"));
    QCOMPARE(cells->rowCount(), 2);
    QCOMPARE(lookupFault(history, table, 0, 0), QString());
    QCOMPARE(lookupFault(history, table, 1, 0), QString());
    QCOMPARE(cells->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("equals 42"));
    QVERIFY(!cells->cellAt(rows - 1, 0));
}

QTEST_MAIN(TestHistoryAccessibility)
#include "tst_historyaccessibility.moc"
