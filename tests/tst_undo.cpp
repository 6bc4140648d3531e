// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calcwindow.h"
#include "randomsession.h"
#include "uitestfixture.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

using Session::Actions;
using TestSupport::clickKeys;
using TestSupport::displayText;
using TestSupport::tableText;

// Undo and Redo: every step taken back is as if it had never been made.
class TestUndo : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it creates the QApplication, so it is the place for setup that
    // must come first.
    static void initMain() { TestSupport::initUiTestMain(); }

private slots:
    // Qt Test calls this before each data row as well, so no row starts from settings left by the
    // one before.
    void init() { TestSupport::clearSettings(); }
    void undoneStepsAreAsIfNeverMade_data();
    void undoneStepsAreAsIfNeverMade();
    void keysThatChangeNothingAreNoStep_data();
    void keysThatChangeNothingAreNoStep();
    void undoAndRedoKeys_data();
    void undoAndRedoKeys();
    void aNewStepDropsTheRedo();
    void clearAllComesBack();
    void everyPressCounts();
    void tapeMenuItems();

private:
    // Finds the table by its object name, which must therefore stay the same in the window's form.
    static QTableWidget *historyOf(QWidget *window)
    {
        return window->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    }
    static void pressRepeatedly(QWidget *window, const QKeySequence &key, int times);
};

// The seed decides both the actions and the number of steps undone, so a failing row such as "seed
// 7" can be run again alone with the same session.
void TestUndo::undoneStepsAreAsIfNeverMade_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 40; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

// k steps undone give what the session gives without its last k steps;
// as many redone give the session back.
void TestUndo::undoneStepsAreAsIfNeverMade()
{
    QFETCH(quint32, seed);
    const Actions actions = Session::randomActions(seed, 90);
    std::unique_ptr<CalcWindow> played(Session::newWindow());
    // The action that made each step, by the step's number from 1.
    QVector<int> stepAction{-1};
    // stepAction starts with a placeholder at 0, so its size is the number the next step will get.
    // With no step yet the size is 1; the first action that brings undoSteps() to 1 is noted, and
    // the size becomes 2.
    for (int i = 0; i < actions.size(); ++i) {
        Session::play(played.get(), actions.at(i));
        if (CalcWindowProbe::undoSteps(*played) == stepAction.size())
            stepAction.append(i);
        // Holds each action to one step at most: two at once would skip the number awaited above,
        // and a lost step would leave the count too low.
        QCOMPARE(CalcWindowProbe::undoSteps(*played), stepAction.size() - 1);
    }
    const int steps = stepAction.size() - 1;
    // Makes sure the random session is worth testing, and that bounded() below gets a range above
    // zero.
    QVERIFY(steps > 40);
    const QString session = Session::everything(played.get());

    // bounded(steps) gives 0 to steps - 1, so between one step and all of them are undone.
    const int undone = 1 + int(QRandomGenerator(seed).bounded(steps));
    pressRepeatedly(played.get(), QKeySequence(Qt::CTRL | Qt::Key_Z), undone);
    const QString afterUndo = Session::everything(played.get());

    std::unique_ptr<CalcWindow> fresh(Session::newWindow());
    // Plays what came before the action that made the first undone step. With 50 steps and 3
    // undone that is step 48, so the actions ahead of it are played, including those after step 47
    // that made no step. With all undone the index is 1, so the placeholder at 0 is never used.
    Session::play(fresh.get(), actions.mid(0, stepAction.at(steps - undone + 1)));
    QCOMPARE(afterUndo, Session::everything(fresh.get()));

    // Redo by either key.
    played->activateWindow();
    // The second window may have taken the activation, and pressRepeatedly() sends its keys to
    // whichever widget has the focus in the application.
    QVERIFY(QTest::qWaitForWindowActive(played.get()));
    // Even rounds press Ctrl+Shift+Z and odd ones Ctrl+Y, one press at a time, so both keys must
    // walk the same list of redone steps.
    for (int i = 0; i < undone; ++i)
        pressRepeatedly(played.get(), i % 2 ? QKeySequence(Qt::CTRL | Qt::Key_Y) : QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), 1);
    QCOMPARE(Session::everything(played.get()), session);
}

