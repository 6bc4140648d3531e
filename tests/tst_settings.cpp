// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calcwindow.h"
#include "uitestfixture.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

// The view mode and the current number kept between runs. Each "run" is a
// window made and destroyed against the test's own settings folder.
class TestSettings : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initUiTestMain(); }

private slots:
    // Runs before every data row as well, so no row sees what an earlier one stored.
    void init() { TestSupport::clearSettings(); }
    void firstStartWritesItsKeys();
    void scientificViewComesBack();
    void currentNumberIsSaved_data();
    void currentNumberIsSaved();
    void numberTakenBackIsSaved();
    void storedMode_data();
    void storedMode();
    void storedModeOfFiveThenStandard();

private:
    // The window belongs to the caller. Its reset() ends the run, and the tests read what the run
    // stored only after that.
    static std::unique_ptr<CalcWindow> start();
    static QVariant stored(const char *key) { return QSettings().value(QLatin1String(key)); }
    // isVisible() is true only while the window itself is shown too, so this needs a window that
    // came from start().
    static bool shown(CalcWindow &w, const char *frame) { return w.findChild<QFrame *>(QLatin1String(frame))->isVisible(); }
};

std::unique_ptr<CalcWindow> TestSettings::start()
{
    auto window = std::make_unique<CalcWindow>();
    window->show();
    // QVERIFY cannot be used in a function that returns a value, hence a warning.
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("window did not become active");
    return window;
}

void TestSettings::firstStartWritesItsKeys()
{
    QVERIFY(QSettings().allKeys().isEmpty());
    auto window = start();
    QVERIFY(shown(*window, "frameS"));
    QVERIFY(!shown(*window, "frame"));
    // Taken while the window still exists, to be compared with the stored rectangle after it is
    // gone.
    const QRect place(window->pos(), window->size());
    window.reset();
    // Sorted so that the comparison does not hang on the order in which the keys come back; a
    // fourth key would fail it as well.
    QStringList keys = QSettings().allKeys();
    keys.sort();
    QCOMPARE(keys, QStringList({QStringLiteral("geometry"), QStringLiteral("mode"), QStringLiteral("val")}));
    QCOMPARE(stored("mode").toInt(), 1);
    QCOMPARE(stored("val").toDouble(), 0.0);
    // A key of its own, a rectangle: where the window stood and its size.
    QCOMPARE(stored("geometry").toRect(), place);
}

void TestSettings::scientificViewComesBack()
{
    auto window = start();
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    window.reset();
    QCOMPARE(stored("mode").toInt(), 2);

    window = start();
    QVERIFY(shown(*window, "frame"));
    QVERIFY(!shown(*window, "frameS"));
    QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
    window.reset();
    QCOMPARE(stored("mode").toInt(), 1);
}

void TestSettings::currentNumberIsSaved_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("val");

    QTest::newRow("typed 12") << "1 2" << 12.0;
    QTest::newRow("typed 1E: does not parse") << "1 E" << 0.0;
    QTest::newRow("after 2 + 3 = the entry is empty") << "2 + 3 =" << 0.0;
    QTest::newRow("typed with an exponent") << "1 . 5 E 3" << 1500.0;
    QTest::newRow("pending operation: the typed operand") << "2 + 7" << 7.0;
    QTest::newRow("beyond the double range") << "1 E 9 9 9" << qInf();
}

void TestSettings::currentNumberIsSaved()
{
    QFETCH(QString, keys);
    QFETCH(double, val);
    auto window = start();
    TestSupport::clickKeys(window.get(), keys);
    window.reset();
    QCOMPARE(stored("val").toDouble(), val);
    // A missing value also reads as 0.0, so the rows that expect 0 prove something only together
    // with this check.
    QVERIFY(!stored("val").toString().isEmpty());
}

void TestSettings::numberTakenBackIsSaved()
{
    auto window = start();
    TestSupport::clickKeys(window.get(), QStringLiteral("2 / 3 ="));
    // Row 0 holds 2 / 3, row 1 its result. QCOMPARE lets doubles differ by about one part in
    // 10^12; the cell's 0.666666667 is off by some 5 parts in 10^10 and would fail.
    TestSupport::clickCell(window->findChild<QTableWidget *>(QStringLiteral("tableWidget")), 1, 0);
    window.reset();
    QCOMPARE(stored("val").toDouble(), 2.0 / 3); // every digit, not the cell's nine
}

// In these rows a whole number other than 0 and 2 shows the standard keypad and is stored again
// unchanged, while 0 or a value that is no int shows both keypads and ends up as 0.
void TestSettings::storedMode_data()
{
    QTest::addColumn<QVariant>("mode");
    QTest::addColumn<bool>("standard");
    QTest::addColumn<bool>("scientific");
    QTest::addColumn<int>("savedMode");

    QTest::newRow("2: scientific") << QVariant(2) << false << true << 2;
    QTest::newRow("1: standard") << QVariant(1) << true << false << 1;
    QTest::newRow("5: standard, kept") << QVariant(5) << true << false << 5;
    QTest::newRow("-1: standard, kept") << QVariant(-1) << true << false << -1;
    QTest::newRow("text: no view") << QVariant(QStringLiteral("scientific")) << true << true << 0;
    QTest::newRow("float text: no view") << QVariant(QStringLiteral("2.5")) << true << true << 0;
    QTest::newRow("beyond int: no view") << QVariant(QStringLiteral("99999999999")) << true << true << 0;
    // 4294967298 is 2^32 + 2: cut to 32 bits it would read as 2 and show the scientific view
    // alone.
    QTest::newRow("2 plus 2^32 is not 2") << QVariant(QStringLiteral("4294967298")) << true << true << 0;
    QTest::newRow("0, the no-view mark: no view") << QVariant(0) << true << true << 0;
}

void TestSettings::storedMode()
{
    QFETCH(QVariant, mode);
    QFETCH(bool, standard);
    QFETCH(bool, scientific);
    QFETCH(int, savedMode);

    QSettings().setValue(QStringLiteral("mode"), mode);
    auto window = start();
    QCOMPARE(shown(*window, "frameS"), standard);
    QCOMPARE(shown(*window, "frame"), scientific);
    window.reset();
    QCOMPARE(stored("mode").toInt(), savedMode);
}

void TestSettings::storedModeOfFiveThenStandard()
{
    QSettings().setValue(QStringLiteral("mode"), 5);
    auto window = start();
    // 5 already shows the standard view; choosing that view by key still replaces the stored 5
    // with 1.
    QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
    QVERIFY(shown(*window, "frameS"));
    window.reset();
    QCOMPARE(stored("mode").toInt(), 1);
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
