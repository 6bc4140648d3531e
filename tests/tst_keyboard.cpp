// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calcwindow.h"
#include "uitestfixture.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

using TestSupport::clickCell;
using TestSupport::displayText;
using TestSupport::pressKeys;
using TestSupport::tableText;

// The window driven from the keyboard alone: keys that act at once, the
// clear-all key that keeps its shortcut, and the keys beyond the keypad's.
class TestKeyboard : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls this static function from QTEST_MAIN before it builds the application object,
    // so set-up that must come before QApplication belongs here and nothing in it can rely on
    // widgets.
    static void initMain() { TestSupport::initUiTestMain(); }

private slots:
    // Qt Test runs init() and cleanup() around every test function, and around every data row of
    // those that have rows, so rows share no window.
    void init();
    void cleanup();

    // A slot named like a test with "_data" added supplies its rows: Qt Test pairs the two by
    // name, so they have to be renamed together.
    void keys_data();
    void keys();
    void backspaceLeavesOtherNumbersAlone();
    void clearAllEveryTime();
    void keyActsAtOnce();
    void keyBeforeExitCounts();
    void mouseClickUnchanged();
    void ambiguousKeyOnlyMovesFocus();
    void viewMenu_data();
    void viewMenu();
    void history_data();
    void history();
    void clickSetsThePoint();
    void steppedCellIsScrolledIntoView();
    void tabLeavesTheTable_data();
    void tabLeavesTheTable();
    void keysActWhereverTheFocusIs_data();
    void keysActWhereverTheFocusIs();
    void spaceAfterAClickPressesNothing();
    void tabReachesEveryKeyAndSpacePressesIt();
    void historyKeys_data();
    void historyKeys();
    void pagesThroughALongHistory();
    void typedLetterMovesNoHighlight();

private:
    // Not a slot, so Qt Test does not take it for a test; the tests call it themselves, once any
    // settings they need are in place.
    void start();
    // Reads the live button, so it needs start() to have run. The text tells the two states of the
    // key apart: "CA" or, after a clear-all, "Q".
    QString caption() const { return clearAll->text(); }
    QString currentCell() const;
    QString highlighted() const;

    // Owns the whole widget tree. The two raw pointers below point into that tree and dangle once
    // cleanup() has run, until the next start() sets them again.
    std::unique_ptr<CalcWindow> window;
    QTableWidget *table = nullptr;
    QAbstractButton *clearAll = nullptr;
};

void TestKeyboard::init()
{
    // The window takes its view mode from the settings, so a mode stored by one test would
    // otherwise decide which keypad the next one sees.
    TestSupport::clearSettings();
}

// Kept apart from init() so that a test can write settings before the window is built, as
// ambiguousKeyOnlyMovesFocus() does.
void TestKeyboard::start()
{
    window = std::make_unique<CalcWindow>();
    window->show();
    // Keyboard shortcuts fire in the active window, so keys sent before activation could be lost.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    table = window->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    // Found by the caption of a fresh window. The pointer is kept because the caption changes to
    // "Q" after a clear-all, when a search for "CA" would no longer match this key.
    clearAll = TestSupport::visibleKey(window.get(), QStringLiteral("CA"));
    QVERIFY(clearAll);
}

void TestKeyboard::cleanup()
{
    // Qt Test calls cleanup() after a failed test too, so the window goes away even when a check
    // returned early.
    window.reset();
}

QString TestKeyboard::currentCell() const
{
    // An empty tape has no current item. The empty string returned then is what the history rows
    // on an empty tape expect as their cell.
    QTableWidgetItem *item = table->currentItem();
    if (!item)
        return QString();
    // The selection is part of the text: a selected cell in row 1, column 2 gives "1,2", an
    // unselected one "1,2 not selected". Comparing with "1,2" therefore checks the position and
    // the highlight at once.
    return QStringLiteral("%1,%2%3").arg(item->row()).arg(item->column()).arg(item->isSelected() ? "" : " not selected");
}

// The cells drawn highlighted, "r,c" each.
QString TestKeyboard::highlighted() const
{
    // With exactly one cell highlighted the result has the same form as currentCell(), so the two
    // can be compared directly; two cells would give something like "0,0 1,2".
    QStringList cells;
    const auto items = table->selectedItems();
    for (const QTableWidgetItem *item : items)
        cells << QStringLiteral("%1,%2").arg(item->row()).arg(item->column());
    // Sorted so that the text does not depend on the order in which the table lists its selection.
    cells.sort();
    return cells.join(QLatin1Char(' '));
}

