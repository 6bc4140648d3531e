// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Copy, paste and Save Tape As, driven as a user does: keys and clicks on
// the window, the tape's context menu, the file dialog and the boxes.
#include "calcwindow.h"
#include "cannotrun.h"
#include "historyitems.h"
#include "tapemenu.h"
#include "privatemounts.h"
#include "testfiles.h"
#include "uitestfixture.h"

#include <QtTest>
#include <QtWidgets>

#include <cerrno>
#include <functional>
#include <memory>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif
#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_LINUX
using TestSupport::RefusingFolder;
#endif
using TestSupport::caption;
using TestSupport::chooseFromMenu;
using TestSupport::clickCell;
using TestSupport::clickKeys;
using TestSupport::displayText;
using TestSupport::fileContents;
using TestSupport::folderListing;
using TestSupport::menuItem;
using TestSupport::openMenuAt;
using TestSupport::sameDouble;
using TestSupport::tableText;
using TestSupport::writeFile;

namespace {

// The mode is named because X11 has a second clipboard, the primary selection; the copy tests
// check that one separately.
QString clipboardText()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

// The captions of the menu's items, a "-" after each disabled one.
QString menuItems(QMenu *menu)
{
    // On an empty tape the text starts with "Undo-, Redo-, Edit Number-", so a single comparison
    // checks the items, their order and whether each can be chosen.
    QStringList items;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            items << caption(action) + (action->isEnabled() ? QString() : QStringLiteral("-"));
    }
    return items.join(QStringLiteral(", "));
}

// Plays the user through Save Tape As: types a name into the file dialog
// and presses Save (or Cancel when the name is empty), answers Yes when the
// dialog asks to replace a file, and reads and closes every other box.
class SaveDialogUser : public QObject
{
public:
    // The timer starts at once and is served by whatever event loop runs, also the one inside the
    // file dialog. The object must therefore exist before the menu item is chosen and live until
    // the last box is closed.
    explicit SaveDialogUser(const QString &name) : fileName(name) { startTimer(10); }

    QString fileName;
    // Called while the question is still open, just before Yes is clicked: the moment at which
    // another program could change the folder behind the dialog's back.
    std::function<void()> whileAskedToReplace;

    // Name and folder as the dialog offered them, read when it is first seen and before fileName
    // is typed over the name.
    QString suggestedName;
    QString startFolder;
    // Stays at 1 even if a second dialog appears, as that one gets no answer.
    int dialogs = 0;
    int replaceQuestions = 0;
    QStringList boxes; // text and informative text of every other box

protected:
    void timerEvent(QTimerEvent *) override
    {
        QWidget *modal = QApplication::activeModalWidget();
        // A widget whose click is still under way is passed over, or the next tick, 10 ms later,
        // would queue a second click on it. A box opened by that click is another widget and does
        // get its answer.
        if (!modal || modal == clicked)
            return;
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            answer(dialog);
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            // The question about replacing a file is a child of the file dialog; that is what sets
            // it apart from the program's own boxes, which are recorded and closed.
            if (qobject_cast<QFileDialog *>(box->parentWidget())) {
                ++replaceQuestions;
                if (whileAskedToReplace)
                    whileAskedToReplace();
                click(box, box->button(QMessageBox::Yes));
            } else {
                boxes << box->text() + QLatin1Char('\n') + box->informativeText();
                // The first button closes the box, whatever its caption is.
                click(box, box->buttons().value(0));
            }
        }
    }

private:
    void answer(QFileDialog *dialog)
    {
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // Without these two widgets there is nothing to press yet; the next tick looks again.
        if (!buttons || !edit)
            return;
        // Runs once, on the first tick that sees the dialog. Later ticks find it in answered and
        // go straight to the Save button, so the name is not typed twice.
        if (dialog != answered) {
            if (dialogs > 0)
                return; // one dialog each
            answered = dialog;
            ++dialogs;
            suggestedName = edit->text();
            startFolder = dialog->directory().absolutePath();
            // The suggestions have been read by now, so they are known for a cancelled dialog as
            // well.
            if (fileName.isEmpty()) {
                click(dialog, buttons->button(QDialogButtonBox::Cancel));
                return;
            }
            // The text as typed; typing key by key would also open the
            // name completer's popup.
            edit->selectAll();
            edit->insert(fileName);
        }
        // Save may still be disabled right after the name went in; the dialog is then left as it
        // is and a later tick presses the button.
        QPushButton *save = buttons->button(QDialogButtonBox::Save);
        if (save && save->isEnabled())
            click(dialog, save);
    }

    // Clicks from outside this timer: a click that opens a box runs the
    // box's event loop, and Qt does not call a timer that is still busy.
    void click(QWidget *modal, QAbstractButton *button)
    {
        // Set now and not in the lambda, so that a tick that comes before the click does not queue
        // another one.
        clicked = modal;
        // The button is the context of the call: if it is destroyed before the click is due, the
        // lambda is not run.
        QTimer::singleShot(0, button, [this, button] {
            // Returns only when a box opened by the click has been closed again, so clicked covers
            // that whole time.
            QTest::mouseClick(button, Qt::LeftButton);
            clicked = nullptr;
        });
    }

    // Turns null when the dialog is destroyed, so a later dialog at the same address is not taken
    // for this one.
    QPointer<QFileDialog> answered;
    QPointer<QWidget> clicked; // a modal widget whose button is being clicked
};

} // namespace

// Each test gets a fresh window from init(), feeds it keys, clicks and menu choices, and compares
// what comes out: the clipboard, the display line, the tape's text or a file. The effect of a
// shortcut is waited for with the QTRY macros, or a later key shows that the earlier one was
// handled. In the file tests a SaveDialogUser on the stack plays the user while the dialog runs
// its own event loop.
class TestTapeClipboard : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initUiTestMain(); }

