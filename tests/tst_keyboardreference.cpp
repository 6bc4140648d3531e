// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calcwindow.h"
#include "uitestfixture.h"

#include <QtTest>
#include <QtWidgets>

#include <functional>
#include <memory>

using TestSupport::pressKeys;

namespace {

// Drives the calculator window through its list of keyboard shortcuts and checks the list against
// the window's own keys and actions. Each test opens the modal list through listFrom(), which
// polls until the dialog is visible, has readList() copy what it shows into a Listed and close it,
// and returns after waiting for the window to be active again. The tests then work on that copy,
// because the dialog is already closed. init() builds a new window on cleared settings for every
// test, and cleanup() asks the watchdog before it destroys the window.
struct Listed
{
    QString title;
    QStringList columns;
    // Filled only when the accessibility interface reports the Table role, so comparing this name
    // checks the role as well.
    QString tableName;
    // "keyboard | key | what it does" per line.
    QStringList lines;
    // Text of the label that holds a line break; empty when no label has one.
    QString letters;
    bool centred = false;
};

// A cell without an item reads as an empty string, so a row without a caption becomes "F1 |  |
// shows this list", with two blanks between the bars.
QString cell(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

// Reads the list as a user and a screen reader find it, and closes it.
Listed readList(QDialog *dialog)
{
    Listed seen;
    seen.title = dialog->windowTitle();
    auto *table = dialog->findChild<QTableWidget *>();
    if (!table)
        return seen;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(table);
    seen.tableName = iface && iface->role() == QAccessible::Table ? iface->text(QAccessible::Name) : QString();
    // The header cells are children of the table's interface along with the data cells, so they
    // are picked out by role. The null test sits in the loop condition: without an interface the
    // columns just stay empty.
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (child && child->role() == QAccessible::ColumnHeader)
            seen.columns << child->text(QAccessible::Name);
    }
    // One arg() call with three strings fills the markers in a single pass, so a "%1" inside a
    // cell's text would not be taken for a marker.
    for (int r = 0; r < table->rowCount(); ++r)
        seen.lines << QStringLiteral("%1 | %2 | %3").arg(cell(table, r, 0), cell(table, r, 1), cell(table, r, 2));
    const auto labels = dialog->findChildren<QLabel *>();
    // The line break is what tells the letters' text from single-line labels. If several labels
    // had one, the last would win.
    for (const QLabel *label : labels) {
        if (label->text().contains(QLatin1Char('\n')))
            seen.letters = label->text();
    }
    // Both centres are in screen coordinates. The limit is on the sum of the two distances: an
    // offset of (2, -2) gives 4 and counts as centred, (3, 2) gives 5 and does not.
    const QPoint offset = dialog->frameGeometry().center() - dialog->parentWidget()->frameGeometry().center();
    seen.centred = offset.manhattanLength() <= 4;
    // Closing comes last, so that everything above is read from a dialog that is still on the
    // screen.
    dialog->reject();
    return seen;
}

} // namespace

// F1's list of the keyboard's keys: reached with F1 and from the help box,
// it names every key with the keys that really press it, and the letters
// that are not the key of that caption.
class TestKeyboardReference : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain() before it creates the application object, which makes this the
    // place for settings that must be in force by then. It is static because no test object exists
    // yet.
    static void initMain() { TestSupport::initUiTestMain(); }

private slots:
    void init();
    void cleanup();

    void opensWithF1_data();
    void opensWithF1();
    void opensFromTheHelpBox();
    void namesEveryKey();
    void listedKeysPressTheirKey();
    void listedUndoAndCorrectionKeysAct();
    void lettersThatAreNotTheirCaption();
    void followsTheLanguage();

private:
    // Runs `open`, waits for the modal list and reads it.
    Listed listFrom(const std::function<void()> &open);
    QString line(const Listed &list, const QString &key) const;

    // Renewed by init() for every test and every data row, so no entry or history carries over
    // from one to the next.
    std::unique_ptr<CalcWindow> window;
    // Set anew by init() together with each window; cleanup() uses it while that window still
    // exists.
    TestSupport::ModalWatchdog *watchdog = nullptr;
};

