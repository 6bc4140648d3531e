// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboardreference.h"

#include "binopbutton.h"
#include "calcnumber.h"
#include "decimalkeys.h"
#include "numbutton.h"
#include "operationcatalogue.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

// Its texts are the window's, in the window's translation context.
namespace {

// Lists the calculator's keyboard shortcuts in a dialog. F1 and the button that offerIn() adds to
// a message box both lead to open(), which fills a table from lines() and puts the remarks of
// letterNotes() below it. Both methods read shortcuts and captions off the key objects when
// called, so a changed key shows up the next time the list opens. The further keys, such as Escape
// or F10, are written out by hand in lines() and have to be changed along with the code that
// answers them.
int combinedKey(const QKeySequence &keys)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return keys.isEmpty() ? 0 : keys[0].toCombined();
#else
    return keys.isEmpty() ? 0 : keys[0];
#endif
}

// A key as the keyboard's keycaps name it; the numeric keypad's Enter is
// not the Return key, which many keyboards also label Enter.
QString keyText(const QKeySequence &keys)
{
    // Modifiers count in this comparison: Ctrl with the keypad's Enter is not equal to Key_Enter
    // and gets its native text.
    if (combinedKey(keys) == Qt::Key_Enter)
        return QCoreApplication::translate("CalcWindow", "Keypad Enter");
    return keys.toString(QKeySequence::NativeText);
}

QString keyList(std::initializer_list<QKeySequence> keys)
{
    QStringList texts;
    for (const QKeySequence &key : keys)
        texts << keyText(key);
    return texts.join(QStringLiteral(", "));
}

// The keys beyond the keypad, as KeyboardLayer, TapeClipboard, UndoRedo,
// NumberEditor and the history's menu answer them.
struct ExtraKey
{
    // An initializer_list does not own its elements. The array behind it lives as long as the
    // entry only because extras is initialised in braces as an aggregate; a copy of an entry must
    // not outlive extras.
    std::initializer_list<QKeySequence> keys;
    // The untranslated source text: QT_TRANSLATE_NOOP only marks it for translation, and lines()
    // looks it up when the list is made.
    const char *does;
};

// The caption stands in for the spoken word where the key is no operation key or its operation is
// not found.
QString operationWord(const QAbstractButton *key)
{
    const auto *op = qobject_cast<const BinOpButton *>(key);
    const Operation *row = op ? findOperation(op->operation()) : nullptr;
    return row ? row->spokenWord() : key->text();
}

} // namespace

// Holds its own copy of the CalcKeys struct, so the caller's may go; the keys it points to and the
// View menu have to stay.
KeyboardReference::KeyboardReference(QWidget *window, const CalcKeys &keys, QMenu *viewMenu)
    : QObject(window), window(window), keys(keys), viewMenu(viewMenu)
{
    // A QShortcut acts for its whole window by default, so F1 works whichever widget there has the
    // focus.
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    connect(f1, &QShortcut::activated, this, &KeyboardReference::open);
}

// The queued connection posts the call to open(), which runs once the click has been dealt with.
// Called directly, the list's own event loop would run nested inside the handling of that click.
void KeyboardReference::offerIn(QMessageBox *box)
{
    // A box given a button of its own gets no OK button by itself; Return
    // and Escape stay OK's.
    QPushButton *ok = box->addButton(QMessageBox::Ok);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    QPushButton *list =
        box->addButton(QCoreApplication::translate("CalcWindow", "&Keyboard Shortcuts\u2026"), QMessageBox::ActionRole);
    // Any button closes the box: the list follows it, over the window.
    connect(list, &QPushButton::clicked, this, &KeyboardReference::open, Qt::QueuedConnection);
}

