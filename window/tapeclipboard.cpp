// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tapeclipboard.h"

#include "languagefollower.h"
#include "tape.h"
#include "tapemenu.h"
#include "wholefile.h"
#include "x11clipboardbytes.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QStandardPaths>

// Carries numbers between the calculator and the system clipboard, and the tape to a file. The
// copying slots turn a number or cells into text and hand it to setClipboardText(). Pasting runs
// the other way and ends in a signal, so the entry is changed by whoever listens, not here. The
// menu's slots ask TapeMenu which cell or row it was opened on. cellText() feeds row(), and row()
// feeds rows(), so a copied row, a copied tape and a saved file read their cells alike.
TapeClipboard::TapeClipboard(QWidget *window, Tape *tape, TapeMenu *menu, std::function<CalcNumber()> shownNumber)
    : QObject(window), window(window), tape(tape), menu(menu), shownNumber(std::move(shownNumber))
{
    // Stays out of the menu: it copies the display line, while the menu's Copy takes the cell the
    // menu was opened on.
    auto *copyKey = new QAction(window);
    copyKey->setShortcuts(QKeySequence::Copy);
    window->addAction(copyKey);
    connect(copyKey, &QAction::triggered, this, &TapeClipboard::copyDisplay);

    QMenu *items = menu->menu();
    copyAction = items->addAction(QString(), this, &TapeClipboard::copyCell);
    copyRowAction = items->addAction(QString(), this, &TapeClipboard::copyRow);
    copyTapeAction = items->addAction(QString(), this, &TapeClipboard::copyTape);
    items->addSeparator();
    // One action for Ctrl+V and the menu, so the menu shows the key.
    pasteAction = items->addAction(QString(), this, &TapeClipboard::paste);
    pasteAction->setShortcuts(QKeySequence::Paste);
    window->addAction(pasteAction);
    items->addSeparator();
    saveAction = items->addAction(QString(), this, &TapeClipboard::saveTapeAs);
    // TapeMenu::open() records the cell and row before it pops the menu up, so enableItems() sees
    // the new ones when this fires.
    connect(items, &QMenu::aboutToShow, this, &TapeClipboard::enableItems);
    // Comes last because retranslate() writes to all five menu actions, which were made without
    // text and must exist by then.
    new LanguageFollower(window, [this] { retranslate(); });
}

// Menu texts belong to the window's translation context, as its other texts.
void TapeClipboard::retranslate()
{
    copyAction->setText(QCoreApplication::translate("CalcWindow", "&Copy"));
    copyRowAction->setText(QCoreApplication::translate("CalcWindow", "Copy &Row"));
    copyTapeAction->setText(QCoreApplication::translate("CalcWindow", "Copy &Tape"));
    pasteAction->setText(QCoreApplication::translate("CalcWindow", "&Paste"));
    saveAction->setText(QCoreApplication::translate("CalcWindow", "&Save Tape As\u2026"));
}

// Items that do not apply where the menu was opened are disabled.
void TapeClipboard::enableItems()
{
    const QModelIndex cell = menu->cell();
    // A valid index is not enough: number() gives a pointer, and a cell where it is null leaves
    // Copy disabled.
    copyAction->setEnabled(cell.isValid() && tape->number(cell.row(), cell.column()));
    copyRowAction->setEnabled(menu->row() >= 0);
    copyTapeAction->setEnabled(tape->rowCount() > 0);
}

void TapeClipboard::setClipboardText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    // Where there is a primary selection, as on X11, the text goes there too, so a middle click
    // pastes the same text as Ctrl+V.
    if (clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
}

void TapeClipboard::copyDisplay()
{
    const CalcNumber shown = shownNumber();
    if (shown.kind == CalcNumber::Empty) {
        QApplication::beep();
        return;
    }
    setClipboardText(fullPrecisionText(shown));
}