void TestKeyboardReference::init()
{
    // Cleared before the window is constructed, so that nothing stored by an earlier test can
    // shape it.
    TestSupport::clearSettings();
    window = std::make_unique<CalcWindow>();
    watchdog = new TestSupport::ModalWatchdog(window.get());
    window->show();
    // The tests send key presses that work through shortcuts and focus, and both need an active
    // window.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // In the middle of the screen, so that a list wider than the window,
    // centred over it, is not held in by the screen's edge.
    const QRect area = window->screen()->availableGeometry();
    window->move(area.center().x() - window->frameGeometry().width() / 2, area.top());
    // Moving a window can take effect late, hence the retry. The one pixel allows for integer
    // halves: in an area from 0 to 799 the centre is 399, and a frame 300 wide is put at 249 and
    // has its centre at 398.
    QTRY_VERIFY(qAbs(window->frameGeometry().center().x() - area.center().x()) <= 1);
}

// Fails the test if the watchdog reports that it fired. The question comes before the reset
// because the watchdog was made for this window.
void TestKeyboardReference::cleanup()
{
    QVERIFY(!watchdog->firedAndReset());
    window.reset();
}

// The polling timer is started before open() is called, because open() may not return until the
// dialog has been closed. The timer then fires inside the dialog's own event loop, and readList()
// closes the dialog from there. The timer is local, so its callback cannot outlive the variables
// it captures by reference.
Listed TestKeyboardReference::listFrom(const std::function<void()> &open)
{
    Listed seen;
    bool read = false;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // A message box is a QDialog too, so it is passed over: this lets opensFromTheHelpBox() go
        // through the help box while the poll waits for the list. An invisible dialog is left for
        // a later tick, since its position is to be measured.
        if (read || !dialog || qobject_cast<QMessageBox *>(dialog) || !dialog->isVisible())
            return;
        // Set before reading, so that a tick arriving while the dialog is read or closed does
        // nothing.
        read = true;
        seen = readList(dialog);
    });
    poll.start();
    open();
    // The QtTest macros leave the enclosing function with a plain return, which a function
    // returning Listed cannot do, so they are put in a void lambda. A failure is recorded but
    // leaves only the lambda: the caller still gets whatever was read, or an empty Listed.
    [&] {
        QTRY_VERIFY(read);
        // The window's keys answer again once it is active again, which the
        // offscreen platform leaves to a window manager.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }();
    return seen;
}

// The line of the key with that caption, without the key column.
QString TestKeyboardReference::line(const Listed &list, const QString &key) const
{
    // Matches the caption column, not the keyboard column: "CA" finds "Ctrl+A | CA | clear all"
    // and gives "Ctrl+A | clear all". The first match wins.
    for (const QString &l : list.lines) {
        const QStringList cells = l.split(QStringLiteral(" | "));
        if (cells.value(1) == key)
            return cells.value(0) + QStringLiteral(" | ") + cells.value(2);
    }
    // namesEveryKey() takes this empty result as the sign that a key is missing from the list.
    return QString();
}

// Different kinds of widget may treat a key press in their own way, so F1 is tried with the focus
// on each of the three.
void TestKeyboardReference::opensWithF1_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("on the history") << "table";
    QTest::newRow("on the display line") << "display";
    QTest::newRow("on a key") << "key";
}

void TestKeyboardReference::opensWithF1()
{
    QFETCH(QString, focus);
    if (focus == QLatin1String("display"))
        window->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setFocus();
    else if (focus == QLatin1String("key"))
        TestSupport::visibleKey(window.get(), QStringLiteral("7"))->setFocus(Qt::TabFocusReason);
    else
        window->findChild<QTableWidget *>(QStringLiteral("tableWidget"))->setFocus();
    // F1 is sent to the widget that really has the focus, not to the window, and the same pointer
    // is used below to check that the focus comes back to it.
    QWidget *focused = QApplication::focusWidget();

    const Listed list = listFrom([&] { QTest::keyClick(focused, Qt::Key_F1); });
    QCOMPARE(list.title, QStringLiteral("Keyboard Shortcuts"));
    QVERIFY(list.centred);
    // A table that a screen reader walks, its columns named.
    QCOMPARE(list.tableName, QStringLiteral("Keyboard shortcuts"));
    QCOMPARE(list.columns, QStringList({QStringLiteral("Keyboard"), QStringLiteral("Key"), QStringLiteral("What it does")}));
    QVERIFY(list.lines.contains(QStringLiteral("F1 |  | shows this list")));
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    // The display is still empty, so F1 typed nothing and pressed no key on its way to the list.
    QCOMPARE(TestSupport::displayText(window.get()), QString());
}

