// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef KEYBOARDLAYER_H
#define KEYBOARDLAYER_H

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QKeyEvent;
class QMainWindow;
class QMenu;
class QTableWidgetItem;
class QWidget;
class Tape;
struct CalcKeys;

// What the keyboard adds to the keys' own shortcuts. A key's shortcut
// clicks it when it is pressed, not after Qt's 100 ms press animation, so
// that no key typed quickly is lost and every key acts in order; the key
// still shows its pressed look for a moment. Further keys: Return and "="
// act as the keypad's Enter, Escape and Delete as Ctrl+X (clear the entry),
// Backspace erases the last typed character, F10 and Alt+V open the View
// menu, Up and Down take the numbers of the history back one by one, and
// Tab leaves the history table. All of them act whichever widget of the
// window has the focus (the display line lets them through, DisplayKeyFilter).
// In the history itself, its own navigation keys (Home, End, Page Up, Page
// Down, Left and Right) go from number to number as Up and Down do, and take
// each back: the highlighted cell is always the number on the display, never
// an operation. A click leaves the focus where it was, so that a later
// Space does not press the key clicked; Tab still reaches every key, and
// Space presses the key it reached.
class KeyboardLayer : public QObject
{
    Q_OBJECT

public:
    // The keys are the window's, the View menu its menu bar's.
    KeyboardLayer(QMainWindow *window, const CalcKeys &keys, QMenu *viewMenu, Tape *tape);

    // Presses key as its own shortcut does, while it is shown: for the
    // capabilities that give a key more keys of the keyboard.
    void pressKey(QAbstractButton *key) { pressIfShown(key); }

    // The keys that act as "=" and as clear-entry besides the keys' own
    // shortcuts.
    static QList<QKeySequence> equalsKeys();
    static QList<QKeySequence> clearKeys();

signals:
    // Backspace: the last typed character of the entry to be erased.
    void backspacePressed();
    // A number cell to take back, as a click on it does.
    void takeBack(QTableWidgetItem *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    template <typename Slot> void addKey(const QKeySequence &keys, Slot slot);
    void press(QAbstractButton *key);
    void pressIfShown(QAbstractButton *key);
    void openViewMenu();
    bool endMenuBarHighlight();
    void releaseMenuBar();
    void viewMenuClosed();
    void step(int direction);
    // A key pressed in the history: false where the table may have it.
    bool navigate(const QKeyEvent *key);
    // Cells are counted in reading order, row by row.
    int numberFrom(int from, int direction) const;
    int pointCell() const;
    int pageRows() const;
    void takeBackAt(int cell);
    void cellClicked(QTableWidgetItem *item);
    void forgetPoint();

    QMainWindow *window;
    Tape *tape;
    QAbstractButton *equalsKey;
    QAbstractButton *clearKey;
    QMenu *viewMenu;
    // Keys showing their pressed look, each with the timer that ends it.
    QHash<int, QPointer<QAbstractButton>> releaseTimers;
    // The history cell that Up and Down go on from; none until a number is
    // stepped to or clicked, and none again once the tape changes.
    int pointRow = -1;
    int pointColumn = -1;
    // The focus while the menu bar holds it after its menu was closed with
    // Escape, in a style that shows no highlight there; null otherwise.
    QPointer<QWidget> heldFocus;
    QPointer<QWidget> focusBeforeMenu;
};

#endif // KEYBOARDLAYER_H
