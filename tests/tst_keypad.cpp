// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "binopbutton.h"
#include "calcwindow.h"
#include "isprevista.h"
#include "numbutton.h"
#include "operationcatalogue.h"
#include "uitestfixture.h"

#include <QtTest>
#include <QtWidgets>

// Checks the calculator's keys in the window's grids, the two button classes on their own, and the
// test for Windows before Vista. The window tests fetch a key by grid and cell through keyAt() and
// compare its caption, shortcut and tool tip; everyOperationIsAKey() ties the operation catalogue
// to the same cells. The button tests click and type, and read the emitted signals from a
// QSignalSpy. The spy stores a BinOp in a QVariant, which needs the type declared here and
// registered in initTestCase() before the tests run.
Q_DECLARE_METATYPE(BinOp)

namespace {

// Gives null when the grid does not exist, the cell is empty, or the cell holds something other
// than a button; qobject_cast passes a null widget through as null.
QAbstractButton *keyAt(CalcWindow &window, const char *grid, int row, int column)
{
    auto *layout = window.findChild<QGridLayout *>(QLatin1String(grid));
    QLayoutItem *item = layout ? layout->itemAtPosition(row, column) : nullptr;
    return item ? qobject_cast<QAbstractButton *>(item->widget()) : nullptr;
}

} // namespace

class TestKeypad : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initUiTestMain(); }

private slots:
    // The spy looks up the type of a signal's argument at run time by the name "BinOp", so the
    // type is registered under that name, once, ahead of the tests.
    void initTestCase() { qRegisterMetaType<BinOp>("BinOp"); }
    // Runs before each data row as well, so every window is built on cleared settings.
    void init() { TestSupport::clearSettings(); }
    void keys_data();
    void keys();
    void standardKeypad();
    void everyOperationIsAKey();
    void numButtonEmitsItsCode_data();
    void numButtonEmitsItsCode();
    void binOpButtonEmitsItsDescriptor();
    void toolTipRules_data();
    void toolTipRules();
    void buttonMetaObjects();
    void preVista_data();
    void preVista();
};

void TestKeypad::keys_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("toolTip");

    // The array has the shape of the grid: the indices r and c are also the row and column in
    // which the key is looked up.
    const char *digits[4][3] = {{"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}, {"0", ".", "E"}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            const QString caption = QLatin1String(digits[r][c]);
            // Every key here is typed with its own caption except E, since the letter e is the
            // shortcut of exp.
            const QString shortcut = caption == QLatin1String("E") ? QStringLiteral("x") : caption;
            QTest::addRow("digit key %s", digits[r][c]) << "gridLayout_3" << r << c << caption << shortcut << QString();
        }
    }
    // With no tool tip text of its own, a key shows just the shortcut in brackets, after a leading
    // blank. The expected text keeps that blank.
    QTest::newRow("equals") << "gridLayout_3" << 0 << 3 << "=" << "enter" << " (enter)";
    QTest::newRow("clear") << "gridLayout_3" << 1 << 3 << "C" << "ctrl+x" << "Clear (ctrl+x)";
    QTest::newRow("clear all") << "gridLayout_3" << 2 << 3 << "CA" << "ctrl+a" << "Clear all (ctrl+a)";
    // Without a shortcut there are no brackets either, so the tool tip is empty.
    QTest::newRow("help") << "gridLayout_3" << 3 << 3 << "?" << "" << "";

    // The scientific operations, in the grid of the frame "frame".
    QTest::newRow("scientific +") << "gridLayout_2" << 0 << 0 << "+" << "+" << " (+)";
    QTest::newRow("scientific -") << "gridLayout_2" << 1 << 0 << "-" << "-" << " (-)";
    QTest::newRow("scientific *") << "gridLayout_2" << 2 << 0 << "*" << "*" << " (*)";
    QTest::newRow("scientific /") << "gridLayout_2" << 3 << 0 << "/" << "/" << " (/)";
    QTest::newRow("sin") << "gridLayout_2" << 0 << 1 << "sin" << "s" << " (s)";
    QTest::newRow("cos") << "gridLayout_2" << 1 << 1 << "cos" << "c" << " (c)";
    QTest::newRow("tan") << "gridLayout_2" << 2 << 1 << "tan" << "t" << " (t)";
    QTest::newRow("sign change") << "gridLayout_2" << 3 << 1 << QStringLiteral("\u00B1") << "n" << " (n)";
    QTest::newRow("as") << "gridLayout_2" << 0 << 2 << "as" << "alt+s" << " (alt+s)";
    QTest::newRow("ac") << "gridLayout_2" << 1 << 2 << "ac" << "alt+c" << " (alt+c)";
    QTest::newRow("at") << "gridLayout_2" << 2 << 2 << "at" << "alt+t" << " (alt+t)";
    QTest::newRow("^") << "gridLayout_2" << 3 << 2 << "^" << "p" << "x power y (p)";
    QTest::newRow("log") << "gridLayout_2" << 0 << 3 << "log" << "o" << QStringLiteral("log\u2093 y (o)");
    QTest::newRow("ln") << "gridLayout_2" << 1 << 3 << "ln" << "l" << QStringLiteral("log\u2091 x (l)");
    QTest::newRow("lg") << "gridLayout_2" << 2 << 3 << "lg" << "g" << QStringLiteral("log\u2081\u2080 x (g)");
    QTest::newRow("exp") << "gridLayout_2" << 3 << 3 << "exp" << "e" << "e power x (e)";
    QTest::newRow("1/x") << "gridLayout_2" << 0 << 4 << "1/x" << "d" << " (d)";
    QTest::newRow("x squared") << "gridLayout_2" << 1 << 4 << QStringLiteral("x\u00B2") << "q" << " (q)";
    QTest::newRow("square root") << "gridLayout_2" << 2 << 4 << QStringLiteral("\u221A") << "alt+q" << " (alt+q)";
    // In a tool tip of two lines the shortcut follows the end of the last one.
    QTest::newRow("rt, two lines") << "gridLayout_2" << 3 << 4 << "rt" << "r" << "x power 1/y\ny-th root of x (r)";
}