// In "rows" a comma parts the cells of a table row and a semicolon parts the rows: "2, +, 3; 5" is
// the sum in row 0 and its result in row 1. "keys" holds key names parted by spaces.
void TestKeyboard::keys_data()
{
    QTest::addColumn<bool>("scientific");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("display");

    QTest::newRow("Return evaluates") << false << "2 + 3 Return" << "2, +, 3; 5" << "5";
    QTest::newRow("= evaluates") << false << "2 + 3 =" << "2, +, 3; 5" << "5";
    QTest::newRow("keypad Enter still evaluates") << false << "2 + 3 Enter" << "2, +, 3; 5" << "5";
    // The result row is reused as the left side of the next operation: row 1 starts as "5" and
    // becomes "5, *, 4", with 20 below it.
    QTest::newRow("Return goes on from the result") << false << "2 + 3 Return * 4 Return"
                                                    << "2, +, 3; 5, *, 4; 20" << "20";
    // The pending "+" leaves the tape, so the row shrinks from "2, +" to "2" and no result row is
    // added.
    QTest::newRow("Return with nothing typed drops the operation") << false << "2 + Return" << "2" << "2";
    QTest::newRow("Return records a lone number") << false << "7 Return" << "7" << "7";
    QTest::newRow("= and Return in turn") << false << "1 + 1 = + 1 Return" << "1, +, 1; 2, +, 1; 3" << "3";

    // The tape column is empty in these rows because a number reaches the tape when an operation
    // or an evaluation takes it, not while it is being typed.
    QTest::newRow("Backspace erases the last digit") << false << "1 2 3 Backspace" << "" << "12";
    QTest::newRow("Backspace twice") << false << "1 2 3 Backspace Backspace" << "" << "1";
    QTest::newRow("Backspace to an empty entry") << false << "1 2 Backspace Backspace" << "" << "";
    QTest::newRow("Backspace, then type on") << false << "1 2 Backspace 5" << "" << "15";
    QTest::newRow("Backspace erases the point") << false << "1 . Backspace 5" << "" << "15";
    // The entry goes 1.5, "1.", 1, "1." and 1.2: once the point is erased, a new one is accepted.
    QTest::newRow("the point may come again") << false << "1 . 5 Backspace Backspace . 2" << "" << "1.2";
    // X puts the exponent mark in the entry: 1E5, then 1E, then 1, and the 7 makes 17.
    QTest::newRow("Backspace erases the exponent mark") << false << "1 X 5 Backspace Backspace 7" << "" << "17";
    // N changes the sign of the exponent here, and Backspace takes back just that sign, so the 3
    // gives 2E3. The scientific view is needed because N presses no key in the standard one.
    QTest::newRow("Backspace erases an exponent's sign") << true << "2 X N Backspace 3" << "" << "2E3";
    // From -5 the entry becomes empty, not a lone "-".
    QTest::newRow("a sign left alone goes with the last digit") << true << "5 N Backspace" << "" << "";
    QTest::newRow("Backspace on the operand, then =") << false << "2 + 3 4 Backspace Return" << "2, +, 3; 5" << "5";
    // The tape ends as it does for Return with nothing typed, but the display differs: it stays
    // empty because the operand was erased, where the other row still shows the 2.
    QTest::newRow("Backspace on the whole operand: = drops the +") << false << "2 + 3 Backspace Return" << "2" << "";
    QTest::newRow("Backspace on a result does nothing") << false << "2 + 3 Return Backspace" << "2, +, 3; 5" << "5";
    // A result cannot be edited, and Backspace does not turn it into an entry either: the 9 starts
    // a new number instead of making 59.
    QTest::newRow("Backspace on a result, then a digit") << false << "2 + 3 Return Backspace 9" << "2, +, 3; 5" << "9";
    QTest::newRow("Backspace with nothing typed does nothing") << false << "2 + Backspace" << "2, +" << "2";
    QTest::newRow("Backspace first thing does nothing") << false << "Backspace" << "" << "";
    // Alt+Q takes the square root. The unary row holds the operand and the sign, and the 4 below
    // it counts as a result, so Backspace leaves it whole.
    QTest::newRow("Backspace on a computed unary result") << true << "1 6 Alt+Q Backspace" << "16, \u221A; 4" << "4";

    // Escape empties the entry and keeps the pending "2, +", so the next row can still give 4 as
    // the operand and get 6.
    QTest::newRow("Escape clears the entry") << false << "2 + 9 Escape" << "2, +" << "";
    QTest::newRow("Escape, then the operand") << false << "2 + 9 Escape 4 Return" << "2, +, 4; 6" << "6";
    QTest::newRow("Escape keeps the history") << false << "2 + 3 Return Escape" << "2, +, 3; 5" << "";
    QTest::newRow("Delete clears the entry too") << false << "2 + 9 Delete 4 Return" << "2, +, 4; 6" << "6";
    QTest::newRow("Ctrl+X still clears the entry") << false << "2 + 9 Ctrl+X 4 Return" << "2, +, 4; 6" << "6";

    // The "Num+" prefix stands for the numeric keypad, so "Num++" is the keypad's plus: 1.5 + 2 =
    // 3.5.
    QTest::newRow("numeric keypad: digits, point, + and Enter") << false << "Num+1 Num+. Num+5 Num++ Num+2 Num+Enter"
                                                                << "1.5, +, 2; 3.5" << "3.5";
    // Operations are worked out in the order typed, each closing the one before: 9 - 3 = 6, 6 * 4
    // = 24, 24 / 8 = 3.
    QTest::newRow("numeric keypad: - * /") << false << "Num+9 Num+- Num+3 Num+* Num+4 Num+/ Num+8 Num+Enter"
                                           << "9, -, 3; 6, *, 4; 24, /, 8; 3" << "3";
    QTest::newRow("numeric keypad, scientific view") << true << "Num+7 Num+0 Num+* Num+2 Num+Enter"
                                                     << "70, *, 2; 140" << "140";
}

