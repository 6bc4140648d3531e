// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxcloser.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTableWidget>
#include <QTimer>

namespace {

// A widget of a dialog not shown yet, as it is first measured: its texts
// go, so that it is laid out without them.
void emptyTexts(QWidget *widget)
{
    if (auto *table = qobject_cast<QTableWidget *>(widget)) {
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (QTableWidgetItem *item = table->item(row, column))
                    item->setText(QString());
            }
        }
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        // A picture's label has no text, and keeps its picture.
        if (!label->text().isEmpty())
            label->setText(QString());
    }
}

} // namespace

BoxCloser::BoxCloser(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool BoxCloser::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Polish && type != QEvent::Show) || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    auto *dialog = qobject_cast<QDialog *>(widget->window());
    if (!dialog)
        return QObject::eventFilter(watched, event);
    if (widget != dialog) {
        // Polished as it is first measured, which the list of keys does
        // before its dialog is shown (resizeColumnsToContents()).
        if (type == QEvent::Polish && !dialog->isVisible())
            emptyTexts(widget);
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::Polish) {
        // Nothing painted, as in the window.
        dialog->setUpdatesEnabled(false);
        // Polished as it is first shown, before its size is found.
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            box->setText(QString());
            box->setInformativeText(QString());
        }
    } else {
        ++count;
        // Within its own event loop: closed before, the loop would wait.
        QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
    }
    return QObject::eventFilter(watched, event);
}
