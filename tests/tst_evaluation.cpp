// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calcwindow.h"
#include "uitestfixture.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

using TestSupport::clickCell;
using TestSupport::clickKeys;
using TestSupport::displayText;
using TestSupport::tableText;

// Drives a real calculator window through its keys, shortcuts and history table, and compares the
// display line and the table with expected text. init() builds a fresh window before each test
// function and each of its data rows, and cleanup() destroys it, so no case sees the history of
// another. The table is compared as one string, cells joined by ", " and rows by "; ": "2, +, 3;
// 5" is a row of three cells and then the row its result opens. Cases that need the scientific
// keypad call useScientificView() before pressing anything.
class TestEvaluation : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this by name before it creates the QApplication, so set-up that has to
    // precede the application belongs here and not in init().
    static void initMain() { TestSupport::initUiTestMain(); }

private slots:
    void init();
    void cleanup();

    void entry_data();
    void entry();
    void evaluation_data();
    void evaluation();
    void standardKeysEvaluateLikeScientificOnes();
    void keyboard_data();
    void keyboard();
    void takingNumbersBack();
    void clearAllCaption();
    void clearKeepsHistory();
    void cellsCannotBeEdited();

private:
    void useScientificView();
    // Reads the key through the pointer kept by init(): its text switches between "CA" and "Q", so
    // no fixed caption would find it in both states.
    QString caption() const { return clearAll->text(); }

    // Owns the widgets that table and clearAll point to. Both pointers are stale once cleanup()
    // has run, until the next init() sets them again.
    std::unique_ptr<CalcWindow> window;
    QTableWidget *table = nullptr;
    QAbstractButton *clearAll = nullptr;
};

void TestEvaluation::init()
{
    // Has to come before the window is built, so that nothing stored by an earlier case can affect
    // how it starts.
    TestSupport::clearSettings();
    window = std::make_unique<CalcWindow>();
    window->show();
    // Shortcuts reach only an active window, so the keyboard cases depend on this wait. If a check
    // in init() fails, QtTest skips the test function.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    table = window->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    // A new window shows "CA" on this key, so it is looked up here, before any press can change
    // the caption.
    clearAll = TestSupport::visibleKey(window.get(), QStringLiteral("CA"));
    QVERIFY(clearAll);
}

void TestEvaluation::cleanup()
{
    // Destroying the window here means it is gone before the next init() clears the settings. Left
    // to the assignment there, the old window would still exist while the new one is built.
    window.reset();
}

void TestEvaluation::useScientificView()
{
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    // The scientific keypad being visible proves that Ctrl+S took effect before a test goes on to
    // use its keys.
    QVERIFY(window->findChild<QFrame *>(QStringLiteral("frame"))->isVisible());
}

void TestEvaluation::entry_data()
{
    // Keys are button captions separated by spaces, pressed from left to right.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");

    QTest::newRow("digits") << "1 2" << "12";
    QTest::newRow("leading zeros stay") << "0 0 7" << "007";
    QTest::newRow("leading point") << ". 5" << ".5";
    // A refused key is dropped without ending the entry: the second point is ignored and the 2
    // still joins, giving 1.52.
    QTest::newRow("second point refused") << "1 . 5 . 2" << "1.52";
    QTest::newRow("point after E refused") << "1 E . 5" << "1E5";
    QTest::newRow("second E refused") << "1 E E 5" << "1E5";
    QTest::newRow("E first") << "E 5" << "E5";
    QTest::newRow("sign") << "2 \u00B1" << "-2";
    QTest::newRow("sign twice") << "2 \u00B1 \u00B1" << "2";
    // The sign can come before the exponent's digits: 2E becomes 2E-, and the 3 is then appended.
    QTest::newRow("exponent sign") << "2 E \u00B1 3" << "2E-3";
    // The E decides which sign is changed. The first press turns 2 into -2; the second comes after
    // the E, so -2E3 becomes -2E-3 and the mantissa keeps its minus.
    QTest::newRow("mantissa, then exponent sign") << "2 \u00B1 E 3 \u00B1" << "-2E-3";
    QTest::newRow("exponent sign twice") << "2 E 3 \u00B1 \u00B1" << "2E3";
    QTest::newRow("lone point") << "." << ".";
    // These 22 digits are more than a double can hold exactly. They survive because an entry stays
    // text until it is evaluated.
    QTest::newRow("no length limit") << "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2"
                                     << "1234567890123456789012";
}

