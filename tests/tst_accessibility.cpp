// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader and tired eyes get: the accessible names, the
// history's focus and actions, the display line's keys, and the contrast of
// the text as the styles really paint it.
#include "calcwindow.h"
#include "resultannouncer.h"
#include "cannotrun.h"
#include "motiflook.h"
#include "uitestfixture.h"

#include <QtTest>
#include <QtWidgets>

#include <cmath>
#include <memory>
#include <vector>

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QTableWidget *historyOf(QWidget *window)
{
    return window->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
}

QLineEdit *displayOf(QWidget *window)
{
    return window->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
}

QStringList columnNames(QTableWidget *table)
{
    QAccessibleInterface *iface = accessible(table);
    QStringList names;
    for (int c = 0; c < table->columnCount(); ++c) {
        QAccessibleInterface *header = iface->child(1 + c);
        names << (header && header->role() == QAccessible::ColumnHeader ? header->text(QAccessible::Name)
                                                                          : QStringLiteral("?"));
    }
    return names;
}

// The focused objects among the window's keys, its display and the history
// with its cells.
QStringList focusedObjects(QWidget *window)
{
    QStringList focused;
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        QAccessibleInterface *iface = accessible(w);
        // A scroll area's viewport answers for its area; it is no object of its own.
        if (iface && iface->state().focused && !w->focusProxy())
            focused << iface->text(QAccessible::Name);
    }
    QAccessibleInterface *table = accessible(historyOf(window));
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface *child = table->child(i);
        if (child && child->role() == QAccessible::Cell && child->state().focused)
            focused << QStringLiteral("cell ") + child->text(QAccessible::Name);
    }
    return focused;
}

double luminance(QRgb rgb)
{
    auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text painted in RECT of IMAGE: the most frequent
// colour is the background, the pixel farthest from it a fully inked one.
double paintedContrast(const QImage &image, const QRect &rect, QString *colours)
{
    QHash<QRgb, int> count;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++count[image.pixel(x, y) | 0xff000000];
    QRgb background = 0;
    int most = -1;
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    QRgb ink = background;
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        if (contrast(it.key(), background) > contrast(ink, background))
            ink = it.key();
    }
    *colours = QStringLiteral("text %1 on %2").arg(QColor(ink).name(), QColor(background).name());
    return contrast(ink, background);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initUiTestMain(); }

private slots:
    void init() { TestSupport::clearSettings(); }
    void keyNames_data();
    void keyNames();
    void clearAllKeepsItsNameAsItsCaptionChanges();
    void displayNameAndValue();
    void historyNameAndColumns();
    void onlyTheKeyboardFocusIsFocused();
    void numberCellActionTakesTheNumberBack();
    void keysActWithTheFocusOnTheDisplay_data();
    void keysActWithTheFocusOnTheDisplay();
    void windowShortcutsWinOverTheDisplay_data();
    void windowShortcutsWinOverTheDisplay();
    void clipboardKeysWithTheFocusOnTheDisplay();
    void tabLeavesTheHistory();
    void keysActWithTheFocusInTheHistory_data();
    void keysActWithTheFocusInTheHistory();
    void stepsAreToldOnce_data();
    void stepsAreToldOnce();
    void historyCellsInWords_data();
    void historyCellsInWords();
    void menuItemsAsTheyAre();
    void focusStaysInPlaceAsTheViewChanges_data();
    void focusStaysInPlaceAsTheViewChanges();
    void escapeClosesOnlyWhatIsOpen_data();
    void escapeClosesOnlyWhatIsOpen();
    void readableText_data();
    void readableText();
    void historyStaysReadableWhenTheStyleChanges();
};

