// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultannouncer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The announcer is the status bar; the plain widget inside it the notice.
QAccessibleInterface *announcerFactory(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("ResultAnnouncer"))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (className == QLatin1String("QWidget") && qobject_cast<ResultAnnouncer *>(object->parent()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

void makeSilent(QWidget *widget)
{
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setGeometry(0, 0, 0, 0);
}

} // namespace

ResultAnnouncer::ResultAnnouncer(QWidget *window)
    : QWidget(window), notice(new QWidget(this))
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(announcerFactory);
    }
    setObjectName(QStringLiteral("resultAnnouncer"));
    makeSilent(this);
    makeSilent(notice);
    notice->hide();
}

void ResultAnnouncer::announce(const QString &words)
{
    emit announced(words);
    // Nobody to tell: no screen reader or other assistive tool listens.
    if (!QAccessible::isActive() || words.isEmpty())
        return;
    notice->hide();
    notice->setAccessibleName(words);
    notice->show();
}
