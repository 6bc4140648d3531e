// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessiblenames.h"

#include "binopbutton.h"
#include "calckeys.h"
#include "calcnumber.h"
#include "languagefollower.h"
#include "numbutton.h"
#include "operationcatalogue.h"
#include "tape.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QStringList>
#include <QTableWidget>

namespace {

// Spoken texts are the window's texts, in its translation context.
QString spoken(const char *text)
{
    // The context has to match the one in the QT_TRANSLATE_NOOP marks: with another, translate()
    // finds no entry and gives back the English source text.
    return QCoreApplication::translate("CalcWindow", text);
}

// A digit is its own word for every speech synthesizer and on a braille
// line: it has no name of its own (null).
const char *digitKeyName(int code)
{
    // The result is source text, not yet translated: nameAll() translates it each time it runs,
    // and takes the key's caption where it is null.
    if (code == KeyPoint)
        return QT_TRANSLATE_NOOP("CalcWindow", "decimal point");
    if (code == KeyExp)
        return QT_TRANSLATE_NOOP("CalcWindow", "exponent");
    return nullptr;
}

// Keys whose word differs from their printed symbol.
QString keyWord(int key)
{
    switch (key) {
    case Qt::Key_Plus: return spoken(QT_TRANSLATE_NOOP("CalcWindow", "Plus"));
    case Qt::Key_Minus: return spoken(QT_TRANSLATE_NOOP("CalcWindow", "Minus"));
    case Qt::Key_Asterisk: return spoken(QT_TRANSLATE_NOOP("CalcWindow", "Asterisk"));
    case Qt::Key_Slash: return spoken(QT_TRANSLATE_NOOP("CalcWindow", "Slash"));
    case Qt::Key_Period: return spoken(QT_TRANSLATE_NOOP("CalcWindow", "Period"));
    // On X11 and Windows this is the Enter key of the numeric keypad.
    case Qt::Key_Enter: return spoken(QT_TRANSLATE_NOOP("CalcWindow", "Keypad Enter"));
    case Qt::Key_Return: return spoken(QT_TRANSLATE_NOOP("CalcWindow", "Return"));
    case Qt::Key_Equal: return spoken(QT_TRANSLATE_NOOP("CalcWindow", "Equals sign"));
    case Qt::Key_Escape: return spoken(QT_TRANSLATE_NOOP("CalcWindow", "Escape"));
    case Qt::Key_Delete: return spoken(QT_TRANSLATE_NOOP("CalcWindow", "Delete"));
    // Other keys come out as Qt writes them, Qt::Key_S as "S"; PortableText keeps these names the
    // same in every language.
    default: return QKeySequence(key).toString(QKeySequence::PortableText);
    }
}

} // namespace

// The window is the QObject parent and deletes this object with itself. The display and the
// history are kept as plain pointers, so both must stay valid as long as nameAll() can run.
AccessibleNames::AccessibleNames(QWidget *window, const CalcKeys &calcKeys, QLineEdit *display, Tape *history)
    : QObject(window), display(display), history(history)
{
    for (NumButton *digit : calcKeys.digits)
        keys.append({digit, digitKeyName(digit->code())});
    for (BinOpButton *op : calcKeys.operations) {
        // An operation that findOperation() does not find leaves the name null, and the key is
        // then named by its caption.
        const Operation *row = findOperation(op->operation());
        keys.append({op, row ? row->spokenName : nullptr});
    }
    // These four go in unchecked and nameAll() dereferences each entry, so the window must have
    // made them before it creates this object. Only the pointer to each source text is stored, so
    // the text has to last as long as the entry.
    keys.append({calcKeys.equals, equalsOperation().spokenName});
    keys.append({calcKeys.clear, QT_TRANSLATE_NOOP("CalcWindow", "clear entry")});
    keys.append({calcKeys.clearAll, QT_TRANSLATE_NOOP("CalcWindow", "clear all")});
    keys.append({calcKeys.help, QT_TRANSLATE_NOOP("CalcWindow", "help")});
    // QTableWidget::clear() drops the header items with the cells.
    connect(history, &Tape::cleared, this, &AccessibleNames::nameColumns);
    // The widgets hold finished, translated text, so a new language means setting every name and
    // description again.
    new LanguageFollower(window, [this] { nameAll(); });
}