// Each word in "keys" must make exactly one step, because the test later undoes as many steps as
// there are words: five for "2 + 3 = C". "nothing" is a paste, a cell to click, Backspace, or else
// a key of the window to click.
void TestUndo::keysThatChangeNothingAreNoStep_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("nothing"); // what then changes nothing
    QTest::newRow("a refused paste") << "2 + 3" << "paste:abc";
    QTest::newRow("Backspace on a result") << "2 + 3 =" << "Backspace";
    QTest::newRow("a click on an operation") << "2 + 3 =" << "cell:0,1";
    QTest::newRow("the same operation again") << "2 +" << "+";
    QTest::newRow("= with nothing pending") << "2 + 3 =" << "=";
    QTest::newRow("C on an empty entry") << "2 + 3 = C" << "C";
}

void TestUndo::keysThatChangeNothingAreNoStep()
{
    QFETCH(QString, keys);
    QFETCH(QString, nothing);
    std::unique_ptr<CalcWindow> window(Session::newWindow());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // A finished calculation beforehand gives the last undo a state to stop at that is not the
    // empty window, so undoing one step too many would show.
    clickKeys(window.get(), QStringLiteral("1 + 1 ="));
    const QString before = Session::everything(window.get());
    clickKeys(window.get(), keys);
    // Both are taken before the idle key: the step count and the whole state are what it must
    // leave alone.
    const int steps = CalcWindowProbe::undoSteps(*window);
    const QString made = Session::everything(window.get());
    if (nothing.startsWith(QLatin1String("paste:"))) {
        // Drops the six characters of "paste:", so the clipboard gets "abc".
        QGuiApplication::clipboard()->setText(nothing.mid(6));
        TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+V"));
    } else if (nothing.startsWith(QLatin1String("cell:"))) {
        // Rows are counted from below the first row, which "1 + 1 =" has filled: "cell:0,1" clicks
        // row 1, column 1, where the operation stands.
        const QStringList at = nothing.mid(5).split(QLatin1Char(','));
        TestSupport::clickCell(historyOf(window.get()), at.at(0).toInt() + 1, at.at(1).toInt());
    } else if (nothing == QLatin1String("Backspace")) {
        TestSupport::pressKeys(window.get(), nothing);
    } else {
        clickKeys(window.get(), nothing);
    }
    // The state alone is not enough: a step that changes nothing would look the same here, yet
    // cost the user an undo without effect.
    QCOMPARE(CalcWindowProbe::undoSteps(*window), steps);
    QCOMPARE(Session::everything(window.get()), made);
    // Undo takes back the keys before it, not the key that did nothing.
    pressRepeatedly(window.get(), QKeySequence(Qt::CTRL | Qt::Key_Z), keys.split(QLatin1Char(' ')).size());
    QCOMPARE(Session::everything(window.get()), before);
}

// The session "2 + 3 = * 4 =" makes seven steps. One undo takes back the last =, leaving 4 in the
// entry; the second takes back the 4, and 5 shows again; the third takes the * out of the table.
// The last row presses Ctrl+Z eight times, once more than there are steps, and must end with an
// empty window.
void TestUndo::undoAndRedoKeys_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("display");
    QTest::newRow("Ctrl+Z on a key") << "key" << "Ctrl+Z" << "2, +, 3; 5, *" << "4";
    QTest::newRow("Ctrl+Z on the display") << "display" << "Ctrl+Z Ctrl+Z" << "2, +, 3; 5, *" << "5";
    QTest::newRow("Ctrl+Z in the history") << "history" << "Ctrl+Z Ctrl+Z Ctrl+Z" << "2, +, 3; 5" << "5";
    QTest::newRow("Ctrl+Y") << "display" << "Ctrl+Z Ctrl+Z Ctrl+Y" << "2, +, 3; 5, *" << "4";
    QTest::newRow("Ctrl+Shift+Z") << "history" << "Ctrl+Z Ctrl+Shift+Z" << "2, +, 3; 5, *, 4; 20" << "20";
    QTest::newRow("all undone, then more") << "key" << "Ctrl+Z Ctrl+Z Ctrl+Z Ctrl+Z Ctrl+Z Ctrl+Z Ctrl+Z Ctrl+Z"
                                             << "" << "";
}

