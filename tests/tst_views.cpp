// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calcwindow.h"
#include "uitestfixture.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

using TestSupport::withModalBox;

namespace {

// Counts the times a widget is shown or hidden.
class VisibilityCounter : public QObject
{
public:
    // Shows and hides added together, over all the widgets the filter is installed on.
    int changes = 0;

protected:
    // Returns false so that the event still reaches the widget; the counter watches without
    // changing what happens.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            ++changes;
        return false;
    }
};

// The start of the help text, compared character by character, so each space in it counts. The
// literals join without line breaks between them. What follows the table, with its year and link,
// is checked more loosely in helpBox().
const char helpTable[] =
    "<html><body><table cellpadding=\"4\" > "
    "<tr><td>as</td><td>asin x</td> "
    "<tr><td>ac</td><td>acos x</td> "
    "<tr><td>at </td><td> atan x</td> "
    "<tr><td>^ </td><td>x<sup>y</sup></td><td> x power y </td> "
    "<tr><td>log </td><td>log<sub>x</sub>y</td><td> log of y to the base of x</td> "
    "<tr><td>lg </td><td>log<sub>10</sub>x</td><td> log of x to the base of 10</td> "
    "<tr><td>ln </td><td>log<sub>e</sub>x</td><td> log of x to the base of e</td> "
    "<tr><td>exp </td><td>e<sup>x</sup></td><td> e power x </td> "
    "<tr><td>rt </td><td>x<sup>1/y</sup></td><td> yth root of x</td></table>";

} // namespace

// Each test gets a window of its own from init(), and cleanup() destroys it, so a view chosen in
// one test can't carry over to the next.
class TestViews : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initUiTestMain();
        // Run once more with the platform plug-ins alone, so that no SVG
        // support loads: the boxes then have no icon.
        if (qEnvironmentVariableIsSet("KORVANE_TEST_NO_PLUGINS")) {
            // Static because plug-ins are loaded long after this function returns; the folder has
            // to last as long as the program.
            static QTemporaryDir plugins;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
            const QString pluginsPath = QLibraryInfo::path(QLibraryInfo::PluginsPath);
#else
            const QString pluginsPath = QLibraryInfo::location(QLibraryInfo::PluginsPath);
#endif
            // Only the platforms folder is linked in, since a GUI application can't start without
            // a platform plug-in. The image format plug-ins stay out of reach.
            QFile::link(pluginsPath + QStringLiteral("/platforms"),
                        plugins.filePath(QStringLiteral("platforms")));
            // Replaces the whole list of search paths, and does so before the application object
            // exists, as the platform plug-in is loaded when that is created.
            QCoreApplication::setLibraryPaths({plugins.path()});
        }
    }

private slots:
    void initTestCase()
    {
        // Proves that the special run really lacks SVG. Otherwise the icon checks, which follow
        // svgLoads(), would just repeat the ordinary case unnoticed.
        if (qEnvironmentVariableIsSet("KORVANE_TEST_NO_PLUGINS"))
            QVERIFY(!svgLoads());
    }
    void init();
    void cleanup();

    void standardViewAtFirstStart();
    void switchingViews();
    void choosingTheShownViewDoesNothing();
    void hiddenMenuButtonHidesScientificKeys();
    void menu_data();
    void menu();
    void helpBox_data();
    void helpBox();
    void aboutBox();
    void aboutQtBox();
    void boxesAreDeletedWhenClosed();

private:
    // isVisible() is true only when the parents are visible too, so this tells something only
    // after init() has shown the window.
    bool scientificShown() const { return window->findChild<QFrame *>(QStringLiteral("frame"))->isVisible(); }
    bool standardShown() const { return window->findChild<QFrame *>(QStringLiteral("frameS"))->isVisible(); }
    // Asks Qt which image formats it can read, so the tests expect an icon exactly when one can be
    // drawn.
    static bool svgLoads() { return QImageReader::supportedImageFormats().contains("svg"); }

    std::unique_ptr<CalcWindow> window;
    TestSupport::ModalWatchdog *watchdog = nullptr;
};