void TestAccessibility::keyNames_data()
{
    QTest::addColumn<bool>("scientific");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // Orca drops a description of one letter, or equal to the name: each
    // says "shortcut" first.
    for (int d = 0; d <= 9; ++d)
        QTest::addRow("digit %d", d) << false << QString::number(d) << QString::number(d)
                                     << QStringLiteral("shortcut %1").arg(d);
    QTest::newRow("point") << false << "." << "decimal point" << "shortcut Period";
    QTest::newRow("exponent mark") << false << "E" << "exponent" << "shortcut X";
    QTest::newRow("equals") << false << "=" << "equals" << "shortcuts Keypad Enter, Return or Equals sign";
    QTest::newRow("clear entry") << false << "C" << "clear entry" << "shortcuts Ctrl+X, Escape or Delete";
    QTest::newRow("clear all") << false << "CA" << "clear all" << "shortcut Ctrl+A";
    // The View menu's Help answers Ctrl+H, as the key does.
    QTest::newRow("help") << false << "?" << "help" << "shortcut Ctrl+H";
    const struct { const char *caption, *name, *description; } ops[] = {
        {"+", "plus", "Plus"}, {"-", "minus", "Minus"}, {"*", "times", "Asterisk"},
        {"/", "divided by", "Slash"}, {"sin", "sine", "S"}, {"cos", "cosine", "C"},
        {"tan", "tangent", "T"}, {"\u00B1", "change sign", "N"}, {"as", "arc sine", "Alt+S"},
        {"ac", "arc cosine", "Alt+C"}, {"at", "arc tangent", "Alt+T"}, {"^", "power", "P"},
        {"log", "logarithm to a base", "O"}, {"ln", "natural logarithm", "L"},
        {"lg", "common logarithm", "G"}, {"exp", "e to the power", "E"}, {"1/x", "reciprocal", "D"},
        {"rt", "root", "R"}, {"\u221A", "square root", "Alt+Q"}, {"x\u00B2", "square", "Q"},
    };
    for (const auto &op : ops)
        QTest::addRow("scientific %s", op.name) << true << QString::fromUtf8(op.caption) << op.name
                                                << QStringLiteral("shortcut ") + op.description;
    for (int i = 0; i < 4; ++i)
        QTest::addRow("standard %s", ops[i].name) << false << ops[i].caption << ops[i].name
                                                  << QStringLiteral("shortcut ") + ops[i].description;
}

void TestAccessibility::keyNames()
{
    QFETCH(bool, scientific);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(QString, description);

    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (scientific)
        TestSupport::menuAction(&window, QStringLiteral("&Scientific"))->trigger();
    QAbstractButton *key = TestSupport::visibleKey(&window, caption);
    QVERIFY(key);
    QAccessibleInterface *iface = accessible(key);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    // The names leave what the key shows alone: tst_keypad checks every
    // caption and tool tip in the same window.
}

void TestAccessibility::clearAllKeepsItsNameAsItsCaptionChanges()
{
    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAbstractButton *clearAll = TestSupport::visibleKey(&window, QStringLiteral("CA"));
    TestSupport::clickKeys(&window, QStringLiteral("7 CA"));
    QCOMPARE(clearAll->text(), QStringLiteral("Q"));
    QCOMPARE(accessible(clearAll)->text(QAccessible::Name), QStringLiteral("clear all"));
    QCOMPARE(accessible(clearAll)->text(QAccessible::Description), QStringLiteral("shortcut Ctrl+A"));
    TestSupport::clickKeys(&window, QStringLiteral("7"));
    QCOMPARE(clearAll->text(), QStringLiteral("CA"));
    QCOMPARE(accessible(clearAll)->text(QAccessible::Name), QStringLiteral("clear all"));
}

void TestAccessibility::displayNameAndValue()
{
    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface *display = accessible(displayOf(&window));
    QCOMPARE(display->text(QAccessible::Name), QStringLiteral("Display"));
    QVERIFY(display->state().readOnly);
    QVERIFY(display->state().focusable);
    TestSupport::clickKeys(&window, QStringLiteral("2 + 3 ="));
    QCOMPARE(display->text(QAccessible::Value), QStringLiteral("5"));
    QCOMPARE(display->textInterface()->text(0, display->textInterface()->characterCount()), QStringLiteral("5"));
}

void TestAccessibility::historyNameAndColumns()
{
    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableWidget *table = historyOf(&window);
    QAccessibleInterface *history = accessible(table);
    QCOMPARE(history->role(), QAccessible::Table);
    QCOMPARE(history->text(QAccessible::Name), QStringLiteral("History"));
    const QStringList columns{QStringLiteral("Value"), QStringLiteral("Operation"), QStringLiteral("Operand")};
    QCOMPARE(columnNames(table), columns);
    QCOMPARE(history->tableInterface()->columnDescription(2), QStringLiteral("Operand"));
    TestSupport::clickKeys(&window, QStringLiteral("2 + 3 ="));
    QCOMPARE(history->tableInterface()->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("equals 5"));
    QCOMPARE(history->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("plus"));
    // A clear-all drops the header items; the names come back with the next turn of the event loop.
    TestSupport::clickKeys(&window, QStringLiteral("CA"));
    QTRY_COMPARE(columnNames(table), columns);
    QVERIFY(table->horizontalHeader()->isHidden());
    TestSupport::clickKeys(&window, QStringLiteral("4 * 5 ="));
    QCOMPARE(TestSupport::tableText(table), QStringLiteral("4, *, 5; 20"));
    QCOMPARE(columnNames(table), columns);
}

