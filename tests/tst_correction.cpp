// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calcwindow.h"
#include "randomsession.h"
#include "tape.h"
#include "uitestfixture.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

using Session::Actions;
using TestSupport::clickKeys;
using TestSupport::displayText;
using TestSupport::tableText;

// A corrected number recomputes the tape as if it had been typed.
class TestCorrection : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initUiTestMain(); }

private slots:
    void init() { TestSupport::clearSettings(); }
    void correctedAsIfTyped_data();
    void correctedAsIfTyped();
    void corrections_data();
    void corrections();
    void refusedTextKeepsTheEditorOpen();
    void escapeAndLeavingKeepTheNumber();
    void windowGoneWithTheEditorOpen();
    void onlyEnteredNumbersAreEditable();
    void oneStepForUndo();
    void copiesGiveTheCorrectedTape();

private:
    static QTableWidget *historyOf(QWidget *window)
    {
        return window->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    }
    // Edit Number from the tape's menu on the cell; the editor, or null.
    static QLineEdit *editFromMenu(QTableWidget *table, int row, int column);
    static QLineEdit *editWithF2(CalcWindow *window, int row, int column);
    static void correct(CalcWindow *window, int row, int column, const QString &text);
};

QLineEdit *TestCorrection::editFromMenu(QTableWidget *table, int row, int column)
{
    table->scrollTo(table->model()->index(row, column));
    QMenu *menu = TestSupport::openMenuAt(table, table->visualRect(table->model()->index(row, column)).center());
    if (!menu)
        return nullptr;
    TestSupport::chooseFromMenu(menu, QStringLiteral("Edit Number"));
    return qobject_cast<QLineEdit *>(QApplication::focusWidget());
}

QLineEdit *TestCorrection::editWithF2(CalcWindow *window, int row, int column)
{
    // Up from the newest number reaches the cell, as a keyboard user does.
    QTableWidget *table = historyOf(window);
    table->setFocus();
    table->setCurrentCell(row, column);
    TestSupport::pressKeys(window, QStringLiteral("F2"));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    return editor && editor->parentWidget() == table->viewport() ? editor : nullptr;
}

void TestCorrection::correct(CalcWindow *window, int row, int column, const QString &text)
{
    QLineEdit *editor = editFromMenu(historyOf(window), row, column);
    QVERIFY(editor);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(QApplication::focusWidget() != editor);
}

void TestCorrection::correctedAsIfTyped_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 40; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