void TestKeyboardReference::opensFromTheHelpBox()
{
    QPointer<QMessageBox> help;
    QString buttons;
    const Listed list = listFrom([&] {
        // Queued before Ctrl+H is sent, since that call may not return while the help box is open.
        // The timer then runs in the box's event loop and finds the box as the active modal
        // widget.
        QTimer::singleShot(0, this, [&] {
            help = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(help);
            QCOMPARE(help->text(), QStringLiteral("Some operations:"));
            QAbstractButton *keyboard = nullptr;
            for (QAbstractButton *b : help->buttons()) {
                buttons += QLatin1Char('[') + b->text() + QLatin1Char(']');
                // The button is found as the one that is not OK, and its caption is left to the
                // comparison of `buttons` below, which also fixes the number and order of the
                // buttons.
                if (b->text() != QLatin1String("OK"))
                    keyboard = b;
            }
            QVERIFY(keyboard);
            QTest::mouseClick(keyboard, Qt::LeftButton);
        });
        QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
    });
    QCOMPARE(buttons, QStringLiteral("[OK][&Keyboard Shortcuts\u2026]"));
    // The help box closed first; the list stands over the window alone.
    QTRY_VERIFY(help.isNull());
    QCOMPARE(list.title, QStringLiteral("Keyboard Shortcuts"));
    QVERIFY(list.centred);
}

void TestKeyboardReference::namesEveryKey()
{
    const Listed list = listFrom([&] { QTest::keyClick(window.get(), Qt::Key_F1); });
    // Every key of both views, by its caption; the digits in one line.
    const auto keys = window->findChildren<QAbstractButton *>();
    for (const QAbstractButton *key : keys) {
        if (key->objectName() == QLatin1String("pushButton"))
            continue; // the hidden "menu" button is no key
        // A digit key has no line of its own and is excused here; the line "0 … 9" checked after
        // the loop stands for all of them.
        const bool digit = key->text().size() == 1 && key->text().at(0).isDigit();
        QVERIFY2(digit || !line(list, key->text()).isEmpty(), qPrintable(key->text()));
    }
    QCOMPARE(line(list, QStringLiteral("0 \u2026 9")), QStringLiteral("0 \u2026 9 | the digits"));
    // The caption E and the letter E belong to different lines: the key E is typed with X, while
    // the letter E presses exp.
    QCOMPARE(line(list, QStringLiteral("E")), QStringLiteral("X | exponent mark: a power of ten follows"));
    QCOMPARE(line(list, QStringLiteral("exp")), QStringLiteral("E | e to the power (scientific view)"));
    QCOMPARE(line(list, QStringLiteral("=")), QStringLiteral("Keypad Enter, Return, = | equals"));
    QCOMPARE(line(list, QStringLiteral("C")), QStringLiteral("Ctrl+X, Esc, Del | clear entry"));
    QCOMPARE(line(list, QStringLiteral("CA")), QStringLiteral("Ctrl+A | clear all"));
    QCOMPARE(line(list, QStringLiteral("+")), QStringLiteral("+ | plus"));
    QCOMPARE(line(list, QStringLiteral("x\u00B2")), QStringLiteral("Q | square (scientific view)"));
    QCOMPARE(line(list, QStringLiteral("\u221A")), QStringLiteral("Alt+Q | square root (scientific view)"));
    QCOMPARE(line(list, QStringLiteral("?")), QStringLiteral("none | the help box"));
    // The keys beyond the keypad, and the View menu's.
    for (const char *extra : {"Backspace |  | erases the last typed character",
                              "Home, End |  | in the history: take back its oldest or its newest number",
                              "Tab, Shift+Tab |  | move the focus; Space then presses the key it is on",
                              "Ctrl+C |  | copies the number on the display",
                              "Ctrl+Z |  | undoes the last step",
                              "Ctrl+Shift+Z, Ctrl+Y |  | does the last step undone again",
                              "F2 |  | corrects the number in the history's current cell", "Ctrl+S |  | View menu: Scientific",
                              "Ctrl+Q |  | View menu: Exit"})
        QVERIFY2(list.lines.contains(QString::fromUtf8(extra)), extra);
}

