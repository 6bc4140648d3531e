// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the real program by the start-up tests (LD_PRELOAD). When
// the application object is made (with KORVANE_AGENT_FONT_PT, it gives the
// application a font of that many points), it waits for the main window, writes what
// a user would see to $KORVANE_AGENT_REPORT, then plays the steps in
// $KORVANE_AGENT, separated by ';'. Every message box the program shows is
// reported as shownBox=<text>, and every step that found nothing to act on
// (an unknown step, a caption without a visible key, a menu text without an
// action) as unplayed=<step>. When the program is about to quit, it writes
// the display line, the tape ("2, +, 2; 4"), the history's current cell and its
// highlighted cells ("2,0") to $KORVANE_AGENT_END. With $KORVANE_AGENT_ACTIVE,
// that file holds "yes" while the application takes the main window for its
// active one (so that the window's shortcuts apply to the keys it gets) and
// "no" otherwise, then how many times the application's focus window has
// changed ("yes 3"), rewritten at every change.
// The steps:
//   click:<captions>  clicks the visible keys with these blank-separated captions
//   menu:<text>       triggers the View menu action with this text
//   close             asks the window to close, as its title-bar button does
//   waitfile:<path>   waits until the file exists (to order two copies)
//   fits              appends fit=<what> ok|cut <ink px>/<text px> for the
//                     display line and each number cell in view, and
//                     fitsAll=yes|no: whether every digit is drawn, told by
//                     the width of the ink in the widget against the width
//                     of the text in its font
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QFrame>
#include <QIcon>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSaveFile>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include <csignal>

namespace {

QMainWindow *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<QMainWindow *>(w); window && window->objectName() == QLatin1String("CalcWindow"))
            return window;
    }
    return nullptr;
}

void report(QMainWindow *window)
{
    QFile file(qEnvironmentVariable("KORVANE_AGENT_REPORT"));
    // Appended: a box shown before the window was reported first.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QTextStream out(&file);
    out << "style=" << QApplication::style()->objectName() << '\n'
        << "styleClass=" << QApplication::style()->metaObject()->className() << '\n'
        << "organization=" << QCoreApplication::organizationName() << '\n'
        << "application=" << QCoreApplication::applicationName() << '\n'
        << "title=" << window->windowTitle() << '\n'
        << "appIcon=" << (QApplication::windowIcon().pixmap(44).isNull() ? "none" : "shown") << '\n'
        << "windowIcon=" << (window->windowIcon().pixmap(44).isNull() ? "none" : "shown") << '\n'
        << "standardKeypad=" << (window->findChild<QFrame *>(QStringLiteral("frameS"))->isVisible() ? "shown" : "hidden") << '\n'
        << "scientificKeypad=" << (window->findChild<QFrame *>(QStringLiteral("frame"))->isVisible() ? "shown" : "hidden") << '\n';
}

// Steps for the kept tape (click and burst captions may write a character
// beyond ASCII as a backslash, u and four hex digits):
//   tape:<item>          triggers the tape's context menu item with this caption
//                        ("Keep Tape Between Runs", "Copy Tape")
//   dump:<name>          appends <name>.tape (Copy Tape's text, "\n" and "\t"
//                        escaped), <name>.table (the cells as shown, "2, +, 3; 5"),
//                        <name>.display and <name>.newestRowShown to the report
//   box                  waits for a modal message box, appends box=<text> and
//                        <informative text> (escaped) to the report, closes it
//   box:<button>         the same, closing it with the button of this caption
//   savefile:<path>      waits for a modal file dialog, and saves to that file
//   tapeitem:<name>:<caption>  opens the tape's menu as a right click does and
//                        appends <name>=checked|unchecked enabled|disabled for
//                        its item with this caption, then closes the menu
//   raise:<signal>       sends the program the signal of this number, at once
//   burst:<n>:<captions> clicks the captions n times over, one pass per turn of the
//                        event loop, appending "<pass> <monotonic ms>" after each
//                        to $KORVANE_AGENT_REPORT.burst (0 passes: until killed)
// Steps for the window on the screen (in the screen's own pixels, as xdotool
// and xwininfo count them, whatever the scale factor):
//   where:<caption>      appends where.<caption>=<x> <y>, the middle of that visible key
//   keys                 appends keys.onScreen=yes when every visible key lies wholly
//                        on the screen's available area, and keys.whole=yes when none
//                        is smaller than its minimum size (otherwise no and the first
//                        such key)