// A random entered number corrected to a random one gives, cell by cell and
// bit for bit, what the same session gives with that number pasted in its
// place: right before the key that wrote it to the tape.
void TestCorrection::correctedAsIfTyped()
{
    QFETCH(quint32, seed);
    Actions actions = Session::randomActions(seed, 90);
    std::unique_ptr<CalcWindow> played(Session::newWindow());
    const Tape *tape = played->findChild<Tape *>();
    // The action after which each number cell first held its number.
    QHash<QPair<int, int>, int> writtenBy;
    for (int i = 0; i < actions.size(); ++i) {
        Session::play(played.get(), actions.at(i));
        if (tape->rowCount() == 0)
            writtenBy.clear();
        for (int r = 0; r < tape->rowCount(); ++r) {
            for (int c = 0; c <= 2; c += 2) {
                if (tape->number(r, c) && !writtenBy.contains({r, c}))
                    writtenBy.insert({r, c}, i);
            }
        }
    }
    // The numbers that can be corrected, but for the two that a typed key
    // would not leave a number of the same kind: a text that never became a
    // number, and a pasted infinity on which ± acted (typed, ± would edit it).
    const auto candidatesNow = [&] {
        QVector<QPair<int, int>> cells;
        for (auto it = writtenBy.cbegin(); it != writtenBy.cend(); ++it) {
            const QPair<int, int> cell = it.key();
            if (tape->isCorrectable(cell.first, cell.second)
                && tape->number(cell.first, cell.second)->kind == CalcNumber::Double
                && actions.at(it.value()).text != QStringLiteral("\u00B1"))
                cells.append(cell);
        }
        return cells;
    };
    // A session that leaves none gets a number more.
    QVector<QPair<int, int>> candidates = candidatesNow();
    for (const QString &key : {QStringLiteral("C"), QStringLiteral("5"), QStringLiteral("+")}) {
        if (!candidates.isEmpty())
            break;
        Session::Action more;
        more.text = key;
        Session::play(played.get(), more);
        actions.append(more);
        for (int r = 0; r < tape->rowCount(); ++r) {
            for (int c = 0; c <= 2; c += 2) {
                if (tape->number(r, c) && !writtenBy.contains({r, c}))
                    writtenBy.insert({r, c}, actions.size() - 1);
            }
        }
        candidates = candidatesNow();
    }
    QVERIFY(!candidates.isEmpty());
    std::sort(candidates.begin(), candidates.end());
    QRandomGenerator random(seed);
    const QPair<int, int> cell = candidates.at(int(random.bounded(candidates.size())));
    const QStringList numbers = {QStringLiteral("7"), QStringLiteral("-0.5"), QStringLiteral("1e-7"),
                                 QStringLiteral("123456789.125"), QStringLiteral("0"), QStringLiteral("-0"),
                                 QStringLiteral("2"), QStringLiteral("1e308")};
    const QString number = numbers.at(int(random.bounded(numbers.size())));
    const QString before = Session::everything(played.get());
    correct(played.get(), cell.first, cell.second, number);

    Actions typed = actions;
    typed.insert(writtenBy.value(cell), Session::paste(number));
    std::unique_ptr<CalcWindow> fresh(Session::newWindow());
    Session::play(fresh.get(), typed);
    const QString corrected = Session::everything(played.get());
    QCOMPARE(corrected, Session::everything(fresh.get()));

    // Undone and done again, every recomputed cell with it (a correction
    // to the number the cell held is no step).
    if (corrected == before)
        return;
    fresh.reset();
    played->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(played.get()));
    TestSupport::pressKeys(played.get(), QStringLiteral("Ctrl+Z"));
    QCOMPARE(Session::everything(played.get()), before);
    TestSupport::pressKeys(played.get(), QStringLiteral("Ctrl+Y"));
    QCOMPARE(Session::everything(played.get()), corrected);
}

void TestCorrection::corrections_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("more"); // keys after the correction
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("display");

    QTest::newRow("a starting value") << "2 + 3 = * 4 =" << 0 << 0 << "5" << ""
                                      << "5, +, 3; 8, *, 4; 32" << "32";
    QTest::newRow("an operand") << "2 + 3 = * 4 =" << 1 << 2 << "0.5" << ""
                                << "2, +, 3; 5, *, 0.5; 2.5" << "2.5";
    QTest::newRow("the left operand of a pending operation") << "5 +" << 0 << 0 << "7" << "3 ="
                                                             << "7, +, 3; 10" << "10";
    QTest::newRow("under a pending operation's result") << "2 + 3 = *" << 0 << 0 << "4" << "2 ="
                                                        << "4, +, 3; 7, *, 2; 14" << "14";
    QTest::newRow("a number taken back follows") << "2 + 3 = click:0,0 * 1 0 =" << 0 << 0 << "4" << ""
                                                 << "4, +, 3; 7; 4, *, 10; 40" << "40";
    QTest::newRow("the entry taken back follows") << "2 + 3 = click:0,0" << 0 << 0 << "9" << "+ 1 ="
                                                  << "9, +, 3; 12; 9, +, 1; 10" << "10";
    QTest::newRow("a unary operation recomputed") << "9 \u221A + 1 =" << 0 << 0 << "16" << ""
                                                  << "16, \u221A; 4, +, 1; 5" << "5";
    QTest::newRow("after C the display stays blank") << "2 + 3 = C" << 0 << 0 << "4" << ""
                                                     << "4, +, 3; 7" << "";
    QTest::newRow("a text that never became a number") << "1 E + 2 =" << 0 << 0 << "3" << ""
                                                       << "3, +, 2; 5" << "5";
    QTest::newRow("a division by zero mended") << "1 / 0 = + 1 =" << 0 << 2 << "4" << ""
                                               << "1, /, 4; 0.25, +, 1; 1.25" << "1.25";
    QTest::newRow("the locale's form, as Paste reads it") << "2 * 3 =" << 0 << 2 << " \u22122 " << ""
                                                          << "2, *, -2; -4" << "-4";
}