private slots:
    void init();
    void cleanup();

    void clipboardWorksHere();
    void copyTheShownNumber_data();
    void copyTheShownNumber();
    void copyANumberTakenBack();
    void copyWithTheDisplayEmpty();
    void copyWhileTheTapeHasTheFocus();
    void copiedNumberPastesBackAsTheSameDouble_data();
    void copiedNumberPastesBackAsTheSameDouble();
    void pastedMinusZeroKeepsItsSign();

    void paste_data();
    void paste();
    void pastedEntryIsTypedOn();
    void pastedNumberIsTheRightOperand();

    void menuItemsByPlace_data();
    void menuItemsByPlace();
    void menuCopiesACell_data();
    void menuCopiesACell();
    void menuCopiesARow_data();
    void menuCopiesARow();
    void copyTapeOfAFixtureTape();
    void menuPastes();
    void menuFromTheKeyboard_data();
    void menuFromTheKeyboard();
    void rightClickTakesNothingBack();
    void menuTakesAnotherCapabilitysAction();

    void saveTapeAs();
    void saveAnEmptyTape();
    void saveAgainReplacesTheFile();
    void saveKeepsTheModeAndGroup();
    void saveCancelled();
    void saveFailures_data();
    void saveFailures();

private:
    // Switches with Ctrl+S and checks that the keypad is there. Tests call it before they use keys
    // such as ln, sin or the square root.
    void useScientificView();
    void makeFixtureTape();
    // Callers check the result for null or hand it straight to chooseFromMenu().
    QMenu *openMenuOnCell(int row, int column);
    // Chooses Save Tape As from the menu; a SaveDialogUser answers the rest.
    void saveThroughMenu();

    // Made anew for each test and each data row. The table and the watchdog are its children, so
    // both pointers below are valid only from init() to the reset() in cleanup().
    std::unique_ptr<CalcWindow> window;
    QTableWidget *table = nullptr;
    TestSupport::ModalWatchdog *watchdog = nullptr;
};

