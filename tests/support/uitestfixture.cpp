// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uitestfixture.h"

#include "calcwindow.h"
#include "calcstate.h"
#include "calcwindowform.h"
#include "historyitems.h"
#include "stephistory.h"
#include "tape.h"
#include "whenplaced.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <cstdlib>

namespace TestSupport {

namespace {

// Prepares a test process so that windows run against temporary folders, and supplies the helpers
// that click, type, open menus and answer message boxes as a user would. initUiTestMain comes
// first, before the application object, because the platform is chosen when that object is built.
// The input helpers report problems as QTest failures and then return, so a caller that must not
// go on has to check for a failed test itself. brokenInvariant judges a window through
// CalcWindowProbe, which reads the window's members directly, and ModalWatchdog closes boxes that
// nobody answered.
QTemporaryDir *settingsDir()
{
    static QTemporaryDir dir;
    return &dir;
}

// The handler that was installed before strictHandler, to which messages are passed on; null until
// installStrictMessageHandler has run.
QtMessageHandler previousHandler = nullptr;

void strictHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The offscreen platform's remarks on every shown window and menu are noise.
    if (message.contains(QLatin1String("propagateSizeHints")) || message.contains(QLatin1String("support raise()"))
        || message.contains(QLatin1String("support grabbing the keyboard")))
        return;
    // Passing the message on comes before the check below, so that it is logged even when the
    // process is about to abort.
    if (previousHandler)
        previousHandler(type, context, message);
    // A failed string-based connect only warns and returns false, so the warning's text is the one
    // sign of it that can be caught here for all callers.
    if (message.contains(QLatin1String("QObject::connect")) || message.contains(QLatin1String("No such signal"))
        || message.contains(QLatin1String("No such slot")) || message.contains(QLatin1String("Cannot connect"))) {
        std::fprintf(stderr, "FAIL: a connection failed: %s\n", qPrintable(message));
        std::abort();
    }
}

void installStrictMessageHandler()
{
    QtMessageHandler old = qInstallMessageHandler(strictHandler);
    // On a second call Qt hands back strictHandler itself. Storing that would make the handler
    // call itself without end.
    if (old != strictHandler)
        previousHandler = old;
}

} // namespace

void initUiTestMain()
{
    // A platform set from outside wins, so the same tests can be run on a real screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("KorvaneCalc"));
    QStandardPaths::setTestModeEnabled(true);
    // The temporary folder is a function's static object: it is made on first use and lasts until
    // the process exits, so the paths set here stay valid through every test.
    const QString folder = settingsDir()->path();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    // Where a kept tape goes; test mode puts it under HOME all the same.
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder + QStringLiteral("/data")));
    // File dialogs start in the documents folder or at home: keep them here.
    const QString home = folder + QStringLiteral("/home");
    QDir().mkpath(home);
    qputenv("HOME", QFile::encodeName(home));
    // Both formats and both scopes are redirected, because QSettings falls back to the system
    // scope for keys missing in the user's. Without this, a value installed on the machine could
    // show through. The paths affect only QSettings objects created afterwards.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, folder);
        QSettings::setPath(format, QSettings::SystemScope, folder + QStringLiteral("/system"));
    }
    installStrictMessageHandler();
}

void clearSettings()
{
    QSettings settings;
    settings.clear();
    // Writes the emptied store out at once instead of leaving that to the event loop.
    settings.sync();
}

void atNaturalSize(QWidget *window)
{
    // After the window's own fit to the placed window, which waits for the
    // same moment and was waiting first.
    bool placed = false;
    WhenPlaced::run(window, window, [&placed] { placed = true; });
    // On a timeout this macro fails the test and returns, so the resize below is not reached.
    QTRY_VERIFY(placed);
    window->resize(328, 640);
}

QAbstractButton *visibleKey(QWidget *window, const QString &caption)
{
    QAbstractButton *found = nullptr;
    const auto buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *b : buttons) {
        if (b->text() != caption || !b->isVisible())
            continue;
        // A second match is a failure rather than a free choice, since a click on the wrong one of
        // two equal captions would go unnoticed. Hidden buttons with the same caption do not
        // count. qFail only records the failure, hence the explicit return of null.
        if (found) {
            QTest::qFail(qPrintable(QStringLiteral("two visible keys read ") + caption), __FILE__, __LINE__);
            return nullptr;
        }
        found = b;
    }
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no visible key reads ") + caption), __FILE__, __LINE__);
    return found;
}

void clickKeys(QWidget *window, const QString &captions)
{
    const QStringList keys = captions.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &caption : keys) {
        // Looked up anew for every caption, because the click before may have changed which keys
        // are visible or what they read. The first caption not found ends the sequence.
        QAbstractButton *key = visibleKey(window, caption);
        if (!key)
            return;
        QTest::mouseClick(key, Qt::LeftButton);
    }
}

