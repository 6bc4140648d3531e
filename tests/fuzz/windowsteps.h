// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef WINDOWSTEPS_H
#define WINDOWSTEPS_H

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <functional>

class CalcWindow;
class QAbstractButton;
class QAction;
class QTableWidget;

// What the bytes of an input do to a window, one step after another, as a
// user does it: each step starts with a byte that picks a row of the table
// of steps (the byte modulo the number of rows) and may read the bytes
// after it (which cell, which menu item, the text put on the clipboard).
// The rows: every key of the window clicked, every key of the keyboard
// table in windowsteps.cpp pressed, a history cell clicked, the tape's
// context menu opened on a cell or below the rows and one of its items
// chosen, every item of the View menu but Exit chosen, a text put on the
// clipboard for a later paste, and a box or dialog opened (the help key,
// Ctrl+H, F1, Help, About, About Qt), whose next byte says which.
class WindowSteps
{
public:
    // What a step opens: a box or dialog is one step of the "box" row.
    enum Opens { Nothing, Box };

    explicit WindowSteps(CalcWindow *window);

    // Runs the input's steps; after each, afterStep is called with the
    // step's name.
    void run(const uint8_t *data, size_t size, const std::function<void(const QString &)> &afterStep);
    // The rows' names, in the order their bytes pick them, and those of the
    // boxes, in the order the byte after the box row's picks them.
    QStringList names() const;
    QStringList boxNames() const;
    // Makes the window active again where no window is, as a window
    // manager does once a box is closed; the offscreen platform does not.
    static void activate(CalcWindow *window);

private:
    // The bytes of an input, read from the front; 0 once they are used up.
    struct Bytes
    {
        const uint8_t *data;
        size_t size;
        size_t at = 0;
        bool atEnd() const { return at >= size; }
        uint8_t next() { return at < size ? data[at++] : 0; }
    };
    struct Row
    {
        QString name;
        std::function<void(Bytes &)> act;
    };

    void addKeypadRows();
    void addShortcutRows();
    void addKeyboardRows();
    void addCellRows();
    void addMenuRows();
    void addClipboardRow();
    void addBoxRow();
    void add(Opens opens, const QString &name, const std::function<void(Bytes &)> &act);

    void click(QAbstractButton *key);
    // Keys in QKeySequence's portable text.
    void addKey(Opens opens, const QString &keys);
    // A key with its modifiers, as QKeySequence combines them.
    void press(int combined);
    void clickCell(int column, Bytes &bytes);
    void openTapeMenu(int column, Bytes &bytes);
    // Closes the menus left open, as a click outside them does; false
    // where none was.
    bool closeMenus();

    CalcWindow *window;
    QTableWidget *table;
    QVector<Row> rows;
    QVector<Row> boxRows;
};

#endif // WINDOWSTEPS_H
