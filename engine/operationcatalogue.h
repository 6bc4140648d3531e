// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef OPERATIONCATALOGUE_H
#define OPERATIONCATALOGUE_H

// Every operation key of the calculator and "=", one row each: what the key
// shows and computes, how the keyboard reaches it, what a screen reader
// calls it, how the kept tape writes it and where the key sits. The keypad,
// the spoken names, the kept tape and the tests take what they need from
// here; adding an operation is adding a row.

#include "binop.h"

#include <QString>
#include <QVector>

struct Operation
{
    // The caption of the key and of its history cell (UTF-8).
    const char *label;
    int kind; // BinOp::Kind
    BinOp::BinaryFn binaryFn;
    BinOp::UnaryFn unaryFn;
    // In QKeySequence's text form; empty for none.
    const char *shortcut;
    // Source texts in the translation context "CalcWindow", or null. The
    // worded tool tip stands in where the fonts lack subscripts.
    const char *toolTip;
    const char *wordedToolTip;
    const char *spokenName;
    // The operation's name in a kept tape's file. It is the label today and
    // must stay what it is once written, whatever the caption becomes.
    const char *keptName;
    // The entry key it acts as while a number is typed (KeySign), or 0.
    int entryKey;
    // The key's cell in the scientific grid and its column in the standard
    // one; -1 where it has none.
    int scientificRow;
    int scientificColumn;
    int standardColumn;

    // A descriptor for this row's key, its tool tip in the current language.
    BinOp descriptor(bool wordedToolTips = false) const;
    QString toolTipText(bool worded = false) const;
    QString spokenWord() const;
};

// The twenty operations in the order their keys are made, then "=".
const QVector<Operation> &operationCatalogue();
const Operation &equalsOperation();

// The row of a descriptor, told by its kind and its function; null for a
// descriptor of no row.
const Operation *findOperation(const BinOp &op);
// The row of an operation as a kept tape names it, or null.
const Operation *findKeptOperation(const QString &keptName);

#endif // OPERATIONCATALOGUE_H
