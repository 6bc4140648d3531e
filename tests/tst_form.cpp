// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calcwindow.h"
#include "uitestfixture.h"

#include <QtTest>
#include <QtWidgets>

// Renames the window's texts, to see which ones a language change re-reads.
class TestForm : public QObject
{
    Q_OBJECT

public:
    // Must stay public and static, because it is called on the class before any test object
    // exists.
    static void initMain() { TestSupport::initUiTestMain(); }

private slots:
    // Only the settings are reset here. Each test builds its own window as a local afterwards, so
    // it starts from cleared settings.
    void init() { TestSupport::clearSettings(); }
    void widgetTree_data();
    void widgetTree();
    void placementInMainGrid_data();
    void placementInMainGrid();
    void properties();
    void languageChangeRetranslates();
};

void TestForm::widgetTree_data()
{
    // The columns hold an object name, the exact class and the object name of the direct QObject
    // parent.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");

    QTest::newRow("central widget") << "centralwidget" << "QWidget" << "CalcWindow";
    QTest::newRow("main grid") << "gridLayout" << "QGridLayout" << "centralwidget";
    QTest::newRow("history table") << "tableWidget" << "QTableWidget" << "centralwidget";
    // A nested layout has the layout around it as parent, unlike gridLayout, which is set on the
    // central widget and has that as parent.
    QTest::newRow("digit grid") << "gridLayout_3" << "QGridLayout" << "gridLayout";
    QTest::newRow("display row") << "horizontalLayout" << "QHBoxLayout" << "gridLayout";
    // Placing a widget in a nested layout does not make the layout its parent: Qt parents it to
    // the widget the layouts belong to, here the central widget.
    QTest::newRow("menu button") << "pushButton" << "QPushButton" << "centralwidget";
    QTest::newRow("display line") << "lineEdit" << "QLineEdit" << "centralwidget";
    QTest::newRow("scientific frame") << "frame" << "QFrame" << "centralwidget";
    QTest::newRow("standard frame") << "frameS" << "QFrame" << "centralwidget";
    QTest::newRow("standard helper widget") << "layoutWidgetS" << "QWidget" << "frameS";
    QTest::newRow("scientific grid") << "gridLayout_2" << "QGridLayout" << "frame";
    // The parent must be the frame itself and not layoutWidgetS, which properties() expects to be
    // left without layout or children.
    QTest::newRow("standard grid, moved to its frame") << "gridLayout_S" << "QGridLayout" << "frameS";
}

void TestForm::widgetTree()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);

    CalcWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("CalcWindow"));
    QObject *object = window.findChild<QObject *>(name);
    QVERIFY2(object, qPrintable(name));
    // The meta object gives the exact class name, so a subclass with its own Q_OBJECT would fail
    // here although a cast would accept it.
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    QVERIFY(object->parent());
    QCOMPARE(object->parent()->objectName(), parentName);
}

void TestForm::placementInMainGrid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");

    QTest::newRow("history table on top") << "tableWidget" << 0;
    QTest::newRow("display line") << "horizontalLayout" << 1;
    QTest::newRow("standard keypad") << "frameS" << 2;
    QTest::newRow("scientific keypad") << "frame" << 3;
    QTest::newRow("digit grid at the bottom") << "gridLayout_3" << 4;
}

void TestForm::placementInMainGrid()
{
    QFETCH(QString, name);
    QFETCH(int, row);

    CalcWindow window;
    auto *grid = window.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    QCOMPARE(grid->columnCount(), 1);
    QCOMPARE(grid->rowCount(), 5);
    QObject *object = window.findChild<QObject *>(name);
    // Stays -1 when the object is not in the grid, which no expected row matches, so a missing
    // entry fails at the end.
    int found = -1;
    for (int i = 0; i < grid->count(); ++i) {
        QLayoutItem *item = grid->itemAt(i);
        // A grid item holds either a widget or a nested layout, and the other call returns null,
        // so both are compared: the frames match as widgets, the digit grid as a layout.
        if (item->widget() == object || item->layout() == object) {
            int r, c, rs, cs;
            grid->getItemPosition(i, &r, &c, &rs, &cs);
            QCOMPARE(c, 0);
            QCOMPARE(rs, 1);
            QCOMPARE(cs, 1);
            // An empty alignment lets the item fill its whole cell; any flag would shrink it to
            // its size hint in that direction.
            QCOMPARE(item->alignment(), Qt::Alignment());
            found = r;
        }
    }
    QCOMPARE(found, row);
}

