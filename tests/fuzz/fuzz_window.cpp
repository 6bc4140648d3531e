// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Bytes become clicks on a real window's keys, history cells and menu
// actions; after every click the calculation state must be consistent.
#include "calcwindow.h"
#include "uitestfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QApplication *app = nullptr;

void closeBoxSoon()
{
    QTimer::singleShot(0, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    TestSupport::initUiTestMain();
    app = new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TestSupport::clearSettings();
    CalcWindow window;
    window.show();
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    QList<QAbstractButton *> keys;
    for (QAbstractButton *b : window.findChildren<QAbstractButton *>()) {
        if (b->objectName() != QLatin1String("pushButton"))
            keys << b;
    }
    const QList<QAction *> actions = window.menuBar()->actions().first()->menu()->actions();

    for (size_t i = 0; i < size; ++i) {
        const uint8_t byte = data[i];
        if (byte < 200) {
            QAbstractButton *key = keys.at(byte % keys.size());
            if (!key->isVisible())
                continue;
            if (key->text() == QLatin1String("?"))
                closeBoxSoon();
            QTest::mouseClick(key, Qt::LeftButton);
        } else if (byte < 240) {
            if (table->rowCount() == 0 || i + 1 >= size)
                continue;
            const int row = data[++i] % table->rowCount();
            const QModelIndex index = table->model()->index(row, byte % 3);
            table->scrollTo(index);
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(index).center());
        } else {
            QAction *action = actions.at(byte % 5); // all but Exit
            closeBoxSoon();
            action->trigger();
        }
        const QString broken = TestSupport::brokenInvariant(window);
        if (!broken.isEmpty()) {
            std::fprintf(stderr, "broken invariant: %s\n", qPrintable(broken));
            std::abort();
        }
    }
    return 0;
}