void TestAccessibility::onlyTheKeyboardFocusIsFocused()
{
    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QAbstractButton *one = TestSupport::visibleKey(&window, QStringLiteral("1"));
    one->setFocus();
    QCOMPARE(focusedObjects(&window), QStringList{QStringLiteral("1")});
    // Evaluation makes the newest row current: it must not take the focus.
    TestSupport::clickKeys(&window, QStringLiteral("2 + 3 ="));
    QCOMPARE(historyOf(&window)->currentRow(), 1);
    one->setFocus();
    QCOMPARE(focusedObjects(&window), QStringList{QStringLiteral("1")});
    // In the history the current cell has it, the table itself not.
    historyOf(&window)->setFocus();
    QCOMPARE(focusedObjects(&window), QStringList{QStringLiteral("cell equals 5")});
    displayOf(&window)->setFocus();
    QCOMPARE(focusedObjects(&window), QStringList{QStringLiteral("Display")});
    // An empty history with the focus is focused itself.
    TestSupport::clickKeys(&window, QStringLiteral("CA"));
    historyOf(&window)->setFocus();
    QCOMPARE(focusedObjects(&window), QStringList{QStringLiteral("History")});
}

void TestAccessibility::numberCellActionTakesTheNumberBack()
{
    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableWidget *table = historyOf(&window);
    QAccessibleTableInterface *history = accessible(table)->tableInterface();
    TestSupport::clickKeys(&window, QStringLiteral("2 + 3 ="));
    QAccessibleActionInterface *number = history->cellAt(0, 0)->actionInterface();
    QCOMPARE(number->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QVERIFY(history->cellAt(0, 1)->actionInterface()->actionNames().isEmpty());
    QVERIFY(history->cellAt(1, 1)->actionInterface()->actionNames().isEmpty());
    QSignalSpy clicks(table, SIGNAL(clicked(QModelIndex)));
    number->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(TestSupport::displayText(&window), QStringLiteral("2"));
    QCOMPARE(table->currentRow(), 0);
    QCOMPARE(table->currentColumn(), 0);
    QVERIFY(table->item(0, 0)->isSelected());
    // As after a click on the cell: the number starts the next row.
    TestSupport::clickKeys(&window, QStringLiteral("* 4 ="));
    QCOMPARE(TestSupport::tableText(table), QStringLiteral("2, +, 3; 5; 2, *, 4; 8"));
    // An operation cell has no action to press: nothing is clicked or selected.
    const int currentRow = table->currentRow();
    history->cellAt(0, 1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(TestSupport::displayText(&window), QStringLiteral("8"));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(table->currentRow(), currentRow);
    QCOMPARE(table->currentColumn(), 0);
}

void TestAccessibility::keysActWithTheFocusOnTheDisplay_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("tape");

    QTest::newRow("digits and an operation") << "1 2 + 3 Enter" << "15" << "12, +, 3; 15";
    QTest::newRow("point and exponent mark") << "1 . 5 X 2" << "1.5E2" << "";
    QTest::newRow("clear entry, Ctrl+X") << "4 2 Ctrl+X 7" << "7" << "";
    QTest::newRow("clear all, Ctrl+A") << "2 + 3 Enter Ctrl+A 9" << "9" << "";
    QTest::newRow("the line's moving keys change nothing") << "4 2 Home Left End Right" << "42" << "";
    QTest::newRow("Backspace erases, as with the focus elsewhere") << "4 2 Backspace" << "4" << "";
    QTest::newRow("Delete clears the entry, as with the focus elsewhere") << "4 2 Delete 7" << "7" << "";
    QTest::newRow("letters are not typed") << "5 K Z Space" << "5" << "";
}

void TestAccessibility::keysActWithTheFocusOnTheDisplay()
{
    QFETCH(QString, keys);
    QFETCH(QString, display);
    QFETCH(QString, tape);

    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    displayOf(&window)->setFocus();
    QCOMPARE(QApplication::focusWidget(), displayOf(&window));
    TestSupport::pressKeys(&window, keys);
    QCOMPARE(TestSupport::displayText(&window), display);
    QCOMPARE(TestSupport::tableText(historyOf(&window)), tape);
    QCOMPARE(QApplication::focusWidget(), displayOf(&window));
}

void TestAccessibility::windowShortcutsWinOverTheDisplay_data()
{
    QTest::addColumn<QString>("key");
    // Keys that a line edit claims for editing, even a read-only one (the
    // calculator's own Ctrl+A, Ctrl+X, Ctrl+C and Ctrl+V are pressed in the
    // tests above and below, its Ctrl+Z and Ctrl+Y in tst_undo).
    for (const char *key : {"Backspace", "Delete", "Home", "End", "Left", "Right", "Up", "Down",
                            "Shift+Left", "Shift+Home", "K", "Space"})
        QTest::newRow(key) << key;
}

void TestAccessibility::windowShortcutsWinOverTheDisplay()
{
    QFETCH(QString, key);

    // A window-wide shortcut on the key, as keyboard additions make them.
    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *shortcut = new QShortcut(QKeySequence(key), &window);
    // Where the keyboard has a shortcut of its own on the key (Backspace,
    // Delete, Up, Down), the two are ambiguous and Qt tells one of them.
    std::vector<std::unique_ptr<QSignalSpy>> told;
    const auto shortcuts = window.findChildren<QShortcut *>();
    for (QShortcut *onKey : shortcuts) {
        if (onKey->key() != shortcut->key())
            continue;
        told.push_back(std::make_unique<QSignalSpy>(onKey, SIGNAL(activated())));
        told.push_back(std::make_unique<QSignalSpy>(onKey, SIGNAL(activatedAmbiguously())));
    }
    TestSupport::clickKeys(&window, QStringLiteral("4 2"));
    displayOf(&window)->setFocus();
    TestSupport::pressKeys(&window, key);
    int count = 0;
    for (const auto &spy : told)
        count += spy->count();
    QCOMPARE(count, 1);
    QCOMPARE(TestSupport::displayText(&window), QStringLiteral("42"));
}

void TestAccessibility::clipboardKeysWithTheFocusOnTheDisplay()
{
    // The calculator's Ctrl+C copies the number, not the line's selection.
    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    TestSupport::clickKeys(&window, QStringLiteral("1 / 3 ="));
    displayOf(&window)->setFocus();
    displayOf(&window)->selectAll();
    TestSupport::pressKeys(&window, QStringLiteral("Ctrl+C"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0.3333333333333333"));
    QGuiApplication::clipboard()->setText(QStringLiteral("25"));
    TestSupport::pressKeys(&window, QStringLiteral("Ctrl+V"));
    QCOMPARE(TestSupport::displayText(&window), QStringLiteral("25"));
}

void TestAccessibility::keysActWithTheFocusInTheHistory_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("tape");

    QTest::newRow("digits and an operation") << "1 2 + 3 Enter" << "15" << "12, +, 3; 15";
    // A table's own Ctrl+A selects all its cells; here it clears all.
    QTest::newRow("clear all, Ctrl+A") << "2 + 3 Enter Ctrl+A" << "" << "";
    QTest::newRow("clear entry, Ctrl+X") << "4 2 Ctrl+X" << "" << "";
}

// The window starts with the focus in the history: every key acts there.
void TestAccessibility::keysActWithTheFocusInTheHistory()
{
    QFETCH(QString, keys);
    QFETCH(QString, display);
    QFETCH(QString, tape);

    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    historyOf(&window)->setFocus();
    TestSupport::pressKeys(&window, keys);
    QCOMPARE(TestSupport::displayText(&window), display);
    QCOMPARE(TestSupport::tableText(historyOf(&window)), tape);
}

void TestAccessibility::tabLeavesTheHistory()
{
    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    TestSupport::clickKeys(&window, QStringLiteral("2 + 3 ="));
    QTableWidget *table = historyOf(&window);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), displayOf(&window));
    QTest::keyClick(displayOf(&window), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), TestSupport::visibleKey(&window, QStringLiteral("1")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), displayOf(&window));
    QTest::keyClick(displayOf(&window), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), table);
    QTest::keyClick(table, Qt::Key_Backtab);
    QVERIFY(QApplication::focusWidget() != table);
    // Going round the whole window comes back to the history.
    int steps = 0;
    do {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } while (QApplication::focusWidget() != table && ++steps < 100);
    QVERIFY2(steps < 100, "Tab never comes back to the history");
}