// The keys must do the same wherever the focus is, so it is set by hand before they are pressed.
void TestUndo::undoAndRedoKeys()
{
    QFETCH(QString, focus);
    QFETCH(QString, keys);
    QFETCH(QString, table);
    QFETCH(QString, display);
    std::unique_ptr<CalcWindow> window(Session::newWindow());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    clickKeys(window.get(), QStringLiteral("2 + 3 = * 4 ="));
    // The case most easily broken: a QLineEdit has an undo of its own on Ctrl+Z, which must not
    // take the key for itself.
    if (focus == QLatin1String("display"))
        window->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setFocus();
    else if (focus == QLatin1String("history"))
        historyOf(window.get())->setFocus();
    else
        TestSupport::visibleKey(window.get(), QStringLiteral("7"))->setFocus();
    TestSupport::pressKeys(window.get(), keys);
    QCOMPARE(tableText(historyOf(window.get())), table);
    QCOMPARE(displayText(window.get()), display);
}

void TestUndo::aNewStepDropsTheRedo()
{
    std::unique_ptr<CalcWindow> window(Session::newWindow());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    clickKeys(window.get(), QStringLiteral("2 + 3 ="));
    // Takes back the = and the 3, which leaves "2 +" waiting for its operand and 2 on the display.
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+Z Ctrl+Z"));
    QCOMPARE(displayText(window.get()), QStringLiteral("2"));
    // The * takes the place of the waiting +, and this new step must discard the 3 and the = that
    // could have been redone.
    clickKeys(window.get(), QStringLiteral("* 4 ="));
    // With nothing left to redo, neither key may change the result.
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+Y Ctrl+Shift+Z"));
    QCOMPARE(tableText(historyOf(window.get())), QStringLiteral("2, *, 4; 8"));
    QCOMPARE(displayText(window.get()), QStringLiteral("8"));
    // And the next key goes on from the state the undo gave back.
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+Z"));
    // The undo took back the =, so the entry holds 4 again and is still being typed: the 5 joins
    // it to make 45, and 2 * 45 gives 90.
    clickKeys(window.get(), QStringLiteral("5 ="));
    QCOMPARE(tableText(historyOf(window.get())), QStringLiteral("2, *, 45; 90"));
}

void TestUndo::clearAllComesBack()
{
    std::unique_ptr<CalcWindow> window(Session::newWindow());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The result of 1 / 3 has more digits than the table shows, so bringing back only the visible
    // text would lose precision.
    clickKeys(window.get(), QStringLiteral("1 / 3 = + 2"));
    const QString before = Session::everything(window.get());
    clickKeys(window.get(), QStringLiteral("CA"));
    QCOMPARE(historyOf(window.get())->rowCount(), 0);
    // With everything cleared the window shows a key Q; after the undo it must show CA again.
    QVERIFY(TestSupport::visibleKey(window.get(), QStringLiteral("Q")));
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+Z"));
    // Every cell with its full-precision number, the entry, the caption.
    QCOMPARE(Session::everything(window.get()), before);
    QVERIFY(TestSupport::visibleKey(window.get(), QStringLiteral("CA")));
    // Goes on calculating to prove that the waiting + and its operand are back in working order,
    // not just on display.
    clickKeys(window.get(), QStringLiteral("="));
    QCOMPARE(tableText(historyOf(window.get())), QStringLiteral("1, /, 3; 0.333333333, +, 2; 2.33333333"));
    // Cleared again, undone and redone.
    clickKeys(window.get(), QStringLiteral("CA"));
    // The redo clears everything a second time, and the undo after it must still bring all of it
    // back, so a redone step has to keep what it removed.
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+Z Ctrl+Y"));
    QCOMPARE(historyOf(window.get())->rowCount(), 0);
    QVERIFY(TestSupport::visibleKey(window.get(), QStringLiteral("Q")));
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+Z"));
    QCOMPARE(tableText(historyOf(window.get())), QStringLiteral("1, /, 3; 0.333333333, +, 2; 2.33333333"));
}

// Sends the key events itself, because QTest::keyClick() would add a release after each press and
// so could not imitate a key held down.
void TestUndo::pressRepeatedly(QWidget *window, const QKeySequence &key, int times)
{
    // Only the first key combination of the sequence is sent. Qt 6 gives it as an object with key
    // and modifiers apart, Qt 5 as one integer holding both.
    const auto combined = key[0];
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const Qt::Key code = combined.key();
    const Qt::KeyboardModifiers modifiers = combined.keyboardModifiers();
#else
    // The modifiers have their own bits in the integer: masking them out leaves the key, masking
    // all else leaves the modifiers.
    const auto code = Qt::Key(combined & ~Qt::KeyboardModifierMask);
    const auto modifiers = Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask);