// The table shows the lines in the order they are appended here. The "=", clear, clear all and
// help keys may be null, and then have no line.
QVector<KeyboardReference::Line> KeyboardReference::lines() const
{
    QVector<Line> lines;

    // The digits in one line, the point and the exponent mark on their own.
    QVector<NumButton *> digits;
    for (NumButton *key : keys.digits) {
        if (key->code() >= 0 && key->code() <= 9)
            digits << key;
    }
    // The range takes its ends from the first and the last key. Keys held in the order 7 8 9 4 5 6
    // 1 2 3 0 would read "7 … 0"; sorted by code they read "0 … 9".
    std::sort(digits.begin(), digits.end(), [](NumButton *a, NumButton *b) { return a->code() < b->code(); });
    if (!digits.isEmpty()) {
        const QString range = QStringLiteral("%1 \u2026 %2");
        lines.append({range.arg(keyText(digits.first()->shortcut()), keyText(digits.last()->shortcut())),
                      range.arg(digits.first()->text(), digits.last()->text()),
                      QCoreApplication::translate("CalcWindow", "the digits")});
    }
    for (NumButton *key : keys.digits) {
        if (key->code() == KeyPoint)
            // With the user's decimal comma too (DecimalKeys).
            lines.append({DecimalKeys::commaIsDecimal(QLocale())
                              ? keyList({key->shortcut(), QKeySequence(Qt::Key_Comma)})
                              : keyText(key->shortcut()),
                          key->text(), QCoreApplication::translate("CalcWindow", "decimal point")});
        else if (key->code() == KeyExp)
            lines.append({keyText(key->shortcut()), key->text(),
                          QCoreApplication::translate("CalcWindow", "exponent mark: a power of ten follows")});
    }

    // "=" and the clear keys, with the further keys that press them.
    if (keys.equals)
        lines.append({keyList({keys.equals->shortcut(), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Equal)}),
                      keys.equals->text(), equalsOperation().spokenWord()});
    // Escape and Delete are named here, as Return and "=" are above, not fetched from
    // KeyboardLayer::clearKeys() and equalsKeys(): a change there has to be repeated here.
    if (keys.clear)
        lines.append({keyList({keys.clear->shortcut(), QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_Delete)}),
                      keys.clear->text(), QCoreApplication::translate("CalcWindow", "clear entry")});
    if (keys.clearAll)
        lines.append({keyText(keys.clearAll->shortcut()), keys.clearAll->text(),
                      QCoreApplication::translate("CalcWindow", "clear all")});

    // Each operation once: the standard view's keys are the scientific
    // view's first four again.
    QSet<const Operation *> listed;
    // Operations are told apart by the address that findOperation() returns. The first key met for
    // an operation supplies the shortcut and caption; later ones, and keys without a known
    // operation, are passed over.
    for (BinOpButton *key : keys.operations) {
        const Operation *op = findOperation(key->operation());
        if (!op || listed.contains(op))
            continue;
        listed.insert(op);
        // A negative standardColumn marks an operation that the standard view has no key for, and
        // its word gets the "(scientific view)" remark.
        const QString word = op->spokenWord();
        lines.append({keyText(key->shortcut()), key->text(),
                      op->standardColumn >= 0
                          ? word
                          : QCoreApplication::translate("CalcWindow", "%1 (scientific view)").arg(word)});
    }
    if (keys.help)
        lines.append({keys.help->shortcut().isEmpty() ? QCoreApplication::translate("CalcWindow", "none")
                                                      : keyText(keys.help->shortcut()),
                      keys.help->text(), QCoreApplication::translate("CalcWindow", "the help box")});

    // Copy and Paste are standard keys, which Qt resolves to the platform's own binding; the other
    // sequences are fixed.
    const ExtraKey extras[] = {
        {{QKeySequence(Qt::Key_Backspace)}, QT_TRANSLATE_NOOP("CalcWindow", "erases the last typed character")},
        {{QKeySequence(Qt::Key_Up), QKeySequence(Qt::Key_Down)},
         QT_TRANSLATE_NOOP("CalcWindow", "take the numbers of the history back one by one, the newest first")},
        {{QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Right)},
         QT_TRANSLATE_NOOP("CalcWindow", "in the history: as Up and Down")},
        {{QKeySequence(Qt::Key_Home), QKeySequence(Qt::Key_End)},
         QT_TRANSLATE_NOOP("CalcWindow", "in the history: take back its oldest or its newest number")},
        {{QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_PageDown)},
         QT_TRANSLATE_NOOP("CalcWindow", "in the history: take back the number a page up or down")},
        {{QKeySequence(QKeySequence::Copy)}, QT_TRANSLATE_NOOP("CalcWindow", "copies the number on the display")},
        {{QKeySequence(QKeySequence::Paste)}, QT_TRANSLATE_NOOP("CalcWindow", "takes a copied number as the entry")},
        {{QKeySequence(Qt::CTRL | Qt::Key_Z)}, QT_TRANSLATE_NOOP("CalcWindow", "undoes the last step")},
        {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
         QT_TRANSLATE_NOOP("CalcWindow", "does the last step undone again")},
        {{QKeySequence(Qt::Key_F2)},
         QT_TRANSLATE_NOOP("CalcWindow", "corrects the number in the history's current cell")},
        {{QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)},
         QT_TRANSLATE_NOOP("CalcWindow", "in the history: opens its menu")},
        {{QKeySequence(Qt::Key_F10), QKeySequence(Qt::ALT | Qt::Key_V)},
         QT_TRANSLATE_NOOP("CalcWindow", "opens the View menu")},
        {{QKeySequence(Qt::Key_Tab), QKeySequence(Qt::SHIFT | Qt::Key_Tab)},
         QT_TRANSLATE_NOOP("CalcWindow", "move the focus; Space then presses the key it is on")},
        {{QKeySequence(Qt::Key_F1)}, QT_TRANSLATE_NOOP("CalcWindow", "shows this list")},
    };
    for (const ExtraKey &extra : extras)
        lines.append({keyList(extra.keys), QString(), QCoreApplication::translate("CalcWindow", extra.does)});

    const auto items = viewMenu->actions();
    for (const QAction *item : items) {
        // Only items of the menu itself that have a shortcut are listed, not those inside a
        // submenu. The mnemonic's mark is taken out, so "&Standard" would read "View menu:
        // Standard".
        if (!item->shortcut().isEmpty())
            lines.append({keyText(item->shortcut()), QString(),
                          QCoreApplication::translate("CalcWindow", "View menu: %1")
                              .arg(QString(item->text()).remove(QLatin1Char('&')))});
    }
    return lines;
}