void TestTapeClipboard::init()
{
    TestSupport::clearSettings();
    // The clipboard belongs to the process and outlives the window; without this a test could find
    // the text that an earlier one copied and take it for its own.
    QGuiApplication::clipboard()->clear();
    window = std::make_unique<CalcWindow>();
    // A child of the window, which deletes it. cleanup() asks it whether it fired, so a test that
    // got stuck on a box is reported there.
    watchdog = new TestSupport::ModalWatchdog(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    table = window->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
}

void TestTapeClipboard::cleanup()
{
    // cleanup() also runs after a failed check, which can leave a menu open; an open popup would
    // take the clicks meant for the next test.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    // Must come before the reset() below, which deletes the watchdog together with the window.
    QVERIFY(!watchdog->firedAndReset());
    window.reset();
}

void TestTapeClipboard::useScientificView()
{
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    // Waits for nothing: the keypad is expected to be visible as soon as the key press returns.
    QVERIFY(window->findChild<QFrame *>(QStringLiteral("frame"))->isVisible());
}

// Row 0 holds a number that needs 17 digits, row 3 one that never
// converted, and two operations are not ASCII.
void TestTapeClipboard::makeFixtureTape()
{
    useScientificView();
    // A result becomes the left operand of the operation pressed next, so 0.3 and * share row 1.
    // That row starts with 0.30000000000000004, shown as 0.3; rows 4 and 5 hold the infinities,
    // and row 6 the lone point, which x² takes as 0. The copy tests name their cells by these
    // rows.
    clickKeys(window.get(), QStringLiteral("0 . 1 + 0 . 2 = * 3 = 1 / 0 = \u00B1 . x\u00B2"));
    QCOMPARE(tableText(table), QStringLiteral("0.1, +, 0.2; 0.3, *, 3; 0.9; 1, /, 0; INF, \u00B1; -INF; ., x\u00B2; 0"));
}

QMenu *TestTapeClipboard::openMenuOnCell(int row, int column)
{
    const QModelIndex index = table->model()->index(row, column);
    // visualRect() is in the viewport's coordinates, so a row that is scrolled out would give a
    // point outside the visible part. Scrolling has to come first.
    table->scrollTo(index);
    return openMenuAt(table, table->visualRect(index).center());
}

void TestTapeClipboard::saveThroughMenu()
{
    // 5 pixels above the lower edge, which is below the last row of the short tapes used here. The
    // item is the same wherever the menu opens.
    QMenu *menu = openMenuAt(table, QPoint(5, table->viewport()->height() - 5));
    QVERIFY(menu);
    chooseFromMenu(menu, QStringLiteral("Save Tape As\u2026"));
    // The dialog, its question and any failure box must all be gone before the caller reads the
    // records of its SaveDialogUser or the saved file.
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void TestTapeClipboard::clipboardWorksHere()
{
    // Offscreen Qt keeps a clipboard of its own in the process; the primary
    // selection exists only where the platform has one (X11).
    setClipboardText(QStringLiteral("probe"));
    // Set and read back without any key press: if this fails, the other failures come from the
    // platform's clipboard and not from the copying.
    QCOMPARE(clipboardText(), QStringLiteral("probe"));
}

// The display line and the copied text differ for a computed number: the display has up to 19
// digits, the copy is a short form that reads back as the same double. Typed text is copied just
// as it is shown.
void TestTapeClipboard::copyTheShownNumber_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("copied");

    QTest::newRow("typed text, as typed") << "1 . 5 0" << "1.50" << "1.50";
    QTest::newRow("typed text with leading zeros") << "0 0 7" << "007" << "007";
    QTest::newRow("typed text that is not a number") << "2 E \u00B1" << "2E-" << "2E-";
    QTest::newRow("typed right operand") << "2 + 3" << "3" << "3";
    QTest::newRow("computed 1/3 in full precision") << "1 / 3 =" << "0.3333333333333333148" << "0.3333333333333333";
    QTest::newRow("computed, needs 17 digits") << "0 . 1 + 0 . 2 =" << "0.3000000000000000444"
                                               << "0.30000000000000004";
    QTest::newRow("accumulated number after an operation") << "2 + 3 = *" << "5" << "5";
    // + turns the typed 3.10 into a computed number, so the trailing zero is gone from the copy,
    // unlike in the row "1.50", where nothing was computed.
    QTest::newRow("recorded entry") << "3 . 1 0 +" << "3.100000000000000089" << "3.1";
    QTest::newRow("infinity") << "1 / 0 =" << "INF" << "inf";
    QTest::newRow("minus infinity") << "0 ln" << "-INF" << "-inf";
    QTest::newRow("NaN") << "0 / 0 =" << "NAN" << "nan";
    // After E the ± key sets the sign of the exponent, so these keys type 5E-324.
    QTest::newRow("smallest subnormal") << "5 E \u00B1 3 2 4 =" << "4.94065645841247E-324" << "5e-324";
    QTest::newRow("tiny") << "1 E \u00B1 3 0 0 / 1 E 2 0 =" << "9.99988867182683E-321" << "1e-320";
    QTest::newRow("largest double") << "1 . 7 9 7 6 9 3 1 3 4 8 6 2 3 1 5 7 E 3 0 8 ="
                                    << "1.79769313486232E+308" << "1.7976931348623157e+308";
    // 2^60 is 1152921504606846976 and the copied text stands for 1152921504606847000, 24 more.
    // Doubles next to 2^60 are 128 below and 256 above it, so the text still reads back as 2^60.
    QTest::newRow("huge") << "2 ^ 6 0 =" << "1152921504606846976" << "1.152921504606847e+18";
    // The display drops the sign of zero; the copy has to keep it, since 1/x of the two zeros
    // differs.
    QTest::newRow("minus zero keeps its sign") << "0 = \u00B1" << "0" << "-0";
}

void TestTapeClipboard::copyTheShownNumber()
{
    QFETCH(QString, keys);
    QFETCH(QString, display);
    QFETCH(QString, copied);
    useScientificView();
    clickKeys(window.get(), keys);
    QCOMPARE(displayText(window.get()), display);
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+C"));
    QTRY_COMPARE(clipboardText(), copied);
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Where the platform has a primary selection, a copy fills it too, so that a middle click
    // pastes the same number.
    if (clipboard->supportsSelection())
        QCOMPARE(clipboard->text(QClipboard::Selection), copied);
    // Copying changes nothing that the user sees.
    QCOMPARE(displayText(window.get()), display);
}

void TestTapeClipboard::copyANumberTakenBack()
{
    useScientificView();
    // Leaves a result in row 1 and a typed text that is no number in row 2, the two cases taken
    // back below.
    clickKeys(window.get(), QStringLiteral("2 / 3 = . + 1 ="));
    QCOMPARE(tableText(table), QStringLiteral("2, /, 3; 0.666666667; ., +, 1; 1"));

    clickCell(table, 1, 0);
    // The cell shows nine digits, 0.666666667, yet the number taken back is the whole double: 19
    // digits in the display, and a copy that gives the same double again.
    QCOMPARE(displayText(window.get()), QStringLiteral("0.6666666666666666297"));
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+C"));
    QTRY_COMPARE(clipboardText(), QStringLiteral("0.6666666666666666"));

    // A typed text that never converted is copied as the cell shows it.
    clickCell(table, 2, 0);
    QCOMPARE(displayText(window.get()), QStringLiteral("."));
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+C"));
    QTRY_COMPARE(clipboardText(), QStringLiteral("."));
}

void TestTapeClipboard::copyWithTheDisplayEmpty()
{
    // Nothing is shown, so nothing is copied: the clipboard keeps its text.
    setClipboardText(QStringLiteral("kept"));
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+C"));
    // A plain comparison, as waiting would prove nothing here: the old text is there from the
    // start. The copy of 4 at the end shows that the shortcut was working.
    QCOMPARE(clipboardText(), QStringLiteral("kept"));
    // C empties the display after a result while the tape keeps its rows, so a copy that fell back
    // on the tape would show up as 5.
    clickKeys(window.get(), QStringLiteral("2 + 3 = C"));
    QCOMPARE(displayText(window.get()), QString());
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+C"));
    QCOMPARE(clipboardText(), QStringLiteral("kept"));
    clickKeys(window.get(), QStringLiteral("CA"));
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+C"));
    QCOMPARE(clipboardText(), QStringLiteral("kept"));
    // A later copy shows that the earlier ones were handled.
    clickKeys(window.get(), QStringLiteral("4"));
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+C"));
    QTRY_COMPARE(clipboardText(), QStringLiteral("4"));
}

void TestTapeClipboard::copyWhileTheTapeHasTheFocus()
{
    // The tape would copy its current cell's 9 digits; Ctrl+C copies the
    // display line whatever has the focus.
    clickKeys(window.get(), QStringLiteral("1 / 3 = 1 2 3 4 5 6"));
    clickCell(table, 0, 1); // an operation cell takes nothing back
    QVERIFY(table->hasFocus());
    // This number is in no cell of the tape, so the clipboard tells whether the display line or
    // the current cell was copied.
    QCOMPARE(displayText(window.get()), QStringLiteral("123456"));
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(clipboardText(), QStringLiteral("123456"));
    // A click on a number cell takes it back into the display, so Ctrl+C now gives 1/3 with all
    // the digits needed and not the cell's nine.
    clickCell(table, 1, 0);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(clipboardText(), QStringLiteral("0.3333333333333333"));

    setClipboardText(QStringLiteral("8"));
    // The key goes to the table, but the pasted text has to land in the entry.
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(displayText(window.get()), QStringLiteral("8"));
}

void TestTapeClipboard::copiedNumberPastesBackAsTheSameDouble_data()
{
    QTest::addColumn<QString>("keys");

    QTest::newRow("1/3") << "1 / 3 =";
    QTest::newRow("0.1 + 0.2") << "0 . 1 + 0 . 2 =";
    QTest::newRow("sin 2") << "2 sin";
    QTest::newRow("square root of 2") << "2 \u221A";
    QTest::newRow("smallest subnormal") << "5 E \u00B1 3 2 4 =";
    QTest::newRow("tiny") << "1 E \u00B1 3 0 0 / 1 E 2 0 =";
    QTest::newRow("largest double") << "1 . 7 9 7 6 9 3 1 3 4 8 6 2 3 1 5 7 E 3 0 8 =";
    QTest::newRow("huge") << "2 ^ 6 0 =";
    QTest::newRow("infinity") << "1 / 0 =";
    QTest::newRow("minus infinity") << "0 ln";
    QTest::newRow("NaN") << "0 / 0 =";
}

// The number goes from the tape to the clipboard, through CA and back in. It is compared twice, as
// the display shows it and as the double in the tape's item, since two different doubles can look
// alike in the display.
void TestTapeClipboard::copiedNumberPastesBackAsTheSameDouble()
{
    QFETCH(QString, keys);
    useScientificView();
    clickKeys(window.get(), keys);
    // The result is in the first cell of the last row, as no key follows the one that computed it.
    // The cast gives null if the cell has no item or one of another type.
    auto *result = dynamic_cast<NumberTableWidgetItem *>(table->item(table->rowCount() - 1, 0));
    QVERIFY(result);
    // Copied out now, because CA below takes the rows, and their items, off the tape.
    const double computed = result->number.value;
    const QString shown = displayText(window.get());

    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+C"));
    // init() cleared the clipboard, so any text in it comes from this copy.
    QTRY_VERIFY(!clipboardText().isEmpty());
    // Also empties the display, so the wait after Ctrl+V cannot be satisfied by the old number.
    clickKeys(window.get(), QStringLiteral("CA"));
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+V"));
    QTRY_VERIFY(!displayText(window.get()).isEmpty());
    // Records the pasted entry as row 0, which turns the typed text into a computed number that
    // can be compared.
    clickKeys(window.get(), QStringLiteral("="));
    QCOMPARE(displayText(window.get()), shown);
    auto *pasted = dynamic_cast<NumberTableWidgetItem *>(table->item(0, 0));
    QVERIFY(pasted);
    QCOMPARE(pasted->number.kind, int(CalcNumber::Double));
    // == would not do for the NaN row, as NaN is not equal to itself.
    QVERIFY2(sameDouble(pasted->number.value, computed), qPrintable(clipboardText()));
}

void TestTapeClipboard::pastedMinusZeroKeepsItsSign()
{
    // Both show as 0; 1/x tells them apart.
    useScientificView();
    clickKeys(window.get(), QStringLiteral("0 = \u00B1"));
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+C"));
    QTRY_COMPARE(clipboardText(), QStringLiteral("-0"));
    clickKeys(window.get(), QStringLiteral("CA"));
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+V"));
    // As an entry the pasted text is shown as typed, with its sign; the computed -0 before it was
    // shown as 0.
    QTRY_COMPARE(displayText(window.get()), QStringLiteral("-0"));
    clickKeys(window.get(), QStringLiteral("1/x"));
    // 1 / -0 is minus infinity; a zero that had lost its sign would give INF.
    QCOMPARE(displayText(window.get()), QStringLiteral("-INF"));
}

void TestTapeClipboard::paste_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("display");

    // Refused texts leave the entry "7" as it was.
    QTest::newRow("digits") << "42" << "42";
    QTest::newRow("white space around") << "  42 \n" << "42";
    QTest::newRow("negative with a point") << "-3.25" << "-3.25";
    QTest::newRow("leading point") << ".5" << ".5";
    QTest::newRow("small e becomes E") << "6.02214076e23" << "6.02214076E23";
    // The entry has no form for a plus in the exponent, so 1e+21 goes in as 1E21, just as the keys
    // would type it.
    QTest::newRow("exponent plus dropped") << "1e+21" << "1E21";
    QTest::newRow("negative exponent") << "-2.5e-3" << "-2.5E-3";
    QTest::newRow("what copy gives for 0.1 + 0.2") << "0.30000000000000004" << "0.30000000000000004";
    // The value would be infinity, but this is a number as typed, so the text is kept; only the
    // words inf and nan become computed numbers.
    QTest::newRow("beyond the double range, as typed") << "1E999" << "1E999";
    QTest::newRow("inf") << "inf" << "INF";
    QTest::newRow("-inf") << "-inf" << "-INF";
    QTest::newRow("nan") << "nan" << "NAN";
    QTest::newRow("a word") << "seven" << "7";
    QTest::newRow("two numbers") << "1 2" << "7";
    QTest::newRow("a decimal comma") << "1,5" << "7";
    QTest::newRow("a leading plus") << "+5" << "7";
    QTest::newRow("an unfinished exponent") << "2E" << "7";
    QTest::newRow("empty clipboard") << "" << "7";
    QTest::newRow("white space only") << " \n" << "7";
    // 1 << 20 is 1048576 characters. They are all digits, so the text is refused for its length
    // and not for its form.
    QTest::newRow("a megabyte of digits") << QString(1 << 20, QLatin1Char('1')) << "7";
    // No number holds one; on X11, Qt 5 cuts another program's text there
    // (x11_clipboard pastes it from xclip).
    QTest::newRow("a NUL after a number") << QString::fromUtf8("5\0hello", 7) << "7";
}