void pressKeys(QWidget *window, const QString &keys)
{
    for (const QString &token : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        // Key and modifiers come packed in one integer: "Ctrl+V" gives 0x04000056, which the masks
        // below split into Ctrl (0x04000000) and V (0x56). Qt 6 wraps that integer in a type of
        // its own, Qt 5 returns it plainly.
        const int combined = QKeySequence(token)[0].toCombined();
#else
        const int combined = QKeySequence(token)[0];
#endif
        if (combined == 0) {
            QTest::qFail(qPrintable(QStringLiteral("not a key: ") + token), __FILE__, __LINE__);
            return;
        }
        // Asked again for each key, since the key before may have moved the focus; the window
        // itself takes the key when no child has the focus.
        QWidget *focus = window->focusWidget();
        QTest::keyClick(focus ? focus : window, Qt::Key(combined & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
    }
}

void clickCell(QTableWidget *table, int row, int column)
{
    QTableWidgetItem *item = table->item(row, column);
    const QModelIndex index = table->model()->index(row, column);
    // Scrolling has to come before the rectangle is read, as visualRect depends on the scroll
    // position. A cell without an item can be clicked too, by way of its index.
    if (item)
        table->scrollToItem(item);
    else
        table->scrollTo(index);
    const QRect rect = table->visualRect(index);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

QString numberBits(const CalcNumber &n)
{
    if (n.kind != CalcNumber::Double)
        return QStringLiteral("%1/%2/%3").arg(n.kind).arg(n.radix).arg(n.text);
    // The bits are copied rather than the value printed, so 0.0 and -0.0 differ, as do doubles
    // that round to the same text. In radix 10, 1.0 reads "2/10/3ff0000000000000".
    quint64 raw;
    std::memcpy(&raw, &n.value, sizeof raw);
    return QStringLiteral("2/%1/%2").arg(n.radix).arg(raw, 16, 16, QLatin1Char('0'));
}

QString tableText(const QTableWidget *table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *item = table->item(r, c);
            cells << (item ? item->text() : QString());
        }
        // Only empty cells at the end of a row are dropped: a row holding just 5 reads "5", while
        // an empty first cell before + and 3 is kept and reads ", +, 3".
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        rows << cells.join(QStringLiteral(", "));
    }
    return rows.join(QStringLiteral("; "));
}

QString displayText(QWidget *window)
{
    return window->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text();
}

// Compares the raw text, so a mnemonic's "&" must be part of what is asked for, unlike in
// menuItem. Null if no menu of the menu bar has such an action.
QAction *menuAction(QWidget *window, const QString &text)
{
    auto *mainWindow = qobject_cast<QMainWindow *>(window);
    const auto menus = mainWindow->menuBar()->findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        for (QAction *action : menu->actions()) {
            if (action->text() == text)
                return action;
        }
    }
    return nullptr;
}

QString caption(const QAction *action)
{
    return QString(action->text()).remove(QLatin1Char('&'));
}

QAction *menuItem(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (caption(action) == text)
            return action;
    }
    return nullptr;
}

QMenu *openMenuAt(QTableWidget *table, const QPoint &viewportPos)
{
    // Through the window, so that Qt turns the right button's press into
    // the context-menu request, as it does for a real click.
    QWidget *window = table->window();
    // The click goes to the native window, not to the viewport, so the point must be in the
    // window's coordinates.
    const QPoint inWindow = table->viewport()->mapTo(window, viewportPos);
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, inWindow);
    if (!QTest::qWaitFor([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; }))
        return nullptr;
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

void chooseFromMenu(QMenu *menu, const QString &item)
{
    // These checks leave only this function when they fail; the caller carries on unless it asks
    // whether the test has failed.
    QVERIFY2(menu, "no menu opened");
    QAction *action = menuItem(menu, item);
    QVERIFY2(action, qPrintable(item));
    QVERIFY2(action->isEnabled(), qPrintable(item));
    const QPoint at = menu->actionGeometry(action).center();
    // The pointer is moved onto the item first, so that the menu has it as the current one when
    // the click arrives.
    QTest::mouseMove(menu, at);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY(!menu->isVisible());
}

void withModalBox(const std::function<void()> &open, const std::function<void(QMessageBox *)> &inspect)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // One box is handled per call. The flag is set before inspect runs, so a tick that arrives
        // while the box is still open does not inspect it again.
        if (!box || seen)
            return;
        seen = true;
        inspect(box);
        QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
    });
    // The timer must run before open is called: a box shown with exec() blocks there in its own
    // event loop, and only a tick inside that loop can answer it. Where open returns at once, the
    // wait below lets the timer tick.
    poll.start();
    open();
    QTRY_VERIFY(seen);
}