void TestEvaluation::entry()
{
    QFETCH(QString, keys);
    QFETCH(QString, display);
    useScientificView();
    clickKeys(window.get(), keys);
    QCOMPARE(displayText(window.get()), display);
    QCOMPARE(tableText(table), QString()); // typing records nothing
    QCOMPARE(caption(), QStringLiteral("CA"));
}

void TestEvaluation::evaluation_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("display");

    QTest::newRow("2 +") << "2 +" << "2, +" << "2";
    // The right operand is not recorded while it is being typed: the 3 is on the display, but the
    // row still ends at the +.
    QTest::newRow("2 + 3") << "2 + 3" << "2, +" << "3";
    QTest::newRow("2 + 3 =") << "2 + 3 =" << "2, +, 3; 5" << "5";
    // The result already opens a new row, so the next operator goes into the cell beside it and 5
    // becomes the left operand.
    QTest::newRow("2 + 3 = *") << "2 + 3 = *" << "2, +, 3; 5, *" << "5";
    QTest::newRow("2 + 3 = * 4 =") << "2 + 3 = * 4 =" << "2, +, 3; 5, *, 4; 20" << "20";
    // There is no operator precedence: * first completes 2 + 3 = 5, then 5 * 4 gives 20, where
    // precedence would give 14.
    QTest::newRow("left to right: 2 + 3 * 4 =") << "2 + 3 * 4 =" << "2, +, 3; 5, *, 4; 20" << "20";
    QTest::newRow("2 sin") << "2 sin" << "2, sin; 0.909297427" << "0.9092974268256817094";
    // A unary key completes the pending operation first: 2 + 3 gives 5, and the sine is taken of
    // 5, not of 3.
    QTest::newRow("2 + 3 sin acts on the result") << "2 + 3 sin" << "2, +, 3; 5, sin; -0.95892427"
                                                  << "-0.958924274663138454";
    // With no right operand typed, the pending + cannot be completed, so sin takes its cell and
    // works on the 2.
    QTest::newRow("2 + sin drops the +") << "2 + sin" << "2, sin; 0.909297427" << "0.9092974268256817094";
    QTest::newRow("2 + = takes the + out") << "2 + =" << "2" << "2";
    QTest::newRow("2 + - replaces the +") << "2 + -" << "2, -" << "2";
    QTest::newRow("7 =") << "7 =" << "7" << "7";
    // A digit after a result does not continue it: the 5 stays alone in its row and the 4 starts
    // another.
    QTest::newRow("a new number after a result") << "2 + 3 = 4 +" << "2, +, 3; 5; 4, +" << "4";
    QTest::newRow("sin after a result") << "2 + 3 = sin" << "2, +, 3; 5, sin; -0.95892427" << "-0.958924274663138454";
    QTest::newRow("minus is minuend - subtrahend") << "5 - 3 =" << "5, -, 3; 2" << "2";
    QTest::newRow("power base first") << "2 ^ 1 0 =" << "2, ^, 10; 1024" << "1024";
    // The left operand is the base here, 8 squared being 64, whereas in the root case below the
    // left operand is the number under the root.
    QTest::newRow("log base first") << "8 log 6 4 =" << "8, log, 64; 2" << "2";
    QTest::newRow("root") << "2 7 rt 3 =" << "27, rt, 3; 3" << "3";
    QTest::newRow("sign key on the accumulated value") << "5 = \u00B1" << "5, \u00B1; -5" << "-5";
    // The typed text is converted to a double. The table shows it with 9 significant digits,
    // dropping the typed zero, while 19 digits on the display reveal the nearest double to 3.1.
    QTest::newRow("recorded as a number, not as typed") << "3 . 1 0 +" << "3.1, +" << "3.100000000000000089";
    QTest::newRow("9 digits in the table, 19 on the display") << "2 / 3 =" << "2, /, 3; 0.666666667"
                                                               << "0.6666666666666666297";
    QTest::newRow("division by zero") << "1 / 0 =" << "1, /, 0; INF" << "INF";
    QTest::newRow("0 / 0") << "0 / 0 =" << "0, /, 0; NAN" << "NAN";
    QTest::newRow("log of 0") << "0 ln" << "0, ln; -INF" << "-INF";
    QTest::newRow("asin out of range") << "2 as" << "2, as; NAN" << "NAN";
    // The C library's log(-1) is a NaN with its sign bit set; it shows unsigned.
    QTest::newRow("log of a negative number") << "1 \u00B1 ln" << "-1, ln; NAN" << "NAN";
    QTest::newRow("minus zero shows as 0") << "0 = \u00B1" << "0, \u00B1; 0" << "0";
    // The largest double is about 1.8E308, which e to the power x passes just below x = 710.
    QTest::newRow("overflow") << "7 1 0 exp" << "710, exp; INF" << "INF";
    // The cell keeps the typed 1E999, since the number itself is infinite; adding 1 leaves it
    // infinite.
    QTest::newRow("beyond the double range stays as typed") << "1 E 9 9 9 + 1 =" << "1E999, +, 1; INF" << "INF";
    QTest::newRow("a lone point counts as 0") << ". + 2 =" << "., +, 2; 2" << "2";
    QTest::newRow("an unfinished exponent counts as 0") << "5 * 1 E =" << "5, *, 1E; 0" << "0";
    QTest::newRow("binary key with nothing at all") << "+" << "" << "";
    QTest::newRow("= with nothing at all") << "=" << "" << "";
    QTest::newRow("unary key with nothing at all") << "sin" << "" << "";
    // The second = neither repeats the addition nor adds a row.
    QTest::newRow("= twice") << "2 + 3 = =" << "2, +, 3; 5" << "5";
    // The first press changes the key's caption to "Q", so the second press has to name it that
    // way.
    QTest::newRow("clear all twice") << "2 + 3 = CA Q" << "" << "";
    QTest::newRow("starting over after clear all") << "2 + 3 = CA 4 * 2 =" << "4, *, 2; 8" << "8";
}

