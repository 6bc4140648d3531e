// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef NUMBEREDITOR_H
#define NUMBEREDITOR_H

// Correcting a number of the tape: F2 on the history's current cell, or
// Edit Number in the tape's menu, opens an editor on a number that was
// typed or pasted. Return corrects it, and the window recomputes the tape
// from there; Escape, or the focus leaving the editor, keeps the number as
// it was. A text that is not one number (as Paste reads it) is refused with
// a beep, and the editor stays open. A computed or taken-back number is
// corrected through the number it came from: the item is disabled there,
// and F2 beeps.

#include "calcnumber.h"

#include <QLineEdit>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>

class QAction;
class QWidget;
class Tape;
class TapeMenu;

class NumberEditor : public QObject
{
    Q_OBJECT

public:
    NumberEditor(QWidget *window, Tape *tape, TapeMenu *menu);

    // The editor while it is open, or null.
    QLineEdit *editor() const { return openEditor; }

signals:
    // The number of a cell corrected, with the number it held before.
    void corrected(int row, int column, const CalcNumber &number, const CalcNumber &before);
    // Return on a text that is not one number.
    void refused();
    // Edit Number asked for where the cell holds no entered number.
    void notCorrectable();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void editCurrentCell();
    void editMenuCell();
    void open(const QModelIndex &cell);
    void commit();
    void close();
    void giveFocusBack();
    void place();
    void enableItem();
    void retranslate();

    Tape *tape;
    TapeMenu *menu;
    QAction *keyAction;
    QAction *menuAction;
    QPointer<QLineEdit> openEditor;
    QPointer<QWidget> focusBefore;
    QPersistentModelIndex cell;
};

#endif // NUMBEREDITOR_H
