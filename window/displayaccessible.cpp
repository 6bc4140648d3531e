// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displayaccessible.h"

#include "spokenwords.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QVector>

namespace {

// The display lines given this interface (the program has one).
QVector<QPointer<QLineEdit>> &displays()
{
    // Built at the first call, so no order of static initialisation matters. A QPointer turns null
    // when its line is deleted, so a new object at the same address is not taken for the old line.
    static QVector<QPointer<QLineEdit>> lines;
    return lines;
}

// Qt asks the factory with an object's class name; a null answer lets it go on to other factories
// and its own interfaces. Line edits that were not passed to install() therefore keep Qt's.
QAccessibleInterface *displayFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QLineEdit"))
        return nullptr;
    for (const QPointer<QLineEdit> &line : displays()) {
        if (line == object)
            return new DisplayAccessible(line);
    }
    return nullptr;
}

} // namespace

// The factory is installed once for the program, while each call adds its display to the list.
void DisplayAccessible::install(QLineEdit *display)
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(displayFactory);
    }
    // Has to come before the query below: if no interface exists yet, that query makes one through
    // displayFactory(), which looks for the display in this list.
    displays().append(display);
    // An interface that Qt made before, while accessibility was on, goes.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(display);
    // Deleting the interface also takes it out of Qt's cache, so the next query goes through
    // displayFactory().
    if (made && !dynamic_cast<DisplayAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

DisplayAccessible::DisplayAccessible(QLineEdit *display)
    : QAccessibleWidget(display, QAccessible::EditableText)
{
}

QLineEdit *DisplayAccessible::line() const
{
    return static_cast<QLineEdit *>(widget());
}

// The number as it is read: what is no finite number in words ("INF" is
// spelled out letter by letter otherwise), every other text as shown.
QString DisplayAccessible::readText() const
{
    // text(), characterCount() and attributes() work on this text, while characterRect() and
    // offsetAtPoint() measure the text as drawn. For a finite number the two are the same.
    const QString shown = line()->text();
    for (const char *word : {"INF", "-INF", "NAN", "-NAN"}) {
        if (shown == QLatin1String(word))
            return SpokenWords::number(shown);
    }
    return shown;
}

QString DisplayAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return readText();
    return QAccessibleWidget::text(t);
}

QAccessible::State DisplayAccessible::state() const
{
    QAccessible::State st = QAccessibleWidget::state();
    st.readOnly = true;
    st.editable = false;
    st.selectableText = true;
    return st;
}

void *DisplayAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: the text interface is a second base class at another address than this,
    // and the caller gets a bare void pointer.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void DisplayAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, so only index 0 can exist. The end offset is
    // exclusive: with "27" selected in 4278 the result is 1 and 3.
    if (selectionIndex != 0 || !line()->hasSelectedText())
        return;
    *startOffset = line()->selectionStart();
    *endOffset = *startOffset + line()->selectedText().size();
}

int DisplayAccessible::selectionCount() const
{
    return line()->hasSelectedText() ? 1 : 0;
}

void DisplayAccessible::addSelection(int startOffset, int endOffset)
{
    // Replaces the present selection, as the line cannot hold a second one.
    setSelection(0, startOffset, endOffset);
}

void DisplayAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        line()->deselect();
}

void DisplayAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit wants a start and a length: offsets 1 and 3 become setSelection(1, 2).
    if (selectionIndex == 0)
        line()->setSelection(startOffset, endOffset - startOffset);
}

int DisplayAccessible::cursorPosition() const
{
    return line()->cursorPosition();
}

void DisplayAccessible::setCursorPosition(int position)
{
    line()->setCursorPosition(position);
}

QString DisplayAccessible::text(int startOffset, int endOffset) const
{
    const QString all = readText();
    // A start right after the last character is allowed and gives an empty string. An end past the
    // text is cut by mid(): for "4278", offsets 3 and 9 give "8".
    if (startOffset < 0 || endOffset < startOffset || startOffset > all.size())
        return QString();
    return all.mid(startOffset, endOffset - startOffset);
}

int DisplayAccessible::characterCount() const
{
    return readText().size();
}

// The number is drawn against the right edge of the line's contents.
int DisplayAccessible::textLeft() const
{
    // Holds only for right-aligned text that fits the line, with 2 pixels kept free at the edge.
    // With a right edge of 199 and a text 40 wide, the number starts at 157.
    const QRect contents = line()->contentsRect();
    const int width = line()->fontMetrics().horizontalAdvance(line()->text());
    return contents.right() - 2 - width;
}

QRect DisplayAccessible::characterRect(int offset) const
{
    const QString all = line()->text();
    if (offset < 0 || offset >= all.size())
        return QRect();
    const QFontMetrics metrics = line()->fontMetrics();
    // The widths of the characters before it place the character: offset 2 of 4278 starts after
    // the width of "42".
    const int x = textLeft() + metrics.horizontalAdvance(all.left(offset));
    const QRect local(x, (line()->height() - metrics.height()) / 2, metrics.horizontalAdvance(all.at(offset)),
                      metrics.height());
    // Accessibility works in screen coordinates, so the corner is mapped from the line to the
    // screen.
    return QRect(line()->mapToGlobal(local.topLeft()), local.size());
}

int DisplayAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = line()->mapFromGlobal(point);
    const QString all = line()->text();
    const QFontMetrics metrics = line()->fontMetrics();
    const int left = textLeft();
    // Finds the first character whose right edge lies beyond the point. With the text starting at
    // 100 and digits 10 wide, x = 125 gives offset 2. Points on either side of the text give -1;
    // the height of the point is not looked at.
    for (int i = 0; i < all.size(); ++i) {
        if (local.x() < left + metrics.horizontalAdvance(all.left(i + 1)))
            return local.x() < left ? -1 : i;
    }
    return -1;
}

void DisplayAccessible::scrollToSubstring(int, int)
{
    // The number is drawn whole: ReadableDisplay makes it fit.
}

QString DisplayAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One run of the same attributes: the whole number.
    const int count = characterCount();
    // The offset after the last character counts as inside, so a cursor at the end, or an empty
    // display, still gets a valid run.
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    *startOffset = 0;
    *endOffset = count;
    return QString();
}
