// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DISPLAYACCESSIBLE_H
#define DISPLAYACCESSIBLE_H

#include <QAccessibleWidget>

class QLineEdit;

// The display line as a screen reader sees it: read-only text, its number
// as its text and value. Qt's own interface for a line edit reports each
// character's text attributes as covering no characters, and Orca, which
// reads a line by its runs of attributes, then read the display's number
// without its last digit ("427" for 4278, nothing for 2); it also calls the
// read-only line editable. Here the whole number is one run, the line is
// not editable, and INF and NAN are read as the words they stand for.
class DisplayAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    // Gives the display this interface in place of Qt's.
    static void install(QLineEdit *display);

    explicit DisplayAccessible(QLineEdit *display);

    // QAccessibleInterface
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QLineEdit *line() const;
    QString readText() const;
    int textLeft() const;
};

#endif // DISPLAYACCESSIBLE_H