// Compares each key that has a letter as its shortcut with the captions of all the others. With E
// as the shortcut of exp, and X that of the key captioned E, the note says that E is exp and that
// the key E is X.
QStringList KeyboardReference::letterNotes() const
{
    QStringList notes;
    const auto all = keys.all();
    for (const QAbstractButton *key : all) {
        const QString letter = keyText(key->shortcut());
        // Leaves out names such as "Ctrl+S", digits and signs. The size is tested first, as at(0)
        // needs a character to be there.
        if (letter.size() != 1 || !letter.at(0).isLetter())
            continue;
        for (const QAbstractButton *other : all) {
            if (other == key || other->text().compare(letter, Qt::CaseInsensitive) != 0)
                continue;
            // One arg() call fills all five places together, so a caption holding a percent sign
            // and a digit is not taken for a further place.
            notes << QCoreApplication::translate("CalcWindow", "%1 is %2 (%3), not the key %4: that one is %5.")
                         .arg(letter, key->text(), operationWord(key), other->text(), keyText(other->shortcut()));
        }
    }
    return notes;
}

void KeyboardReference::open()
{
    auto *dialog = new QDialog(window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QCoreApplication::translate("CalcWindow", "Keyboard Shortcuts"));
    auto *layout = new QVBoxLayout(dialog);

    auto *intro =
        new QLabel(QCoreApplication::translate("CalcWindow", "These keys act wherever the focus is in the window."), dialog);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    // Taken once, so that the row count and the cells come from the same list.
    const QVector<Line> all = lines();
    auto *table = new QTableWidget(0, 3, dialog);
    table->setAccessibleName(QCoreApplication::translate("CalcWindow", "Keyboard shortcuts"));
    table->setHorizontalHeaderLabels({QCoreApplication::translate("CalcWindow", "Keyboard"),
                                      QCoreApplication::translate("CalcWindow", "Key"),
                                      QCoreApplication::translate("CalcWindow", "What it does")});
    // The rows once the row numbers are hidden: shown, they would be
    // measured, every number of them, for a width nobody sees.
    table->verticalHeader()->hide();
    table->setRowCount(all.size());
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the notes and the Close button instead of from cell to cell; the arrow keys
    // still move within the table.
    table->setTabKeyNavigation(false);
    for (int r = 0; r < all.size(); ++r) {
        // The order has to match the column headings above.
        const QString cells[] = {all.at(r).keyboard, all.at(r).key, all.at(r).does};
        for (int c = 0; c < 3; ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            table->setItem(r, c, item);
        }
    }
    // Every line whole, side to side, as wide as it is but within most of
    // the screen's width: on a narrow screen what a key does is wrapped.
    // The list scrolls up and down alone.
    const QRect area = window->screen()->availableGeometry();
    // The cells have to be filled by now, since the widths are measured from their texts.
    table->resizeColumnsToContents();
    const int around = 2 * table->frameWidth() + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // What is left for the last column. With a screen 1000 wide, 20 around the table and columns
    // of 150 and 80, room is 800 - 20 - 150 - 80 = 550: a last column of 700 is cut to 550 and
    // wrapped, one of 400 stays.
    const int room = area.width() * 4 / 5 - around - table->columnWidth(0) - table->columnWidth(1);
    if (table->columnWidth(2) > room) {
        // On a very narrow screen room can be tiny or negative; sixteen average characters are the
        // least the column gets. The row heights follow afterwards, because they depend on this
        // width.
        table->setColumnWidth(2, qMax(room, table->fontMetrics().averageCharWidth() * 16));
        table->setWordWrap(true);
        table->resizeRowsToContents();
    }
    table->setMinimumWidth(around + table->columnWidth(0) + table->columnWidth(1) + table->columnWidth(2));
    // Switched on after the widths are read, as a stretched column no longer has the width of its
    // text.
    table->horizontalHeader()->setStretchLastSection(true);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Makes the table's size hint cover all its rows. The dialog's hint takes that up and is then
    // bounded: on a screen 1000 high the dialog opens at most 800 high, and the table scrolls.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setCurrentCell(0, 0);
    layout->addWidget(table);

    const QStringList notes = letterNotes();
    if (!notes.isEmpty()) {
        auto *letters =
            new QLabel(QCoreApplication::translate("CalcWindow", "Letters that are not the key of that caption:")
                           + QLatin1Char('\n') + notes.join(QLatin1Char('\n')),
                       dialog);
        letters->setWordWrap(true);
        // Reached with Tab and read, as a screen reader reads a label.
        letters->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        layout->addWidget(letters);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // Close has the reject role, so its click arrives as rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);

    // As many lines as fit in most of the screen's height.
    dialog->resize(dialog->sizeHint().boundedTo(QSize(area.width(), area.height() * 4 / 5)));
    table->setFocus();
    // Blocks until the dialog is closed. With WA_DeleteOnClose the dialog is then deleted together
    // with its table and labels, so nothing may use them after this call.
    dialog->exec();
}