void TestEvaluation::evaluation()
{
    QFETCH(QString, keys);
    QFETCH(QString, rows);
    QFETCH(QString, display);
    useScientificView();
    clickKeys(window.get(), keys);
    QCOMPARE(tableText(table), rows);
    QCOMPARE(displayText(window.get()), display);
    // Cases that leave the table empty have no current cell to check. Otherwise the newest row is
    // current at its number, even when an operator has just filled column 1.
    if (table->rowCount() > 0) {
        QCOMPARE(table->currentRow(), table->rowCount() - 1);
        QCOMPARE(table->currentColumn(), 0);
    }
}

void TestEvaluation::standardKeysEvaluateLikeScientificOnes()
{
    // Runs in the view the window starts with. Each operator evaluates the one before it: 9 - 3 =
    // 6, 6 * 4 = 24, 24 / 8 = 3, 3 + 1 = 4.
    clickKeys(window.get(), QStringLiteral("9 - 3 * 4 / 8 + 1 ="));
    QCOMPARE(tableText(table), QStringLiteral("9, -, 3; 6, *, 4; 24, /, 8; 3, +, 1; 4"));
    QCOMPARE(displayText(window.get()), QStringLiteral("4"));
}

void TestEvaluation::keyboard_data()
{
    // Here keys are names of keyboard keys, not captions, and the first column says which keypad
    // is showing when they are pressed.
    QTest::addColumn<bool>("scientific");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("display");

    QTest::newRow("X types the exponent mark") << false << "1 2 x 3" << "" << "12E3";
    QTest::newRow("full stop types the point") << false << "7 . 5" << "" << "7.5";
    QTest::newRow("keypad Enter is =") << false << "2 + 3 Enter" << "2, +, 3; 5" << "5";
    QTest::newRow("Return is = as well") << false << "2 + 3 Return" << "2, +, 3; 5" << "5";
    // Only the 9 being typed is cleared; the recorded 2 and the pending + stay.
    QTest::newRow("ctrl+x clears the entry") << false << "2 + 9 Ctrl+X" << "2, +" << "";
    QTest::newRow("ctrl+a clears all") << false << "2 * 3 Enter Ctrl+A" << "" << "";
    QTest::newRow("standard view: the four operations") << false << "8 / 2 - 1 * 3 Enter"
                                                        << "8, /, 2; 4, -, 1; 3, *, 3; 9" << "9";
    // Shortcuts of the hidden keypad must not even end the entry, so the 3 joins the 2 as 23.
    QTest::newRow("standard view: hidden keys do nothing") << false << "2 S Alt+Q P 3" << "" << "23";
    QTest::newRow("s is sin") << true << "0 S" << "0, sin; 0" << "0";
    QTest::newRow("alt+q is the square root") << true << "1 6 Alt+Q" << "16, \u221A; 4" << "4";
    QTest::newRow("q squares") << true << "1 2 Q" << "12, x\u00B2; 144" << "144";
    QTest::newRow("p is the power") << true << "2 P 8 Enter" << "2, ^, 8; 256" << "256";
    // The logarithm of 100 to base 10 is 2, and that result becomes the number under the root: the
    // square root of 2.
    QTest::newRow("o is log, r is root") << true << "1 0 O 1 0 0 R 2 Enter"
                                          << "10, log, 100; 2, rt, 2; 1.41421356" << "1.414213562373095145";
    QTest::newRow("n changes the entry's sign") << true << "4 N" << "" << "-4";
    QTest::newRow("E is exp, not the exponent mark") << true << "0 E" << "0, exp; 1" << "1";
    QTest::newRow("d is 1/x") << true << "4 D" << "4, 1/x; 0.25" << "0.25";
    QTest::newRow("scientific view: + - * /") << true << "6 + 2 * 3 - 4 / 5 Enter"
                                              << "6, +, 2; 8, *, 3; 24, -, 4; 20, /, 5; 4" << "4";
}

