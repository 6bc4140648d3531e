// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stepannouncer.h"

#include "binopbutton.h"
#include "calckeys.h"
#include "keyboardlayer.h"
#include "numbereditor.h"
#include "numbutton.h"
#include "resultannouncer.h"
#include "spokenwords.h"
#include "tapeclipboard.h"
#include "undoredo.h"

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
    // A key's step starts at its press: what moved the history's cell
    // before is no part of it.
    for (QAbstractButton *key : keys.all())
        connect(key, &QAbstractButton::pressed, this, [this] { cellSpoken = false; });
    connect(history, &QTableWidget::itemClicked, this, &StepAnnouncer::cellClicked);
    connect(history->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        // No current cell (a cleared tape): nothing is read there.
        if (!this->history->hasFocus() || !current.isValid() || cellSpoken)
            return;
        cellSpoken = true;
        // Good for the step that moved the cell, within the event at hand.
        QTimer::singleShot(0, this, [this] { cellSpoken = false; });
    });
}

void StepAnnouncer::follow(KeyboardLayer *keyboard, TapeClipboard *clipboard)
{
    connect(keyboard, &KeyboardLayer::backspacePressed, this, &StepAnnouncer::numberChanged);
    connect(keyboard, &KeyboardLayer::takeBack, this, &StepAnnouncer::numberChanged);
    connect(clipboard, &TapeClipboard::numberPasted, this, &StepAnnouncer::numberChanged);
    connect(clipboard, &TapeClipboard::pasteRefused, this, &StepAnnouncer::pasteRefused);
}

void StepAnnouncer::followCorrections(UndoRedo *undoRedo, NumberEditor *editor)
{
    // The history's new current cell, read as the focus, does not say that
    // a step was taken back: an undo and a redo are told all the same.
    connect(undoRedo, &UndoRedo::undoRequested, this, [this] {
        cellSpoken = false;
        tell(QCoreApplication::translate("CalcWindow", "undone, %1", "a step taken back, then the number shown")
                 .arg(shownNumber()));
    });
    connect(undoRedo, &UndoRedo::redoRequested, this, [this] {
        cellSpoken = false;
        tell(QCoreApplication::translate("CalcWindow", "redone, %1", "a step done again, then the number shown")
                 .arg(shownNumber()));
    });
    connect(editor, &NumberEditor::corrected, this,
            [this](int, int, const CalcNumber &number, const CalcNumber &before) { corrected(number, before); });
    connect(editor, &NumberEditor::refused, this, [this] {
        tell(SpokenWords::text(QT_TRANSLATE_NOOP("CalcWindow", "not one number: nothing corrected")));
    });
    // The beep alone does not say why: a result, or a number taken back,
    // is corrected through the number it came from.
    connect(editor, &NumberEditor::notCorrectable, this, [this] {
        tell(SpokenWords::text(QT_TRANSLATE_NOOP("CalcWindow", "only an entered number can be corrected")));
    });
}

void StepAnnouncer::corrected(const CalcNumber &number, const CalcNumber &before)
{
    CalcNumber entered = number;
    entered.makeDouble();
    tell(QCoreApplication::translate("CalcWindow", "%1 corrected to %2, now %3",
                                     "a number of the tape, the number it was corrected to, then the number shown")
             .arg(SpokenWords::number(before.toString(DisplayPrecision)),
                  SpokenWords::number(entered.toString(DisplayPrecision)), shownNumber()));
}

void StepAnnouncer::followViews(QAction *standard, QAction *scientific, QWidget *keypad)
{
    scientificKeypad = keypad;
    connect(standard, &QAction::triggered, this, &StepAnnouncer::viewShown);
    connect(scientific, &QAction::triggered, this, &StepAnnouncer::viewShown);
}

QString StepAnnouncer::shownNumber() const
{
    return SpokenWords::number(display->text());
}

void StepAnnouncer::tell(const QString &words)
{
    const bool spoken = cellSpoken;
    cellSpoken = false;
    if (spoken)
        return;
    voice->announce(words);
}

void StepAnnouncer::numberChanged()
{
    tell(shownNumber());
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
        tell(word);
        return;
    }
    switch (op.kind) {
    case BinOp::Binary:
        tell(QCoreApplication::translate("CalcWindow", "%1 %2", "a number, then the operation waiting for its operand: 4 minus")
                .arg(shownNumber(), word));
        break;
    case BinOp::Unary:
        tell(QCoreApplication::translate("CalcWindow", "%1, %2", "an operation done, then the number shown: square, 4")
                .arg(word, shownNumber()));
        break;
    default:
        tell(QCoreApplication::translate("CalcWindow", "%1 %2", "equals, then the result: equals 5")
                .arg(word, shownNumber()));
        break;
    }
}

void StepAnnouncer::viewShown()
{
    tell(scientificKeypad->isVisible() ? SpokenWords::text(QT_TRANSLATE_NOOP("CalcWindow", "scientific view"))
                   : SpokenWords::text(QT_TRANSLATE_NOOP("CalcWindow", "standard view")));
}

void StepAnnouncer::pasteRefused()
{
    tell(SpokenWords::text(QT_TRANSLATE_NOOP("CalcWindow", "nothing pasted: the clipboard holds no number")));
}