#endif
    for (int i = 0; i < times; ++i) {
        // Asked anew for each press, so if a press moves the focus, the next one follows it.
        // Without a focus widget the window gets the key.
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        // As a held key sends it: presses that repeat, without their releases.
        QKeyEvent press(QEvent::KeyPress, code, modifiers, QString(), i > 0);
        // sendEvent() returns only after the event is handled, so each press has had its effect
        // before the next, and the event can live on the stack.
        QApplication::sendEvent(focus, &press);
    }
    // One release ends the whole series, again sent to the widget that has the focus by then.
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QKeyEvent release(QEvent::KeyRelease, code, modifiers);
    QApplication::sendEvent(focus, &release);
}

// Guards against presses being lost while a key repeats: the number undone must equal the number
// sent.
void TestUndo::everyPressCounts()
{
    std::unique_ptr<CalcWindow> window(Session::newWindow());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    clickKeys(window.get(), QStringLiteral("1"));
    // Each further + also works out the sum so far and opens a new row, so no = is needed in
    // between. The steps are 1 for the first number, 80 here and 1 for the final =, 82 in all.
    for (int i = 0; i < 40; ++i)
        clickKeys(window.get(), QStringLiteral("+ 1"));
    clickKeys(window.get(), QStringLiteral("="));
    QCOMPARE(displayText(window.get()), QStringLiteral("41"));
    // 60 presses while the key is held take back 60 of the 82 steps: 11
    // rows are left, the last waiting for its operand.
    pressRepeatedly(window.get(), QKeySequence(Qt::CTRL | Qt::Key_Z), 60);
    // 22 steps remain: the first 1, ten times "+ 1", and one more +. The separator stands between
    // rows, so 11 rows have 10 of them.
    QCOMPARE(tableText(historyOf(window.get())).count(QLatin1Char(';')), 10);
    QCOMPARE(displayText(window.get()), QStringLiteral("11"));
    // Gives back a 1 and the + after it, which works out the next sum: 11 + 1 = 12.
    pressRepeatedly(window.get(), QKeySequence(Qt::CTRL | Qt::Key_Y), 2);
    QCOMPARE(displayText(window.get()), QStringLiteral("12"));
}

// The history's context menu must offer the same undo and redo as the keys, enabled only when
// there is something to take back or to repeat.
void TestUndo::tapeMenuItems()
{
    std::unique_ptr<CalcWindow> window(Session::newWindow());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTableWidget *table = historyOf(window.get());
    QMenu *menu = TestSupport::openMenuAt(table, QPoint(5, 5));
    QVERIFY(menu);
    // In a new window no step has been made, so both items are there but disabled.
    QVERIFY(!TestSupport::menuItem(menu, QStringLiteral("Undo"))->isEnabled());
    QVERIFY(!TestSupport::menuItem(menu, QStringLiteral("Redo"))->isEnabled());
    QTest::keyClick(menu, Qt::Key_Escape);
    // Waits until the menu is really gone, so that it can't be mistaken for the one opened next.
    QTRY_VERIFY(!menu->isVisible());

    clickKeys(window.get(), QStringLiteral("6 * 7 ="));
    // The menu is opened again for each choice rather than kept, so its items are seen in the
    // state that belongs to that moment.
    menu = TestSupport::openMenuAt(table, QPoint(5, 5));
    QVERIFY(menu);
    QCOMPARE(TestSupport::menuItem(menu, QStringLiteral("Undo"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    TestSupport::chooseFromMenu(menu, QStringLiteral("Undo"));
    // Only the last step, the =, is taken back. The 7 returns to the entry, so the table shows the
    // row without its second operand.
    QCOMPARE(tableText(table), QStringLiteral("6, *"));
    menu = TestSupport::openMenuAt(table, QPoint(5, 5));
    QVERIFY(menu);
    QVERIFY(TestSupport::menuItem(menu, QStringLiteral("Redo"))->isEnabled());
    TestSupport::chooseFromMenu(menu, QStringLiteral("Redo"));
    QCOMPARE(tableText(table), QStringLiteral("6, *, 7; 42"));
    QCOMPARE(displayText(window.get()), QStringLiteral("42"));
}

// Widgets need a QApplication, which this macro creates after calling initMain().
QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