void TestTapeClipboard::paste()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, display);
    // The entry that a refused paste must leave alone: the rows that expect "7" would otherwise
    // look the same as an empty entry.
    clickKeys(window.get(), QStringLiteral("7"));
    // The row "empty clipboard" stands for a clipboard without any content, which is not the same
    // as one that holds an empty text.
    if (clipboard.isEmpty())
        QGuiApplication::clipboard()->clear();
    else
        setClipboardText(clipboard);
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+V"));
    // A later key shows that the paste has been handled.
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+C"));
    // Infinities and NaN are pasted as computed numbers, shown in capitals but copied in small
    // letters. Everything else is typed text, which is copied as shown; after a refused paste the
    // copy puts the old 7 on the clipboard.
    QTRY_COMPARE(clipboardText(), display == QLatin1String("INF") ? QStringLiteral("inf")
                                  : display == QLatin1String("-INF") ? QStringLiteral("-inf")
                                  : display == QLatin1String("NAN") ? QStringLiteral("nan") : display);
    QCOMPARE(displayText(window.get()), display);
    QCOMPARE(tableText(table), QString()); // pasting records nothing
}

void TestTapeClipboard::pastedEntryIsTypedOn()
{
    useScientificView();
    // Found by its caption, so it has to be looked up before CA changes that caption to Q.
    QAbstractButton *clearAll = TestSupport::visibleKey(window.get(), QStringLiteral("CA"));
    clickKeys(window.get(), QStringLiteral("5 CA"));
    QCOMPARE(clearAll->text(), QStringLiteral("Q"));

    // The entry's own forms: digits type on, the sign key finds the "E".
    setClipboardText(QStringLiteral(" -1.5e+3 "));
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+V"));
    QTRY_COMPARE(displayText(window.get()), QStringLiteral("-1.5E3"));
    QCOMPARE(clearAll->text(), QStringLiteral("CA")); // as a typed digit does
    // 2 makes the entry -1.5E32, the sign key turns the exponent into -32, and the point is
    // ignored, as an exponent has no fraction.
    clickKeys(window.get(), QStringLiteral("2 \u00B1 ."));
    QCOMPARE(displayText(window.get()), QStringLiteral("-1.5E-32"));
    clickKeys(window.get(), QStringLiteral("="));
    QCOMPARE(tableText(table), QStringLiteral("-1.5E-32"));

    // A paste replaces what was typed.
    clickKeys(window.get(), QStringLiteral("1 2"));
    setClipboardText(QStringLiteral("3"));
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+V"));
    QTRY_COMPARE(displayText(window.get()), QStringLiteral("3"));
    // 3 and 4 give 34: the pasted 3 is an entry like a typed one, and nothing of the 12 before it
    // is left.
    clickKeys(window.get(), QStringLiteral("4"));
    QCOMPARE(displayText(window.get()), QStringLiteral("34"));

    // Infinity is a computed number, like one taken back: a digit starts
    // afresh, the sign key is an operation that is recorded.
    setClipboardText(QStringLiteral("inf"));
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+V"));
    QTRY_COMPARE(displayText(window.get()), QStringLiteral("INF"));
    clickKeys(window.get(), QStringLiteral("9"));
    QCOMPARE(displayText(window.get()), QStringLiteral("9"));
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+V"));
    QTRY_COMPARE(displayText(window.get()), QStringLiteral("INF"));
    clickKeys(window.get(), QStringLiteral("\u00B1"));
    // The INF that was replaced by 9, and the 9 that was replaced by the second paste, left no
    // rows: entries reach the tape only when an operation or = records them.
    QCOMPARE(tableText(table), QStringLiteral("-1.5E-32; INF, \u00B1; -INF"));
    QCOMPARE(displayText(window.get()), QStringLiteral("-INF"));
}

