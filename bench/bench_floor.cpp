// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up: a plain Qt main window with the calculator's
// widgets (history table, disabled display line, 40 push buttons in grids, a
// menu bar), the Motif look (Qt 5's plug-in, or on Qt 6 the program's own
// style) and an SVG window icon, and no logic at all.
#include "motiflook.h"

#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    if (QStyle *motif = motifLook())
        QApplication::setStyle(motif);
    QApplication app(argc, argv);
    const QIcon icon(QStringLiteral(KORVANE_ICON));
    QApplication::setWindowIcon(icon);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor Window"));
    window.resize(328, 640);
    auto *central = new QWidget(&window);
    auto *column = new QVBoxLayout(central);
    auto *table = new QTableWidget(central);
    table->setColumnCount(3);
    column->addWidget(table);
    auto *line = new QLineEdit(central);
    line->setEnabled(false);
    column->addWidget(line);
    const int grids[][2] = {{1, 4}, {4, 5}, {4, 4}};
    int n = 0;
    for (const auto &g : grids) {
        auto *grid = new QGridLayout;
        for (int r = 0; r < g[0]; ++r)
            for (int c = 0; c < g[1]; ++c)
                grid->addWidget(new QPushButton(QString::number(n++), central), r, c);
        column->addLayout(grid);
    }
    window.setCentralWidget(central);
    QMenu *menu = window.menuBar()->addMenu(QStringLiteral("View"));
    for (const char *text : {"One", "Two", "Three", "Four", "Five", "Six"})
        menu->addAction(QLatin1String(text));
    window.setWindowIcon(icon);
    window.show();
    return app.exec();
}
