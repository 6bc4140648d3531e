// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calcwindow.h"

#include "accessiblenames.h"
#include "binopbutton.h"
#include "calcwindowform.h"
#include "decimalkeys.h"
#include "displaykeyfilter.h"
#include "fittingcolumns.h"
#include "keyboardlayer.h"
#include "keyboardreference.h"
#include "keypadfocus.h"
#include "lefttorightcalculator.h"
#include "menuitemaccessible.h"
#include "numbereditor.h"
#include "readabledisplay.h"
#include "readablehistory.h"
#include "resultannouncer.h"
#include "stepannouncer.h"
#include "stephistory.h"
#include "tape.h"
#include "tapeclipboard.h"
#include "tapemenu.h"
#include "undoredo.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QAction>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QToolTip>

CalcWindow::CalcWindow(QWidget *parent)
    : QMainWindow(parent), ui(new CalcWindowForm)
{
    QFont tipFont = QToolTip::font();
    tipFont.setPointSize(11);
    QToolTip::setFont(tipFont);

    ui->setupUi(this);
    ui->pushButton->setVisible(false);
    tape = new Tape(ui->tableWidget);
    stepHistory = new StepHistory(tape, this);

    addDigitKeys();
    // The standard grid was built on a helper widget; laying it out by
    // frameS itself lets the keys grow and shrink with the frame.
    ui->frame->setLayout(ui->gridLayout_2);
    ui->frameS->setLayout(ui->gridLayout_S);
    addZeroPointExpKeys();
    addScientificKeys();
    addClearKeys();
    addEqualsKey();
    connect(ui->tableWidget, SIGNAL(itemClicked(QTableWidgetItem*)),
            this, SLOT(tblItemClicked(QTableWidgetItem*)));
    connect(ui->pushButton, SIGNAL(clicked(bool)), this, SLOT(hideOps(bool)));
    addStandardKeys();

    QSettings settings;
    restoreMode(settings);
    viewMenu = buildMenu();
    addHelpKey();

    // The capabilities beside the window, each handed what it works on.
    auto *tapeMenu = new TapeMenu(ui->tableWidget);
    new LeftToRightCalculator(this, ui->centralwidget, tapeMenu->menu());
    auto *undoRedo = new UndoRedo(this, stepHistory, tapeMenu);
    connect(undoRedo, &UndoRedo::undoRequested, this, &CalcWindow::undo);
    connect(undoRedo, &UndoRedo::redoRequested, this, &CalcWindow::redo);
    auto *numberEditor = new NumberEditor(this, tape, tapeMenu);
    connect(numberEditor, &NumberEditor::corrected, this, &CalcWindow::correctNumber);
    auto *clipboard = new TapeClipboard(this, tape, tapeMenu, [this] { return displayedNumber(); });
    connect(clipboard, &TapeClipboard::numberPasted, this, &CalcWindow::enterNumber);
    keepTape(tapeMenu, clipboard);
    auto *keyboard = new KeyboardLayer(this, keys, viewMenu, tape);
    connect(keyboard, &KeyboardLayer::backspacePressed, this, &CalcWindow::backspace);
    connect(keyboard, &KeyboardLayer::takeBack, this, &CalcWindow::tblItemClicked);
    new DecimalKeys(this, keyboard, keys);
    keyboardReference = new KeyboardReference(this, keys, viewMenu);

    // For screen readers: names, an honest focus on the history, each step
    // told once; the View menu's items are in the order buildMenu() adds them.
    const auto items = viewMenu->actions();
    auto *names = new AccessibleNames(this, keys, ui->lineEdit, tape);
    names->addKeys(keys.equals, KeyboardLayer::equalsKeys());
    names->addKeys(keys.clear, KeyboardLayer::clearKeys());
    names->addKeys(keys.help, {items.at(2)->shortcut()});
    auto *steps = new StepAnnouncer(this, keys, ui->tableWidget, ui->lineEdit, new ResultAnnouncer(this));
    steps->follow(keyboard, clipboard);
    steps->followCorrections(undoRedo, numberEditor);
    steps->followViews(items.at(0), items.at(1), ui->frame);
    MenuItemAccessible::describeViews(viewMenu, items.at(0), items.at(1), ui->frame);
    MenuItemAccessible::describeWhenShown(tapeMenu->menu());
    new KeypadFocus(keys, ui->frame, ui->frameS);
    new DisplayKeyFilter(ui->lineEdit);
    // For tired eyes: the display line in full contrast and large, the history readable.
    new ReadableDisplay(ui->lineEdit);
    new ReadableHistory(ui->tableWidget);
    new FittingColumns(tape);
    // Where the window was last time, kept on the screen.
    restorePlace(settings);
}

CalcWindow::~CalcWindow()
{
    QSettings settings;
    saveSettings(settings);
    keepTapeNow();
    delete ui;
}

void CalcWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The texts that tr() gave outside the form.
        retranslateKeys();
        retranslateMenu();
    }
}
