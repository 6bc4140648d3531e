// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tapeclipboard.h"

#include "calcwindow.h"
#include "historyitems.h"
#include "wholefile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTableWidget>

namespace {

// Menu texts belong to the window's translation context, as its other texts.
QAction *addAction(QMenu *menu, const char *caption, const QObject *receiver, const char *slot)
{
    QAction *action = menu->addAction(QCoreApplication::translate("CalcWindow", caption));
    QObject::connect(action, SIGNAL(triggered()), receiver, slot);
    return action;
}

} // namespace

TapeClipboard::TapeClipboard(CalcWindow *window, QTableWidget *table)
    : QObject(window), window(window), table(table), viewport(table->viewport()), contextMenu(new QMenu(table))
{
    auto *copyKey = new QAction(window);
    copyKey->setShortcuts(QKeySequence::Copy);
    window->addAction(copyKey);
    connect(copyKey, SIGNAL(triggered()), this, SLOT(copyDisplay()));

    copyAction = addAction(contextMenu, QT_TRANSLATE_NOOP("CalcWindow", "&Copy"), this, SLOT(copyCell()));
    copyRowAction = addAction(contextMenu, QT_TRANSLATE_NOOP("CalcWindow", "Copy &Row"), this, SLOT(copyRow()));
    copyTapeAction = addAction(contextMenu, QT_TRANSLATE_NOOP("CalcWindow", "Copy &Tape"), this, SLOT(copyTape()));
    contextMenu->addSeparator();
    // One action for Ctrl+V and the menu, so the menu shows the key.
    pasteAction = addAction(contextMenu, QT_TRANSLATE_NOOP("CalcWindow", "&Paste"), this, SLOT(paste()));
    pasteAction->setShortcuts(QKeySequence::Paste);
    window->addAction(pasteAction);
    contextMenu->addSeparator();
    saveAction = addAction(contextMenu, QT_TRANSLATE_NOOP("CalcWindow", "&Save Tape As\u2026"), this,
                           SLOT(saveTapeAs()));

    connect(this, SIGNAL(numberPasted(CalcNumber)), window, SLOT(enterNumber(CalcNumber)));

    // Mouse requests arrive at the viewport, keyboard ones (the Menu key,
    // Shift+F10) at the focused table itself.
    table->installEventFilter(this);
    viewport->installEventFilter(this);
}

bool TapeClipboard::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: the table also sends events while it is destroyed.
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::ContextMenu) || (watched != table && watched != viewport))
        return QObject::eventFilter(watched, event);
    if (type == QEvent::KeyPress) {
        if (watched != table)
            return false;
        // Shift+F10 asks for the context menu as the Menu key does; Qt
        // turns only the Menu key into a request on X11.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            showMenu(QPoint(), true);
            return true;
        }
        return false;
    }
    auto *request = static_cast<QContextMenuEvent *>(event);
    QPoint pos = request->pos();
    if (watched == table)
        pos = viewport->mapFrom(table, pos);
    showMenu(pos, request->reason() == QContextMenuEvent::Keyboard);
    return true;
}

void TapeClipboard::showMenu(const QPoint &viewportPos, bool atCurrentCell)
{
    QPoint at = viewportPos;
    if (atCurrentCell) {
        menuCell = table->currentIndex();
        menuRow = menuCell.isValid() ? menuCell.row() : -1;
        at = menuCell.isValid() ? table->visualRect(menuCell).center() : QPoint(0, 0);
    } else {
        menuCell = table->indexAt(viewportPos);
        menuRow = table->rowAt(viewportPos.y());
    }
    const bool onNumber = menuCell.isValid()
        && dynamic_cast<NumberTableWidgetItem *>(table->item(menuCell.row(), menuCell.column()));
    copyAction->setEnabled(onNumber);
    copyRowAction->setEnabled(menuRow >= 0);
    copyTapeAction->setEnabled(table->rowCount() > 0);
    contextMenu->popup(viewport->mapToGlobal(at));
}

void TapeClipboard::setClipboardText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    if (clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
}

void TapeClipboard::copyDisplay()
{
    const CalcNumber shown = window->displayedNumber();
    if (shown.kind == CalcNumber::Empty) {
        QApplication::beep();
        return;
    }
    setClipboardText(fullPrecisionText(shown));
}

void TapeClipboard::paste()
{
    const CalcNumber number = pastedNumber(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
    if (number.kind == CalcNumber::Empty) {
        QApplication::beep();
        return;
    }
    emit numberPasted(number);
}

QString TapeClipboard::cellText(const QTableWidgetItem *item) const
{
    if (auto *number = dynamic_cast<const NumberTableWidgetItem *>(item))
        return fullPrecisionText(number->number);
    if (auto *op = dynamic_cast<const BinOpTableWidgetItem *>(item))
        return op->op.label;
    return QString();
}

TapeRow TapeClipboard::row(int r) const
{
    return TapeRow{cellText(table->item(r, 0)), cellText(table->item(r, 1)), cellText(table->item(r, 2))};
}

QVector<TapeRow> TapeClipboard::rows() const
{
    QVector<TapeRow> all;
    const int count = table->rowCount();
    all.reserve(count);
    for (int r = 0; r < count; ++r)
        all.append(row(r));
    return all;
}

void TapeClipboard::copyCell()
{
    if (menuCell.isValid())
        setClipboardText(cellText(table->item(menuCell.row(), menuCell.column())));
}

void TapeClipboard::copyRow()
{
    if (menuRow >= 0 && menuRow < table->rowCount())
        setClipboardText(tapeRowText(row(menuRow)));
}

void TapeClipboard::copyTape()
{
    setClipboardText(tapeText(rows()));
}

void TapeClipboard::saveTapeAs()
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
        return;
    lastFileName = dialog.selectedFiles().constFirst();
    saveTape(lastFileName);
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
