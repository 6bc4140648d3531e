// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef UITESTFIXTURE_H
#define UITESTFIXTURE_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>

class QAbstractButton;
class QAction;
class QLineEdit;
class QMenu;
class QMessageBox;
class QPoint;
class QTableWidget;
class QWidget;
class CalcWindow;
class CalcNumber;

namespace TestSupport {

// Call from the test class's static initMain(), before the application
// exists: offscreen unless a platform is set, the program's identity, a
// settings store, a data folder and a home folder in a temporary folder
// instead of the user's, and failed string-based connects as failures (they
// would otherwise fail silently).
void initUiTestMain();

// Removes every stored key, so that each test starts as on a first run.
void clearSettings();

// Gives a shown window its natural size, 328 x 640, once it has been fitted
// to its screen: Qt 5's offscreen screen is only 600 pixels high, and the
// window opens fitted to it. For the tests of how the window looks at the
// size it has on a larger screen.
void atNaturalSize(QWidget *window);

// The one visible key with that caption in the window; fails the test if
// there is none or more than one.
QAbstractButton *visibleKey(QWidget *window, const QString &caption);
// Clicks the visible keys named by the blank-separated captions in order.
void clickKeys(QWidget *window, const QString &captions);
// Presses the blank-separated keys ("2", "Ctrl+X", "Enter", "Num+5") one
// right after the other, as a quick typist does, on the widget of the window
// that has the focus: every key acts as it is pressed.
void pressKeys(QWidget *window, const QString &keys);
// Clicks a history cell through the table's viewport, as a user does.
void clickCell(QTableWidget *table, int row, int column);
// The table as a user reads it: "2, +, 3; 5" (cells of a row, then rows).
QString tableText(const QTableWidget *table);

// What a number shows, copies and computes with, bit for bit: a double's
// bits, a text, and the radix either is shown in.
QString numberBits(const CalcNumber &n);

// The display line's text.
QString displayText(QWidget *window);
QAction *menuAction(QWidget *window, const QString &text);
// An action's caption as the user reads it, without the mnemonic's "&".
QString caption(const QAction *action);
// The menu's item with that caption, or null.
QAction *menuItem(QMenu *menu, const QString &text);
// Right-clicks the table at a point of its viewport and waits for the
// context menu; the menu, or null where none opens.
QMenu *openMenuAt(QTableWidget *table, const QPoint &viewportPos);
// Clicks the menu's item with that caption and waits for the menu to close;
// fails the test where there is no menu, no such item, or it is disabled.
void chooseFromMenu(QMenu *menu, const QString &item);
// Runs `open`, waits for the modal message box it opens, hands the box to
// `inspect` and closes it with its button, as a user would.
void withModalBox(const std::function<void()> &open, const std::function<void(QMessageBox *)> &inspect);

// Empty while the calculation state is consistent, whatever was clicked
// before; otherwise what is broken: the current number is never Empty; a
// pending binary operation has its left operand and operation in the last
// row and nothing in column 2; only the last row may hold a binary operation
// without operand; the display line is empty or shows the current or the
// accumulated number.
QString brokenInvariant(const CalcWindow &window);

// A language in which every text of the window reads "<text>": installed,
// it shows which texts follow a language change.
class RenamingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override;
    bool isEmpty() const override { return false; }
};

// Closes modal boxes that a test did not expect, so that a test fails
// instead of hanging.
class ModalWatchdog : public QObject
{
    Q_OBJECT
public:
    explicit ModalWatchdog(QObject *parent = nullptr);
    bool firedAndReset();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    int seenTicks = 0;
    bool fired = false;
};

} // namespace TestSupport

// Read access to a window's calculation state, for invariants that the
// screen cannot show.
struct CalcWindowProbe
{
    static int curKind(const CalcWindow &w);
    static QString curDisplay(const CalcWindow &w);
    static QString accDisplay(const CalcWindow &w);
    static int lastOpKind(const CalcWindow &w);
    static int mode(const CalcWindow &w);
    // The history and the display line, which the window fuzzer's check
    // after every step reads without searching the window for them.
    static const QTableWidget *history(const CalcWindow &w);
    static const QLineEdit *displayLine(const CalcWindow &w);
    // The whole calculation state outside the tape, bit for bit, and the
    // number of steps that Undo can take back.
    static QString state(const CalcWindow &w);
    static int undoSteps(const CalcWindow &w);
    // For the window fuzzer, which reuses one window: the calculation state
    // of a fresh window, an empty tape and display line, and the view mode
    // a fresh window had. The keys' captions are the caller's to restore.
    static void reset(CalcWindow &w, int mode);
};

#endif // UITESTFIXTURE_H