namespace {

// Whether the clipboard's text holds a NUL, which no number does. Qt 5 on
// X11 reads another program's text only up to its first NUL (its xcb
// plug-in makes a QString of it with QString::fromUtf8(QByteArray), which
// stops there), so "5\0hello" would come as "5": there the bytes are asked
// for as well, a NUL at their end aside, which programs that hand over a C
// string leave and Qt drops. The window's own copies hold none.
bool holdsNul(QClipboard *clipboard)
{
    const QMimeData *mime = clipboard->mimeData(QClipboard::Clipboard);
    if (!mime)
        return false;
    if (mime->text().contains(QChar(0)))
        return true;
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !clipboard->ownsClipboard()) {
        // The owner may be slow, hence the limit in milliseconds. Where no bytes come back the
        // result is false, and the text Qt gave stands. "5\0" loses its end and passes as "5";
        // "5\0hello" keeps its inner NUL and is reported.
        std::optional<QByteArray> bytes = x11ClipboardBytes(1000);
        if (bytes && bytes->endsWith('\0'))
            bytes->chop(1);
        return bytes && bytes->contains('\0');
    }
#endif
    return false;
}

} // namespace

void TapeClipboard::paste()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    CalcNumber number = pastedNumber(clipboard->text(QClipboard::Clipboard));
    // Asked only once a number was found, as holdsNul() may have to wait for another program. The
    // Empty number set here then takes the same way out as a text that held none: a beep and
    // pasteRefused().
    if (number.kind != CalcNumber::Empty && holdsNul(clipboard))
        number = CalcNumber();
    if (number.kind == CalcNumber::Empty) {
        QApplication::beep();
        emit pasteRefused();
        return;
    }
    emit numberPasted(number);
}

QString TapeClipboard::cellText(int row, int column) const
{
    // The number is tried first, in any column; only column 1 is asked for an operation, and a
    // cell with neither gives an empty text.
    if (const CalcNumber *number = tape->number(row, column))
        return fullPrecisionText(*number);
    if (const BinOp *op = column == 1 ? tape->operation(row) : nullptr)
        return op->label;
    return QString();
}

TapeRow TapeClipboard::row(int r) const
{
    return TapeRow{cellText(r, 0), cellText(r, 1), cellText(r, 2)};
}

QVector<TapeRow> TapeClipboard::rows() const
{
    QVector<TapeRow> all;
    const int count = tape->rowCount();
    all.reserve(count);
    for (int r = 0; r < count; ++r)
        all.append(row(r));
    return all;
}

void TapeClipboard::copyCell()
{
    const QModelIndex cell = menu->cell();
    if (cell.isValid())
        setClipboardText(cellText(cell.row(), cell.column()));
}

void TapeClipboard::copyRow()
{
    const int r = menu->row();
    // TapeMenu keeps the row as a plain int, not as a persistent index like the cell, so it is
    // checked against the tape as it is now.
    if (r >= 0 && r < tape->rowCount())
        setClipboardText(tapeRowText(row(r)));
}

void TapeClipboard::copyTape()
{
    setClipboardText(tapeText(rows()));
}

bool TapeClipboard::saveTapeAs()
{
    QString suggested = lastFileName;
    if (suggested.isEmpty()) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QDir(folder).exists())
            folder = QDir::homePath();
        suggested = QDir(folder).filePath(QStringLiteral("tape.csv"));
    }
    QFileDialog dialog(window, QCoreApplication::translate("CalcWindow", "Save Tape As"),
                       QFileInfo(suggested).absolutePath(),
                       QCoreApplication::translate("CalcWindow", "CSV files (*.csv);;All files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    // Kept before the saving is tried, so after a failure the dialog offers the same name and
    // folder again.
    lastFileName = dialog.selectedFiles().constFirst();
    return saveTape(lastFileName);
}

bool TapeClipboard::saveTape(const QString &fileName)
{
    QString reason;
    if (writeWholeFile(fileName, tapeCsv(rows()), &reason))
        return true;
    const QString message = QCoreApplication::translate("CalcWindow", "The tape could not be saved to %1.")
                                .arg(QDir::toNativeSeparators(fileName));
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("CalcWindow", "Save Tape As"), message,
                    QMessageBox::Ok, window);
    box.setInformativeText(reason);
    box.exec();
    return false;
}
