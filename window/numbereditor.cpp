// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbereditor.h"

#include "calcstate.h"
#include "languagefollower.h"
#include "tape.h"
#include "tapemenu.h"
#include "tapetext.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTableWidget>

namespace {

// Keys that the window's shortcuts would take from the editor: there they
// commit, cancel or do nothing.
bool isEditorKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_F2:
        return true;
    default:
        return false;
    }
}

} // namespace

NumberEditor::NumberEditor(QWidget *window, Tape *tape, TapeMenu *menu)
    : QObject(window), tape(tape), menu(menu), keyAction(new QAction(window)), menuAction(new QAction(this))
{
    keyAction->setShortcut(QKeySequence(Qt::Key_F2));
    window->addAction(keyAction);
    connect(keyAction, &QAction::triggered, this, &NumberEditor::editCurrentCell);
    // The menu's item shows the key; it answers the key only while the
    // menu is open, on the cell the menu was opened on.
    menuAction->setShortcut(keyAction->shortcut());
    menuAction->setShortcutContext(Qt::WidgetShortcut);
    menu->menu()->addAction(menuAction);
    menu->menu()->addSeparator();
    connect(menuAction, &QAction::triggered, this, &NumberEditor::editMenuCell);
    connect(menu->menu(), &QMenu::aboutToShow, this, &NumberEditor::enableItem);

    // The cell under the editor may change or go: the editor goes with it.
    connect(tape, &Tape::changed, this, &NumberEditor::close);
    QTableWidget *table = tape->table();
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, &NumberEditor::place);
    connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, this, &NumberEditor::place);
    new LanguageFollower(window, [this] { retranslate(); });
}

void NumberEditor::retranslate()
{
    menuAction->setText(QCoreApplication::translate("CalcWindow", "&Edit Number"));
    if (openEditor) {
        openEditor->setAccessibleName(QCoreApplication::translate("CalcWindow", "Edit Number"));
        openEditor->setAccessibleDescription(
            QCoreApplication::translate("CalcWindow", "Return corrects the number and the tape after it, Escape keeps it"));
    }
}

void NumberEditor::enableItem()
{
    const QModelIndex at = menu->cell();
    menuAction->setEnabled(at.isValid() && tape->isCorrectable(at.row(), at.column()));
}

void NumberEditor::editCurrentCell()
{
    open(tape->table()->currentIndex());
}

void NumberEditor::editMenuCell()
{
    open(menu->cell());
}

void NumberEditor::open(const QModelIndex &at)
{
    if (!at.isValid() || !tape->isCorrectable(at.row(), at.column())) {
        QApplication::beep();
        emit notCorrectable();
        return;
    }
    close();
    QTableWidget *table = tape->table();
    focusBefore = QApplication::focusWidget();
    cell = at;
    table->setCurrentIndex(at);
    table->scrollTo(at);
    openEditor = new QLineEdit(table->viewport());
    // Named before a screen reader first meets it.
    retranslate();
    openEditor->setText(fullPrecisionText(*tape->number(at.row(), at.column())));
    openEditor->selectAll();
    openEditor->installEventFilter(this);
    place();
    openEditor->show();
    openEditor->setFocus(Qt::OtherFocusReason);
}

// Over the cell, as wide as the number's whole text needs.
void NumberEditor::place()
{
    if (!openEditor)
        return;
    QTableWidget *table = tape->table();
    QRect at = table->visualRect(cell);
    at.setWidth(qMax(at.width(), openEditor->sizeHint().width()
                                   + openEditor->fontMetrics().horizontalAdvance(openEditor->text())));
    at.setHeight(qMax(at.height(), openEditor->sizeHint().height()));
    openEditor->setGeometry(at);
}

void NumberEditor::commit()
{
    const CalcNumber number = pastedNumber(openEditor->text());
    if (number.kind == CalcNumber::Empty) {
        QApplication::beep();
        emit refused();
        return;
    }
    const int row = cell.row();
    const int column = cell.column();
    const CalcNumber before = *tape->number(row, column);
    CalcNumber entered = number;
    entered.makeDouble();
    giveFocusBack();
    close();
    // The same number again changes nothing.
    if (!sameCalcNumber(entered, before))
        emit corrected(row, column, number, before);
}

// Where the focus was when F2 or the menu opened the editor.
void NumberEditor::giveFocusBack()
{
    QWidget *to = focusBefore && focusBefore->isVisible() ? focusBefore.data() : tape->table();
    to->setFocus(Qt::OtherFocusReason);
}

void NumberEditor::close()
{
    if (!openEditor)
        return;
    QLineEdit *editor = openEditor;
    openEditor = nullptr;
    editor->removeEventFilter(this);
    editor->hide();
    // It may be in the middle of its own event.
    editor->deleteLater();
}

bool NumberEditor::eventFilter(QObject *watched, QEvent *event)
{
    // While the window destroys an open editor, the editor's last events
    // come here when it is no longer a line edit: told by its class first,
    // it is not cast as one.
    if (!qobject_cast<QLineEdit *>(watched) || watched != openEditor)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (isEditorKey(static_cast<QKeyEvent *>(event)->key()))
            event->accept();
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            commit();
            return true;
        }
        if (key == Qt::Key_Escape) {
            giveFocusBack();
            close();
            return true;
        }
        if (isEditorKey(key))
            return true;
        break;
    }
    case QEvent::FocusOut:
        // A menu opened over it (its own context menu) leaves it open.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            close();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