// A caption in ASCII, a backslash, u and four hex digits for a character
// beyond it (the sign key), whatever the locale makes of the environment.
QString caption(const QString &word)
{
    QString out;
    for (int i = 0; i < word.size(); ++i) {
        bool ok = false;
        const ushort code = word.mid(i + 2, 4).toUShort(&ok, 16);
        if (word.at(i) == QLatin1Char('\\') && word.mid(i + 1, 1) == QLatin1String("u") && ok
            && word.mid(i + 2, 4).size() == 4) {
            out += QChar(code);
            i += 5;
        } else {
            out += word.at(i);
        }
    }
    return out;
}

void note(const QString &key, const QString &value)
{
    QFile file(qEnvironmentVariable("KORVANE_AGENT_REPORT"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QString escaped = value;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"));
    file.write((key + QLatin1Char('=') + escaped + QLatin1Char('\n')).toUtf8());
}

QTableWidget *tapeTable(QMainWindow *window)
{
    return window->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
}

// The cells as shown: "2, +, 3; 5".
QString tapeText(const QTableWidget *table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        rows << cells.join(QStringLiteral(", "));
    }
    return rows.join(QStringLiteral("; "));
}

// Whether there was such an item. A disabled one does nothing, as for a
// user (QAction::trigger() would act all the same).
bool triggerTapeItem(QMainWindow *window, const QString &caption)
{
    bool found = false;
    for (QMenu *menu : tapeTable(window)->findChildren<QMenu *>()) {
        for (QAction *action : menu->actions()) {
            if (QString(action->text()).remove(QLatin1Char('&')) == caption) {
                if (action->isEnabled())
                    action->trigger();
                found = true;
            }
        }
    }
    return found;
}

// Clicks the visible keys with these blank-separated captions; false when a
// caption has no visible key.
bool clickCaptions(QMainWindow *window, const QString &captions)
{
    bool all = true;
    for (const QString &word : captions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool found = false;
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
            if (b->isVisible() && b->text() == caption(word)) {
                QTest::mouseClick(b, Qt::LeftButton);
                found = true;
            }
        }
        all = all && found;
    }
    return all;
}

void dump(QMainWindow *window, const QString &name)
{
    QTableWidget *table = tapeTable(window);
    triggerTapeItem(window, QStringLiteral("Copy Tape"));
    note(name + QStringLiteral(".tape"), table->rowCount() ? QGuiApplication::clipboard()->text() : QString());
    note(name + QStringLiteral(".table"), tapeText(table));
    const auto *display = window->findChild<QWidget *>(QStringLiteral("lineEdit"));
    note(name + QStringLiteral(".display"), display->property("text").toString());
    const int last = table->rowCount() - 1;
    const bool shown = last >= 0
        && table->viewport()->rect().contains(table->visualRect(table->model()->index(last, 0)));
    note(name + QStringLiteral(".newestRowShown"), shown ? QStringLiteral("yes") : QStringLiteral("no"));
}

// False while there is no box to read yet. The box is closed with the
// button of that caption, or its first one.
bool readBox(const QString &button)
{
    // A box read is not read again: the next step waits for the next box.
    static QPointer<QMessageBox> read;
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box == read)
        return false;
    read = box;
    note(QStringLiteral("box"), box->text() + QLatin1Char('\n') + box->informativeText());
    QAbstractButton *chosen = button.isEmpty() ? box->buttons().value(0) : nullptr;
    for (QAbstractButton *b : box->buttons()) {
        if (!chosen && QString(b->text()).remove(QLatin1Char('&')) == caption(button))
            chosen = b;
    }
    if (!chosen) {
        note(QStringLiteral("unplayed"), QStringLiteral("box:") + button);
        chosen = box->buttons().value(0);
    }
    QTimer::singleShot(0, box, [chosen] { QTest::mouseClick(chosen, Qt::LeftButton); });
    return true;
}

