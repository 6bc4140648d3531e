// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef ACCESSIBLENAMES_H
#define ACCESSIBLENAMES_H

#include <QObject>

class QAbstractButton;
class QLineEdit;
class QTableWidget;
class QWidget;

// What a screen reader calls each control: every key by what it does, in
// words, with its shortcut in words as the description; the display line
// "Display"; the history "History" with its three columns named. Captions
// and tool tips stay as they are; the names are set apart from them, so a
// caption that changes (the clear-all key's) changes no name.
class AccessibleNames : public QObject
{
    Q_OBJECT

public:
    AccessibleNames(QWidget *window, QLineEdit *display, QTableWidget *history);

    // The spoken name of a key, from what the key is; empty for a widget
    // that is no key of the keypad.
    static QString keyName(const QAbstractButton *key);
    // A shortcut in words, as "Ctrl+A", "Plus" or "Keypad Enter".
    static QString shortcutInWords(const QKeySequence &shortcut);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void nameColumns();

private:
    void nameAll();

    QWidget *window;
    QLineEdit *display;
    QTableWidget *history;
};

#endif // ACCESSIBLENAMES_H