void TestCorrection::corrections()
{
    QFETCH(QString, keys);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, number);
    QFETCH(QString, more);
    QFETCH(QString, table);
    QFETCH(QString, display);
    std::unique_ptr<CalcWindow> window(Session::newWindow());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    for (const QString &key : keys.split(QLatin1Char(' '))) {
        if (key.startsWith(QLatin1String("click:"))) {
            const QStringList at = key.mid(6).split(QLatin1Char(','));
            TestSupport::clickCell(historyOf(window.get()), at.at(0).toInt(), at.at(1).toInt());
        } else {
            clickKeys(window.get(), key);
        }
    }
    QLineEdit *editor = editWithF2(window.get(), row, column);
    QVERIFY(editor);
    editor->selectAll();
    editor->insert(number);
    QTest::keyClick(editor, Qt::Key_Return);
    clickKeys(window.get(), more);
    QCOMPARE(tableText(historyOf(window.get())), table);
    QCOMPARE(displayText(window.get()), display);
}

void TestCorrection::refusedTextKeepsTheEditorOpen()
{
    std::unique_ptr<CalcWindow> window(Session::newWindow());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    clickKeys(window.get(), QStringLiteral("2 + 3 ="));
    const QString before = Session::everything(window.get());
    const int steps = CalcWindowProbe::undoSteps(*window);
    QLineEdit *editor = editWithF2(window.get(), 0, 2);
    QVERIFY(editor);
    // The number's whole text, to be typed over, in an editor a screen
    // reader names.
    QCOMPARE(editor->accessibleName(), QStringLiteral("Edit Number"));
    QCOMPARE(editor->text(), QStringLiteral("3"));
    QCOMPARE(editor->selectedText(), QStringLiteral("3"));
    for (const char *text : {"abc", "1.234,5", "1 2", ""}) {
        editor->setText(QString::fromLatin1(text));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), editor);
        QVERIFY(editor->isVisible());
    }
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!editor->isVisible());
    QCOMPARE(Session::everything(window.get()), before);
    QCOMPARE(CalcWindowProbe::undoSteps(*window), steps);
}

void TestCorrection::escapeAndLeavingKeepTheNumber()
{
    std::unique_ptr<CalcWindow> window(Session::newWindow());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    clickKeys(window.get(), QStringLiteral("2 + 3 ="));
    const QString before = Session::everything(window.get());
    QLineEdit *editor = editWithF2(window.get(), 0, 0);
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("9"));
    // Escape cancels: it clears nothing else.
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), historyOf(window.get()));
    QCOMPARE(Session::everything(window.get()), before);
    editor = editWithF2(window.get(), 0, 0);
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("9"));
    TestSupport::visibleKey(window.get(), QStringLiteral("7"))->setFocus();
    QTRY_VERIFY(!editor->isVisible());
    QCOMPARE(Session::everything(window.get()), before);
    // The focus goes back where it was when F2 was pressed.
    QAbstractButton *seven = TestSupport::visibleKey(window.get(), QStringLiteral("7"));
    seven->setFocus();
    historyOf(window.get())->setCurrentCell(0, 0);
    TestSupport::pressKeys(window.get(), QStringLiteral("F2"));
    editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), seven);
    // A key of the keypad typed into the editor is the editor's.
    editor = editWithF2(window.get(), 0, 0);
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("4+"));
    QCOMPARE(editor->text(), QStringLiteral("4+"));
    QCOMPARE(Session::everything(window.get()), before);
}

