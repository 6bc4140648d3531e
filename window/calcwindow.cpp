// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calcwindow.h"

#include "accessiblenames.h"
#include "calcwindowform.h"
#include "displaykeyfilter.h"
#include "keyboardlayer.h"
#include "readabledisplay.h"
#include "readablehistory.h"
#include "resultannouncer.h"
#include "tapeclipboard.h"
#include "tapestore.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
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
    buildMenu();
    addHelpKey();
    auto *tapeClipboard = new TapeClipboard(this, ui->tableWidget);
    new TapeStore(this, ui->tableWidget, tapeClipboard->menu());

    // For screen readers: names, an honest focus on the history, results spoken.
    new AccessibleNames(this, ui->lineEdit, ui->tableWidget);
    new ResultAnnouncer(ui->lineEdit, this);
    new DisplayKeyFilter(ui->lineEdit);
    // For tired eyes: the display line in full contrast and large, the history readable.
    new ReadableDisplay(ui->lineEdit);
    new ReadableHistory(ui->tableWidget);
    // Keys that click at once, and the keys beyond the keypad's.
    new KeyboardLayer(this, ui->tableWidget);
}

CalcWindow::~CalcWindow()
{
    QSettings settings;
    saveSettings(settings);
    // The table goes before the window's other children: the tape is kept now.
    if (auto *tapeStore = findChild<TapeStore *>(QString(), Qt::FindDirectChildrenOnly))
        tapeStore->keepNow();
    delete ui;
}

void CalcWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