// False while there is no file dialog yet.
bool saveFile(const QString &path)
{
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return false;
    // Typed into the file name box, as a user does, and Return pressed.
    QTimer::singleShot(0, dialog, [dialog, path] {
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        } else {
            note(QStringLiteral("unplayed"), QStringLiteral("savefile:") + path);
            dialog->reject();
        }
    });
    return true;
}

// The state of the tape menu's item as a user sees it, once the menu is open.
bool noteTapeItem(QMainWindow *window, const QString &name, const QString &itemCaption)
{
    QTableWidget *table = tapeTable(window);
    QWidget *viewport = table->viewport();
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(viewport, &request);
    bool found = false;
    for (QMenu *menu : table->findChildren<QMenu *>()) {
        if (!menu->isVisible())
            continue;
        for (QAction *action : menu->actions()) {
            if (QString(action->text()).remove(QLatin1Char('&')) == itemCaption) {
                note(name, QStringLiteral("%1 %2").arg(action->isChecked() ? "checked" : "unchecked",
                                                       action->isEnabled() ? "enabled" : "disabled"));
                found = true;
            }
        }
        menu->hide();
    }
    return found;
}

// One pass of a burst; false once the burst is over.
bool burstPass(QMainWindow *window, const QString &step)
{
    static QFile log;
    static int done = 0;
    const int passes = step.section(QLatin1Char(':'), 1, 1).toInt();
    if (passes > 0 && done == passes) {
        done = 0;
        return false;
    }
    if (!log.isOpen()) {
        log.setFileName(qEnvironmentVariable("KORVANE_AGENT_REPORT") + QStringLiteral(".burst"));
        log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    }
    if (!clickCaptions(window, step.section(QLatin1Char(':'), 2)) && done == 0)
        note(QStringLiteral("unplayed"), step);
    QElapsedTimer clock;
    clock.start();
    log.write(QByteArray::number(++done) + ' ' + QByteArray::number(clock.msecsSinceReference()) + '\n');
    return true;
}

// A point of the window in the screen's own pixels.
QPoint nativePoint(QWidget *widget, const QPoint &point)
{
    return widget->mapToGlobal(point) * widget->window()->windowHandle()->devicePixelRatio();
}

bool noteWhere(QMainWindow *window, const QString &caption)
{
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (b->isVisible() && b->text() == caption) {
            const QPoint at = nativePoint(b, b->rect().center());
            note(QStringLiteral("where.") + caption, QStringLiteral("%1 %2").arg(at.x()).arg(at.y()));
            return true;
        }
    }
    return false;
}

void noteKeys(QMainWindow *window)
{
    const QRect area = window->screen()->availableGeometry();
    QString offScreen, squeezed;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (!b->isVisible())
            continue;
        if (offScreen.isEmpty() && !area.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
            offScreen = b->text();
        const QSize least = b->minimumSizeHint();
        if (squeezed.isEmpty() && (b->width() < least.width() || b->height() < least.height()))
            squeezed = b->text();
    }
    note(QStringLiteral("keys.onScreen"), offScreen.isEmpty() ? QStringLiteral("yes") : QStringLiteral("no ") + offScreen);
    note(QStringLiteral("keys.whole"), squeezed.isEmpty() ? QStringLiteral("yes") : QStringLiteral("no ") + squeezed);
}

// The width of what is drawn in RECT of IMAGE: the columns holding a pixel
// far from the rectangle's most frequent colour, its background.
int inkWidth(const QImage &image, const QRect &rect)
{
    QHash<QRgb, int> count;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++count[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    int left = -1, right = -1;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const QRgb p = image.pixel(x, y);
            if (qAbs(qGray(p) - qGray(background)) > 96) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
        }
    }
    return left < 0 ? 0 : right - left + 1;
}