void TestTapeClipboard::pastedNumberIsTheRightOperand()
{
    clickKeys(window.get(), QStringLiteral("2 +"));
    setClipboardText(QStringLiteral("0.25"));
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+V"));
    QTRY_COMPARE(displayText(window.get()), QStringLiteral("0.25"));
    clickKeys(window.get(), QStringLiteral("="));
    // The paste stands in for typing the operand, so + stays pending until = and gives one row and
    // the result 2.25.
    QCOMPARE(tableText(table), QStringLiteral("2, +, 0.25; 2.25"));
}

// A "-" after an item means disabled. After 1 / 3 = row 0 is full and row 1 has only its result,
// so cell (1, 2) is empty but belongs to a row: Copy Row is enabled there and Copy is not. Below
// the rows only the whole tape is left to copy.
void TestTapeClipboard::menuItemsByPlace_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("row"); // -1: below the last row
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("items");

    QTest::newRow("a number cell") << "1 / 3 =" << 0 << 2
                                   << "Undo, Redo-, Edit Number, Copy, Copy Row, Copy Tape, Paste, Save Tape As\u2026, Keep Tape Between Runs";
    QTest::newRow("an operation cell") << "1 / 3 =" << 0 << 1
                                       << "Undo, Redo-, Edit Number-, Copy-, Copy Row, Copy Tape, Paste, Save Tape As\u2026, Keep Tape Between Runs";
    QTest::newRow("an empty cell of a row")
        << "1 / 3 =" << 1 << 2 << "Undo, Redo-, Edit Number-, Copy-, Copy Row, Copy Tape, Paste, Save Tape As\u2026, Keep Tape Between Runs";
    QTest::newRow("below the last row")
        << "1 / 3 =" << -1 << 0 << "Undo, Redo-, Edit Number-, Copy-, Copy Row-, Copy Tape, Paste, Save Tape As\u2026, Keep Tape Between Runs";
    QTest::newRow("an empty tape") << "" << -1 << 0
                                   << "Undo-, Redo-, Edit Number-, Copy-, Copy Row-, Copy Tape-, Paste, Save Tape As\u2026, Keep Tape Between Runs";
}

void TestTapeClipboard::menuItemsByPlace()
{
    QFETCH(QString, keys);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, items);
    clickKeys(window.get(), keys);
    // Row -1 has no cell to aim at, so the menu is opened at a point near the lower edge instead.
    QMenu *menu = row < 0 ? openMenuAt(table, QPoint(5, table->viewport()->height() - 5)) : openMenuOnCell(row, column);
    QVERIFY(menu);
    QCOMPARE(menuItems(menu), items);
    QCOMPARE(menuItem(menu, QStringLiteral("Paste"))->shortcut(), QKeySequence(QKeySequence::Paste));
    // Closes the menu without choosing anything; the wait makes sure that it is gone before
    // cleanup() runs.
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
}

void TestTapeClipboard::menuCopiesACell_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("copied");

    // The cell shows 0.3; the copy must hold the digits that tell this double from the one typed
    // as 0.3.
    QTest::newRow("value needing 17 digits") << 1 << 0 << "0.30000000000000004";
    QTest::newRow("operand") << 0 << 2 << "0.2";
    QTest::newRow("infinity") << 4 << 0 << "inf";
    QTest::newRow("minus infinity") << 5 << 0 << "-inf";
    QTest::newRow("typed text that never converted") << 6 << 0 << ".";
}

void TestTapeClipboard::menuCopiesACell()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, copied);
    makeFixtureTape();
    // Kept for the comparison at the end: copying a cell through the menu must not take its number
    // back, as a left click on it would.
    const QString display = displayText(window.get());
    chooseFromMenu(openMenuOnCell(row, column), QStringLiteral("Copy"));
    QCOMPARE(clipboardText(), copied);
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection())
        QCOMPARE(clipboard->text(QClipboard::Selection), copied);
    QCOMPARE(displayText(window.get()), display);
}

// The cells of a row are joined by tabs, and empty cells at its end add none: a result alone has
// no tab, a unary operation has one. Which cell of the row the menu was opened on makes no
// difference.
void TestTapeClipboard::menuCopiesARow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("copied");

    QTest::newRow("a whole row, from its number") << 1 << 0 << "0.30000000000000004\t*\t3";
    QTest::newRow("a whole row, from its operation") << 0 << 1 << "0.1\t+\t0.2";
    QTest::newRow("a result alone") << 2 << 0 << "0.9000000000000001";
    QTest::newRow("a unary operation, from the empty cell") << 4 << 2 << "inf\t\u00B1";
}

