// Bytes become clicks on a real window's keys, history cells and menu
// actions; after every click the calculation state must be consistent.
#include "calcwindow.h"
#include "historyitems.h"
#include "uitestfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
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

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "broken invariant: %s\n", what);
    std::abort();
}

void check(const CalcWindow &window, const QTableWidget *table, const QLineEdit *display)
{
    if (CalcWindowProbe::curKind(window) == CalcNumber::Empty)
        fail("the current number is Empty");
    const int last = table->rowCount() - 1;
    if (CalcWindowProbe::lastOpKind(window) == BinOp::Binary
        && (last < 0 || !dynamic_cast<NumberTableWidgetItem *>(table->item(last, 0))
            || !dynamic_cast<BinOpTableWidgetItem *>(table->item(last, 1)) || table->item(last, 2)))
        fail("a pending operation is not in the last row with column 2 empty");
    for (int r = 0; r < last; ++r) {
        auto *op = dynamic_cast<BinOpTableWidgetItem *>(table->item(r, 1));
        if (op && op->op.kind == BinOp::Binary && !table->item(r, 2))
            fail("a binary operation without operand above the last row");
    }
    const QString shown = display->text();
    if (!shown.isEmpty() && shown != CalcWindowProbe::curDisplay(window) && shown != CalcWindowProbe::accDisplay(window))
        fail("the display shows neither the current nor the accumulated number");
}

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
    auto *display = window.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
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
        check(window, table, display);
    }
    return 0;
}
