// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the real program by the start-up tests (LD_PRELOAD). When
// the application object is made, it waits for the main window, writes what
// a user would see to $KORVANE_AGENT_REPORT, then plays the steps in
// $KORVANE_AGENT, separated by ';'. When the program is about to quit, it
// writes the display line and the tape ("2, +, 2; 4") to $KORVANE_AGENT_END.
// The steps:
//   click:<captions>  clicks the visible keys with these blank-separated captions
//   menu:<text>       triggers the View menu action with this text
//   close             asks the window to close, as its title-bar button does
//   waitfile:<path>   waits until the file exists (to order two copies)
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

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
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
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

void play(QMainWindow *window, const QString &step)
{
    if (step.startsWith(QLatin1String("click:"))) {
        for (const QString &caption : step.mid(6).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
                if (b->isVisible() && b->text() == caption)
                    QTest::mouseClick(b, Qt::LeftButton);
            }
        }
    } else if (step.startsWith(QLatin1String("menu:"))) {
        for (QMenu *menu : window->menuBar()->findChildren<QMenu *>()) {
            for (QAction *action : menu->actions()) {
                if (action->text() == step.mid(5))
                    action->trigger();
            }
        }
    } else if (step == QLatin1String("close")) {
        // What the window system delivers for the title-bar button.
        QCloseEvent event;
        QCoreApplication::sendEvent(window->windowHandle(), &event);
    }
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
        steps.removeFirst();
        play(mainWindow(), step);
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

void reportAtEnd()
{
    QMainWindow *window = mainWindow();
    QFile file(qEnvironmentVariable("KORVANE_AGENT_END"));
    if (!window || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    out << "display=" << window->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text() << '\n'
        << "tape=" << tapeText(window->findChild<QTableWidget *>(QStringLiteral("tableWidget"))) << '\n';
}

void onApplicationMade()
{
    QTimer::singleShot(0, run);
    if (qEnvironmentVariableIsSet("KORVANE_AGENT_END"))
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, reportAtEnd);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(onApplicationMade)