void TestKeypad::keys()
{
    QFETCH(QString, grid);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(QString, toolTip);

    CalcWindow window;
    // The data rows cover both grids in full: 4 x 3 digit keys and four more make 16, and five
    // columns of four operations make 20. A button added to a grid without a row here changes the
    // count and fails every row.
    QCOMPARE(window.findChild<QGridLayout *>(QStringLiteral("gridLayout_3"))->count(), 16);
    QCOMPARE(window.findChild<QGridLayout *>(QStringLiteral("gridLayout_2"))->count(), 20);
    QAbstractButton *key = keyAt(window, qPrintable(grid), row, column);
    QVERIFY(key);
    // Only the scientific grid is held to this type, because the other grid also has the digit
    // keys.
    if (grid == QLatin1String("gridLayout_2"))
        QVERIFY(qobject_cast<BinOpButton *>(key));
    QCOMPARE(key->text(), caption);
    // Compared as key sequences, so "ctrl+x" equals "Ctrl+X"; the tool tip below is compared as
    // text and must keep the lower case.
    QCOMPARE(key->shortcut(), QKeySequence(shortcut));
    QCOMPARE(key->toolTip(), toolTip);
}

// The standard view has its operations in a single row, each typed with its own caption.
void TestKeypad::standardKeypad()
{
    CalcWindow window;
    auto *grid = window.findChild<QGridLayout *>(QStringLiteral("gridLayout_S"));
    QCOMPARE(grid->count(), 4);
    const QStringList captions{"+", "-", "*", "/"};
    for (int c = 0; c < captions.size(); ++c) {
        QAbstractButton *key = keyAt(window, "gridLayout_S", 0, c);
        QVERIFY(key);
        QCOMPARE(key->text(), captions.at(c));
        QCOMPARE(key->shortcut(), QKeySequence(captions.at(c)));
        QCOMPARE(key->toolTip(), QStringLiteral(" (") + captions.at(c) + QStringLiteral(")"));
        // Separate buttons from the scientific ones.
        QVERIFY(key != keyAt(window, "gridLayout_2", c, 0));
    }
}

