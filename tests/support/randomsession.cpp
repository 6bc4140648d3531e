// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "randomsession.h"

#include "calcwindow.h"
#include "tape.h"
#include "uitestfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTest>

namespace Session {

namespace {

// Turns a seed into a list of user actions, plays such a list on a calculator window with
// simulated clicks and key presses, and reads the window's contents back as one string.
// randomActions works without a window, so a cell's row is drawn blindly and fitted to the table
// only when play reaches it. The same list can thus be played on two windows whose tables differ,
// and the two results of everything() compared as text. Each played action first sees to it that
// its window is the active one, because two windows may take turns.
const QStringList &captions()
{
    // Digits weigh most, as in a real session; every kind of key is there.
    static const QStringList keys = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
        QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("7"), QStringLiteral("."), QStringLiteral("E"),
        QStringLiteral("\u00B1"), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/"),
        QStringLiteral("+"), QStringLiteral("*"), QStringLiteral("^"), QStringLiteral("="), QStringLiteral("="),
        QStringLiteral("C"), QStringLiteral("CA"), QStringLiteral("x\u00B2"), QStringLiteral("\u221A"),
        QStringLiteral("sin"), QStringLiteral("1/x"), QStringLiteral("ln")};
    return keys;
}

const QStringList &pastes()
{
    static const QStringList texts = {QStringLiteral("0.1"), QStringLiteral("-2.5"), QStringLiteral("1e300"),
                                      QStringLiteral("3"), QStringLiteral("inf"), QStringLiteral("-0"),
                                      QStringLiteral("abc"), QStringLiteral("1 2")};
    return texts;
}

QTableWidget *historyOf(const CalcWindow *window)
{
    return window->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
}

} // namespace

Actions randomActions(quint32 seed, int count)
{
    // The generator belongs to this call alone, so the list depends on nothing but seed and count.
    // Adding, removing or reordering a draw below changes the session that a given seed stands
    // for.
    QRandomGenerator random(seed);
    Actions actions;
    for (int i = 0; i < count; ++i) {
        Action action;
        // Of 100 values, 0 to 71 give a key, 72 to 83 a cell, 84 to 89 a recall, 90 to 95 a paste
        // and 96 to 99 Backspace. A pick of 85, for instance, fails the first two tests and
        // becomes Up or Down.
        const int pick = int(random.bounded(100));
        if (pick < 72) {
            // The kind stays at its default, Key. The draw is even over the list, so repeats in
            // the list are the weights: "7" stands there twice among 32 entries and comes up twice
            // as often as "8".
            action.text = captions().at(int(random.bounded(captions().size())));
        } else if (pick < 84) {
            action.kind = Action::Cell;
            // The row is a raw number from 0 to 999, since the table's length is not known yet;
            // the column is already one of the three that the table uses.
            action.row = int(random.bounded(1000));
            action.column = int(random.bounded(3));
        } else if (pick < 90) {
            action.kind = Action::Recall;
            action.text = random.bounded(2) ? QStringLiteral("Up") : QStringLiteral("Down");
        } else if (pick < 96) {
            action = paste(pastes().at(int(random.bounded(pastes().size()))));
        } else {
            action.kind = Action::Backspace;
        }
        actions.append(action);
    }
    return actions;
}

Action paste(const QString &text)
{
    Action action;
    action.kind = Action::Paste;
    action.text = text;
    return action;
}

CalcWindow *newWindow()
{
    auto *window = new CalcWindow;
    window->show();
    // Ctrl+S is sent only once the window is active; if the wait runs out, the window is returned
    // without that key press.
    if (QTest::qWaitForWindowActive(window))
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    return window;
}

void play(CalcWindow *window, const Action &action)
{
    // Keys reach the active window only.
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        // Only a warning: the action is still played, so a difference found later may stem from
        // lost keys.
        if (!QTest::qWaitForWindowActive(window))
            qWarning("the window did not become active");
    }
    QTableWidget *table = historyOf(window);
    switch (action.kind) {
    case Action::Key:
        if (action.text == QLatin1String("CA")) {
            // The key is matched by either of its two captions, which clickKeys cannot do because
            // it looks for one exact text. The first visible match is clicked; where none is
            // visible, nothing happens and no failure is recorded.
            for (QAbstractButton *key : window->findChildren<QAbstractButton *>()) {
                if (key->isVisible() && (key->text() == QLatin1String("CA") || key->text() == QLatin1String("Q"))) {
                    QTest::mouseClick(key, Qt::LeftButton);
                    break;
                }
            }
        } else {
            TestSupport::clickKeys(window, action.text);
        }
        break;
    case Action::Cell:
        // An empty table makes the action do nothing, which also keeps the modulo from dividing by
        // zero. With 5 rows, a drawn row of 437 clicks row 2.
        if (table->rowCount() > 0)
            TestSupport::clickCell(table, action.row % table->rowCount(), action.column);
        break;
    case Action::Recall:
        TestSupport::pressKeys(window, action.text);
        break;
    case Action::Paste:
        // The clipboard is shared by the whole application, so it is filled anew right before each
        // Ctrl+V.
        QGuiApplication::clipboard()->setText(action.text);
        TestSupport::pressKeys(window, QStringLiteral("Ctrl+V"));
        break;
    case Action::Backspace:
        TestSupport::pressKeys(window, QStringLiteral("Backspace"));
        break;
    }
}

void play(CalcWindow *window, const Actions &actions)
{
    for (const Action &action : actions)
        play(window, action);
}

QString everything(const CalcWindow *window)
{
    const QTableWidget *table = historyOf(window);
    const Tape *tape = window->findChild<Tape *>();
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 3; ++c) {
            // The tape is asked first for a number, then, in column 1 only, for an operation.
            if (const CalcNumber *n = tape->number(r, c)) {
                const CellOrigin from = tape->origin(r, c);
                // The text too: what the cell shows must follow its number.
                cells << QStringLiteral("%1<%2:%3,%4=%5")
                             .arg(TestSupport::numberBits(*n))
                             .arg(from.kind)
                             .arg(from.row)
                             .arg(from.column)
                             .arg(table->item(r, c)->text());
            } else if (const BinOp *op = c == 1 ? tape->operation(r) : nullptr) {
                cells << op->label;
            } else {
                // An item that the tape has neither number nor operation for reads "?", while a
                // cell without an item stays empty, so a table out of step with its tape shows up
                // in the comparison.
                cells << (table->item(r, c) ? QStringLiteral("?") : QString());
            }
        }
        rows << cells.join(QLatin1Char(' '));
    }
    QString clearAll;
    for (QAbstractButton *key : window->findChildren<QAbstractButton *>()) {
        if (key->isVisible() && (key->text() == QLatin1String("CA") || key->text() == QLatin1String("Q")))
            clearAll = key->text();
    }
    return rows.join(QStringLiteral("\n")) + QStringLiteral("\nkey ") + clearAll + QStringLiteral("; ")
        + CalcWindowProbe::state(*window);
}

QString describe(const Actions &actions)
{
    QStringList words;
    for (const Action &action : actions) {
        switch (action.kind) {
        case Action::Key: words << action.text; break;
        // This is the drawn row, not the one clicked: cell(437,1) hits row 2 in a table of 5 rows.
        case Action::Cell: words << QStringLiteral("cell(%1,%2)").arg(action.row).arg(action.column); break;
        case Action::Recall: words << action.text; break;
        case Action::Paste: words << QStringLiteral("paste(%1)").arg(action.text); break;
        default: words << QStringLiteral("Backspace"); break;
        }
    }
    return words.join(QLatin1Char(' '));
}

} // namespace Session
