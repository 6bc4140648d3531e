// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef ACCESSIBLENAMES_H
#define ACCESSIBLENAMES_H

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QVector>

class QAbstractButton;
class QLineEdit;
class QString;
class QWidget;
class Tape;
struct CalcKeys;

// What a screen reader calls each control: every key by what it does, in
// words, with its shortcuts in words as the description ("shortcut S"); the display line
// "Display"; the history "History" with its three columns named. Captions
// and tool tips stay as they are; the names are set apart from them, so a
// caption that changes (the clear-all key's) changes no name.
class AccessibleNames : public QObject
{
    Q_OBJECT

public:
    AccessibleNames(QWidget *window, const CalcKeys &keys, QLineEdit *display, Tape *history);

    // A shortcut in words, as "Ctrl+A", "Plus" or "Keypad Enter".
    static QString shortcutInWords(const QKeySequence &shortcut);
    // A key's description: its shortcuts in words, "shortcut Q" or
    // "shortcuts Keypad Enter, Return or Equals sign"; empty for none.
    static QString description(const QList<QKeySequence> &shortcuts);

    // Keys that act as KEY besides its own shortcut (the keyboard's Return
    // for "=", the View menu's Ctrl+H for "?"), named in its description.
    void addKeys(QAbstractButton *key, const QList<QKeySequence> &shortcuts);

private:
    void nameAll();
    void nameColumns();

    // Each key with the source text of its name; a digit has none, it is
    // named by its caption.
    struct NamedKey
    {
        QAbstractButton *key;
        const char *name;
    };
    QVector<NamedKey> keys;
    QHash<QAbstractButton *, QList<QKeySequence>> moreKeys;
    QLineEdit *display;
    Tape *history;
};

#endif // ACCESSIBLENAMES_H
