// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stepannouncer.h"

#include "binopbutton.h"
#include "calckeys.h"
#include "numbutton.h"
#include "resultannouncer.h"
#include "spokenwords.h"

#include <QAction>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

StepAnnouncer::StepAnnouncer(QWidget *window, const CalcKeys &keys, QTableWidget *history, QLineEdit *display,
                             ResultAnnouncer *voice)
    : QObject(window), history(history), display(display), voice(voice)
{
    // Each key's clicked() reaches the window's slot first, as it was
    // connected first: what is shown then is the step's outcome.
    for (NumButton *digit : keys.digits)
        connect(digit, &QAbstractButton::clicked, this, &StepAnnouncer::numberChanged);
    for (BinOpButton *op : keys.operations)
        connect(static_cast<QAbstractButton *>(op), &QAbstractButton::clicked, this,
                [this, op] { operationDone(op->operation()); });
    BinOpButton *equals = keys.equals;
    connect(static_cast<QAbstractButton *>(equals), &QAbstractButton::clicked, this,
            [this, equals] { operationDone(equals->operation()); });
    connect(keys.clear, &QAbstractButton::clicked, this, &StepAnnouncer::numberChanged);
    connect(keys.clearAll, &QAbstractButton::clicked, this, &StepAnnouncer::numberChanged);
    connect(history, &QTableWidget::itemClicked, this, &StepAnnouncer::cellClicked);
    connect(history->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!this->history->hasFocus() || cellSpoken)
            return;
        cellSpoken = true;
        // Good for the step that moved the cell, within the event at hand.
        QTimer::singleShot(0, this, [this] { cellSpoken = false; });
    });
}

void StepAnnouncer::followViews(QAction *standard, QAction *scientific)
{
    connect(standard, &QAction::triggered, this, [this] { viewShown(false); });
    connect(scientific, &QAction::triggered, this, [this] { viewShown(true); });
}

QString StepAnnouncer::shownNumber() const
{
    return SpokenWords::number(display->text());
}

void StepAnnouncer::say(const QString &words)
{
    if (cellSpoken)
        return;
    voice->announce(words);
}

void StepAnnouncer::numberChanged()
{
    say(shownNumber());
}

void StepAnnouncer::cellClicked()
{
    // A click in the history with the focus there moves its current cell
    // to the number clicked, which the screen reader reads as the focus.
    if (history->hasFocus())
        return;
    numberChanged();
}

void StepAnnouncer::operationDone(const BinOp &op)
{
    const QString word = SpokenWords::operation(op);
    if (display->text().isEmpty()) {
        say(word);
        return;
    }
    switch (op.kind) {
    case BinOp::Binary:
        say(QCoreApplication::translate("CalcWindow", "%1 %2", "a number, then the operation waiting for its operand: 4 minus")
                .arg(shownNumber(), word));
        break;
    case BinOp::Unary:
        say(QCoreApplication::translate("CalcWindow", "%1, %2", "an operation done, then the number shown: square, 4")
                .arg(word, shownNumber()));
        break;
    default:
        say(QCoreApplication::translate("CalcWindow", "%1 %2", "equals, then the result: equals 5")
                .arg(word, shownNumber()));
        break;
    }
}

void StepAnnouncer::viewShown(bool scientific)
{
    say(scientific ? SpokenWords::text(QT_TRANSLATE_NOOP("CalcWindow", "scientific view"))
                   : SpokenWords::text(QT_TRANSLATE_NOOP("CalcWindow", "standard view")));
}

void StepAnnouncer::pasteRefused()
{
    say(SpokenWords::text(QT_TRANSLATE_NOOP("CalcWindow", "nothing pasted: the clipboard holds no number")));
}