// What the list says presses a key does press it: the list is made from the
// keys, not written beside them.
void TestKeyboardReference::listedKeysPressTheirKey()
{
    // Switches to the scientific view, so that visibleKey() can find the scientific keys as well.
    pressKeys(window.get(), QStringLiteral("Ctrl+S"));
    const Listed list = listFrom([&] { QTest::keyClick(window.get(), Qt::Key_F1); });
    int checked = 0;
    for (const QString &l : list.lines) {
        const QStringList cells = l.split(QStringLiteral(" | "));
        const QString caption = cells.value(1);
        // Left out are lines without a key, the digits' line, known by its ellipsis, and the line
        // of "?", which has "none" in place of a shortcut.
        if (caption.isEmpty() || caption.contains(QChar(0x2026)) || cells.value(0) == QLatin1String("none"))
            continue;
        for (const QString &keys : cells.value(0).split(QStringLiteral(", "))) {
            // "Keypad Enter" is the list's wording and is mapped by hand to Qt::Key_Enter, which
            // Qt keeps apart from Key_Return. The other names are read back as native key text.
            const QKeySequence typed = keys == QLatin1String("Keypad Enter")
                ? QKeySequence(Qt::Key_Enter)
                : QKeySequence::fromString(keys, QKeySequence::NativeText);
            QVERIFY2(!typed.isEmpty(), qPrintable(keys));
            QAbstractButton *key = TestSupport::visibleKey(window.get(), caption);
            QVERIFY(key);
            // A new spy for each shortcut starts at zero, so a count of 1 means that this one
            // press clicked the key exactly once.
            QSignalSpy pressed(key, &QAbstractButton::clicked);
            pressKeys(window.get(), typed.toString(QKeySequence::PortableText));
            QVERIFY2(pressed.count() == 1, qPrintable(keys + QStringLiteral(" for ") + caption));
            ++checked;
        }
    }
    // The point, the exponent mark, "=" three times, C three times, CA and
    // twenty operations.
    QCOMPARE(checked, 29);
}

// The undo, redo and correction keys are listed beside the actions that
// answer them: each key the list names does what its line says.
void TestKeyboardReference::listedUndoAndCorrectionKeysAct()
{
    const Listed list = listFrom([&] { QTest::keyClick(window.get(), Qt::Key_F1); });
    // Finds the keys by what the line says they do, since these lines have no caption. The names
    // are turned from native into portable text, the form handed to pressKeys().
    const auto keysFor = [&](const QString &does) {
        QStringList keys;
        for (const QString &l : list.lines) {
            const QStringList cells = l.split(QStringLiteral(" | "));
            if (cells.value(2) != does)
                continue;
            for (const QString &key : cells.value(0).split(QStringLiteral(", ")))
                keys << QKeySequence::fromString(key, QKeySequence::NativeText).toString(QKeySequence::PortableText);
        }
        return keys;
    };
    const QStringList undoKeys = keysFor(QStringLiteral("undoes the last step"));
    const QStringList redoKeys = keysFor(QStringLiteral("does the last step undone again"));
    const QStringList correctKeys = keysFor(QStringLiteral("corrects the number in the history's current cell"));
    // The sizes are checked first because constFirst() must not be called on an empty list.
    QCOMPARE(undoKeys.size(), 1);
    QCOMPARE(redoKeys.size(), 2);
    QCOMPARE(correctKeys.size(), 1);

    auto *table = window->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    TestSupport::clickKeys(window.get(), QStringLiteral("2 + 3 ="));
    // Each round undoes the "=" and redoes it with another of the listed keys. It ends in the
    // state it began with, so the next redo key meets the same conditions.
    for (const QString &redo : redoKeys) {
        pressKeys(window.get(), undoKeys.constFirst());
        QCOMPARE(TestSupport::tableText(table), QStringLiteral("2, +"));
        QCOMPARE(TestSupport::displayText(window.get()), QStringLiteral("3"));
        pressKeys(window.get(), redo);
        QCOMPARE(TestSupport::tableText(table), QStringLiteral("2, +, 3; 5"));
        QCOMPARE(TestSupport::displayText(window.get()), QStringLiteral("5"));
    }
    // The correction key works on the current cell, so the cell holding 2 is made current first.
    table->setCurrentCell(0, 0);
    pressKeys(window.get(), correctKeys.constFirst());
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // An item view puts its cell editors into its viewport, so this parent tells the cell's editor
    // from the display line, which is a QLineEdit too.
    QVERIFY(editor && editor->parentWidget() == table->viewport());
    QCOMPARE(editor->text(), QStringLiteral("2"));
    // Escape closes a cell editor without storing its text, so the history stays as it was.
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!editor->isVisible());
}