void TestAccessibility::stepsAreToldOnce_data()
{
    QTest::addColumn<bool>("historyFocus");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("told");

    // One announcement a key, also where the number shown stays as it was.
    QTest::newRow("4 - 2 Enter") << false << "4 - 2 Enter" << QStringList{"4", "4 minus", "2", "equals 2"};
    QTest::newRow("a result equal to the number shown")
        << false << "3 * 1 Enter" << QStringList{"3", "3 times", "1", "equals 3"};
    QTest::newRow("a digit equal to the number shown") << false << "5 Enter 5" << QStringList{"5", "equals 5", "5"};
    QTest::newRow("the square of 1") << false << "Ctrl+S 1 Q"
                                     << QStringList{"scientific view", "1", "square, 1"};
    QTest::newRow("the first Up after a result")
        << false << "2 + 3 Enter Up" << QStringList{"2", "2 plus", "3", "equals 5", "5"};
    QTest::newRow("Backspace") << false << "1 2 Backspace" << QStringList{"1", "12", "1"};
    QTest::newRow("infinity and minus infinity")
        << false << "Ctrl+S 1 / 0 Enter N"
        << QStringList{"scientific view", "1", "1 divided by", "0", "equals infinity", "change sign, minus infinity"};
    QTest::newRow("minus 2") << false << "Ctrl+S 2 N" << QStringList{"scientific view", "2", "change sign, minus 2"};
    QTest::newRow("not a number") << false << "0 / 0 Enter" << QStringList{"0", "0 divided by", "0", "equals not a number"};
    QTest::newRow("an exponent typed") << false << "1 X Ctrl+S N 5"
        << QStringList{"1", "1 times ten to the power", "scientific view", "change sign, 1 times ten to the power minus",
                       "1 times ten to the power minus 5"};
    QTest::newRow("clear entry and clear all") << false << "7 Escape 8 Ctrl+A" << QStringList{"7", "blank", "8", "blank"};
    QTest::newRow("the views") << false << "Ctrl+S Ctrl+S Ctrl+T" << QStringList{"scientific view", "scientific view",
                                                                                "standard view"};
    // The clipboard holds a word in every row.
    QTest::newRow("a refused paste") << false << "4 Ctrl+V"
                                     << QStringList{"4", "nothing pasted: the clipboard holds no number"};
    // An undo and a redo say so, with the number then shown; nothing to
    // undo or redo says nothing.
    QTest::newRow("undo and redo") << false << "4 - 2 Ctrl+Z Ctrl+Y"
                                   << QStringList{"4", "4 minus", "2", "undone, 4", "redone, 2"};
    QTest::newRow("nothing to undo or redo") << false << "Ctrl+Z Ctrl+Y" << QStringList{};
    // A correction says what it changed and the number then shown; the
    // editor itself is read as the focus.
    QTest::newRow("a correction") << false << "2 + 3 Enter Up Up F2 7 Return"
                                  << QStringList{"2", "2 plus", "3", "equals 5", "5", "3", "3 corrected to 7, now 7"};
    QTest::newRow("a refused correction") << false << "2 + 3 Enter Up Up F2 X Return Escape"
                                          << QStringList{"2", "2 plus", "3", "equals 5", "5", "3",
                                                         "not one number: nothing corrected"};
    // F2 on a result beeps, and says why.
    QTest::newRow("a result not corrected") << false << "2 + 3 Enter Up F2"
                                            << QStringList{"2", "2 plus", "3", "equals 5", "5",
                                                           "only an entered number can be corrected"};
    // With the focus in the history, a step that moves its current cell is
    // read from there: "2 plus", "equals 5" as the focus, not a second time.
    QTest::newRow("the focus in the history") << true << "2 + 3 Enter 4" << QStringList{"2", "3", "4"};
    QTest::newRow("clear all with the focus in the history") << true << "2 + 3 Enter Ctrl+A"
                                                             << QStringList{"2", "3", "blank"};
    // The cell an undo makes current is read as the focus; that a step was
    // taken back is told all the same.
    QTest::newRow("undo with the focus in the history") << true << "2 + 3 Enter Ctrl+A Ctrl+Z"
                                                        << QStringList{"2", "3", "blank", "undone, 5"};
}