// Each row of the operation catalogue is the key in its cells, sending its
// own function; no two rows share a cell.
void TestKeypad::everyOperationIsAKey()
{
    CalcWindow window;
    // Collects the keys of all rows, to catch two rows that lead to the same button and to count
    // the distinct keys at the end.
    QSet<QAbstractButton *> seen;
    int rows = 0;
    for (const Operation &op : operationCatalogue()) {
        ++rows;
        const QString label = QString::fromUtf8(op.label);
        QVector<QAbstractButton *> keys;
        // A negative position means that the operation has no key in that view. Plus has one in
        // both, so it adds two buttons to `keys`.
        if (op.scientificRow >= 0)
            keys << keyAt(window, "gridLayout_2", op.scientificRow, op.scientificColumn);
        if (op.standardColumn >= 0)
            keys << keyAt(window, "gridLayout_S", 0, op.standardColumn);
        // Equals is found by its kind and a fixed cell, as its key stands in the digit grid, for
        // which no catalogue position is read here.
        if (op.kind == BinOp::Equals)
            keys << keyAt(window, "gridLayout_3", 0, 3);
        // An operation that leads to no cell fails here; otherwise the loop below would pass over
        // it without a check.
        QVERIFY2(!keys.isEmpty(), op.label);
        for (QAbstractButton *key : keys) {
            auto *opKey = qobject_cast<BinOpButton *>(key);
            QVERIFY2(opKey, op.label);
            QVERIFY2(!seen.contains(key), op.label);
            seen.insert(key);
            QCOMPARE(opKey->text(), label);
            QCOMPARE(opKey->operation().kind, op.kind);
            QVERIFY(opKey->operation().binaryFn == op.binaryFn);
            QVERIFY(opKey->operation().unaryFn == op.unaryFn);
            // Compares addresses: looking up the key's descriptor must lead back to this very
            // element of the catalogue. That is why the loop takes `op` by reference, as a copy
            // would have another address.
            QCOMPARE(findOperation(opKey->operation()), &op);
        }
    }
    // The 20 scientific operations and Equals.
    QCOMPARE(rows, 21);
    // 21 keys, and 4 more for the arithmetic operations in the standard view.
    QCOMPARE(seen.size(), 25); // the arithmetic keys are in both views
}

// A digit's code is the digit itself, while the point and the exponent mark have named codes. The
// last column is the key to type, which for E is X.
void TestKeypad::numButtonEmitsItsCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("key");

    QTest::newRow("7") << 7 << "7" << int(Qt::Key_7);
    QTest::newRow("0") << 0 << "0" << int(Qt::Key_0);
    QTest::newRow("point") << int(KeyPoint) << "." << int(Qt::Key_Period);
    QTest::newRow("exponent, typed with X") << int(KeyExp) << "E" << int(Qt::Key_X);
}

void TestKeypad::numButtonEmitsItsCode()
{
    QFETCH(int, code);
    QFETCH(QString, caption);
    QFETCH(int, key);

    QWidget host;
    auto *button = new NumButton(code, &host);
    QCOMPARE(button->text(), caption);
    QVERIFY(button->toolTip().isEmpty());
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));

    // The signature selects the overload that carries the code; a button also inherits
    // clicked(bool) from QAbstractButton.
    QSignalSpy spy(button, SIGNAL(clicked(int)));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // takeFirst() also empties the spy, so the count after the key press starts from zero again.
    QCOMPARE(spy.takeFirst().at(0).toInt(), code);

    // Sent to the host, not to the button, so only the button's shortcut can turn it into a click.
    QTest::keyClick(&host, Qt::Key(key));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst().at(0).toInt(), code);
}

void TestKeypad::binOpButtonEmitsItsDescriptor()
{
    QWidget host;
    // Built from a function of two operands, so the descriptor that arrives must have its unaryFn
    // unset, as checked below.
    const BinOp power(QStringLiteral("^"), &CalcNumber::power, QStringLiteral("p"), QStringLiteral("x power y"));
    auto *button = new BinOpButton(power, &host);
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));

    QSignalSpy spy(button, SIGNAL(clicked(BinOp)));
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(&host, Qt::Key_P);
    // One signal from the mouse and one from the shortcut. Both are left in the spy, so the loop
    // holds them to the same descriptor.
    QTRY_COMPARE(spy.count(), 2);
    // qAsConst keeps the range-for from detaching, that is copying, the spy's shared list.
    for (const QList<QVariant> &args : qAsConst(spy)) {
        const BinOp sent = args.at(0).value<BinOp>();
        QCOMPARE(sent.kind, power.kind);
        QCOMPARE(sent.label, power.label);
        QVERIFY(sent.binaryFn == power.binaryFn);
        QVERIFY(!sent.unaryFn);
        QCOMPARE(sent.shortcut, power.shortcut);
        QCOMPARE(sent.toolTip, power.toolTip);
    }
}