void TestEvaluation::keyboard()
{
    QFETCH(bool, scientific);
    QFETCH(QString, keys);
    QFETCH(QString, rows);
    QFETCH(QString, display);
    if (scientific)
        useScientificView();
    TestSupport::pressKeys(window.get(), keys);
    QCOMPARE(tableText(table), rows);
    QCOMPARE(displayText(window.get()), display);
}

void TestEvaluation::takingNumbersBack()
{
    useScientificView();
    clickKeys(window.get(), QStringLiteral("2 / 3 ="));

    // The whole number comes back, not the cell's 9 digits.
    clickCell(table, 1, 0);
    QCOMPARE(displayText(window.get()), QStringLiteral("0.6666666666666666297"));
    // The number taken back starts a row of its own as the left operand; the row it was clicked in
    // stays as it was.
    clickKeys(window.get(), QStringLiteral("* 3 ="));
    QCOMPARE(tableText(table), QStringLiteral("2, /, 3; 0.666666667; 0.666666667, *, 3; 2"));

    // Operation cells and empty cells do nothing.
    clickCell(table, 0, 1);
    clickCell(table, 1, 2);
    QCOMPARE(displayText(window.get()), QStringLiteral("2"));

    // Taken back while a binary operation is pending: the right operand.
    clickKeys(window.get(), QStringLiteral("+"));
    clickCell(table, 0, 2);
    QCOMPARE(displayText(window.get()), QStringLiteral("3"));
    clickKeys(window.get(), QStringLiteral("="));
    QCOMPARE(tableText(table), QStringLiteral("2, /, 3; 0.666666667; 0.666666667, *, 3; 2, +, 3; 5"));

    // Clicking a number while typing discards the entry; a digit after a
    // number taken back starts a new entry.
    clickKeys(window.get(), QStringLiteral("7"));
    clickCell(table, 0, 0);
    QCOMPARE(displayText(window.get()), QStringLiteral("2"));
    clickKeys(window.get(), QStringLiteral("9"));
    QCOMPARE(displayText(window.get()), QStringLiteral("9"));

    // The sign key on a number taken back is an ordinary operation.
    clickCell(table, 4, 0);
    clickKeys(window.get(), QStringLiteral("\u00B1"));
    // Only the last two rows are compared: the sign key's own row and the row with its result.
    QCOMPARE(tableText(table).section(QStringLiteral("; "), -2),
             QStringLiteral("5, \u00B1; -5"));
    QCOMPARE(displayText(window.get()), QStringLiteral("-5"));

    // The stored number counts, not the cell's text.
    table->item(0, 0)->setText(QStringLiteral("999"));
    clickCell(table, 0, 0);
    QCOMPARE(displayText(window.get()), QStringLiteral("2"));

    // A typed text that never converted comes back as text: the sign key
    // edits it, and digits type on.
    clickKeys(window.get(), QStringLiteral("CA . + 2 ="));
    clickCell(table, 0, 0);
    QCOMPARE(displayText(window.get()), QStringLiteral("."));
    clickKeys(window.get(), QStringLiteral("\u00B1 5"));
    QCOMPARE(displayText(window.get()), QStringLiteral("-.5"));
    // Editing the text taken back leaves the recorded "." in its cell untouched.
    QCOMPARE(tableText(table), QStringLiteral("., +, 2; 2"));
    // Evaluation converts the text, so "-.5" is recorded as -0.5, in a row without an operation.
    clickKeys(window.get(), QStringLiteral("="));
    QCOMPARE(tableText(table), QStringLiteral("., +, 2; 2; -0.5"));
}