void TestAccessibility::stepsAreToldOnce()
{
    QFETCH(bool, historyFocus);
    QFETCH(QString, keys);
    QFETCH(QStringList, told);

    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (historyFocus)
        historyOf(&window)->setFocus();
    else
        TestSupport::visibleKey(&window, QStringLiteral("1"))->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("seven"));
    auto *voice = window.findChild<ResultAnnouncer *>();
    QVERIFY(voice);
    QSignalSpy spoken(voice, &ResultAnnouncer::announced);
    QStringList heard;
    for (const QString &key : keys.split(QLatin1Char(' '))) {
        TestSupport::pressKeys(&window, key);
        // A step is told at once, within the key press.
        for (const QList<QVariant> &words : qAsConst(spoken))
            heard << words.value(0).toString();
        spoken.clear();
    }
    QCOMPARE(heard, told);
}

void TestAccessibility::historyCellsInWords_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("cells");

    // Each row reads as a sentence; a number in the precision a click takes back.
    QTest::newRow("2 + 3 =") << "2 + 3 =" << "2, plus, 3; equals 5";
    QTest::newRow("a number and its square") << "2 x\u00B2" << "2, square; equals 4";
    QTest::newRow("every digit") << "1 / 7 =" << "1, divided by, 7; equals 0.1428571428571428492";
    QTest::newRow("infinity") << "1 / 0 = \u00B1" << "1, divided by, 0; equals infinity, change sign; "
                                                     "equals minus infinity";
    QTest::newRow("a typed number starts a row, not a result") << "2 = 7 -" << "2; 7, minus";
}

