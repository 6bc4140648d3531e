// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in the user's language and with the user's number forms: the
// built translations loaded as at start, and what the user then sees and
// hears (captions, menus, boxes, the tape's menu, tool tips, the names a
// screen reader reads, an undo as told to it, the direction of the layout), a
// change of language at run time, the decimal comma's keys and a paste of
// local forms.
#include "calcwindow.h"
#include "resultannouncer.h"
#include "translators.h"
#include "uitestfixture.h"

#include <QtTest>
#include <QtWidgets>

using namespace TestSupport;

namespace {

// Picks the menu by its place as the first entry of the menu bar, not by its caption, so the same
// lookup works in each language. The menu bar must not be empty, because constFirst() needs an
// element.
QMenu *viewMenu(QMainWindow &window)
{
    return window.menuBar()->actions().constFirst()->menu();
}

// Joins the captions with ", " and leaves separators out. everyLanguageIsWholeAndMarksItsMenus()
// splits the result at the same ", ", so a caption holding that text would count as two items
// there.
QString captions(QMenu *menu)
{
    QStringList items;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            items << caption(action);
    }
    return items.join(QStringLiteral(", "));
}

// Gives the menu's title and items as one string, such as "View: Standart, Scientific, Help", so a
// single comparison checks wording, order and number of items.
QString viewMenuAsSeen(QMainWindow &window)
{
    return caption(window.menuBar()->actions().constFirst()) + QStringLiteral(": ") + captions(viewMenu(window));
}

// Looks the tape up by object name, which stays the same when the language changes.
QTableWidget *table(QWidget &window)
{
    return window.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
}

// Opens the tape's menu with a right click, hands it to inspect and closes it.
void withTapeMenu(QWidget &window, const std::function<void(QMenu *)> &inspect)
{
    QMenu *menu = openMenuAt(table(window), QPoint(5, 5));
    // A failed check returns from this helper alone: inspect is then not run, and the calling test
    // goes on with the failure recorded.
    QVERIFY(menu);
    inspect(menu);
    menu->close();
    // Waits until no popup is left, since an open one would take the key presses and clicks that
    // the test sends next.
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// The mnemonics of a menu's items; fails where one has none or two share one.
void checkMnemonics(QMenu *menu)
{
    // The key codes met so far in this menu. Two menus may share a mnemonic, as each call starts
    // with an empty set.
    QSet<int> seen;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // mnemonic() turns the letter after a single '&' into an Alt shortcut, so "&Help" gives
        // Alt+H; a text without such a mark gives an empty sequence. It therefore needs the raw
        // action text with its '&'.
        const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
        QVERIFY2(!mnemonic.isEmpty(), qPrintable(action->text()));
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        // Qt 6 returns a QKeyCombination here and Qt 5 a plain int; toCombined() gives the same
        // integer form, so the set works alike on both.
        const int key = mnemonic[0].toCombined();
#else
        const int key = mnemonic[0];
#endif
        QVERIFY2(!seen.contains(key), qPrintable(action->text()));
        seen.insert(key);
    }
}

} // namespace

// The tests build their own windows but share the application's language, default locale and
// clipboard. init() and cleanup() run around each data row and keep one row's settings and
// language from reaching the next.
class TestLanguages : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls initMain() before it creates the application object, so this is the place for
    // setup that must come earlier than that.
    static void initMain() { initUiTestMain(); }

private slots:
    void init() { clearSettings(); }
    void cleanup();
    void seenInLanguage_data();
    void seenInLanguage();
    void everyLanguageIsWholeAndMarksItsMenus_data();
    void everyLanguageIsWholeAndMarksItsMenus();
    void languageChangeAtRunTime();
    void decimalKeys_data();
    void decimalKeys();
    void pasteInLocale_data();
    void pasteInLocale();

private:
    void checkEveryKeyWorks(CalcWindow &window);

    // Shared by the tests and kept for the whole run, so a loaded language stays in force until
    // use() is called again. The tests expect use() to return true for a language that has a
    // translation and false for the C locale.
    Translators translators;
};

