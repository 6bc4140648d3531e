// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calcwindowform.h"

#include "historyview.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMetaObject>
#include <QPushButton>

namespace {

void setUpKeypadFrame(QFrame *frame)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    // A new policy starts without height-for-width and setSizePolicy() replaces the old one whole,
    // so the frame's own setting is carried over.
    policy.setHeightForWidth(frame->sizePolicy().hasHeightForWidth());
    frame->setSizePolicy(policy);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(0);
}

} // namespace

// Meant to run once for a window: each call builds a new set of widgets and overwrites the
// pointers. They are parented below the window, which deletes them.
void CalcWindowForm::setupUi(QMainWindow *window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("CalcWindow"));
    window->resize(328, 640);

    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    gridLayout = new QGridLayout(centralwidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    tableWidget = new HistoryView(centralwidget);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    // AccessibleNames has a label for each of these three columns, and CalcWindow::addClearKeys()
    // sets their widths, so a change here concerns both.
    tableWidget->setColumnCount(3);
    tableWidget->setTextElideMode(Qt::ElideNone);
    tableWidget->horizontalHeader()->setVisible(false);
    tableWidget->horizontalHeader()->setDefaultSectionSize(100);
    tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    // The history is a record: a cell editor would also swallow the digits
    // typed after a double click or a key that is no shortcut.
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridLayout->addWidget(tableWidget, 0, 0, 1, 1);

    // Made without a parent; addLayout() gives it one. The row numbers, not the order of the
    // calls, place the parts: 0 history, 1 display line, 2 frameS, 3 frame, 4 digit grid.
    gridLayout_3 = new QGridLayout();
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout->addLayout(gridLayout_3, 4, 0, 1, 1);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    pushButton = new QPushButton(centralwidget);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    // Being checkable, it sends its new state with clicked(bool), which the window connects to
    // hideOps(bool).
    pushButton->setCheckable(true);
    horizontalLayout->addWidget(pushButton);
    lineEdit = new QLineEdit(centralwidget);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    // A direction set here is not inherited from the window: in a right-to-left one Qt would
    // mirror AlignRight to the left edge.
    lineEdit->setLayoutDirection(Qt::LeftToRight);
    lineEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Read-only rather than disabled: a disabled line is drawn grey and is
    // skipped by screen readers.
    lineEdit->setReadOnly(true);
    horizontalLayout->addWidget(lineEdit);
    gridLayout->addLayout(horizontalLayout, 1, 0, 1, 1);

    frame = new QFrame(centralwidget);
    frame->setObjectName(QStringLiteral("frame"));
    setUpKeypadFrame(frame);
    gridLayout_2 = new QGridLayout(frame);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setContentsMargins(0, 0, 0, 0);

    frameS = new QFrame(centralwidget);
    frameS->setObjectName(QStringLiteral("frameS"));
    setUpKeypadFrame(frameS);
    layoutWidgetS = new QWidget(frameS);
    layoutWidgetS->setObjectName(QStringLiteral("layoutWidgetS"));
    // The helper widget holds this layout only until the window's constructor hands it to frameS,
    // before the standard keys are added.
    gridLayout_S = new QGridLayout(layoutWidgetS);
    gridLayout_S->setObjectName(QStringLiteral("gridLayout_S"));
    gridLayout_S->setContentsMargins(0, 0, 0, 0);

    gridLayout->addWidget(frameS, 2, 0, 1, 1);
    gridLayout->addWidget(frame, 3, 0, 1, 1);

    window->setCentralWidget(centralwidget);

    // Needs pushButton, so it follows the building of the widgets.
    retranslateUi(window);
    // Finds child widgets by object name, so the names must be set before this call.
    QMetaObject::connectSlotsByName(window);
}

// Runs at the end of setupUi() and again on each language change, so it only sets texts and
// creates nothing.
void CalcWindowForm::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(QCoreApplication::translate("CalcWindow", "Korvane Calculator", nullptr));
    pushButton->setText(QCoreApplication::translate("CalcWindow", "menu", nullptr));
}