void TestForm::properties()
{
    CalcWindow window;
    QCOMPARE(window.size(), QSize(328, 640));
    QCOMPARE(window.windowTitle(), QStringLiteral("Korvane Calculator"));
    // Searched for with findChild because QMainWindow::statusBar() creates a bar when there is
    // none, so asking through it would spoil the check.
    QVERIFY(!window.findChild<QStatusBar *>());
    QVERIFY(!window.findChild<QToolBar *>());

    auto *table = window.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(table->horizontalHeader()->isHidden());
    QCOMPARE(table->horizontalHeader()->defaultSectionSize(), 100);
    QCOMPARE(table->textElideMode(), Qt::ElideNone);
    QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
    // This setting is what keeps a double click or a typed key from opening an editor in a cell.
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The columns have widths of their own instead of the default 100: 120 + 50 + 120 makes 290,
    // which fits the window's width of 328.
    QCOMPARE(table->columnWidth(0), 120);
    QCOMPARE(table->columnWidth(1), 50);
    QCOMPARE(table->columnWidth(2), 120);

    auto *display = window.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    // Read-only, not disabled: drawn in full contrast and reachable by a screen reader.
    QVERIFY(display->isEnabled());
    QVERIFY(display->isReadOnly());
    QCOMPARE(display->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(display->layoutDirection(), Qt::LeftToRight);
    QVERIFY(display->text().isEmpty());

    auto *menuButton = window.findChild<QPushButton *>(QStringLiteral("pushButton"));
    QVERIFY(menuButton->isCheckable());
    QCOMPARE(menuButton->text(), QStringLiteral("menu"));
    // Before the window is shown isVisible() is false for all its children, so the menu button's
    // check would pass for the wrong reason.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!menuButton->isVisible());
    QVERIFY(display->isVisible());

    auto *row = window.findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout"));
    // The hidden menu button still holds the first place in the row, ahead of the display.
    QCOMPARE(row->indexOf(menuButton), 0);
    QCOMPARE(row->indexOf(display), 1);

    for (const char *name : {"frame", "frameS"}) {
        auto *frame = window.findChild<QFrame *>(QLatin1String(name));
        QCOMPARE(frame->frameShape(), QFrame::NoFrame);
        QCOMPARE(frame->frameShadow(), QFrame::Raised);
        QCOMPARE(frame->lineWidth(), 0);
        QCOMPARE(frame->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(frame->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(frame->sizePolicy().horizontalStretch(), 0);
    }
    // Each grid has to be its frame's own layout, not merely a child object, for the frame to take
    // its size from the keys and lay them out.
    QCOMPARE(window.findChild<QFrame *>(QStringLiteral("frame"))->layout(),
             window.findChild<QGridLayout *>(QStringLiteral("gridLayout_2")));
    QCOMPARE(window.findChild<QFrame *>(QStringLiteral("frameS"))->layout(),
             window.findChild<QGridLayout *>(QStringLiteral("gridLayout_S")));
    // A layout set on a widget takes its margins from the style unless they are set, so zero has
    // to be given explicitly for both grids.
    for (const char *name : {"gridLayout_2", "gridLayout_S"})
        QCOMPARE(window.findChild<QGridLayout *>(QLatin1String(name))->contentsMargins(), QMargins());
    auto *helper = window.findChild<QWidget *>(QStringLiteral("layoutWidgetS"));
    QVERIFY(!helper->layout());
    QVERIFY(helper->children().isEmpty());
}

void TestForm::languageChangeRetranslates()
{
    CalcWindow window;
    auto *menuButton = window.findChild<QPushButton *>(QStringLiteral("pushButton"));
    // Returns texts in angle brackets, so a text that is read again shows up as "<menu>" and one
    // that is not stays plain.
    TestSupport::RenamingTranslator translator;
    QCoreApplication::installTranslator(&translator); // sends LanguageChange to every widget
    // The windows get the event through the event loop, so this first comparison waits for it. The
    // plain comparisons after it rely on the other texts being set in the same pass.
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("<Korvane Calculator>"));
    QCOMPARE(menuButton->text(), QStringLiteral("<menu>"));
    // What a screen reader calls the controls is translated as well.
    auto *display = window.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    auto *clear = window.findChild<QPushButton *>(QStringLiteral("clearKey"));
    QCOMPARE(display->accessibleName(), QStringLiteral("<Display>"));
    QCOMPARE(clear->accessibleName(), QStringLiteral("<clear entry>"));
    // The keys keep their captions, which are symbols; their tool tips and
    // the menu follow the language.
    const auto keys = window.findChildren<QPushButton *>();
    QHash<QString, QString> toolTips;
    for (QPushButton *key : keys) {
        // The menu button is the one exception, as its caption is a word and is translated.
        QVERIFY2(!key->text().startsWith(QLatin1Char('<')) || key == menuButton, qPrintable(key->text()));
        // Tool tips are stored by caption; if two buttons share one, the later in the list
        // replaces the earlier.
        toolTips.insert(key->text(), key->toolTip());
    }
    QCOMPARE(toolTips.value(QStringLiteral("C")), QStringLiteral("<Clear (ctrl+x)>"));
    // Only the description is translated and the shortcut is added outside it, whereas the tool
    // tip of C is translated as a whole, shortcut included.
    QCOMPARE(toolTips.value(QStringLiteral("^")), QStringLiteral("<x power y> (p)"));
    // With no description there is nothing to translate, and only the appended shortcut remains.
    QCOMPARE(toolTips.value(QStringLiteral("=")), QStringLiteral(" (enter)"));
    QCOMPARE(window.menuBar()->actions().constFirst()->text(), QStringLiteral("<View>"));
    QVERIFY(TestSupport::menuAction(&window, QStringLiteral("<S&tandart>")));

    // Removing the translator sends a second language change. The plain texts return only if they
    // are looked up from the source strings again, not derived from what is showing.
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Korvane Calculator"));
    QCOMPARE(menuButton->text(), QStringLiteral("menu"));
    QCOMPARE(display->accessibleName(), QStringLiteral("Display"));
    QCOMPARE(clear->accessibleName(), QStringLiteral("clear entry"));
    QCOMPARE(clear->toolTip(), QStringLiteral("Clear (ctrl+x)"));
    QVERIFY(TestSupport::menuAction(&window, QStringLiteral("S&tandart")));
}

// The moc include after this line is needed because the Q_OBJECT class is defined in a source
// file, not in a header.
QTEST_MAIN(TestForm)
#include "tst_form.moc"