// Whether TEXT, drawn in FONT, shows whole in RECT: its ink is as wide as
// the text (a glyph's edges may stay light) and the rectangle holds it.
bool noteFit(const QString &what, const QImage &image, const QRect &rect, const QFont &font, const QString &text)
{
    const int need = QFontMetrics(font).boundingRect(text).width();
    const int ink = inkWidth(image, rect);
    const bool whole = ink >= need - 2 - need / 50;
    note(QStringLiteral("fit"), QStringLiteral("%1 %2 %3/%4").arg(what, whole ? "ok" : "cut").arg(ink).arg(need));
    return whole;
}

void fits(QMainWindow *window)
{
    // Once the window has taken the size its contents ask for.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    bool all = true;
    auto *display = window->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    const QImage line = display->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = line.width() / qreal(qMax(1, display->width()));
    auto onImage = [scale](const QRect &r) {
        return QRect(qRound(r.x() * scale), qRound(r.y() * scale), qRound(r.width() * scale), qRound(r.height() * scale));
    };
    QFont displayFont = display->font();
    displayFont.setPixelSize(qRound(QFontInfo(displayFont).pixelSize() * scale));
    all &= noteFit(QStringLiteral("display"), line, onImage(display->contentsRect().adjusted(1, 1, -1, -1)), displayFont,
                   display->text());
    QTableWidget *table = tapeTable(window);
    const QImage cells = table->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QFont cellFont = table->font();
    cellFont.setPixelSize(qRound(QFontInfo(cellFont).pixelSize() * scale));
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *item = table->item(r, c);
            const QRect rect = table->visualRect(table->model()->index(r, c));
            if (!item || item->text().isEmpty() || !rect.intersects(table->viewport()->rect()))
                continue;
            const QString what = QStringLiteral("cell(%1,%2)").arg(r).arg(c);
            // A cell that reaches past the history's edge is cut there.
            if (rect.left() < 0 || rect.right() >= table->viewport()->width()) {
                note(QStringLiteral("fit"), what + QStringLiteral(" cut past the edge"));
                all = false;
                continue;
            }
            // A row half scrolled away is read where it is in view.
            all &= noteFit(what, cells, onImage(rect.adjusted(1, 1, -2, -2)).intersected(cells.rect()), cellFont,
                           item->text());
        }
    }
    note(QStringLiteral("fitsAll"), all ? QStringLiteral("yes") : QStringLiteral("no"));
}

// False when the step found nothing to act on.
bool play(QMainWindow *window, const QString &step)
{
    if (step.startsWith(QLatin1String("where:")))
        return noteWhere(window, step.mid(6));
    if (step == QLatin1String("keys")) {
        noteKeys(window);
        return true;
    }
    if (step == QLatin1String("fits")) {
        fits(window);
        return true;
    }
    if (step.startsWith(QLatin1String("click:")))
        return clickCaptions(window, step.mid(6));
    if (step.startsWith(QLatin1String("menu:"))) {
        bool found = false;
        for (QMenu *menu : window->menuBar()->findChildren<QMenu *>()) {
            for (QAction *action : menu->actions()) {
                if (action->text() == step.mid(5)) {
                    action->trigger();
                    found = true;
                }
            }
        }
        return found;
    }
    if (step.startsWith(QLatin1String("tape:")))
        return triggerTapeItem(window, step.mid(5));
    if (step.startsWith(QLatin1String("raise:")))
        return std::raise(step.mid(6).toInt()) == 0;
    if (step.startsWith(QLatin1String("tapeitem:")))
        return noteTapeItem(window, step.section(QLatin1Char(':'), 1, 1), step.section(QLatin1Char(':'), 2));
    if (step.startsWith(QLatin1String("dump:"))) {
        dump(window, step.mid(5));
        return true;
    }
    if (step == QLatin1String("close")) {
        // What the window system delivers for the title-bar button.
        QCloseEvent event;
        QCoreApplication::sendEvent(window->windowHandle(), &event);
        return true;
    }
    return step.startsWith(QLatin1String("waitfile:")) || step == QLatin1String("box")
           || step.startsWith(QLatin1String("box:")) || step.startsWith(QLatin1String("savefile:"))
           || step.startsWith(QLatin1String("burst:"));
}

