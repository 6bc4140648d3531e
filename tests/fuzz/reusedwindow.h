// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef REUSEDWINDOW_H
#define REUSEDWINDOW_H

#include "windowsteps.h"

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QVector>

#include <memory>

class CalcWindow;
class QAbstractButton;
class QMenu;
class QWidget;

// One window for every input of the window fuzzer: making, showing and
// destroying a window took longer than most inputs. Before each input it
// is brought back to the state of a fresh window (reset()), which the
// fuzzer's reset check (KORVANE_FUZZ_CHECK_RESET=1) compares with a fresh
// window's for every input. Where an input left the menu bar holding the
// focus after its menu, a key pressed and let go off it releases it; where
// the menu bar still holds on, the next input gets a new window instead.
class ReusedWindow : public QObject
{
public:
    ReusedWindow();
    ~ReusedWindow();

    CalcWindow *window() const { return current.get(); }
    WindowSteps &steps() { return *currentSteps; }

    // Before each input.
    void reset();
    // How many windows were made, the first one included.
    int windowsMade() const { return made; }

    // A window made, shown, active and with nothing left to do, from empty
    // settings, as the first window of a run is.
    static std::unique_ptr<CalcWindow> freshWindow();
    // What a user sees of the window and what decides where the next step
    // lands: the display line, the tape, the view, the keys' captions, the
    // focus, the size, the history's current cell, column widths and
    // scrolling. With keysDown, which keys look pressed.
    static QString seen(const CalcWindow &window, bool keysDown);
    // Delivers what is waiting: posted events, due timers, deletions.
    static void settle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void make();
    bool menuBarHeld() const;

    std::unique_ptr<CalcWindow> current;
    std::unique_ptr<WindowSteps> currentSteps;
    // What the window had as it was made.
    struct Caption
    {
        QPointer<QAbstractButton> key;
        QString text;
        QKeySequence shortcut;
    };
    QVector<Caption> captions;
    // Its menus, found once rather than before every input.
    QVector<QPointer<QMenu>> menus;
    QPointer<QWidget> focus;
    QSize size;
    int mode = 0;
    int made = 0;
    // Escape closed the View menu: the keyboard layer then holds the focus
    // for the menu bar until another key, and a fresh window does not.
    bool menuLeftByEscape = false;
};

#endif // REUSEDWINDOW_H
