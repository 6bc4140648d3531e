// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CALCWINDOWFORM_H
#define CALCWINDOWFORM_H

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QTableWidget;
class QWidget;

// Pointers to the widgets and layouts of the main window's form. Every
// widget is a child of the window, so the record owns nothing.
struct CalcWindowForm
{
    QWidget *centralwidget = nullptr;
    QGridLayout *gridLayout = nullptr;
    QTableWidget *tableWidget = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *pushButton = nullptr;
    QLineEdit *lineEdit = nullptr;
    QFrame *frame = nullptr;
    QFrame *frameS = nullptr;
    QWidget *layoutWidgetS = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QGridLayout *gridLayout_S = nullptr;

    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);
};

#endif // CALCWINDOWFORM_H