void TestKeyboard::keys()
{
    QFETCH(bool, scientific);
    QFETCH(QString, keys);
    QFETCH(QString, rows);
    QFETCH(QString, display);

    start();
    // A fresh window with cleared settings starts in the standard view, so one Ctrl+S is enough to
    // reach the scientific one.
    if (scientific)
        pressKeys(window.get(), QStringLiteral("Ctrl+S"));
    pressKeys(window.get(), keys);
    QCOMPARE(tableText(table), rows);
    QCOMPARE(displayText(window.get()), display);
}

void TestKeyboard::backspaceLeavesOtherNumbersAlone()
{
    start();
    // After a clear-all the caption reads "Q": Backspace changes nothing.
    pressKeys(window.get(), QStringLiteral("5 Ctrl+A Backspace"));
    QCOMPARE(caption(), QStringLiteral("Q"));
    QCOMPARE(displayText(window.get()), QString());

    // A number taken back from the tape stays whole.
    pressKeys(window.get(), QStringLiteral("1 2 + 3 4 Return"));
    // Clicking the first cell puts 12 back on the display and makes that cell the point from which
    // Down goes on.
    clickCell(table, 0, 0);
    pressKeys(window.get(), QStringLiteral("Backspace"));
    QCOMPARE(displayText(window.get()), QStringLiteral("12"));
    // Down passes over the "+" in column 1 and takes 34 from column 2; Backspace then leaves it at
    // 34 rather than 3.
    pressKeys(window.get(), QStringLiteral("Down Backspace"));
    QCOMPARE(displayText(window.get()), QStringLiteral("34"));
    // With no operation pending, Return records the number taken back as a row of its own, which
    // is the last 34 on the tape.
    pressKeys(window.get(), QStringLiteral("Return"));
    QCOMPARE(tableText(table), QStringLiteral("12, +, 34; 46; 34"));

    // A text that never became a number is typed on when taken back, by
    // digits and Backspace alike.
    pressKeys(window.get(), QStringLiteral("Ctrl+A 1 X + 2 Return"));
    QCOMPARE(tableText(table), QStringLiteral("1E, +, 2; 2"));
    clickCell(table, 0, 0);
    QCOMPARE(displayText(window.get()), QStringLiteral("1E"));
    pressKeys(window.get(), QStringLiteral("Backspace"));
    QCOMPARE(displayText(window.get()), QStringLiteral("1"));
    // Editing works on a copy in the display: the cell still reads 1E after the entry has become
    // 1.
    QCOMPARE(tableText(table), QStringLiteral("1E, +, 2; 2"));
}

void TestKeyboard::clearAllEveryTime()
{
    start();
    // The digit runs through 0 to 9 again and again. Round 7, for one, expects "7, +, 1; 8", and
    // round 9 a two-digit result, "9, +, 1; 10". Many rounds in one window show that the clear-all
    // key does not wear off.
    for (int i = 0; i < 100; ++i) {
        pressKeys(window.get(), QStringLiteral("%1 + 1 Return").arg(i % 10));
        QCOMPARE(caption(), QStringLiteral("CA"));
        QCOMPARE(tableText(table), QStringLiteral("%1, +, 1; %2").arg(i % 10).arg(i % 10 + 1));
        pressKeys(window.get(), QStringLiteral("Ctrl+A"));
        QCOMPARE(tableText(table), QString());
        QCOMPARE(displayText(window.get()), QString());
        QCOMPARE(caption(), QStringLiteral("Q"));
        // Every third round clears once more from a state where the tape is empty and Ctrl+X has
        // just removed the typed 7.
        if (i % 3 == 0) {
            // Ctrl+A on the key that reads "Q" as well.
            pressKeys(window.get(), QStringLiteral("7 Ctrl+X Ctrl+A"));
            QCOMPARE(caption(), QStringLiteral("Q"));
            QCOMPARE(displayText(window.get()), QString());
        }
        // Changing a button's text makes Qt replace its shortcut with the mnemonic of the new
        // text, or with none. The caption switches between "CA" and "Q" in each round, so the
        // shortcut has to be set again each time to survive.
        QCOMPARE(clearAll->shortcut(), QKeySequence(QStringLiteral("ctrl+a")));
        QCOMPARE(clearAll->toolTip(), QStringLiteral("Clear all (ctrl+a)"));
    }
}

// QTest::keyClick() is used directly, without waiting, so a digit that were added only later from
// the event loop would be missing from the display at the first comparison.
void TestKeyboard::keyActsAtOnce()
{
    start();
    QAbstractButton *one = TestSupport::visibleKey(window.get(), QStringLiteral("1"));
    QAbstractButton *zero = TestSupport::visibleKey(window.get(), QStringLiteral("0"));
    // No event is processed between the presses: a repeat of the same key
    // right away counts.
    QTest::keyClick(window.get(), Qt::Key_1);
    QCOMPARE(displayText(window.get()), QStringLiteral("1"));
    QTest::keyClick(window.get(), Qt::Key_0);
    QTest::keyClick(window.get(), Qt::Key_0);
    QTest::keyClick(window.get(), Qt::Key_1);
    QCOMPARE(displayText(window.get()), QStringLiteral("1001"));

    // The keys still look pressed for a moment.
    QVERIFY(one->isDown());
    QVERIFY(zero->isDown());
    // QTRY_VERIFY runs the event loop until both keys are up again. The comparison after it shows
    // that this late release adds no second digit.
    QTRY_VERIFY(!one->isDown() && !zero->isDown());
    QCOMPARE(displayText(window.get()), QStringLiteral("1001"));
}