void TestAccessibility::historyCellsInWords()
{
    QFETCH(QString, keys);
    QFETCH(QString, cells);

    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TestSupport::menuAction(&window, QStringLiteral("&Scientific"))->trigger();
    TestSupport::clickKeys(&window, keys);
    QAccessibleTableInterface *history = accessible(historyOf(&window))->tableInterface();
    QStringList rows;
    for (int r = 0; r < history->rowCount(); ++r) {
        QStringList words;
        for (int c = 0; c < history->columnCount(); ++c)
            words << history->cellAt(r, c)->text(QAccessible::Name);
        while (!words.isEmpty() && words.last().isEmpty())
            words.removeLast();
        rows << words.join(QStringLiteral(", "));
    }
    QCOMPARE(rows.join(QStringLiteral("; ")), cells);
}

// The View menu's items with their shortcuts and the view shown checked,
// the tape menu's checkable item as a check box, as a screen reader reads
// them through the menu; what the menus show stays as it is.
void TestAccessibility::menuItemsAsTheyAre()
{
    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QMenu *view = window.menuBar()->actions().value(0)->menu();
    QVERIFY(view);
    QAccessibleInterface *menu = accessible(view);
    auto item = [menu](int i) { return menu->child(i); };
    QCOMPARE(item(0)->role(), QAccessible::MenuItem);
    QCOMPARE(item(0)->text(QAccessible::Name), QStringLiteral("Standart"));
    QCOMPARE(item(1)->text(QAccessible::Name), QStringLiteral("Scientific"));
    QCOMPARE(menu->indexOfChild(item(1)), 1);
    QCOMPARE(item(1)->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             (QStringList{QStringLiteral("Alt+S"), QString(), QStringLiteral("Ctrl+S")}));
    QVERIFY(item(0)->state().checked);
    QVERIFY(!item(1)->state().checked);
    QVERIFY(!view->actions().at(0)->isCheckable());
    TestSupport::pressKeys(&window, QStringLiteral("Ctrl+S"));
    QVERIFY(!item(0)->state().checked);
    QVERIFY(item(1)->state().checked);
    QCOMPARE(view->actions().at(1)->text(), QStringLiteral("&Scientific"));

    QTableWidget *table = historyOf(&window);
    QMenu *tape = TestSupport::openMenuAt(table, table->viewport()->rect().center());
    QVERIFY(tape);
    QAccessibleInterface *tapeMenu = accessible(tape);
    QAccessibleInterface *keep = nullptr;
    for (int i = 0; i < tapeMenu->childCount(); ++i) {
        if (tapeMenu->child(i)->text(QAccessible::Name) == QLatin1String("Keep Tape Between Runs"))
            keep = tapeMenu->child(i);
    }
    QVERIFY(keep);
    QVERIFY(keep->state().checkable);
    QVERIFY(!keep->state().checked);
    QCOMPARE(keep->text(QAccessible::Description), QStringLiteral("check box, not checked"));
    QVERIFY(tapeMenu->indexOfChild(keep) >= 0);
    tape->close();
}

