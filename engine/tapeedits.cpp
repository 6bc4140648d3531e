// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tapeedits.h"

#include <QTableWidgetItem>

#include <utility>

// Owns the table items a step set aside: a move hands them over, and those still held are deleted
// on destruction or assignment.
TapeEdits::TapeEdits(TapeEdits &&other) noexcept
    : edits(std::move(other.edits))
{
    other.edits.clear();
}

TapeEdits &TapeEdits::operator=(TapeEdits &&other) noexcept
{
    if (this != &other) {
        clearItems();
        edits = std::move(other.edits);
        // An entry left behind would have its raw pointers deleted twice.
        other.edits.clear();
    }
    return *this;
}

TapeEdits::~TapeEdits()
{
    clearItems();
}

int TapeEdits::heldCells() const
{
    int held = 0;
    for (const Edit &edit : edits) {
        // A Number edit has no item but counts one, so 500 renumbered cells give 500.
        held += edit.item || edit.kind == Edit::Number ? 1 : 0;
        for (const QTableWidgetItem *item : edit.aside)
            held += item ? 1 : 0;
    }
    return held;
}

void TapeEdits::clearItems()
{
    for (Edit &edit : edits) {
        delete edit.item;
        for (QTableWidgetItem *item : edit.aside)
            delete item;
    }
    edits.clear();
}
