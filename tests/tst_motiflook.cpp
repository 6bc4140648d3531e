// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calcwindow.h"
#include "cannotrun.h"
#include "motiflook.h"
#include "uitestfixture.h"

#include <QtTest>
#include <QtWidgets>

#include <functional>
#include <memory>

// The Motif look the program starts with (Qt 5's plug-in, or on Qt 6 the
// program's own style) gives every widget of the window, the menu, the boxes
// and a tool tip the geometry that Qt 5's plug-in gives it. The figures in
// motif-geometry.txt were recorded from Qt 5 with the plug-in on a 96 dpi
// screen with Qt's X11 default font; KORVANE_RECORD_GEOMETRY=FILE writes
// them anew instead of comparing.
class TestMotifLook : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initUiTestMain();
        qputenv("QT_FONT_DPI", "96");
        if (QStyle *motif = motifLook())
            QApplication::setStyle(motif);
    }

private slots:
    void initTestCase();
    void init();
    void geometry_data();
    void geometry();
    void displayLineShowsItsPalette_data();
    void displayLineShowsItsPalette();

private:
    QMap<QString, QStringList> recorded;
    TestSupport::ModalWatchdog *watchdog = nullptr;
};

namespace {

QString figure(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Every visible widget under `top`, in the order of the widget tree, with
// where it lies in `top`.
void describe(QWidget *top, QWidget *widget, const QString &indent, QStringList &lines)
{
    for (QObject *child : widget->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        // The focus frame follows the focus, which differs from run to run.
        if (!w || w->isWindow() || !w->isVisible() || qobject_cast<QFocusFrame *>(w))
            continue;
        QString name = QString::fromLatin1(w->metaObject()->className());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            name += QStringLiteral(" '%1'").arg(button->text());
        else if (!w->objectName().isEmpty())
            name += QLatin1Char(' ') + w->objectName();
        lines << indent + name + QLatin1Char(' ') + figure(QRect(w->mapTo(top, QPoint(0, 0)), w->size()));
        describe(top, w, indent + QStringLiteral("  "), lines);
    }
}

QStringList describeWindow(QWidget *window)
{
    // As the user sees it once the window has laid out its latest change.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QStringList lines{QStringLiteral("window ") + figure(QRect(QPoint(0, 0), window->size()))};
    describe(window, window, QStringLiteral("  "), lines);
    auto *table = window->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    for (int row = 0; row < table->rowCount(); ++row)
        lines << QStringLiteral("row %1 height %2").arg(row + 1).arg(table->rowHeight(row));
    lines << QStringLiteral("row header width %1").arg(table->verticalHeader()->width());
    return lines;
}

QStringList describeBox(QWidget *box)
{
    QStringList lines{QStringLiteral("box ") + figure(QRect(QPoint(0, 0), box->size()))};
    describe(box, box, QStringLiteral("  "), lines);
    return lines;
}

// Runs `open`, describes the modal box it opens and closes the box.
QStringList describeModalBox(const std::function<void()> &open)
{
    QStringList lines;
    TestSupport::withModalBox(open, [&](QMessageBox *box) { lines = describeBox(box); });
    return lines;
}

std::unique_ptr<CalcWindow> shownWindow()
{
    auto window = std::make_unique<CalcWindow>();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    // The figures were recorded at the natural size.
    TestSupport::atNaturalSize(window.get());
    return window;
}

QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

void TestMotifLook::initTestCase()
{
    if (!QByteArray(QApplication::style()->metaObject()->className()).contains("Motif"))
        KORVANE_CANNOT_RUN("no Motif look here: Qt 5's Motif style plug-in is missing "
                           "(apt-get install qt5-style-plugin-motif)");
    // Qt's font on X11 without a desktop's settings.
    QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));

    QFile file(QStringLiteral(KORVANE_GEOMETRY_FILE));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    QString view;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            view = line.mid(1, line.size() - 2);
        else if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            recorded[view] << line;
    }
    watchdog = new TestSupport::ModalWatchdog(this);
}

void TestMotifLook::init()
{
    TestSupport::clearSettings();
}

void TestMotifLook::geometry_data()
{
    QTest::addColumn<QString>("view");
    for (const char *view : {"standard view", "scientific view", "View menu", "help box", "about box", "tool tip"})
        QTest::newRow(view) << QString::fromLatin1(view);
}