// Runs after a failed row too. The language and the default locale are reset separately because
// decimalKeys() and pasteInLocale() change only the latter. The result of use() is ignored, as
// false is the expected answer for the C locale. The wait keeps a right-to-left layout from
// lasting into the next row.
void TestLanguages::cleanup()
{
    translators.use(QLocale::c());
    QLocale::setDefault(QLocale::c());
    QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// Each row must give its values in the order of the columns, as seenInLanguage() fetches them by
// name. helpText is compared with the box's whole text, while helpPhrase need only occur in its
// longer informative text.
void TestLanguages::seenInLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("tapeMenu");
    QTest::addColumn<QString>("clearTip");
    QTest::addColumn<QString>("powerTip");
    QTest::addColumn<QString>("helpText");
    QTest::addColumn<QString>("helpPhrase");
    QTest::addColumn<QString>("okButton");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("clearAllName");
    QTest::addColumn<QString>("clearAllDescription");
    QTest::addColumn<QString>("editorName");
    QTest::addColumn<QString>("editorDescription");
    QTest::addColumn<QString>("undoneTold");
    QTest::addColumn<bool>("rightToLeft");

    // The last text ends in 3 because the test undoes the "=" of "2 + 3 =", which brings the
    // operand 3 back to the display.
    QTest::newRow("German")
        << "de_DE" << "Korvane-Rechner"
        << "Ansicht: Standard, Wissenschaftlich, Hilfe, Über, Über Qt, Beenden"
        << "Rückgängig, Wiederherstellen, Zahl bearbeiten, Kopieren, Zeile kopieren, Rechenstreifen kopieren, Einfügen, "
           "Rechenstreifen speichern unter …, Rechenstreifen bis zum nächsten Start behalten"
        << "Eingabe löschen (Strg+X)" << "x hoch y (p)" << "Einige Operationen:" << " Logarithmus von y zur Basis x"
        << "OK" << "Anzeige" << "alles löschen" << "Tastenkürzel Strg+A" << "Zahl bearbeiten"
        << "Die Eingabetaste korrigiert die Zahl und den Rechenstreifen danach, Esc behält sie"
        << "rückgängig gemacht, 3" << false;
    QTest::newRow("Hebrew")
        << "he_IL" << "מחשבון Korvane" << "תצוגה: רגיל, מדעי, עזרה, על אודות, על Qt, יציאה"
        << "ביטול פעולה, ביצוע חוזר, עריכת המספר, העתקה, העתקת שורה, העתקת הסרט, הדבקה, שמירת הסרט בשם…, "
           "זכירת הסרט בין הפעלות"
        << "ניקוי הקלט (Ctrl+X)" << "x בחזקת y (p)" << "כמה פעולות:" << " לוגריתם של y בבסיס x"
        << "אישור" << "צג" << "ניקוי הכול" << "קיצור Ctrl+A" << "עריכת המספר"
        << "Enter מתקן את המספר ואת הסרט שאחריו, Esc משאיר אותו" << "בוטל, 3" << true;
    // The ", " between menu items comes from captions() and stays a Latin comma even here, while
    // the spoken text has the Arabic comma of the translation.
    QTest::newRow("Arabic")
        << "ar_EG" << "حاسبة Korvane" << "عرض: قياسية, علمية, مساعدة, عن, عن Qt, خروج"
        << "تراجع, إعادة, تحرير العدد, نسخ, نسخ الصف, نسخ الشريط, لصق, حفظ الشريط باسم…, "
           "الاحتفاظ بالشريط بين مرات التشغيل"
        << "مسح الإدخال (Ctrl+X)" << "x أس y (p)" << "بعض العمليات:" << " لوغاريتم y للأساس x"
        << "حسنًا" << "الشاشة" << "مسح الكل" << "اختصار Ctrl+A" << "تحرير العدد"
        << "إدخال يصحّح العدد والشريط بعده، وEsc يُبقيه كما هو" << "تم التراجع، 3" << true;
}