void TestKeyboard::keyBeforeExitCounts()
{
    start();
    // The text is matched with its mnemonic mark, so the "&" is part of the search.
    QAction *exit = TestSupport::menuAction(window.get(), QStringLiteral("E&xit"));
    QVERIFY(exit);
    // Seen at the moment Exit is triggered; the test's application goes on.
    exit->disconnect(qApp);
    QStringList seen;
    connect(exit, &QAction::triggered, this, [&] { seen << displayText(window.get()); });
    QTest::keyClick(window.get(), Qt::Key_7);
    QTest::keyClick(window.get(), Qt::Key_7);
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    // Comparing the whole list checks two things: Exit was triggered exactly once, and both digits
    // were already on the display by then.
    QCOMPARE(seen, QStringList{QStringLiteral("77")});
}

void TestKeyboard::mouseClickUnchanged()
{
    start();
    QAbstractButton *five = TestSupport::visibleKey(window.get(), QStringLiteral("5"));
    QTest::mousePress(five, Qt::LeftButton);
    QVERIFY(five->isDown());
    QCOMPARE(displayText(window.get()), QString()); // a click ends with the release
    QTest::mouseRelease(five, Qt::LeftButton);
    QVERIFY(!five->isDown());
    QCOMPARE(displayText(window.get()), QStringLiteral("5"));
    // The clicked 5 joins the one already there, so the left operand is 55 and the sum 56.
    TestSupport::clickKeys(window.get(), QStringLiteral("5 + 1 ="));
    QCOMPARE(tableText(table), QStringLiteral("55, +, 1; 56"));
}

void TestKeyboard::ambiguousKeyOnlyMovesFocus()
{
    // An unreadable view mode leaves both keypads shown: "+" then belongs to
    // two keys and Qt clicks neither.
    QSettings().setValue(QStringLiteral("mode"), QStringLiteral("neither"));
    start();
    QVERIFY(window->findChild<QFrame *>(QStringLiteral("frame"))->isVisible());
    QVERIFY(window->findChild<QFrame *>(QStringLiteral("frameS"))->isVisible());
    pressKeys(window.get(), QStringLiteral("2 +"));
    QCOMPARE(tableText(table), QString());
    QCOMPARE(displayText(window.get()), QStringLiteral("2"));
    // The focus is the one trace the ambiguous "+" leaves: it sits on a key with that caption,
    // which is not held down.
    auto *focused = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
    QVERIFY(focused);
    QCOMPARE(focused->text(), QStringLiteral("+"));
    QVERIFY(!focused->isDown());
    // Keys that belong to one key go on working.
    pressKeys(window.get(), QStringLiteral("3 Return"));
    // As "+" did nothing, the 3 was added to the 2, and Return recorded 23 as a lone number.
    QCOMPARE(tableText(table), QStringLiteral("23"));
}

void TestKeyboard::viewMenu_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("languageChanged");
    QTest::newRow("F10") << "F10" << false;
    QTest::newRow("Alt+V") << "Alt+V" << false;
    QTest::newRow("F10 after a change of language") << "F10" << true;
    QTest::newRow("Alt+V after a change of language") << "Alt+V" << true;
}

void TestKeyboard::viewMenu()
{
    QFETCH(QString, key);
    QFETCH(bool, languageChanged);
    start();
    auto *menu = window->menuBar()->findChild<QMenu *>();
    QVERIFY(menu);
    TestSupport::RenamingTranslator translator;
    if (languageChanged)
        QCoreApplication::installTranslator(&translator);
    // Takes the translator out even when a check returns early. It is declared after the
    // translator, so it is destroyed first, while the translator still exists. Removing one that
    // was not installed does no harm.
    const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    const QString title = languageChanged ? QStringLiteral("<View>") : QStringLiteral("View");
    // Waits because the change of language reaches the widgets as an event, not within
    // installTranslator().
    QTRY_COMPARE(menu->title(), title);
    pressKeys(window.get(), QStringLiteral("4"));
    pressKeys(window.get(), key);
    QTRY_COMPARE(QApplication::activePopupWidget(), menu);
    // The menu has the keyboard: S chooses "&Scientific".
    QTest::keyClick(menu, Qt::Key_S);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTRY_VERIFY(window->findChild<QFrame *>(QStringLiteral("frame"))->isVisible());
    // The entry survives the change of view, and the S went to the menu and not to the calculator.
    QCOMPARE(displayText(window.get()), QStringLiteral("4"));

    pressKeys(window.get(), key);
    QTRY_COMPARE(QApplication::activePopupWidget(), menu);
    QTest::keyClick(menu, Qt::Key_Escape);
    // Compares with this menu and does not ask for no popup at all; what matters is that this one
    // has closed.
    QTRY_VERIFY(QApplication::activePopupWidget() != menu);
    QCOMPARE(displayText(window.get()), QStringLiteral("4")); // that Escape was the menu's
    QCOMPARE(menu->title(), title);

    // The menu bar stays highlighted: Down opens the menu again, not the tape.
    QVERIFY(window->menuBar()->activeAction());
    pressKeys(window.get(), QStringLiteral("Down"));
    QTRY_COMPARE(QApplication::activePopupWidget(), menu);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() != menu);
    // So does Return, which evaluates nothing meanwhile.
    pressKeys(window.get(), QStringLiteral("Return"));
    QTRY_COMPARE(QApplication::activePopupWidget(), menu);
    QCOMPARE(tableText(table), QString());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() != menu);
    // This Escape goes to the menu bar and takes its highlight away. Had it reached the
    // calculator, the 4 checked below would have been cleared.
    pressKeys(window.get(), QStringLiteral("Escape"));
    QVERIFY(!window->menuBar()->activeAction());
    QCOMPARE(displayText(window.get()), QStringLiteral("4"));
}

