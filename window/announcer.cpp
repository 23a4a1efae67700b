// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace
{

QAccessibleInterface *notificationFor(const QString &className, QObject *object)
{
    if (className != QLatin1String("Announcer") || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
}

} // namespace

Announcer::Announcer()
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(notificationFor);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

void Announcer::say(const QString &words)
{
    if (words.isEmpty())
        return;
    setAccessibleName(words);
    // Said to appear without being shown: a window of its own would take the focus.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