QString brokenInvariant(const CalcWindow &window)
{
    const QTableWidget *table = CalcWindowProbe::history(window);
    const QString display = CalcWindowProbe::displayLine(window)->text();
    if (CalcWindowProbe::curKind(window) == CalcNumber::Empty)
        return QStringLiteral("the current number is Empty");
    // For an empty table this is -1: a pending operation is then reported as broken, and the loop
    // over the earlier rows does not run.
    const int last = table->rowCount() - 1;
    // A dynamic_cast of a null item gives null, so a missing item fails this check just like one
    // of the wrong type.
    if (CalcWindowProbe::lastOpKind(window) == BinOp::Binary) {
        if (last < 0 || !dynamic_cast<NumberTableWidgetItem *>(table->item(last, 0))
            || !dynamic_cast<BinOpTableWidgetItem *>(table->item(last, 1)) || table->item(last, 2))
            return QStringLiteral("a pending operation is not in the last row with column 2 empty");
    }
    // The last row is left out because it may hold an operation still waiting for its operand.
    for (int r = 0; r < last; ++r) {
        auto *op = dynamic_cast<BinOpTableWidgetItem *>(table->item(r, 1));
        if (op && op->op.kind == BinOp::Binary && !table->item(r, 2))
            return QStringLiteral("row %1 has a binary operation without operand").arg(r);
    }
    if (!display.isEmpty() && display != CalcWindowProbe::curDisplay(window)
        && display != CalcWindowProbe::accDisplay(window))
        return QStringLiteral("the display shows %1").arg(display);
    return QString();
}

QString RenamingTranslator::translate(const char *context, const char *source, const char *, int) const
{
    // A null string tells Qt that this translator has no text, so texts of other contexts keep
    // their usual wording. In the window's own context, "Copy" becomes "<Copy>".
    if (qstrcmp(context, "CalcWindow") != 0)
        return QString();
    return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
}

ModalWatchdog::ModalWatchdog(QObject *parent)
    : QObject(parent)
{
    startTimer(500);
}

bool ModalWatchdog::firedAndReset()
{
    // Reading clears the flag, so each closing is reported to one caller and the next test starts
    // afresh.
    const bool was = fired;
    fired = false;
    return was;
}

void ModalWatchdog::timerEvent(QTimerEvent *)
{
    // Timer events also arrive inside a modal box's own event loop, which is how a test blocked
    // there is released.
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal) {
        // Only an unbroken run of ticks with a modal window counts. At 500 ms a tick, the sixth
        // comes 2.5 to 3 seconds after the box appeared.
        seenTicks = 0;
        return;
    }
    // A box that a test expects is closed by that test within a tick or two.
    if (++seenTicks >= 6) {
        std::fprintf(stderr, "FAIL: an unexpected modal box stayed open: %s\n",
                     qPrintable(modal->windowTitle()));
        fired = true;
        // Counting starts over, so a box that stays open or one that follows it gets another six
        // ticks.
        seenTicks = 0;
        modal->close();
    }
}

} // namespace TestSupport

int CalcWindowProbe::curKind(const CalcWindow &w) { return w.curNumber.kind; }
QString CalcWindowProbe::curDisplay(const CalcWindow &w) { return w.curNumber.toString(DisplayPrecision); }
QString CalcWindowProbe::accDisplay(const CalcWindow &w) { return w.accNumber.toString(DisplayPrecision); }
int CalcWindowProbe::lastOpKind(const CalcWindow &w) { return w.lastOp.kind; }
int CalcWindowProbe::mode(const CalcWindow &w) { return w.mode; }
const QTableWidget *CalcWindowProbe::history(const CalcWindow &w) { return w.ui->tableWidget; }
const QLineEdit *CalcWindowProbe::displayLine(const CalcWindow &w) { return w.ui->lineEdit; }

QString CalcWindowProbe::state(const CalcWindow &w)
{
    // Both numbers go through numberBits, so two windows that display the same but differ in the
    // last bits give different strings.
    const CalcState s = w.state();
    return QStringLiteral("entry %1 from %2:%3,%4; acc %5; pending %6 %7; cleared %8; display \"%9\"")
        .arg(TestSupport::numberBits(s.entry)).arg(s.entryOrigin.kind).arg(s.entryOrigin.row).arg(s.entryOrigin.column)
        .arg(TestSupport::numberBits(s.accumulated)).arg(s.pending.kind).arg(s.pending.label).arg(s.tableCleared).arg(s.display);
}

int CalcWindowProbe::undoSteps(const CalcWindow &w) { return w.stepHistory->undoCount(); }

void CalcWindowProbe::reset(CalcWindow &w, int mode)
{
    // As the members start in calcwindow.h; the tape's clearing is told to
    // every capability that follows it.
    w.tape->clear();
    // Cleared after the tape, so that a step recorded during the tape's clearing would go as well.
    w.stepHistory->clear();
    // The members are set after the tape's clearing, so whatever its followers do to them in
    // response is overwritten here.
    w.curNumber = CalcNumber(QStringLiteral(""));
    w.curOrigin = CellOrigin();
    w.accNumber = CalcNumber();
    w.lastOp = BinOp();
    w.tableCleared = true;
    w.ui->lineEdit->clear();
    w.setMode(mode);
}