void TestKeyboard::history_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("cell");

    // The numbers of this tape in reading order: 2 3 5 4 20.
    const QString tape = QStringLiteral("2 + 3 * 4 Return ");
    const QString rows = QStringLiteral("2, +, 3; 5, *, 4; 20");
    QTest::newRow("first Up: the newest number") << tape + "Up" << rows << "20" << "2,0";
    QTest::newRow("Up Up skips the operation") << tape + "Up Up" << rows << "4" << "1,2";
    QTest::newRow("Up three times") << tape + "Up Up Up" << rows << "5" << "1,0";
    QTest::newRow("Up four times") << tape + "Up Up Up Up" << rows << "3" << "0,2";
    QTest::newRow("Up five times: the oldest") << tape + "Up Up Up Up Up" << rows << "2" << "0,0";
    QTest::newRow("Up stays at the oldest") << tape + "Up Up Up Up Up Up Up" << rows << "2" << "0,0";
    QTest::newRow("Down goes forward") << tape + "Up Up Up Down" << rows << "4" << "1,2";
    QTest::newRow("Down stays at the newest") << tape + "Up Up Down Down Down" << rows << "20" << "2,0";
    // Before any Up there is nothing newer to go to, so Down keeps the typed 7 and the newest cell
    // stays current.
    QTest::newRow("Down first does nothing") << tape + "7 Down" << rows << "7" << "2,0";
    QTest::newRow("a digit after Up starts a new number") << tape + "Up Up 7" << rows << "7" << "1,2";
    // Two Ups stop at the 4 in 1,2. Typing 7 replaces the display alone, so the next Up goes on
    // from there to the 5 in 1,0.
    QTest::newRow("typing does not move the point") << tape + "Up Up 7 Up" << rows << "5" << "1,0";
    // The third Up takes back 5, and "+ 1" then opens a new row 3 below the old tape, with its
    // result 6 in row 4.
    QTest::newRow("the number taken back starts a row") << tape + "Up Up Up + 1 Return"
                                                       << rows + "; 5, +, 1; 6" << "6" << "4,0";
    // The evaluation resets the point: the first Up gives the new result 6 in 4,0 and the second
    // the operand 1 in 3,2, not the neighbours of the old 5.
    QTest::newRow("a new step: Up starts at the newest again") << tape + "Up Up Up + 1 Return Up Up"
                                                              << rows + "; 5, +, 1; 6" << "1" << "3,2";
    // "*" turns the last row into "20, *". The first Up takes 20 and the second 4, so Return works
    // out 20 * 4 = 80.
    QTest::newRow("a pending operation takes it as operand") << tape + "* Up Up Return"
                                                            << "2, +, 3; 5, *, 4; 20, *, 4; 80" << "80" << "3,0";
    QTest::newRow("an operation key alone is a new step") << "2 + 3 = * Up" << "2, +, 3; 5, *" << "5" << "1,0";
    // A unary row has no operand in column 2: Up takes the result 3 in 1,0, then goes past the
    // root sign to the 9 in 0,0. Ctrl+S comes first to show the view with the root key.
    QTest::newRow("after a unary operation") << "9 Ctrl+S Alt+Q Up Up" << QString::fromUtf8("9, \u221A; 3") << "9" << "0,0";
    QTest::newRow("Up on an empty tape does nothing") << "7 Up" << "" << "7" << "";
    QTest::newRow("after a clear-all the tape is empty") << tape + "Ctrl+A Up" << "" << "" << "";
    // The clear-all forgets the point as well, so the two Ups count from the new tape's end: 9 in
    // 1,0, then 1 in 0,2.
    QTest::newRow("after a clear-all, a new tape") << tape + "Up Up Ctrl+A 8 + 1 Return Up Up"
                                                   << "8, +, 1; 9" << "1" << "0,2";
}

void TestKeyboard::history()
{
    QFETCH(QString, keys);
    QFETCH(QString, rows);
    QFETCH(QString, display);
    QFETCH(QString, cell);

    start();
    pressKeys(window.get(), keys);
    QCOMPARE(tableText(table), rows);
    QCOMPARE(displayText(window.get()), display);
    QCOMPARE(currentCell(), cell);
}