void TestTapeClipboard::menuCopiesARow()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, copied);
    makeFixtureTape();
    chooseFromMenu(openMenuOnCell(row, column), QStringLiteral("Copy Row"));
    QCOMPARE(clipboardText(), copied);
}

void TestTapeClipboard::copyTapeOfAFixtureTape()
{
    makeFixtureTape();
    chooseFromMenu(openMenuOnCell(3, 1), QStringLiteral("Copy Tape"));
    // The same form as Copy Row, with a line feed after every row, the last one included, and no
    // heading, unlike the saved file.
    QCOMPARE(clipboardText(), QStringLiteral("0.1\t+\t0.2\n"
                                             "0.30000000000000004\t*\t3\n"
                                             "0.9000000000000001\n"
                                             "1\t/\t0\n"
                                             "inf\t\u00B1\n"
                                             "-inf\n"
                                             ".\tx\u00B2\n"
                                             "0\n"));
}

void TestTapeClipboard::menuPastes()
{
    clickKeys(window.get(), QStringLiteral("2 + 3 ="));
    setClipboardText(QStringLiteral("1.25"));
    // The menu is opened on the cell with 2, but Paste goes to the entry; the tape checked at the
    // end still has its 2.
    chooseFromMenu(openMenuOnCell(0, 0), QStringLiteral("Paste"));
    QCOMPARE(displayText(window.get()), QStringLiteral("1.25"));

    setClipboardText(QStringLiteral("not a number"));
    // Refused as with Ctrl+V: the 1.25 pasted before stays, and * then records it as a row of its
    // own.
    chooseFromMenu(openMenuOnCell(1, 0), QStringLiteral("Paste"));
    QCOMPARE(displayText(window.get()), QStringLiteral("1.25"));
    clickKeys(window.get(), QStringLiteral("*"));
    QCOMPARE(tableText(table), QStringLiteral("2, +, 3; 5; 1.25, *"));
}

void TestTapeClipboard::menuFromTheKeyboard_data()
{
    QTest::addColumn<bool>("menuKey");

    QTest::newRow("Menu key") << true;
    QTest::newRow("Shift+F10") << false;
}

void TestTapeClipboard::menuFromTheKeyboard()
{
    QFETCH(bool, menuKey);
    clickKeys(window.get(), QStringLiteral("1 / 3 ="));
    // The click gives the table the focus and lands on the operand. The current cell is then moved
    // without a click, so a menu that followed the last click would copy 3 and not the result.
    clickCell(table, 0, 2);
    table->setCurrentCell(1, 0);
    QVERIFY(table->hasFocus());
    if (menuKey) {
        // What Qt does for the Menu key (X11 and Windows send it, the
        // offscreen platform has no keyboard of its own): a request at the
        // focused widget's cursor rectangle, here the current cell.
        QWidget *focus = QApplication::focusWidget();
        const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
        // sendEvent() delivers the request before it returns, and the event can live on the stack.
        QApplication::sendEvent(focus, &request);
    } else {
        QTest::keyClick(table, Qt::Key_F10, Qt::ShiftModifier);
    }
    // The cast gives null for a popup that is no menu as well as for none at all.
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // It opens over the current cell and copies that cell.
    const QRect cell(table->viewport()->mapToGlobal(table->visualRect(table->currentIndex()).topLeft()),
                     table->visualRect(table->currentIndex()).size());
    // The menu may reach past the cell; only its top left corner has to lie inside, in screen
    // coordinates.
    QVERIFY(cell.contains(menu->geometry().topLeft()));
    QCOMPARE(menuItems(menu), QStringLiteral("Undo, Redo-, Edit Number-, Copy, Copy Row, Copy Tape, Paste, "
                                             "Save Tape As\u2026, Keep Tape Between Runs"));
    QTest::keyClick(menu, Qt::Key_C); // the mnemonic of Copy
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(clipboardText(), QStringLiteral("0.3333333333333333"));
}

// A left click on that cell would replace the typed 7 with the 2 in it. After a right click and
// Escape the 7 must still be the entry, which = then records.
void TestTapeClipboard::rightClickTakesNothingBack()
{
    clickKeys(window.get(), QStringLiteral("2 + 3 = 7"));
    QMenu *menu = openMenuOnCell(0, 0);
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(displayText(window.get()), QStringLiteral("7"));
    clickKeys(window.get(), QStringLiteral("="));
    QCOMPARE(tableText(table), QStringLiteral("2, +, 3; 5; 7"));
}

void TestTapeClipboard::menuTakesAnotherCapabilitysAction()
{
    // Another capability adds its checkable action in one line; the menu
    // shows it and leaves it as it was set. (Keep Tape Between Runs is one.)
    auto *tapeMenu = window->findChild<TapeMenu *>();
    QVERIFY(tapeMenu);
    QAction *added = tapeMenu->menu()->addAction(QStringLiteral("Another Capability"));
    added->setCheckable(true);
    added->setChecked(true);
    QMenu *menu = openMenuAt(table, QPoint(5, 5));
    QVERIFY(menu);
    // The menu that opens is the one the action was added to, not a copy made for the occasion;
    // otherwise later additions would not be seen.
    QCOMPARE(menu, tapeMenu->menu());
    QCOMPARE(menuItems(menu), QStringLiteral("Undo-, Redo-, Edit Number-, Copy-, Copy Row-, Copy Tape-, Paste, "
                                             "Save Tape As\u2026, Keep Tape Between Runs, Another Capability"));
    chooseFromMenu(menu, QStringLiteral("Another Capability"));
    // Choosing a checkable action toggles it, so it goes from checked to unchecked. Had opening
    // the menu reset it first, it would end up checked.
    QVERIFY(!added->isChecked());
}

