// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The two views, the View menu, the "?" key and the message boxes.
#include "calcwindow.h"

#include "calcwindowform.h"
#include "keyboardreference.h"
#include "maker.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include <iterator>

// Switches the window between its two views, fills the View menu and opens the help and about
// boxes. The menu's slots setSimple() and setScientific() both go through setMode(), which
// remembers the view in mode: 2 shows ui->frame and hides ui->frameS, and another value does the
// reverse. buildMenu() only returns the menu, so viewMenu has to be set before retranslateMenu()
// is called. help() and aboutCalc() put their text together and leave the box itself to showBox().
void CalcWindow::setMode(int m)
{
    if (m == mode)
        return;
    mode = m;
    if (m == 2) {
        ui->frame->setVisible(true);
        ui->frameS->setVisible(false);
    } else {
        ui->frame->setVisible(false);
        ui->frameS->setVisible(true);
    }
}

void CalcWindow::setSimple()
{
    setMode(1);
}

void CalcWindow::setScientific()
{
    setMode(2);
}

// Touches neither mode nor ui->frameS. As setMode() returns early for the current mode, a frame
// hidden here in mode 2 stays hidden until hideOps(false) or a real change of mode.
void CalcWindow::hideOps(bool hide)
{
    ui->frame->setVisible(!hide);
}

namespace {

// Qt 6.3 moved the shortcut ahead of the receiver in QMenu::addAction(), hence the two branches.
// An empty key sequence gives an item without a shortcut.
QAction *addMenuAction(QMenu *menu, const QString &text, const QObject *receiver, const char *slot,
                       const QKeySequence &shortcut)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    return menu->addAction(text, shortcut, receiver, slot);
#else
    return menu->addAction(text, receiver, slot, shortcut);
#endif
}

// The captions of the View menu's items, in the order buildMenu() adds
// them, for retranslating the menu.
const char *const viewMenuTexts[] = {
    QT_TRANSLATE_NOOP("CalcWindow", "S&tandart"), QT_TRANSLATE_NOOP("CalcWindow", "&Scientific"),
    QT_TRANSLATE_NOOP("CalcWindow", "&Help"),     QT_TRANSLATE_NOOP("CalcWindow", "&About"),
    QT_TRANSLATE_NOOP("CalcWindow", "About &Qt"), QT_TRANSLATE_NOOP("CalcWindow", "E&xit"),
};

} // namespace

// The order of the items must match viewMenuTexts, since retranslateMenu() pairs them by position.
// The slots are named as strings and looked up at run time: a renamed slot still compiles, but its
// item then does nothing.
QMenu *CalcWindow::buildMenu()
{
    QMenu *view = menuBar()->addMenu(tr("View"));
    addMenuAction(view, tr("S&tandart"), this, SLOT(setSimple()), QKeySequence(Qt::CTRL | Qt::Key_T));
    addMenuAction(view, tr("&Scientific"), this, SLOT(setScientific()), QKeySequence(Qt::CTRL | Qt::Key_S));
    addMenuAction(view, tr("&Help"), this, SLOT(help()), QKeySequence(Qt::CTRL | Qt::Key_H));
    // No Ctrl+A here: the clear-all key answers it.
    addMenuAction(view, tr("&About"), this, SLOT(aboutCalc()), QKeySequence());
    addMenuAction(view, tr("About &Qt"), this, SLOT(aboutQt()), QKeySequence());
    addMenuAction(view, tr("E&xit"), qApp, SLOT(quit()), QKeySequence(Qt::CTRL | Qt::Key_Q));
    return view;
}

void CalcWindow::retranslateMenu()
{
    viewMenu->setTitle(tr("View"));
    const auto items = viewMenu->actions();
    // Stops at the shorter of the two lists: a seventh item would keep its old caption. Only the
    // text is set, so shortcuts and connections stay.
    for (int i = 0; i < items.size() && i < int(std::size(viewMenuTexts)); ++i)
        items.at(i)->setText(tr(viewMenuTexts[i]));
}

void CalcWindow::addHelpKey()
{
    auto *helpKey = new QPushButton(QStringLiteral("?"), this);
    helpKey->setObjectName(QStringLiteral("helpKey"));
    connect(helpKey, SIGNAL(clicked()), this, SLOT(help()));
    ui->gridLayout_3->addWidget(helpKey, 3, 3, 1, 1);
    keys.help = helpKey;
}

// The box deletes itself once closed and exec() returns only after that, so box must not be used
// after exec().
void CalcWindow::showBox(const QString &text, const QString &informative, bool largeFont,
                         KeyboardReference *reference)
{
    auto *box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (largeFont) {
        // A default QFont is the application's font; only its size changes.
        QFont font;
        font.setPointSize(14);
        box->setFont(font);
    }
    box->setWindowTitle(tr("Korvane Calculator"));
    box->setText(text);
    box->setInformativeText(informative);
    // The pixmap is null if the resource is missing or no image plugin reads SVG; the box then
    // goes without this icon.
    const QPixmap icon(QStringLiteral(":/a/korvaneCalc.svg"));
    if (!icon.isNull())
        box->setIconPixmap(icon);
    // Must come before exec(), which blocks until the box is closed.
    if (reference)
        reference->offerIn(box);
    box->exec();
}

void CalcWindow::help()
{
    // arg() fills in the maker's line after tr() has chosen the text, so each translation has to
    // keep its %1.
    showBox(tr("Some operations:"),
            tr("<html><body><table cellpadding=\"4\" > "
               "<tr><td>as</td><td>asin x</td> "
               "<tr><td>ac</td><td>acos x</td> "
               "<tr><td>at </td><td> atan x</td> "
               "<tr><td>^ </td><td>x<sup>y</sup></td><td> x power y </td> "
               "<tr><td>log </td><td>log<sub>x</sub>y</td><td> log of y to the base of x</td> "
               "<tr><td>lg </td><td>log<sub>10</sub>x</td><td> log of x to the base of 10</td> "
               "<tr><td>ln </td><td>log<sub>e</sub>x</td><td> log of x to the base of e</td> "
               "<tr><td>exp </td><td>e<sup>x</sup></td><td> e power x </td> "
               "<tr><td>rt </td><td>x<sup>1/y</sup></td><td> yth root of x</td>"
               "</table>%1</body></html>")
                .arg(makerLine()),
            true, keyboardReference);
}

void CalcWindow::aboutCalc()
{
    showBox(tr("Korvane Calculator"),
            tr("<html><body>KorvaneCalc is a calculator that stores all intermediate values "
               "with option to use them in farther calculations.\n <br> %1</body></html>")
                .arg(makerLine()),
            false);
}

void CalcWindow::aboutQt()
{
    QMessageBox::aboutQt(this, tr("Korvane Calculator"));
}