void TestKeyboard::clickSetsThePoint()
{
    start();
    pressKeys(window.get(), QStringLiteral("2 + 3 * 4 Return"));
    clickCell(table, 0, 2);
    QCOMPARE(displayText(window.get()), QStringLiteral("3"));
    pressKeys(window.get(), QStringLiteral("Down"));
    QCOMPARE(displayText(window.get()), QStringLiteral("5"));
    QCOMPARE(currentCell(), QStringLiteral("1,0"));
    // An operation cell is no number: the point stays.
    clickCell(table, 1, 1);
    // From the 5 in 1,0 two Ups reach 3 and then 2. Had the click on "*" moved the point to 1,1,
    // they would have ended one number short.
    pressKeys(window.get(), QStringLiteral("Up Up"));
    QCOMPARE(displayText(window.get()), QStringLiteral("2"));
    QCOMPARE(currentCell(), QStringLiteral("0,0"));
    pressKeys(window.get(), QStringLiteral("Return"));
    QCOMPARE(tableText(table), QStringLiteral("2, +, 3; 5, *, 4; 20; 2"));
}

void TestKeyboard::steppedCellIsScrolledIntoView()
{
    start();
    QString keys = QStringLiteral("1");
    for (int i = 0; i < 40; ++i)
        keys += QStringLiteral(" + 1");
    pressKeys(window.get(), keys + QStringLiteral(" Return"));
    // Forty additions fill rows 0 to 39, each starting with the running total, and the final
    // result 41 stands alone in row 40.
    QCOMPARE(table->rowCount(), 41);
    const QRect view = table->viewport()->rect();
    // Without this the test would prove nothing: the first row has to be out of view before the
    // steps bring it back.
    QVERIFY(!view.intersects(table->visualItemRect(table->item(0, 0))));

    // 41 numbers in column 0 and 40 operands in column 2.
    for (int i = 0; i < 85; ++i)
        pressKeys(window.get(), QStringLiteral("Up"));
    QCOMPARE(currentCell(), QStringLiteral("0,0"));
    QCOMPARE(displayText(window.get()), QStringLiteral("1"));
    QVERIFY(view.contains(table->visualItemRect(table->item(0, 0))));

    for (int i = 0; i < 85; ++i)
        pressKeys(window.get(), QStringLiteral("Down"));
    QCOMPARE(currentCell(), QStringLiteral("40,0"));
    QCOMPARE(displayText(window.get()), QStringLiteral("41"));
    QVERIFY(view.contains(table->visualItemRect(table->item(40, 0))));
}

void TestKeyboard::tabLeavesTheTable_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("Shift+Tab") << "Shift+Tab";
}

// A table widget can use Tab to go from cell to cell, which would trap a keyboard user; here the
// focus has to move to another widget of the same window.
void TestKeyboard::tabLeavesTheTable()
{
    QFETCH(QString, key);
    start();
    pressKeys(window.get(), QStringLiteral("2 + 3 Return"));
    table->setFocus();
    QCOMPARE(QApplication::focusWidget(), table);
    if (key == QLatin1String("Tab"))
        QTest::keyClick(table, Qt::Key_Tab);
    else
        QTest::keyClick(table, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(QApplication::focusWidget());
    QVERIFY(QApplication::focusWidget() != table);
    QCOMPARE(QApplication::focusWidget()->window(), window.get());
    QCOMPARE(tableText(table), QStringLiteral("2, +, 3; 5"));
}

void TestKeyboard::keysActWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("a key") << "key";
    QTest::newRow("the history table") << "table";
    QTest::newRow("the display line") << "display";
}

void TestKeyboard::keysActWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    start();
    pressKeys(window.get(), QStringLiteral("1"));
    if (focus == QLatin1String("key")) {
        TestSupport::visibleKey(window.get(), QStringLiteral("7"))->setFocus();
    } else if (focus == QLatin1String("table")) {
        table->setFocus();
    } else {
        // A read-only line that takes the focus, for screen readers.
        auto *display = window->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        QVERIFY(display->isReadOnly());
        display->setFocus();
    }
    // Kept for the comparisons further down: none of the keys may move the focus. It has to be a
    // child widget, or the three rows would all test the same thing.
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QVERIFY(focused != window.get());

    // Typed onto the 1: 12, back to 1, then 13 + 4 = 17. Two Ups take 17 and 4, Escape clears
    // that, and 5 is recorded alone. Up takes the 5 back, Delete clears it, and 6 is recorded, so
    // the numbers taken back leave no row.
    pressKeys(window.get(), QStringLiteral("2 Backspace 3 + 4 Return Up Up Escape 5 = Up Delete 6 Enter"));
    QCOMPARE(tableText(table), QStringLiteral("13, +, 4; 17; 5; 6"));
    QCOMPARE(displayText(window.get()), QStringLiteral("6"));
    pressKeys(window.get(), QStringLiteral("Num+1 Num+. Num+5 Num+* Num+2 Num+Enter"));
    QCOMPARE(displayText(window.get()), QStringLiteral("3"));

    pressKeys(window.get(), QStringLiteral("Ctrl+A"));
    QCOMPARE(tableText(table), QString());
    QCOMPARE(caption(), QStringLiteral("Q"));
    // The second Ctrl+A comes when the key already reads "Q" and a digit has been typed; it still
    // clears.
    pressKeys(window.get(), QStringLiteral("9 Ctrl+A"));
    QCOMPARE(displayText(window.get()), QString());
    QCOMPARE(caption(), QStringLiteral("Q"));
    QCOMPARE(QApplication::focusWidget(), focused);

    pressKeys(window.get(), QStringLiteral("F10"));
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // The menu bar keeps the keyboard until a second Escape, which is its
    // own; the calculator's keys go on meanwhile.
    pressKeys(window.get(), QStringLiteral("8 Escape 7"));
    // 87 shows that the Escape between the digits did not reach the entry; otherwise 7 would stand
    // alone.
    QCOMPARE(displayText(window.get()), QStringLiteral("87"));
    QCOMPARE(QApplication::focusWidget(), focused);
}