void TestKeypad::toolTipRules_data()
{
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("shown");

    // The rule is the text, then a blank and the shortcut in brackets, the latter only if there is
    // a shortcut. "s" with no text gives " (s)"; "x power y" with "p" gives "x power y (p)".
    QTest::newRow("shortcut only: begins with a blank") << "s" << "" << " (s)";
    QTest::newRow("both") << "p" << "x power y" << "x power y (p)";
    QTest::newRow("worded logarithm, before Vista") << "o" << "logarithm of y to the base x"
                                                    << "logarithm of y to the base x (o)";
    QTest::newRow("tool tip only") << "" << "x power y" << "x power y";
    QTest::newRow("neither") << "" << "" << "";
}

void TestKeypad::toolTipRules()
{
    QFETCH(QString, shortcut);
    QFETCH(QString, toolTip);
    QFETCH(QString, shown);

    // The label and the function merely complete the descriptor; the checks depend on the shortcut
    // and the tool tip.
    BinOpButton button(BinOp(QStringLiteral("op"), &CalcNumber::add, shortcut, toolTip), nullptr);
    QCOMPARE(button.toolTip(), shown);
    QCOMPARE(button.shortcut(), QKeySequence(shortcut));
}

void TestKeypad::buttonMetaObjects()
{
    for (const QMetaObject *meta : {&NumButton::staticMetaObject, &BinOpButton::staticMetaObject}) {
        // methodOffset() is the number of inherited methods, so the difference counts the methods
        // the class itself adds: one signal and one slot.
        QCOMPARE(meta->methodCount() - meta->methodOffset(), 2);
        // moc lists a class's signals ahead of its slots, so the signal is at the offset and the
        // slot right after it.
        const QMetaMethod signal = meta->method(meta->methodOffset());
        const QMetaMethod slot = meta->method(meta->methodOffset() + 1);
        QCOMPARE(signal.methodType(), QMetaMethod::Signal);
        QCOMPARE(slot.methodSignature(), QByteArray("wasClicked()"));
        QCOMPARE(slot.access(), QMetaMethod::Private);
        // A count equal to the offset means that the class adds no property of its own; the next
        // line does the same for enumerators.
        QCOMPARE(meta->propertyCount(), meta->propertyOffset());
        QCOMPARE(meta->enumeratorCount(), meta->enumeratorOffset());
    }
    const QMetaMethod numSignal = NumButton::staticMetaObject.method(NumButton::staticMetaObject.methodOffset());
    QCOMPARE(numSignal.methodSignature(), QByteArray("clicked(int)"));
    // moc takes parameter names from the class declaration, so renaming the parameter there fails
    // this check even though the signature stays the same.
    QCOMPARE(numSignal.parameterNames(), QList<QByteArray>{"num"});
    const QMetaMethod opSignal = BinOpButton::staticMetaObject.method(BinOpButton::staticMetaObject.methodOffset());
    QCOMPARE(opSignal.methodSignature(), QByteArray("clicked(BinOp)"));
    QCOMPARE(opSignal.parameterNames(), QList<QByteArray>{"op"});
}

void TestKeypad::preVista_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("preVista");

    // The border is version 6.0 on Windows: 5.1 is before Vista, 6.0 is not. The last two rows
    // show that the system counts as well: version 1.0 of an unknown system is below 6 and still
    // gives false.
    QTest::newRow("Windows XP") << int(QOperatingSystemVersion::Windows) << 5 << 1 << true;
    QTest::newRow("Windows 2000") << int(QOperatingSystemVersion::Windows) << 5 << 0 << true;
    QTest::newRow("Windows Vista") << int(QOperatingSystemVersion::Windows) << 6 << 0 << false;
    QTest::newRow("Windows 7") << int(QOperatingSystemVersion::Windows) << 6 << 1 << false;
    QTest::newRow("Windows 10") << int(QOperatingSystemVersion::Windows) << 10 << 0 << false;
    QTest::newRow("macOS") << int(QOperatingSystemVersion::MacOS) << 10 << 15 << false;
    QTest::newRow("other system") << int(QOperatingSystemVersion::Unknown) << 1 << 0 << false;
}

void TestKeypad::preVista()
{
    QFETCH(int, type);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, preVista);
    // The system type travels through the data table as an int, which needs no metatype of its
    // own, and is cast back here.
    QCOMPARE(isPreVista(QOperatingSystemVersion(QOperatingSystemVersion::OSType(type), major, minor)), preVista);
#ifndef Q_OS_WIN
    // The overload without an argument is checked only off Windows, where the answer must be
    // false; on Windows it would depend on the machine running the test.
    QVERIFY(!isPreVista());
#endif
}

QTEST_MAIN(TestKeypad)
#include "tst_keypad.moc"