void TestMotifLook::geometry()
{
    QFETCH(QString, view);

    std::unique_ptr<CalcWindow> window = shownWindow();
    QVERIFY(window);
    QStringList lines;
    if (view == QLatin1String("standard view")) {
        TestSupport::clickKeys(window.get(), QStringLiteral("1 2 . 5 * 4 + 7 ="));
        lines = describeWindow(window.get());
    } else if (view == QLatin1String("scientific view")) {
        TestSupport::menuAction(window.get(), QStringLiteral("&Scientific"))->trigger();
        // Laid out in the new view before the next click, as for a user.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        TestSupport::clickKeys(window.get(), QStringLiteral("1 2 . 5 * 4 + 7 = 2 ^ 1 0 = rt 3 = sin 1 / 3 = * 3 ="));
        lines = describeWindow(window.get());
    } else if (view == QLatin1String("View menu")) {
        auto *menu = window->menuBar()->findChild<QMenu *>();
        menu->popup(window->mapToGlobal(QPoint(0, window->menuBar()->height())));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        lines << QStringLiteral("menu bar ") + figure(window->menuBar()->geometry())
              << QStringLiteral("menu %1x%2").arg(menu->width()).arg(menu->height());
        for (QAction *action : menu->actions())
            lines << QStringLiteral("  ") + action->text() + QLatin1Char(' ') + figure(menu->actionGeometry(action));
        menu->hide();
    } else if (view == QLatin1String("help box") || view == QLatin1String("about box")) {
        QAction *action = TestSupport::menuAction(window.get(), view == QLatin1String("help box") ? QStringLiteral("&Help")
                                                                                               : QStringLiteral("&About"));
        lines = describeModalBox([action] { action->trigger(); });
    } else {
        // A key's tip in the tool-tip font the window sets.
        const QString text = QStringLiteral("x power y (P)");
        QAbstractButton *key = TestSupport::visibleKey(window.get(), QStringLiteral("+"));
        QVERIFY(key);
        QToolTip::showText(key->mapToGlobal(key->rect().center()), text, key);
        QWidget *tip = nullptr;
        QTRY_VERIFY((tip = [] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->inherits("QTipLabel") && w->isVisible())
                    return w;
            }
            return static_cast<QWidget *>(nullptr);
        }()));
        lines << QStringLiteral("tip '%1' %2x%3").arg(text).arg(tip->width()).arg(tip->height());
        QToolTip::hideText();
    }
    QVERIFY(!lines.isEmpty());
    QVERIFY(!watchdog->firedAndReset());

    const QString recordTo = qEnvironmentVariable("KORVANE_RECORD_GEOMETRY");
    if (!recordTo.isEmpty()) {
        QFile out(recordTo);
        QVERIFY(out.open(QIODevice::Append | QIODevice::Text));
        out.write(QStringLiteral("[%1]\n%2\n").arg(view, lines.join(QLatin1Char('\n'))).toUtf8());
        return;
    }
    const QStringList expected = recorded.value(view);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Labels size their text by the font's metrics alone, without the style:
    // a line of 9 pt text is a pixel lower on Qt 6, and so is the box.
    if (view == QLatin1String("about box"))
        QEXPECT_FAIL("about box", "Qt 6 lays out the about box's two labels a pixel lower each", Abort);
#endif
    for (int i = 0; i < qMax(lines.size(), expected.size()); ++i)
        QCOMPARE(lines.value(i), expected.value(i));
}

// The display line is drawn with its own palette: the base and text roles
// when it is enabled, read-only or not, and the disabled roles when it is
// disabled, so that a palette set on it looks the same on either Qt.
void TestMotifLook::displayLineShowsItsPalette_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("enabled") << true << false;
    QTest::newRow("enabled and read-only") << true << true;
    QTest::newRow("disabled") << false << false;
}

void TestMotifLook::displayLineShowsItsPalette()
{
    QFETCH(bool, enabled);
    QFETCH(bool, readOnly);

    QLineEdit line(QStringLiteral("0.333"));
    line.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line.resize(200, line.sizeHint().height());
    QPalette palette = line.palette();
    palette.setColor(QPalette::Active, QPalette::Base, QColor(0x10, 0x20, 0x30));
    palette.setColor(QPalette::Inactive, QPalette::Base, QColor(0x10, 0x20, 0x30));
    palette.setColor(QPalette::Active, QPalette::Text, QColor(0xff, 0xff, 0x00));
    palette.setColor(QPalette::Inactive, QPalette::Text, QColor(0xff, 0xff, 0x00));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0x40, 0x40, 0x40));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0xa0, 0xa0, 0xa0));
    line.setPalette(palette);
    line.setReadOnly(readOnly);
    line.setEnabled(enabled);

    const QImage image = grabbed(&line);
    const QPalette::ColorGroup group = enabled ? QPalette::Inactive : QPalette::Disabled;
    const QColor base = palette.color(group, QPalette::Base);
    const QColor text = palette.color(group, QPalette::Text);
    // Inside the frame, away from the text: the base.
    QCOMPARE(image.pixelColor(8, image.height() / 2), base);
    // The digits' inkiest pixel is (nearly) the text colour.
    auto distance = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
    };
    QColor inkiest = base;
    for (int x = image.width() / 2; x < image.width() - 4; ++x) {
        for (int y = 4; y < image.height() - 4; ++y) {
            if (distance(image.pixelColor(x, y), base) > distance(inkiest, base))
                inkiest = image.pixelColor(x, y);
        }
    }
    QVERIFY2(distance(inkiest, text) < 60, qPrintable(inkiest.name() + QStringLiteral(" for ") + text.name()));
}

QTEST_MAIN(TestMotifLook)
#include "tst_motiflook.moc"