void TestKeyboard::spaceAfterAClickPressesNothing()
{
    start();
    // Remembered before the first click, since clicking a key with the mouse must not take the
    // focus.
    QWidget *focused = QApplication::focusWidget();
    // A click on CA, a sum, then Space: the key clicked is not pressed again.
    TestSupport::clickKeys(window.get(), QStringLiteral("CA"));
    QCOMPARE(QApplication::focusWidget(), focused);
    pressKeys(window.get(), QStringLiteral("4 + 5 ="));
    TestSupport::clickKeys(window.get(), QStringLiteral("+ 1"));
    // If the clicked "1" had the focus, Space would press it again, making the operand 11 and the
    // sum 20 instead of 10.
    pressKeys(window.get(), QStringLiteral("Space Return"));
    QCOMPARE(tableText(table), QStringLiteral("4, +, 5; 9, +, 1; 10"));
    QCOMPARE(displayText(window.get()), QStringLiteral("10"));
    QCOMPARE(QApplication::focusWidget(), focused);
}

void TestKeyboard::tabReachesEveryKeyAndSpacePressesIt()
{
    start();
    QSet<QWidget *> reached;
    QWidget *first = QApplication::focusWidget();
    QVERIFY(first);
    // The limit of 100 ends the loop if Tab never comes back to the start; the comparison after
    // the loop then fails.
    for (int i = 0; i < 100; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == first)
            break;
        reached << QApplication::focusWidget();
    }
    QCOMPARE(QApplication::focusWidget(), first);
    const auto keys = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *key : keys) {
        // Hidden keys, such as those of the keypad not shown, cannot take the focus and are left
        // out. The key's caption is the failure message.
        if (key->isVisible())
            QVERIFY2(reached.contains(key), qPrintable(key->text()));
    }

    // Space presses the key that Tab brought the focus to, once.
    QAbstractButton *seven = TestSupport::visibleKey(window.get(), QStringLiteral("7"));
    QTest::keyClick(seven, Qt::Key_Tab, Qt::ShiftModifier); // from the key after it, as a user comes
    seven->setFocus(Qt::TabFocusReason);
    QTest::keyClick(seven, Qt::Key_Space);
    QCOMPARE(displayText(window.get()), QStringLiteral("7"));
    QTest::keyClick(seven, Qt::Key_Space);
    // One more digit for one more press, so Space neither repeats by itself nor loses the focus it
    // acts on.
    QCOMPARE(displayText(window.get()), QStringLiteral("77"));
}

// Each row starts with the finished tape, 20 current but no step taken yet. That is why a first
// Left gives 20 and not the 4 before it, just as a first Up does.
void TestKeyboard::historyKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("cell");

    // The numbers of this tape in reading order: 2 3 5 4 20, the newest
    // current: 2 + 3 = 5, 5 * 4 = 20.
    QTest::newRow("Home: the oldest number") << "Home" << "2" << "0,0";
    QTest::newRow("End: the newest") << "Home End" << "20" << "2,0";
    QTest::newRow("Right after Home skips the operation") << "Home Right" << "3" << "0,2";
    QTest::newRow("Right goes on to the next row") << "Home Right Right" << "5" << "1,0";
    QTest::newRow("Left after End skips the operation") << "End Left" << "4" << "1,2";
    QTest::newRow("Left first: the newest") << "Left" << "20" << "2,0";
    QTest::newRow("Left twice") << "Left Left" << "4" << "1,2";
    QTest::newRow("Right first does nothing") << "Right" << "20" << "2,0";
    QTest::newRow("Left stays at the oldest") << "Home Left Left" << "2" << "0,0";
    QTest::newRow("Right stays at the newest") << "End Right" << "20" << "2,0";
    // The three rows fit on one page, so a single press goes all the way to the end of the tape.
    QTest::newRow("Page Up on a short tape: the oldest") << "PgUp" << "2" << "0,0";
    QTest::newRow("Page Down on a short tape: the newest") << "Home PgDown" << "20" << "2,0";
    QTest::newRow("Page Down first does nothing") << "PgDown" << "20" << "2,0";
    QTest::newRow("Up and Down go on from where Home went") << "Home Down Down" << "5" << "1,0";
    QTest::newRow("Home after Up") << "Up Up Home" << "2" << "0,0";
    // Traced: 2, then 3, then 20, then 4. With Shift a table would normally extend its selection;
    // historyKeys() expects one highlighted cell.
    QTest::newRow("with Shift, still numbers") << "Shift+Home Shift+Right Shift+End Shift+Left" << "4" << "1,2";
    QTest::newRow("with Ctrl, still numbers") << "Ctrl+Home Ctrl+Right" << "3" << "0,2";
    QTest::newRow("Space leaves the tape alone") << "Home Right Space" << "3" << "0,2";
}