void TestKeyboardReference::lettersThatAreNotTheirCaption()
{
    Listed list = listFrom([&] { QTest::keyClick(window.get(), Qt::Key_F1); });
    QCOMPARE(list.letters, QStringLiteral("Letters that are not the key of that caption:\n"
                                          "C is cos (cosine), not the key C: that one is Ctrl+X.\n"
                                          "E is exp (e to the power), not the key E: that one is X."));
    // Once cleared, the clear-all key reads Q, which is the square's letter.
    pressKeys(window.get(), QStringLiteral("5 Ctrl+A"));
    QVERIFY(TestSupport::visibleKey(window.get(), QStringLiteral("Q")));
    // The list is opened a second time because its letters follow the captions of the moment: the
    // line about Q was not there before the clearing.
    list = listFrom([&] { QTest::keyClick(window.get(), Qt::Key_F1); });
    QVERIFY2(list.letters.endsWith(QString::fromUtf8("\nQ is x\u00B2 (square), not the key Q: that one is Ctrl+A.")),
             qPrintable(list.letters));
}

void TestKeyboardReference::followsTheLanguage()
{
    TestSupport::RenamingTranslator translator;
    // The window was built in init(), before the translator was installed, so texts fixed at that
    // time would appear here without the angle brackets.
    QCoreApplication::installTranslator(&translator);
    // A failed comparison returns early, and the guard removes the translator in that case too.
    // Being declared after the translator, it runs before the translator is destroyed.
    const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    const Listed list = listFrom([&] { QTest::keyClick(window.get(), Qt::Key_F1); });
    QCOMPARE(list.title, QStringLiteral("<Keyboard Shortcuts>"));
    QCOMPARE(list.tableName, QStringLiteral("<Keyboard shortcuts>"));
    QCOMPARE(list.columns, QStringList({QStringLiteral("<Keyboard>"), QStringLiteral("<Key>"), QStringLiteral("<What it does>")}));
    QCOMPARE(line(list, QStringLiteral("CA")), QStringLiteral("Ctrl+A | <clear all>"));
    // The nested brackets show two steps: "sine" is translated by itself and then put into the
    // translated pattern that adds the view. The shortcut S stays outside, untranslated.
    QCOMPARE(line(list, QStringLiteral("sin")), QStringLiteral("S | <<sine> (scientific view)>"));
    QVERIFY(list.lines.contains(QStringLiteral("F1 |  | <shows this list>")));
    QVERIFY(list.lines.contains(QStringLiteral("Ctrl+Z |  | <undoes the last step>")));
    // The second "<" shows that the line after the heading is a translated text of its own.
    QVERIFY(list.letters.startsWith(QStringLiteral("<Letters that are not the key of that caption:>\n<")));
}

// The class with Q_OBJECT is defined in a .cpp, so the code moc generates for it has to be
// included here, after the class.
QTEST_MAIN(TestKeyboardReference)
#include "tst_keyboardreference.moc"