QString AccessibleNames::shortcutInWords(const QKeySequence &shortcut)
{
    // The code below reads shortcut[0], which an empty sequence does not have. Of a sequence of
    // several key presses only the first is put into words.
    if (shortcut.isEmpty())
        return QString();
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 gives a QKeyCombination here and Qt 5 a plain int; toCombined() makes both the same
    // number, the modifiers in its high bits and the key in the rest.
    const int combined = shortcut[0].toCombined();
#else
    const int combined = shortcut[0];
#endif
    // Ctrl+A is 0x04000041: the mask leaves 0x04000000, which adds "Ctrl+", and the remaining 0x41
    // becomes "A" in keyWord().
    const int modifiers = combined & int(Qt::KeyboardModifierMask);
    QString words;
    if (modifiers & Qt::ControlModifier)
        words += spoken(QT_TRANSLATE_NOOP("CalcWindow", "Ctrl")) + QLatin1Char('+');
    if (modifiers & Qt::AltModifier)
        words += spoken(QT_TRANSLATE_NOOP("CalcWindow", "Alt")) + QLatin1Char('+');
    if (modifiers & Qt::ShiftModifier)
        words += spoken(QT_TRANSLATE_NOOP("CalcWindow", "Shift")) + QLatin1Char('+');
    if (modifiers & Qt::MetaModifier)
        words += spoken(QT_TRANSLATE_NOOP("CalcWindow", "Meta")) + QLatin1Char('+');
    // The whole modifier mask is taken off, so a modifier not worded above, such as
    // Qt::KeypadModifier, is dropped and does not disturb the lookup of the key.
    return words + keyWord(combined & ~int(Qt::KeyboardModifierMask));
}

void AccessibleNames::addKeys(QAbstractButton *key, const QList<QKeySequence> &shortcuts)
{
    // The first call for a key creates its list and later calls append to it; a shortcut given
    // twice is listed twice. Naming everything again brings the new words into the description at
    // once.
    moreKeys[key] += shortcuts;
    nameAll();
}

QString AccessibleNames::description(const QList<QKeySequence> &shortcuts)
{
    QStringList words;
    for (const QKeySequence &shortcut : shortcuts) {
        // nameAll() passes the key's own shortcut even where it has none, so an empty sequence is
        // normal here and must not leave a gap in the list.
        if (!shortcut.isEmpty())
            words << shortcutInWords(shortcut);
    }
    // Orca drops a description that is one letter or the key's own name:
    // "shortcut S" is spoken where "S" was not.
    if (words.isEmpty())
        return QString();
    if (words.size() == 1)
        return QCoreApplication::translate("CalcWindow", "shortcut %1").arg(words.first());
    // The last one is split off to stand after "or". Of three, the first two are joined by the
    // comma text; of two, join() returns the first alone, without a comma. Passing both to one
    // arg() call fills %1 and %2 in a single pass, so a percent sign in a word is not taken for a
    // place marker.
    const QString last = words.takeLast();
    return QCoreApplication::translate("CalcWindow", "shortcuts %1 or %2")
        .arg(words.join(QCoreApplication::translate("CalcWindow", ", ", "between shortcuts")), last);
}

void AccessibleNames::nameAll()
{
    // Each setter replaces what was there, so this can run any number of times.
    for (const NamedKey &named : qAsConst(keys)) {
        named.key->setAccessibleName(named.name ? spoken(named.name) : named.key->text());
        // The key's own shortcut comes first, then those from addKeys(); value() gives an empty
        // list for a key without any and adds no entry to the hash.
        named.key->setAccessibleDescription(
            description(QList<QKeySequence>{named.key->shortcut()} + moreKeys.value(named.key)));
    }
    display->setAccessibleName(spoken(QT_TRANSLATE_NOOP("CalcWindow", "Display")));
    history->table()->setAccessibleName(spoken(QT_TRANSLATE_NOOP("CalcWindow", "History")));
    nameColumns();
}

void AccessibleNames::nameColumns()
{
    // The header stays hidden: the labels are there for the column names
    // that a screen reader reads from them.
    const char *const columns[] = {QT_TRANSLATE_NOOP("CalcWindow", "Value"),
                                   QT_TRANSLATE_NOOP("CalcWindow", "Operation"),
                                   QT_TRANSLATE_NOOP("CalcWindow", "Operand")};
    QTableWidget *table = history->table();
    // Bounded by the three labels and by the table's own columns, so neither is read past its end.
    for (int c = 0; c < 3 && c < table->columnCount(); ++c) {
        QTableWidgetItem *item = table->horizontalHeaderItem(c);
        // An item is missing at first and after a clear. The table takes ownership of the new one;
        // where one exists, after a language change for instance, only its text is replaced.
        if (!item) {
            item = new QTableWidgetItem;
            table->setHorizontalHeaderItem(c, item);
        }
        item->setText(spoken(columns[c]));
    }
}