void TestEvaluation::clearAllCaption()
{
    clickKeys(window.get(), QStringLiteral("CA"));
    QCOMPARE(caption(), QStringLiteral("CA")); // first thing: nothing to clear
    clickKeys(window.get(), QStringLiteral("5 CA"));
    QCOMPARE(caption(), QStringLiteral("Q"));
    // The key must also be found under its new caption, as the cases that press "Q" rely on it.
    QVERIFY(TestSupport::visibleKey(window.get(), QStringLiteral("Q")));
    clickKeys(window.get(), QStringLiteral("Q +"));
    QCOMPARE(caption(), QStringLiteral("Q")); // a binary key with nothing to work on
    clickKeys(window.get(), QStringLiteral("="));
    QCOMPARE(caption(), QStringLiteral("Q"));
    // A digit gives the key something to clear, so it offers "CA" again, which the binary key and
    // = above did not bring about.
    clickKeys(window.get(), QStringLiteral("4"));
    QCOMPARE(caption(), QStringLiteral("CA"));
    clickKeys(window.get(), QStringLiteral("CA"));
    QCOMPARE(caption(), QStringLiteral("Q"));

    // A unary key reaches evaluation even with nothing to work on.
    useScientificView();
    clickKeys(window.get(), QStringLiteral("sin"));
    QCOMPARE(caption(), QStringLiteral("CA"));
    QCOMPARE(tableText(table), QString());
    QCOMPARE(displayText(window.get()), QString());
}

void TestEvaluation::clearKeepsHistory()
{
    // C drops the 3 but not the pending +, so the 4 typed next becomes the right operand and 2 + 4
    // gives 6.
    clickKeys(window.get(), QStringLiteral("2 + 3 C"));
    QCOMPARE(displayText(window.get()), QString());
    QCOMPARE(tableText(table), QStringLiteral("2, +"));
    clickKeys(window.get(), QStringLiteral("4 ="));
    QCOMPARE(tableText(table), QStringLiteral("2, +, 4; 6"));
}

void TestEvaluation::cellsCannotBeEdited()
{
    clickKeys(window.get(), QStringLiteral("2 + 3 ="));
    // The rectangle is in viewport coordinates, so the double click has to go to the viewport, not
    // to the table.
    const QRect cell = table->visualItemRect(table->item(1, 0));
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // With the focus in the table, a plain letter would open an editor if editing by key were
    // enabled.
    table->setFocus();
    QTest::keyClick(table, Qt::Key_W); // no shortcut in the standard view
    TestSupport::pressKeys(window.get(), QStringLiteral("7"));
    // An open cell editor would be a QLineEdit below the table, so finding none proves that
    // neither the double click nor the keys opened one.
    QCOMPARE(table->findChildren<QLineEdit *>().size(), 0);
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("5"));
    QCOMPARE(displayText(window.get()), QStringLiteral("7"));
}

QTEST_MAIN(TestEvaluation)
#include "tst_evaluation.moc"