void TestLanguages::seenInLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, title);
    QFETCH(QString, menu);
    QFETCH(QString, tapeMenu);
    QFETCH(QString, clearTip);
    QFETCH(QString, powerTip);
    QFETCH(QString, helpText);
    QFETCH(QString, helpPhrase);
    QFETCH(QString, okButton);
    QFETCH(QString, displayName);
    QFETCH(QString, clearAllName);
    QFETCH(QString, clearAllDescription);
    QFETCH(QString, editorName);
    QFETCH(QString, editorDescription);
    QFETCH(QString, undoneTold);
    QFETCH(bool, rightToLeft);

    // The language is loaded before the window is built, so this covers a start in that language;
    // languageChangeAtRunTime() covers a switch under an open window.
    QVERIFY(translators.use(QLocale(locale)));
    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(viewMenuAsSeen(window), menu);
    // Keys are found by their face, such as "C" or "^", which is the same in the three languages;
    // only the tip is translated.
    QCOMPARE(visibleKey(&window, QStringLiteral("C"))->toolTip(), clearTip);
    clickKeys(&window, QStringLiteral("CA"));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier); // the scientific view
    QCOMPARE(visibleKey(&window, QStringLiteral("^"))->toolTip(), powerTip);
    withTapeMenu(window, [&](QMenu *items) {
        QCOMPARE(captions(items), tapeMenu);
        QCOMPARE(items->isRightToLeft(), rightToLeft);
    });
    // The first function opens the box and the second inspects it while it is open. Checks that
    // fail in the second return from that lambda only.
    withModalBox([&] { clickKeys(&window, QStringLiteral("?")); },
                 [&](QMessageBox *box) {
                     QCOMPARE(box->windowTitle(), title);
                     QCOMPARE(box->text(), helpText);
                     QVERIFY2(box->informativeText().contains(helpPhrase), qPrintable(box->informativeText()));
                     // Qt's own translation gives the button its word.
                     QCOMPARE(box->buttons().value(0)->text().remove(QLatin1Char('&')), okButton);
                     QCOMPARE(box->isRightToLeft(), rightToLeft);
                 });

    auto *display = window.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    QCOMPARE(display->accessibleName(), displayName);
    auto *clearAll = window.findChild<QPushButton *>(QStringLiteral("clearAllKey"));
    QCOMPARE(clearAll->accessibleName(), clearAllName);
    QCOMPARE(clearAll->accessibleDescription(), clearAllDescription);

    // What a screen reader says of an undo, and of the editor that corrects
    // a number. The window's shortcuts answer once it is active again after
    // the help box, which the offscreen platform leaves to a window manager.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    clickKeys(&window, QStringLiteral("2 + 3 ="));
    // Not in the history, where the screen reader reads the cell an undo moves to.
    display->setFocus();
    auto *voice = window.findChild<ResultAnnouncer *>();
    QVERIFY(voice);
    // The spy starts after the sum is worked out, so whatever was announced for the result is not
    // counted and the undo must account for exactly one announcement.
    QSignalSpy told(voice, &ResultAnnouncer::announced);
    pressKeys(&window, QStringLiteral("Ctrl+Z"));
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.constFirst().value(0).toString(), undoneTold);
    // Redoes the calculation, so that the tape is whole again before F2 opens the editor on its
    // first cell.
    pressKeys(&window, QStringLiteral("Ctrl+Y"));
    table(window)->setCurrentCell(0, 0);
    pressKeys(&window, QStringLiteral("F2"));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // The display is a QLineEdit too, so the type alone would not do: a cell editor is told apart
    // by its parent, the table's viewport.
    QVERIFY(editor && editor->parentWidget() == table(window)->viewport());
    QCOMPARE(editor->accessibleName(), editorName);
    QCOMPARE(editor->accessibleDescription(), editorDescription);
    QTest::keyClick(editor, Qt::Key_Escape);

    // Menus and boxes run right to left there; the calculator itself, its
    // display line, digits and tape, left to right.
    QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QCOMPARE(window.menuBar()->isRightToLeft(), rightToLeft);
    QVERIFY(!window.centralWidget()->isRightToLeft());
    QVERIFY(!display->isRightToLeft());
    QVERIFY(!table(window)->isRightToLeft());
    // Positions show what the direction flags alone might not: in a mirrored row 7 would lie to
    // the right of 8 and 9.
    const int seven = visibleKey(&window, QStringLiteral("7"))->x();
    const int eight = visibleKey(&window, QStringLiteral("8"))->x();
    const int nine = visibleKey(&window, QStringLiteral("9"))->x();
    QVERIFY(seven < eight && eight < nine);
    QVERIFY(visibleKey(&window, QStringLiteral("sin"))->x() < visibleKey(&window, QStringLiteral("as"))->x());
}