QStringList steps;

void playSteps()
{
    while (!steps.isEmpty()) {
        const QString step = steps.first();
        if (step.startsWith(QLatin1String("waitfile:")) && !QFile::exists(step.mid(9))) {
            QTimer::singleShot(20, playSteps);
            return;
        }
        if ((step == QLatin1String("box") || step.startsWith(QLatin1String("box:"))) && !readBox(step.mid(4))) {
            QTimer::singleShot(20, playSteps);
            return;
        }
        if (step.startsWith(QLatin1String("savefile:")) && !saveFile(step.mid(9))) {
            QTimer::singleShot(20, playSteps);
            return;
        }
        if (step.startsWith(QLatin1String("burst:")) && burstPass(mainWindow(), step)) {
            QTimer::singleShot(1, playSteps);
            return;
        }
        steps.removeFirst();
        if (!play(mainWindow(), step))
            note(QStringLiteral("unplayed"), step);
    }
}

void run()
{
    QMainWindow *window = mainWindow();
    if (!window || !window->isVisible()) {
        QTimer::singleShot(10, run);
        return;
    }
    if (qEnvironmentVariableIsSet("KORVANE_AGENT_REPORT"))
        report(window);
    steps = qEnvironmentVariable("KORVANE_AGENT").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    playSteps();
}

void reportAtEnd()
{
    QMainWindow *window = mainWindow();
    QFile file(qEnvironmentVariable("KORVANE_AGENT_END"));
    if (!window || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    QStringList highlighted;
    for (const QTableWidgetItem *item : tapeTable(window)->selectedItems())
        highlighted << QStringLiteral("%1,%2").arg(item->row()).arg(item->column());
    highlighted.sort();
    const QTableWidgetItem *current = tapeTable(window)->currentItem();
    out << "display=" << window->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text() << '\n'
        << "tape=" << tapeText(tapeTable(window)) << '\n'
        << "current=" << (current ? QStringLiteral("%1,%2").arg(current->row()).arg(current->column()) : QString())
        << '\n'
        << "highlighted=" << highlighted.join(QLatin1Char(' ')) << '\n';
}

// Notes every message box as it is shown, expected or not.
class BoxWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                note(QStringLiteral("shownBox"), box->text());
        }
        return QObject::eventFilter(watched, event);
    }
};

// What a window manager draws as the active window and what the application
// takes for it can part: a key then reaches no widget and no shortcut.
void writeActive()
{
    static int changes = -1;
    ++changes;
    QSaveFile file(qEnvironmentVariable("KORVANE_AGENT_ACTIVE"));
    const bool active = QApplication::activeWindow() && QApplication::activeWindow() == mainWindow();
    if (file.open(QIODevice::WriteOnly)) {
        QTextStream(&file) << (active ? "yes " : "no ") << changes << '\n';
        file.commit();
    }
}

void onApplicationMade()
{
    // An application font of this many points, as a desktop's settings
    // give it before the window is made.
    bool sized = false;
    const double points = qEnvironmentVariable("KORVANE_AGENT_FONT_PT").toDouble(&sized);
    if (sized && points > 0) {
        QFont font = QApplication::font();
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    if (qEnvironmentVariableIsSet("KORVANE_AGENT_REPORT"))
        qApp->installEventFilter(new BoxWatcher(qApp));
    QTimer::singleShot(0, run);
    if (qEnvironmentVariableIsSet("KORVANE_AGENT_END"))
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, reportAtEnd);
    if (qEnvironmentVariableIsSet("KORVANE_AGENT_ACTIVE")) {
        writeActive();
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, writeActive);
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(onApplicationMade)
