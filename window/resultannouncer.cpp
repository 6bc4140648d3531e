// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultannouncer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLineEdit>

namespace {

QAccessibleInterface *announcerFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("ResultAnnouncer") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

ResultAnnouncer::ResultAnnouncer(QLineEdit *display, QWidget *window)
    : QWidget(window)
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(announcerFactory);
    }
    setObjectName(QStringLiteral("resultAnnouncer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
    connect(display, SIGNAL(textChanged(QString)), this, SLOT(announce(QString)));
}

void ResultAnnouncer::announce(const QString &text)
{
    // Nobody to tell: no screen reader or other assistive tool listens.
    if (!QAccessible::isActive())
        return;
    hide();
    setAccessibleName(text.isEmpty() ? QCoreApplication::translate("CalcWindow", "blank") : text);
    show();
}