void TestLanguages::everyLanguageIsWholeAndMarksItsMenus_data()
{
    QTest::addColumn<QString>("language");
    const QStringList built = QDir(QStringLiteral(":/translations")).entryList({QStringLiteral("korvanecalc_*.qm")});
    // Guards against a build that packs too few translations; without it, an empty list would
    // leave the test with no language to check.
    QVERIFY(built.size() >= 7);
    for (const QString &file : built) {
        // Cuts the language out of the file name: "korvanecalc_de.qm" has 17 characters, the
        // prefix 12 and the prefix with suffix 15, so mid(12, 2) gives "de".
        const QString language = file.mid(int(qstrlen("korvanecalc_")), file.size() - int(qstrlen("korvanecalc_.qm")));
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Every item of the two menus is translated, and has a mnemonic of its own
// in its menu.
void TestLanguages::everyLanguageIsWholeAndMarksItsMenus()
{
    QFETCH(QString, language);
    CalcWindow english;
    english.show();
    QVERIFY(QTest::qWaitForWindowExposed(&english));
    // The English captions are copied as strings before the language is switched, because this
    // window stays open and would itself take on the new language.
    const QString englishMenu = viewMenuAsSeen(english);
    QStringList englishTapeMenu;
    withTapeMenu(english, [&](QMenu *items) { englishTapeMenu = captions(items).split(QStringLiteral(", ")); });

    QVERIFY(translators.use(QLocale(language)));
    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.windowTitle() != QLatin1String("Korvane Calculator"));
    // Splits at both ": " and ", ", so the menu's own title becomes item 0 and is checked for
    // translation as well. "View: Standart, Scientific, Help, About, About Qt, Exit" gives seven
    // parts.
    const QStringList items = viewMenuAsSeen(window).split(QRegularExpression(QStringLiteral(": |, ")));
    const QStringList englishItems = englishMenu.split(QRegularExpression(QStringLiteral(": |, ")));
    // Equal sizes are needed before the loop, which uses one index for both lists.
    QCOMPARE(items.size(), englishItems.size());
    for (int i = 0; i < items.size(); ++i)
        QVERIFY2(items.at(i) != englishItems.at(i), qPrintable(items.at(i)));
    checkMnemonics(viewMenu(window));
    withTapeMenu(window, [&](QMenu *tapeItems) {
        const QStringList seen = captions(tapeItems).split(QStringLiteral(", "));
        QCOMPARE(seen.size(), englishTapeMenu.size());
        for (int i = 0; i < seen.size(); ++i)
            QVERIFY2(seen.at(i) != englishTapeMenu.at(i), qPrintable(seen.at(i)));
        checkMnemonics(tapeItems);
    });
}

// Each key with a shortcut answers it, and F10 and Alt+V open the View menu.
void TestLanguages::checkEveryKeyWorks(CalcWindow &window)
{
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier); // the scientific view: every key shows
    int pressed = 0;
    // Hidden buttons and those without a shortcut are passed over. Setting a button's text in Qt
    // replaces its shortcut, so new captions after a change of language are a point where one
    // could get lost.
    for (QPushButton *key : window.findChildren<QPushButton *>()) {
        if (!key->isVisible() || key->shortcut().isEmpty())
            continue;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        const int combined = key->shortcut()[0].toCombined();
#else
        const int combined = key->shortcut()[0];
#endif
        QSignalSpy clicked(key, &QAbstractButton::clicked);
        // Looked up anew for each key, since the key before may have moved the focus; with no
        // focus widget the window itself gets the press.
        QWidget *focus = window.focusWidget() ? window.focusWidget() : &window;
        // The combined code holds the key and its modifiers in separate bits. Ctrl+X is
        // 0x04000058, which the mask splits into Key_X (0x58) and ControlModifier (0x04000000).
        QTest::keyClick(focus, Qt::Key(combined & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
        QVERIFY2(clicked.count() == 1, qPrintable(key->text()));
        ++pressed;
    }
    // Keeps the loop from passing when few or no shortcuts were found to try.
    QVERIFY(pressed >= 35);
    QAction *view = window.menuBar()->actions().constFirst();
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_F10), QKeySequence(Qt::ALT | Qt::Key_V)}) {
        pressKeys(&window, keys.toString(QKeySequence::PortableText));
        QTRY_COMPARE(window.menuBar()->activeAction(), view);
        QTest::keyClick(window.menuBar(), Qt::Key_Escape);
        QTest::keyClick(window.menuBar(), Qt::Key_Escape);
        QTRY_VERIFY(!window.menuBar()->activeAction() || !QApplication::activePopupWidget());
        // Clears the highlighted entry, or the second round could find View still active from the
        // first and pass without its own keys having worked.
        window.menuBar()->setActiveAction(nullptr);
        window.activateWindow();
    }
}