void TestTapeClipboard::saveTapeAs()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // With this folder present the dialog starts in it; saveAnEmptyTape() covers the other case,
    // where it starts in the home folder.
    const QString documents = QDir::home().filePath(QStringLiteral("Documents"));
    QVERIFY(QDir().mkpath(documents));
    // The tests after this one expect no documents folder, also when this one fails.
    const auto removeDocuments = qScopeGuard([&] { QVERIFY(QDir(documents).removeRecursively()); });
    makeFixtureTape();

    SaveDialogUser user(folder.filePath(QStringLiteral("my tape"))); // the suffix comes by itself
    saveThroughMenu();
    QCOMPARE(user.dialogs, 1);
    QCOMPARE(user.suggestedName, QStringLiteral("tape.csv"));
    QCOMPARE(user.startFolder, QDir(documents).absolutePath());
    QCOMPARE(user.replaceQuestions, 0);
    QCOMPARE(user.boxes, QStringList());
    // The file has a heading, ends its lines with CR LF, writes the signs in UTF-8 and gives every
    // row two commas, also where cells are empty, so each line has three fields. The numbers have
    // the same digits as in Copy Tape.
    QCOMPARE(fileContents(folder.filePath(QStringLiteral("my tape.csv"))),
             QByteArray("value,operation,operand\r\n"
                        "0.1,+,0.2\r\n"
                        "0.30000000000000004,*,3\r\n"
                        "0.9000000000000001,,\r\n"
                        "1,/,0\r\n"
                        "inf,\xC2\xB1,\r\n"
                        "-inf,,\r\n"
                        ".,x\xC2\xB2,\r\n"
                        "0,,\r\n"));
    // Nothing else may be left in the folder, such as a temporary file from the writing.
    QCOMPARE(folderListing(folder.path()), QStringList{QStringLiteral("my tape.csv")});
}

void TestTapeClipboard::saveAnEmptyTape()
{
    QTemporaryDir folder;
    SaveDialogUser user(folder.filePath(QStringLiteral("empty.csv")));
    saveThroughMenu();
    QCOMPARE(user.startFolder, QDir::home().absolutePath()); // there is no documents folder
    QCOMPARE(user.boxes, QStringList());
    // An empty tape is still saved, as a file with the heading alone.
    QCOMPARE(fileContents(folder.filePath(QStringLiteral("empty.csv"))), QByteArray("value,operation,operand\r\n"));
}

void TestTapeClipboard::saveAgainReplacesTheFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tape.csv"));
    clickKeys(window.get(), QStringLiteral("2 + 3 ="));
    {
        // In a block of its own, so that this user and its timer are gone before the second one
        // starts; two of them would both answer the next dialog.
        SaveDialogUser first(path);
        saveThroughMenu();
        QCOMPARE(first.replaceQuestions, 0);
    }
    QCOMPARE(fileContents(path), QByteArray("value,operation,operand\r\n2,+,3\r\n5,,\r\n"));

    // The dialog offers the last name again and asks before replacing it.
    clickKeys(window.get(), QStringLiteral("* 4 ="));
    SaveDialogUser second(path);
    saveThroughMenu();
    QCOMPARE(second.suggestedName, QStringLiteral("tape.csv"));
    QCOMPARE(second.startFolder, QDir(folder.path()).absolutePath());
    QCOMPARE(second.replaceQuestions, 1);
    QCOMPARE(second.boxes, QStringList());
    // The row with the result 5 has become the left operand of * 4, so the new file differs from
    // the old one in the middle and not just at its end.
    QCOMPARE(fileContents(path), QByteArray("value,operation,operand\r\n2,+,3\r\n5,*,4\r\n20,,\r\n"));
    QCOMPARE(folderListing(folder.path()), QStringList{QStringLiteral("tape.csv")});
}

// The file that Save Tape As replaces keeps its mode, and its group where
// the user may set it: a group of theirs other than their own (root may set
// any).
void TestTapeClipboard::saveKeepsTheModeAndGroup()
{
#ifndef Q_OS_UNIX
    QSKIP("groups are a Unix thing");
#else
    // As root, any group; otherwise one the user is in.
    QVector<gid_t> groups(qMax(0, ::getgroups(0, nullptr)));
    groups.resize(qMax(0, ::getgroups(groups.size(), groups.data())));
    if (::geteuid() == 0) {
        // Root may set a group it is not in, so this one goes to the front and is the one chosen
        // below.
        if (const struct group *nogroup = ::getgrnam("nogroup"))
            groups.prepend(nogroup->gr_gid);
    }
    // A new file could get the user's own group anyway, so with that group the check would prove
    // nothing.
    groups.removeAll(::getegid());
    // value() gives 0 for an empty list, where an index would be out of range; the next line deals
    // with that case.
    const gid_t group = groups.value(0);
    if (groups.isEmpty())
        KORVANE_CANNOT_RUN("the user is in no group besides their own (run as root, or add the user to one)");

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("tape.csv"));
    writeFile(path, "value,operation,operand\r\n1,,\r\n");
    const QByteArray name = QFile::encodeName(path);
    // -1 as the owner leaves the owner unchanged; only the group is set.
    QVERIFY2(::chown(name.constData(), uid_t(-1), group) == 0, qPrintable(qt_error_string(errno)));
    // Not the 0644 that a new file gets under the common umask 022, so a mode that was not carried
    // over is noticed.
    QVERIFY(::chmod(name.constData(), 0640) == 0);

    clickKeys(window.get(), QStringLiteral("2 + 3 ="));
    SaveDialogUser user(path);
    saveThroughMenu();
    QCOMPARE(user.replaceQuestions, 1);
    QCOMPARE(user.boxes, QStringList());
    QCOMPARE(fileContents(path), QByteArray("value,operation,operand\r\n2,+,3\r\n5,,\r\n"));
    struct stat saved = {};
    QVERIFY(::stat(name.constData(), &saved) == 0);
    // The mask drops the file type, which st_mode holds along with the permissions.
    QCOMPARE(saved.st_mode & 07777, mode_t(0640));
    QCOMPARE(saved.st_gid, group);
    QCOMPARE(folderListing(folder.path()), QStringList{QStringLiteral("tape.csv")});
#endif
}

void TestTapeClipboard::saveCancelled()
{
    clickKeys(window.get(), QStringLiteral("2 + 3 ="));
    // Braces, because with parentheses this line would declare a function. The empty name makes
    // the user press Cancel.
    SaveDialogUser user{QString()};
    saveThroughMenu();
    QCOMPARE(user.dialogs, 1);
    QCOMPARE(user.boxes, QStringList());
    // The dialog started in the home folder, so a file written in spite of Cancel would be listed
    // here.
    QCOMPARE(folderListing(QDir::homePath()), QStringList());
}

