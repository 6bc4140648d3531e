// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calcwindow.h"
#include "historyitems.h"
#include "uitestfixture.h"

#include <QtTest>
#include <QtWidgets>

#include <malloc.h>

// Any order of clicks keeps the calculator's state consistent.
class TestRandomClicks : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls this before it makes the application object, the last moment for anything that
    // object reads as it starts.
    static void initMain() { TestSupport::initUiTestMain(); }

private slots:
    void init() { TestSupport::clearSettings(); }
    void invariantsHold_data();
    void invariantsHold();
    void longSession();
    void clearAllGivesTheTapeBack();

private:
    void clickAtRandom(quint32 seed, int clicks);
};

void TestRandomClicks::invariantsHold_data()
{
    QTest::addColumn<quint32>("seed");
    // Fixed seeds give the same random numbers in each run, so a failure can be played again from
    // the row's name.
    for (quint32 seed : {1u, 20261218u, 424242u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestRandomClicks::invariantsHold()
{
    QFETCH(quint32, seed);
    clickAtRandom(seed, 4000);
}

void TestRandomClicks::longSession()
{
    clickAtRandom(7, 100000);
}

// Of 100 steps about 3 switch the view, 12 click a cell and 85 pick a key; while the tape is empty
// the cells' share goes to the keys too. The state is checked after each click, so a failure names
// the step that broke it and the last 12 clicks.
void TestRandomClicks::clickAtRandom(quint32 seed, int clicks)
{
    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("tableWidget"));

    QList<QAbstractButton *> keys;
    for (QAbstractButton *b : window.findChildren<QAbstractButton *>()) {
        // findChildren() also lists the keys of the hidden keypad. Whether a key can be clicked is
        // asked at each step, as the view changes on the way; a hidden one uses up its step.
        if (b->text() != QLatin1String("?") && b->objectName() != QLatin1String("pushButton"))
            keys << b;
    }
    QRandomGenerator random(seed);
    QStringList trail;
    for (int step = 0; step < clicks; ++step) {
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
            // Noted before the click, which may change the caption.
            trail << key->text();
            QTest::mouseClick(key, Qt::LeftButton);
        }
        if (trail.size() > 12)
            trail.removeFirst();
        const QString broken = TestSupport::brokenInvariant(window);
        if (!broken.isEmpty())
            QFAIL(qPrintable(QStringLiteral("step %1 (last clicks: %2): %3")
                                 .arg(step).arg(trail.join(QLatin1Char(' ')), broken)));
    }
}

void TestRandomClicks::clearAllGivesTheTapeBack()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's allocator keeps freed memory in quarantine");
#else
    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    // Clear All keeps the rows for Undo; they are let go with the steps
    // that hold them: every step undone, then a new one, which drops them.
    auto fill = [&](int rows) {
        TestSupport::clickKeys(&window, QStringLiteral("1"));
        while (table->rowCount() < rows)
            TestSupport::clickKeys(&window, QStringLiteral("+ 7"));
        TestSupport::clickKeys(&window, QStringLiteral("= CA"));
        QCoreApplication::sendPostedEvents(); // what the event loop does between clicks
        // Each row takes two clicks, + and 7, so about 10000 for 5000 rows; 15000 undos leave room
        // to spare, and the row count below confirms that the tape is empty.
        for (int step = 0; step < 3 * rows; ++step)
            QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        // A failed check here leaves only the lambda, not the test; the row count is checked once
        // more after both tapes.
        QCOMPARE(table->rowCount(), 0);
        TestSupport::clickKeys(&window, QStringLiteral("1 C"));
        QCoreApplication::sendPostedEvents();
    };
    // The first tape warms Qt's caches (fonts, layouts) and leaves the table's
    // arrays at their capacity; later tapes of that length reuse them.
    fill(5000);
    const size_t before = mallinfo2().uordblks;
    fill(5000);
    const size_t after = mallinfo2().uordblks;
    QCOMPARE(table->rowCount(), 0);
    qInfo("heap in use: %zu bytes before a 5000-row tape, %zu after clearing it", before, after);
    // 65536 bytes over 5000 rows are 13 bytes a row, less than the smallest heap block, so even
    // one block kept for each row would fail.
    QVERIFY2(after < before + 64 * 1024, "clearing the history and its steps did not give its memory back");
#endif
}

QTEST_MAIN(TestRandomClicks)
#include "tst_randomclicks.moc"