void TestKeyboard::historyKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, display);
    QFETCH(QString, cell);

    start();
    // A tape with an operation the table could find by its first letter.
    pressKeys(window.get(), QStringLiteral("2 + 3 Return * 4 Return"));
    const QString rows = QStringLiteral("2, +, 3; 5, *, 4; 20");
    QCOMPARE(tableText(table), rows);
    // The table gets the focus because these keys have a meaning of their own in it, and the
    // calculator's has to win.
    table->setFocus();
    pressKeys(window.get(), keys);
    QCOMPARE(QApplication::focusWidget(), table);
    QCOMPARE(tableText(table), rows);
    QCOMPARE(displayText(window.get()), display);
    // The one cell highlighted is the number taken back, as a click on it shows.
    QCOMPARE(currentCell(), cell);
    QCOMPARE(highlighted(), cell);
    QVERIFY(table->viewport()->rect().contains(table->visualItemRect(table->currentItem())));
}

void TestKeyboard::pagesThroughALongHistory()
{
    start();
    QString keys = QStringLiteral("1");
    for (int i = 0; i < 40; ++i)
        keys += QStringLiteral(" + 1");
    pressKeys(window.get(), keys + QStringLiteral(" Return"));
    QCOMPARE(table->rowCount(), 41);
    table->setFocus();

    // Each Page Up a page of rows further back, to a number in view, until
    // the oldest.
    int previous = table->rowCount();
    int pages = 0;
    // Both conditions are needed: every operand on this tape is 1 as well, so the display alone
    // does not tell that the oldest number is reached.
    while (displayText(window.get()) != QLatin1String("1") || currentCell() != QLatin1String("0,0")) {
        // Allows 19 presses at most, so a Page Up that stops moving fails the test instead of
        // looping for ever.
        QVERIFY2(++pages < 20, "Page Up did not reach the oldest number");
        pressKeys(window.get(), QStringLiteral("PgUp"));
        QTableWidgetItem *item = table->currentItem();
        QVERIFY(item);
        // A page has to go back at least two rows, except where the start of the tape cuts it
        // short at row 0.
        QVERIFY(item->row() < previous - 1 || item->row() == 0);
        QCOMPARE(highlighted(), currentCell());
        // Column 1 holds the operations, and a page step must end on a number.
        QCOMPARE(item->column() == 1, false);
        QCOMPARE(displayText(window.get()), item->text());
        QVERIFY(table->viewport()->rect().contains(table->visualItemRect(item)));
        previous = item->row();
    }
    // More than one press was needed, so the tape really is longer than a page.
    QVERIFY(pages > 1);
    QVERIFY(pages < 40);
    while (currentCell() != QLatin1String("40,0")) {
        // Counts down from the number of Page Ups to -19, which leaves that number plus 19 presses
        // before the test gives up.
        QVERIFY2(--pages > -20, "Page Down did not reach the newest number");
        pressKeys(window.get(), QStringLiteral("PgDown"));
        QCOMPARE(highlighted(), currentCell());
        QCOMPARE(displayText(window.get()), table->currentItem()->text());
    }
    QCOMPARE(displayText(window.get()), QStringLiteral("41"));
    pressKeys(window.get(), QStringLiteral("Return"));
    // Rows 0 to 40 were in use, so the 41 taken back is recorded in a new row 41.
    QCOMPARE(table->item(41, 0)->text(), QStringLiteral("41"));
}

void TestKeyboard::typedLetterMovesNoHighlight()
{
    start();
    // Dividing 0 by 0 leaves the text NAN in a cell, which gives the table's search by letter
    // something to find. The 5 after it makes NAN neither the first nor the last row.
    pressKeys(window.get(), QStringLiteral("0 / 0 Return 5 Return"));
    QCOMPARE(tableText(table), QStringLiteral("0, /, 0; NAN; 5"));
    table->setFocus();
    // In the standard view N presses no key: the table would go to the cell
    // that starts with it, NAN, and leave 0 on the display.
    pressKeys(window.get(), QStringLiteral("Home N"));
    // Home has put the point on the first 0. Current cell, highlight and display are all checked,
    // as a search by the table would move the first two and leave the display behind.
    QCOMPARE(currentCell(), QStringLiteral("0,0"));
    QCOMPARE(highlighted(), QStringLiteral("0,0"));
    QCOMPARE(displayText(window.get()), QStringLiteral("0"));
}

// Builds a QApplication and runs the slots. The moc file is included after the class because its
// code needs the full definition, which exists in this source file alone.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