// The editor's last events, sent while the window destroys it, find it no
// longer a line edit (the sanitizer build stops at a wrong cast): here in a
// window that another one has the keyboard from.
void TestCorrection::windowGoneWithTheEditorOpen()
{
    QWidget other;
    other.show();
    std::unique_ptr<CalcWindow> window(Session::newWindow());
    clickKeys(window.get(), QStringLiteral("2 + 3 ="));
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTableWidget *table = historyOf(window.get());
    editFromMenu(table, 0, 0);
    const QPointer<QLineEdit> watched(table->viewport()->findChild<QLineEdit *>());
    QVERIFY(watched);
    QVERIFY(watched->isVisible());
    window.reset();
    QVERIFY(watched.isNull());
}

void TestCorrection::onlyEnteredNumbersAreEditable()
{
    std::unique_ptr<CalcWindow> window(Session::newWindow());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTableWidget *table = historyOf(window.get());
    clickKeys(window.get(), QStringLiteral("2 + 3 ="));
    TestSupport::clickCell(table, 0, 2);
    clickKeys(window.get(), QStringLiteral("="));
    QCOMPARE(tableText(table), QStringLiteral("2, +, 3; 5; 3"));
    // Typed, typed, computed, taken back, an operation, an empty cell.
    for (const auto &[row, column, editable] :
         std::vector<std::tuple<int, int, bool>>{{0, 0, true}, {0, 2, true}, {1, 0, false}, {2, 0, false},
                                                 {0, 1, false}, {1, 2, false}}) {
        QMenu *menu = TestSupport::openMenuAt(table, table->visualRect(table->model()->index(row, column)).center());
        QVERIFY(menu);
        QCOMPARE(TestSupport::menuItem(menu, QStringLiteral("Edit Number"))->isEnabled(), editable);
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(editWithF2(window.get(), row, column) != nullptr, editable);
        if (QApplication::focusWidget() && QApplication::focusWidget()->parentWidget() == table->viewport())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
}

void TestCorrection::oneStepForUndo()
{
    std::unique_ptr<CalcWindow> window(Session::newWindow());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    clickKeys(window.get(), QStringLiteral("2 + 3 = * 4 ="));
    const QString before = Session::everything(window.get());
    correct(window.get(), 0, 0, QStringLiteral("10"));
    const QString corrected = Session::everything(window.get());
    QCOMPARE(tableText(historyOf(window.get())), QStringLiteral("10, +, 3; 13, *, 4; 52"));
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+Z"));
    QCOMPARE(Session::everything(window.get()), before);
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+Y"));
    QCOMPARE(Session::everything(window.get()), corrected);
    // The same number again is no step.
    const int steps = CalcWindowProbe::undoSteps(*window);
    correct(window.get(), 0, 0, QStringLiteral("1e1"));
    QCOMPARE(CalcWindowProbe::undoSteps(*window), steps);
}

void TestCorrection::copiesGiveTheCorrectedTape()
{
    std::unique_ptr<CalcWindow> window(Session::newWindow());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    clickKeys(window.get(), QStringLiteral("1 / 3 ="));
    correct(window.get(), 0, 2, QStringLiteral("4"));
    QMenu *menu = TestSupport::openMenuAt(historyOf(window.get()), QPoint(5, 5));
    QVERIFY(menu);
    TestSupport::chooseFromMenu(menu, QStringLiteral("Copy Tape"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1\t/\t4\n0.25\n"));
    TestSupport::pressKeys(window.get(), QStringLiteral("Ctrl+C"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0.25"));
}

QTEST_MAIN(TestCorrection)
#include "tst_correction.moc"