void TestViews::init()
{
    // Must come before the window is made, so that each test begins as a first start does.
    TestSupport::clearSettings();
    window = std::make_unique<CalcWindow>();
    watchdog = new TestSupport::ModalWatchdog(window.get());
    window->show();
    // Shortcuts work only in the active window, so keys sent earlier could be lost.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestViews::cleanup()
{
    // Asked while the window still exists, since the watchdog was created on it.
    QVERIFY(!watchdog->firedAndReset());
    // Destroyed here and not left to the next init(), so that whatever the window does on its way
    // out comes before the settings are cleared again.
    window.reset();
}

void TestViews::standardViewAtFirstStart()
{
    QVERIFY(standardShown());
    QVERIFY(!scientificShown());
    // Mode 1 goes with the standard view, so the stored mode and the visible frame must agree.
    QCOMPARE(CalcWindowProbe::mode(*window), 1);
}

// Goes to the scientific view and back twice, first by shortcut and then by menu action. Both
// frames are checked for the shortcuts, since a switch that showed one without hiding the other
// would leave both on screen.
void TestViews::switchingViews()
{
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(scientificShown());
    QVERIFY(!standardShown());
    QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
    QVERIFY(standardShown());
    QVERIFY(!scientificShown());
    TestSupport::menuAction(window.get(), QStringLiteral("&Scientific"))->trigger();
    QVERIFY(scientificShown());
    TestSupport::menuAction(window.get(), QStringLiteral("S&tandart"))->trigger();
    QVERIFY(standardShown());
}

// Choosing the view already on screen must not hide and show it again, which would make the window
// flicker. Looking at the end state would miss that, so the events in between are counted.
void TestViews::choosingTheShownViewDoesNothing()
{
    VisibilityCounter counter;
    // Both frames report to the one counter, so a needless change in either is noticed.
    window->findChild<QFrame *>(QStringLiteral("frame"))->installEventFilter(&counter);
    window->findChild<QFrame *>(QStringLiteral("frameS"))->installEventFilter(&counter);
    QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(counter.changes, 0);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    const int afterSwitch = counter.changes;
    // Shows that the filter does see a real switch; without this the zero above could mean that
    // nothing was being counted.
    QVERIFY(afterSwitch > 0);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(counter.changes, afterSwitch);
}

// Hiding the keys is not the same as switching views: after the first click neither frame is
// visible, and the second click brings back the scientific one.
void TestViews::hiddenMenuButtonHidesScientificKeys()
{
    auto *menuButton = window->findChild<QPushButton *>(QStringLiteral("pushButton"));
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    menuButton->click(); // checked: hide
    QVERIFY(!scientificShown());
    QVERIFY(!standardShown()); // the view itself is left alone
    menuButton->click();
    QVERIFY(scientificShown());
    // Once the keys are back, the button itself has to be out of sight.
    QVERIFY(!menuButton->isVisible());
}

// The index is the item's place in the menu, so adding or moving an item means changing the rows
// here and the count in menu(). An empty key sequence demands that the item has no shortcut.
void TestViews::menu_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");

    QTest::newRow("standard view") << 0 << "S&tandart" << QKeySequence(Qt::CTRL | Qt::Key_T);
    QTest::newRow("scientific view") << 1 << "&Scientific" << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("help") << 2 << "&Help" << QKeySequence(Qt::CTRL | Qt::Key_H);
    QTest::newRow("about, without Ctrl+A") << 3 << "&About" << QKeySequence();
    QTest::newRow("about Qt") << 4 << "About &Qt" << QKeySequence();
    QTest::newRow("exit") << 5 << "E&xit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
}

void TestViews::menu()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);

    const QList<QAction *> menus = window->menuBar()->actions();
    // The sizes are compared before first() and at() are used, because a failed QCOMPARE returns
    // and so keeps them from reaching past the list.
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus.first()->text(), QStringLiteral("View"));
    const QList<QAction *> actions = menus.first()->menu()->actions();
    QCOMPARE(actions.size(), 6);
    QAction *action = actions.at(index);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut(), shortcut);
    // The view items are plain commands too: no check mark shows which view is on.
    QVERIFY(!action->isCheckable());
    QVERIFY(!action->isSeparator());
    QVERIFY(action->icon().isNull());
}

// Three ways in, one box: each row must bring up the same contents.
void TestViews::helpBox_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+H") << "shortcut";
    QTest::newRow("the ? key") << "key";
    QTest::newRow("View > Help") << "menu";
}