// Takes one open window from the untranslated texts to German, Hebrew and back. The two widget
// pointers are fetched once, so the checks also need the window to renew its widgets in place, not
// rebuild them.
void TestLanguages::languageChangeAtRunTime()
{
    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *clear = window.findChild<QPushButton *>(QStringLiteral("clearKey"));
    auto *display = window.findChild<QLineEdit *>(QStringLiteral("lineEdit"));

    QVERIFY(translators.use(QLocale(QStringLiteral("de_DE"))));
    // Waits for the title first, as the change may reach the window through the event loop; the
    // plain comparisons below rely on the other texts having been renewed by then.
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Korvane-Rechner"));
    QCOMPARE(viewMenuAsSeen(window), QStringLiteral("Ansicht: Standard, Wissenschaftlich, Hilfe, Über, Über Qt, Beenden"));
    QCOMPARE(clear->toolTip(), QStringLiteral("Eingabe löschen (Strg+X)"));
    QCOMPARE(clear->accessibleName(), QStringLiteral("Eingabe löschen"));
    QCOMPARE(display->accessibleName(), QStringLiteral("Anzeige"));
    withTapeMenu(window, [](QMenu *items) { QCOMPARE(caption(items->actions().constFirst()), QStringLiteral("Rückgängig")); });
    checkEveryKeyWorks(window);

    QVERIFY(translators.use(QLocale(QStringLiteral("he_IL"))));
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("מחשבון Korvane"));
    QCOMPARE(clear->accessibleName(), QStringLiteral("ניקוי הקלט"));
    QTRY_VERIFY(window.menuBar()->isRightToLeft());
    QVERIFY(!window.centralWidget()->isRightToLeft());
    withTapeMenu(window, [](QMenu *items) {
        QCOMPARE(caption(items->actions().constFirst()), QStringLiteral("ביטול פעולה"));
        QVERIFY(items->isRightToLeft());
    });
    checkEveryKeyWorks(window);

    // No translation is loaded for the C locale, hence the expected false, and the window must
    // fall back to the texts in its source.
    QVERIFY(!translators.use(QLocale::c()));
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Korvane Calculator"));
    QCOMPARE(viewMenuAsSeen(window), QStringLiteral("View: Standart, Scientific, Help, About, About Qt, Exit"));
    QCOMPARE(clear->toolTip(), QStringLiteral("Clear (ctrl+x)"));
    QTRY_VERIFY(!window.menuBar()->isRightToLeft());
    withTapeMenu(window, [](QMenu *items) {
        QCOMPARE(caption(items->actions().constFirst()), QStringLiteral("Undo"));
        QVERIFY(!items->isRightToLeft());
    });
    checkEveryKeyWorks(window);
}

// Keys are separated by spaces, and "Num+" marks one on the keypad. The display is expected to
// show a period whatever the locale.
void TestLanguages::decimalKeys_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");

    QTest::newRow("German: the main keys' comma") << "de_DE" << "1 , 5" << "1.5";
    QTest::newRow("German: the keypad's comma") << "de_DE" << "1 Num+, 5" << "1.5";
    QTest::newRow("German: the keypad's period") << "de_DE" << "1 Num+. 5" << "1.5";
    QTest::newRow("German: the main keys' period") << "de_DE" << "1 . 5" << "1.5";
    QTest::newRow("French: the main keys' comma") << "fr_FR" << "2 , 2 5" << "2.25";
    QTest::newRow("English: the keypad's comma") << "en_US" << "1 Num+, 5" << "1.5";
    // The main comma is a decimal key only where the locale writes one, so here it is dropped and
    // 1 and 5 join to 15. The keypad's comma in the row above counts in English too.
    QTest::newRow("English: the main keys' comma types nothing") << "en_US" << "1 , 5" << "15";
}

void TestLanguages::decimalKeys()
{
    QFETCH(QString, locale);
    QFETCH(QString, keys);
    QFETCH(QString, display);
    // Sets only the default locale and loads no translation, so the rows show that number forms
    // follow the locale and not the language of the texts. It comes before the window is built.
    QLocale::setDefault(QLocale(locale));
    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    pressKeys(&window, keys);
    QCOMPARE(displayText(&window), display);
}

void TestLanguages::pasteInLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("clipboard");
    // Empty where the paste is refused.
    QTest::addColumn<QString>("display");

    // In German the period groups and the comma is the decimal mark, so 1.234,5 is 1234.5. The
    // next row has a period alone, which could mean 1234 or a typed 1.234, and is refused rather
    // than guessed.
    QTest::newRow("German: grouped, decimal comma") << "de_DE" << "1.234,5" << "1234.5";
    QTest::newRow("German: 1.234 could be either") << "de_DE" << "1.234" << "";
    QTest::newRow("English: grouped") << "en_US" << "1,000.5" << "1000.5";
    // U+2212 is the typographic minus sign, not the keyboard's hyphen; it must be read as a minus
    // and the spaces around it ignored.
    QTest::newRow("English: the minus of web pages") << "en_US" << QStringLiteral(" \u22125 ") << "-5";
}

void TestLanguages::pasteInLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, clipboard);
    QFETCH(QString, display);
    QLocale::setDefault(QLocale(locale));
    CalcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The clipboard belongs to the whole application, so each row sets its own text just before
    // pasting.
    QGuiApplication::clipboard()->setText(clipboard);
    pressKeys(&window, QStringLiteral("Ctrl+V"));
    QCOMPARE(displayText(&window), display);
}

// Makes the main() that creates the application and runs the slots. The moc output is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