// The text tells saveFailures() what to set up. The part before the comma names the kind of
// refusing folder, if it is one; ", new file" saves under a name that does not exist yet.
void TestTapeClipboard::saveFailures_data()
{
    QTest::addColumn<QString>("failure");

    QTest::newRow("folder without write permission") << "permission";
    QTest::newRow("read-only file system") << "read-only";
    QTest::newRow("read-only file system, a new file") << "read-only, new file";
    QTest::newRow("full disk") << "full";
    QTest::newRow("a write that stops half-way") << "half-way";
    QTest::newRow("a folder in place of the file") << "folder";
    QTest::newRow("a file in place of the folder") << "file";
}

// Every failure leaves the old file as it was, adds nothing to its folder
// and shows one box naming the file and the reason.
void TestTapeClipboard::saveFailures()
{
#ifndef Q_OS_LINUX
    QSKIP("the failures are set up with Linux calls");
#else
    QFETCH(QString, failure);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString folder = temp.filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(folder));
    // target is the name given to the dialog, oldFile the file that must survive. They are the
    // same at first and part in the cases that save elsewhere or move the old file.
    QString target = QDir(folder).filePath(QStringLiteral("tape.csv"));
    QString oldFile = target;
    const QByteArray oldContents = "value,operation,operand\r\n1,,\r\n";
    QString reason;
    std::function<void()> whileAskedToReplace;
    struct rlimit oldLimit = {};
    bool fileSizeLimited = false;
    void (*oldHandler)(int) = nullptr;
    const QByteArray home = qgetenv("HOME");
    // Undone also when a check fails or skips half-way.
    const auto undo = qScopeGuard([&] {
        // The limit goes first: while it is in force a write beyond it raises SIGXFSZ, which would
        // end the process if its old handling were back already.
        if (fileSizeLimited) {
            ::setrlimit(RLIMIT_FSIZE, &oldLimit);
            std::signal(SIGXFSZ, oldHandler);
        }
        qputenv("HOME", home);
    });

    // Declared after undo, so it is destroyed first, before HOME is set back.
    std::unique_ptr<RefusingFolder> refusing;
    // "read-only, new file" is cut to "read-only" here. A name that stands for no kind of refusing
    // folder gives an empty optional and just gets an ordinary old file.
    if (const std::optional<RefusingFolder::Kind> kind = RefusingFolder::kindNamed(failure.section(QLatin1Char(','), 0, 0))) {
        if (*kind == RefusingFolder::NoWritePermission) {
            // The dialog starts at home; one the unprivileged user can read.
            qputenv("HOME", QFile::encodeName(temp.path()));
        }
        refusing = std::make_unique<RefusingFolder>(*kind, folder, temp.path());
        refusing->setUp(oldFile, oldContents);
        // A failed check inside setUp() returns only from setUp(), so the test has to ask whether
        // it failed and stop itself.
        if (QTest::currentTestFailed())
            return;
        if (!refusing->refuses())
            KORVANE_CANNOT_RUN(qPrintable(refusing->whyNot()));
        reason = refusing->errorText();
    } else {
        writeFile(oldFile, oldContents);
    }

    if (failure == QLatin1String("half-way")) {
        // A file size limit takes the first bytes of the write and refuses
        // the rest, as a disk that fills up while the file is written.
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &oldLimit) == 0);
        struct rlimit limit = oldLimit;
        // The limit is the size of the old file, 30 bytes. The heading takes 25 of them and the
        // first row needs 11 more, so the write breaks off inside that row. Only the soft limit is
        // changed, so it can be raised again without privileges.
        limit.rlim_cur = rlim_t(oldContents.size());
        // By default SIGXFSZ ends the process; ignored, it lets the write fail with EFBIG, which
        // the box then has to name.
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
        fileSizeLimited = true;
        reason = qt_error_string(EFBIG);
    } else if (failure == QLatin1String("folder")) {
        // Another program puts a folder where the file was while the user
        // confirms replacing it.
        oldFile = QDir(target).filePath(QStringLiteral("inside.txt"));
        whileAskedToReplace = [target, oldFile, oldContents] {
            QFile::remove(target);
            QDir().mkdir(target);
            writeFile(oldFile, oldContents);
        };
        // Only a word that the system's message must contain; the comparison below ignores case.
        reason = QStringLiteral("directory");
    } else if (failure == QLatin1String("file")) {
        // Puts the name below a plain file, folder/tape.csv/tape.csv, so the path has a file where
        // a folder is needed and the system answers ENOTDIR.
        target = QDir(oldFile).filePath(QStringLiteral("tape.csv"));
        reason = qt_error_string(ENOTDIR);
    } else if (failure.endsWith(QLatin1String(", new file"))) {
        // The old file stays next to the new name and is still checked: a failed save must not
        // touch it or leave a new file beside it.
        target = QDir(folder).filePath(QStringLiteral("new.csv"));
    }
    // Taken after the failure is set up and before the save. In the folder case tape.csv is listed
    // before and after, first as a file and then as a folder, so the comparison holds there too.
    const QStringList listing = folderListing(folder);

    makeFixtureTape();
    SaveDialogUser user(target);
    // Empty except in the folder case, and SaveDialogUser calls it only when it is set.
    user.whileAskedToReplace = whileAskedToReplace;
    saveThroughMenu();
    // The privileges come back before the checks, which have to read the old file and list its
    // folder.
    if (refusing)
        refusing->regainPrivileges();

    QCOMPARE(user.dialogs, 1);
    QCOMPARE(user.boxes.size(), 1);
    const QString box = user.boxes.constFirst();
    // The box shows the path with the platform's separators, so the expected one is converted in
    // the same way.
    QVERIFY2(box.contains(QDir::toNativeSeparators(target)), qPrintable(box));
    QVERIFY2(box.contains(reason, Qt::CaseInsensitive), qPrintable(box + QStringLiteral(" / ") + reason));
    // Read through oldFile and not target, since in three of the cases those are different paths.
    QCOMPARE(fileContents(oldFile), oldContents);
    QCOMPARE(folderListing(folder), listing);
    if (failure == QLatin1String("folder"))
        QCOMPARE(folderListing(target), QStringList{QStringLiteral("inside.txt")});
#endif
}

QTEST_MAIN(TestTapeClipboard)
#include "tst_tapeclipboard.moc"
