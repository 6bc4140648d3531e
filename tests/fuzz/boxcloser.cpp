// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxcloser.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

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
    auto *dialog = qobject_cast<QDialog *>(watched);
    if (!dialog || !dialog->isWindow())
        return QObject::eventFilter(watched, event);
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