void TestAccessibility::focusStaysInPlaceAsTheViewChanges_data()
{
    QTest::addColumn<bool>("fromScientific");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("then");

    // The same operation's key in the other view, or the standard key in
    // the same column; a key both views show keeps the focus.
    QTest::newRow("times, to the scientific view") << false << "*" << "*";
    QTest::newRow("times, to the standard view") << true << "*" << "*";
    QTest::newRow("sine, to the standard view") << true << "sin" << "-";
    QTest::newRow("the reciprocal, to the standard view") << true << "1/x" << "/";
    QTest::newRow("a digit stays") << false << "7" << "7";
}

void TestAccessibility::focusStaysInPlaceAsTheViewChanges()
{
    QFETCH(bool, fromScientific);
    QFETCH(QString, focused);
    QFETCH(QString, then);

    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (fromScientific)
        TestSupport::pressKeys(&window, QStringLiteral("Ctrl+S"));
    QAbstractButton *key = TestSupport::visibleKey(&window, focused);
    QVERIFY(key);
    key->setFocus();
    TestSupport::pressKeys(&window, fromScientific ? QStringLiteral("Ctrl+T") : QStringLiteral("Ctrl+S"));
    auto *now = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
    QVERIFY(now);
    QVERIFY(now->isVisible());
    QCOMPARE(now->text(), then);
    QCOMPARE(now, TestSupport::visibleKey(&window, then));
}

void TestAccessibility::escapeClosesOnlyWhatIsOpen_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<bool>("motif");
    QTest::newRow("F10") << "F10" << false;
    QTest::newRow("Alt+V") << "Alt+V" << false;
    // The Motif look keeps no highlight in the menu bar once its menu is
    // closed, though the menu bar's item was told as the focus.
    QTest::newRow("F10 in the Motif look") << "F10" << true;
}