void TestViews::helpBox()
{
    QFETCH(QString, how);
    // The first function opens the box, the second examines it while it is open. A check that
    // fails in the second returns from that function only, not from the test.
    withModalBox(
        [&] {
            if (how == QLatin1String("shortcut"))
                QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
            else if (how == QLatin1String("key"))
                TestSupport::clickKeys(window.get(), QStringLiteral("?"));
            else
                TestSupport::menuAction(window.get(), QStringLiteral("&Help"))->trigger();
        },
        [&](QMessageBox *box) {
            QCOMPARE(box->parentWidget(), window.get());
            QVERIFY(box->isModal());
            QCOMPARE(box->windowTitle(), QStringLiteral("Korvane Calculator"));
            QCOMPARE(box->text(), QStringLiteral("Some operations:"));
            const QString informative = box->informativeText();
            // Compares the start only, and prints the whole text on failure, as the difference may
            // be a single space.
            QVERIFY2(informative.startsWith(QLatin1String(helpTable)), qPrintable(informative));
            QVERIFY(informative.endsWith(QLatin1String("</body></html>")));
            QVERIFY(informative.contains(QLatin1String("2026")));
            QVERIFY(informative.contains(QLatin1String("<a href=\"https://")));
            QCOMPARE(box->font().pointSize(), 14);
            // OK, and the keyboard's list, which tst_keyboardreference opens.
            QCOMPARE(box->buttons().size(), 2);
            // Enter and Escape must both end in OK, so neither sets off the second button by
            // accident.
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
            QCOMPARE(box->escapeButton(), box->button(QMessageBox::Ok));
            QCOMPARE(box->buttonRole(box->buttons().at(1)), QMessageBox::ActionRole);
            // Without SVG support the box must do without an icon rather than show a broken one,
            // so the expected result follows from what Qt can load.
            QCOMPARE(box->iconPixmap().isNull(), !svgLoads());
            if (svgLoads())
                QCOMPARE(box->iconPixmap().size(), QSize(44, 44));
        });
}

void TestViews::aboutBox()
{
    withModalBox([&] { TestSupport::menuAction(window.get(), QStringLiteral("&About"))->trigger(); },
                 [&](QMessageBox *box) {
                     QCOMPARE(box->windowTitle(), QStringLiteral("Korvane Calculator"));
                     QCOMPARE(box->text(), QStringLiteral("Korvane Calculator"));
                     const QString informative = box->informativeText();
                     QVERIFY2(informative.startsWith(QLatin1String(
                                  "<html><body>KorvaneCalc is a calculator that stores all intermediate values "
                                  "with option to use them in farther calculations.\n <br> ")),
                              qPrintable(informative));
                     QVERIFY(informative.contains(QLatin1String("<a href=\"https://")));
                     QVERIFY(informative.endsWith(QLatin1String("</body></html>")));
                     // Unlike the help box with its 14 points, this one keeps the application's
                     // own font size.
                     QCOMPARE(box->font().pointSize(), QApplication::font().pointSize());
                     QVERIFY(box->isModal());
                              QCOMPARE(box->iconPixmap().isNull(), !svgLoads());
                 });
}

// The text comes from Qt and can differ between versions, so only the word "Qt" is looked for; the
// title is the calculator's own.
void TestViews::aboutQtBox()
{
    withModalBox([&] { TestSupport::menuAction(window.get(), QStringLiteral("About &Qt"))->trigger(); },
                 [&](QMessageBox *box) {
                     QCOMPARE(box->windowTitle(), QStringLiteral("Korvane Calculator"));
                     QVERIFY(box->text().contains(QLatin1String("Qt")));
                 });
}

// Boxes belong to the window, as helpBox() checks, so without deletion each one opened would stay
// in memory until the window goes.
void TestViews::boxesAreDeletedWhenClosed()
{
    // A QPointer turns null by itself when its object is deleted, so it can be asked safely after
    // the box is gone.
    QPointer<QMessageBox> opened;
    withModalBox([&] { QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier); },
                 [&](QMessageBox *box) { opened = box; });
    // Tries repeatedly while events are processed, as the deletion may be left to the event loop
    // and so come after the box has closed.
    QTRY_VERIFY(opened.isNull());
    QVERIFY(window->findChildren<QMessageBox *>().isEmpty());
}

QTEST_MAIN(TestViews)
#include "tst_views.moc"
