#include "calcwindow.h"
#include "historyitems.h"
#include "uitestfixture.h"

#include <QtTest>
#include <QtWidgets>

// Any order of clicks keeps the calculator's state consistent.
class TestRandomClicks : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initUiTestMain(); }

private slots:
    void init() { TestSupport::clearSettings(); }
    void invariantsHold_data();
    void invariantsHold();
};

namespace {

// Empty when every invariant holds, otherwise what is broken.
QString brokenInvariant(const CalcWindow &window, const QTableWidget *table, const QString &display)
{
    if (CalcWindowProbe::curKind(window) == CalcNumber::Empty)
        return QStringLiteral("the current number is Empty");
    const int last = table->rowCount() - 1;
    if (CalcWindowProbe::lastOpKind(window) == BinOp::Binary) {
        if (last < 0 || !dynamic_cast<NumberTableWidgetItem *>(table->item(last, 0))
            || !dynamic_cast<BinOpTableWidgetItem *>(table->item(last, 1)) || table->item(last, 2))
            return QStringLiteral("a pending operation is not in the last row with column 2 empty");
    }
    for (int r = 0; r < last; ++r) {
        auto *op = dynamic_cast<BinOpTableWidgetItem *>(table->item(r, 1));
        if (op && op->op.kind == BinOp::Binary && !table->item(r, 2))
            return QStringLiteral("row %1 has a binary operation without operand").arg(r);
    }
    if (!display.isEmpty() && display != CalcWindowProbe::curDisplay(window)
        && display != CalcWindowProbe::accDisplay(window))
        return QStringLiteral("the display shows %1").arg(display);
    return QString();
}

} // namespace

void TestRandomClicks::invariantsHold_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 20261218u, 424242u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestRandomClicks::invariantsHold()
{
    QFETCH(quint32, seed);
    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    auto *display = window.findChild<QLineEdit *>(QStringLiteral("lineEdit"));

    QList<QAbstractButton *> keys;
    for (QAbstractButton *b : window.findChildren<QAbstractButton *>()) {
        if (b->text() != QLatin1String("?") && b->objectName() != QLatin1String("pushButton"))
            keys << b;
    }
    QRandomGenerator random(seed);
    QStringList trail;
    for (int step = 0; step < 4000; ++step) {
        const int pick = random.bounded(100);
        if (pick < 3) {
            QTest::keyClick(&window, random.bounded(2) ? Qt::Key_S : Qt::Key_T, Qt::ControlModifier);
            trail << QStringLiteral("view");
        } else if (pick < 15 && table->rowCount() > 0) {
            const int row = random.bounded(table->rowCount());
            const int column = random.bounded(3);
            TestSupport::clickCell(table, row, column);
            trail << QStringLiteral("cell(%1,%2)").arg(row).arg(column);
        } else {
            QAbstractButton *key = keys.at(random.bounded(keys.size()));
            if (!key->isVisible())
                continue;
            trail << key->text();
            QTest::mouseClick(key, Qt::LeftButton);
        }
        if (trail.size() > 12)
            trail.removeFirst();
        const QString broken = brokenInvariant(window, table, display->text());
        if (!broken.isEmpty())
            QFAIL(qPrintable(QStringLiteral("step %1 (last clicks: %2): %3")
                                 .arg(step).arg(trail.join(QLatin1Char(' ')), broken)));
    }
}

QTEST_MAIN(TestRandomClicks)
#include "tst_randomclicks.moc"