// Each Escape closes one thing: the View menu, then the menu bar's
// highlight; neither reaches the Escape that clears the entry, and the
// focus comes back to where it was, so the next digit is typed.
void TestAccessibility::escapeClosesOnlyWhatIsOpen()
{
    QFETCH(QString, open);
    QFETCH(bool, motif);

    const QString previous = QApplication::style()->objectName();
    const auto restore = qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(previous)); });
    if (motif) {
        QStyle *look = motifLook();
        if (!look)
            KORVANE_CANNOT_RUN("no Motif look here: Qt 5's Motif style plug-in is missing "
                               "(apt-get install qt5-style-plugin-motif)");
        QApplication::setStyle(look);
    }
    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    TestSupport::clickKeys(&window, QStringLiteral("4 2"));
    QAbstractButton *one = TestSupport::visibleKey(&window, QStringLiteral("1"));
    one->setFocus();
    TestSupport::pressKeys(&window, open);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    TestSupport::pressKeys(&window, QStringLiteral("Escape"));
    QCOMPARE(TestSupport::displayText(&window), QStringLiteral("42"));
    QCOMPARE(QApplication::focusWidget(), one);
    QVERIFY(!window.menuBar()->activeAction());
    TestSupport::pressKeys(&window, QStringLiteral("7"));
    QCOMPARE(TestSupport::displayText(&window), QStringLiteral("427"));
    // With nothing open, Escape is Clear Entry again.
    TestSupport::pressKeys(&window, QStringLiteral("Escape"));
    QCOMPARE(TestSupport::displayText(&window), QString());

    // Escape closing a box is the box's own.
    TestSupport::clickKeys(&window, QStringLiteral("5"));
    TestSupport::withModalBox([&] { TestSupport::clickKeys(&window, QStringLiteral("?")); },
                              [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
    QCOMPARE(TestSupport::displayText(&window), QStringLiteral("5"));
}

void TestAccessibility::readableText_data()
{
    QTest::addColumn<QString>("style");
    // The program's style is Motif where the plug-in is installed; every
    // style on this machine must keep the text readable.
    const QStringList styles = QStyleFactory::keys();
    for (const QString &style : styles)
        QTest::newRow(qPrintable(style)) << style;
}

void TestAccessibility::readableText()
{
    QFETCH(QString, style);
    // The tests after this one run in the style they started with.
    const QString previous = QApplication::style()->objectName();
    const auto restore = qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(previous)); });
    QApplication::setStyle(QStyleFactory::create(style));

    for (bool scientific : {false, true}) {
        CalcWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        TestSupport::atNaturalSize(&window);
        if (scientific)
            TestSupport::menuAction(&window, QStringLiteral("&Scientific"))->trigger();
        // The window keeps its size with the larger display font (in the
        // program's style; others are wider with or without it).
        if (style.compare(QLatin1String("motif"), Qt::CaseInsensitive) == 0)
            QCOMPARE(window.size(), QSize(328, 640));
        QLineEdit *display = displayOf(&window);
        QVERIFY(display->isReadOnly());
        QVERIFY(display->isEnabled());

        // A number as long as the longest result (26 characters) is drawn
        // whole, smaller, down to the captions' size.
        const QFont keyFont = TestSupport::visibleKey(&window, QStringLiteral("8"))->font();
        TestSupport::clickKeys(&window, QStringLiteral("1 . 7 9 7 6 9 3 1 3 4 8 6 2 3 1 5 7 0 8 1 2 E 3 0 8"));
        QCOMPARE(TestSupport::displayText(&window).size(), 26);
        QVERIFY(display->font().pointSizeF() >= keyFont.pointSizeF());
        const int longest = display->fontMetrics().horizontalAdvance(TestSupport::displayText(&window));
        QVERIFY2(longest <= display->contentsRect().width() - 8,
                 qPrintable(QStringLiteral("%1 px of text in a %2 px line").arg(longest).arg(display->contentsRect().width())));

        // An everyday number: clearly larger than the key captions.
        TestSupport::clickKeys(&window, QStringLiteral("CA 8 8 8 + 8 ="));
        QVERIFY2(QFontInfo(display->font()).pixelSize() >= 1.4 * QFontInfo(keyFont).pixelSize(),
                 qPrintable(QStringLiteral("display %1 px, keys %2 px")
                                .arg(QFontInfo(display->font()).pixelSize())
                                .arg(QFontInfo(keyFont).pixelSize())));

        QString colours;
        const QImage shown = display->grab().toImage();
        const double displayContrast = paintedContrast(shown, display->rect().adjusted(4, 4, -4, -4), &colours);
        QVERIFY2(displayContrast >= 7.0, qPrintable(QStringLiteral("display %1: %2").arg(displayContrast).arg(colours)));
        qInfo("%s, %s view: display %.1f:1 (%s)", qPrintable(style), scientific ? "scientific" : "standard",
              displayContrast, qPrintable(colours));

        // The history: a plain cell, and the selected newest row.
        QTableWidget *table = historyOf(&window);
        const QImage cells = table->viewport()->grab().toImage();
        for (int row : {0, 1}) {
            const QRect rect = table->visualRect(table->model()->index(row, 0)).adjusted(2, 2, -3, -3);
            const double cellContrast = paintedContrast(cells, rect, &colours);
            QVERIFY2(cellContrast >= 4.5,
                     qPrintable(QStringLiteral("row %1: %2: %3").arg(row).arg(cellContrast).arg(colours)));
            qInfo("%s: history %s cell %.1f:1 (%s)", qPrintable(style), row ? "selected" : "plain", cellContrast,
                  qPrintable(colours));
        }
        QVERIFY(table->item(1, 0)->isSelected());
        // While another window is active, the style paints from the inactive colours.
        const QPalette p = table->palette();
        QVERIFY(contrast(p.color(QPalette::Inactive, QPalette::Text).rgb(),
                         p.color(QPalette::Inactive, QPalette::Base).rgb()) >= 4.5);
        QVERIFY(contrast(p.color(QPalette::Inactive, QPalette::HighlightedText).rgb(),
                         p.color(QPalette::Inactive, QPalette::Highlight).rgb()) >= 4.5);
        const QPalette d = display->palette();
        QVERIFY(contrast(d.color(QPalette::Inactive, QPalette::Text).rgb(),
                         d.color(QPalette::Inactive, QPalette::Base).rgb()) >= 7.0);
    }
}

// The style can change while the window is open (a desktop's theme, a
// style sheet): the history's colours are checked again.
void TestAccessibility::historyStaysReadableWhenTheStyleChanges()
{
    const QString previous = QApplication::style()->objectName();
    const auto restore = qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(previous)); });
    // Motif selects in reverse video, which needs no help.
    QStyle *motif = motifLook();
    if (!motif)
        KORVANE_CANNOT_RUN("no Motif look here: Qt 5's Motif style plug-in is missing "
                           "(apt-get install qt5-style-plugin-motif)");
    QApplication::setStyle(motif);
    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Fusion selects in white on light blue.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette p = historyOf(&window)->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        QVERIFY(contrast(p.color(group, QPalette::HighlightedText).rgb(), p.color(group, QPalette::Highlight).rgb())
                >= 4.5);
        QVERIFY(contrast(p.color(group, QPalette::Text).rgb(), p.color(group, QPalette::Base).rgb()) >= 4.5);
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
