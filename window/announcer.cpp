// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace
{

QAccessibleInterface *notificationFor(const QString &className, QObject *object)
{
    if (className != QLatin1String("Announcer") || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
}

#ifdef Q_OS_WIN
// Raises a UI Automation notification with "words" from the element of "window". The calls are
// looked up at run time: Windows has the notification from Windows 10, version 1709, on.
void raiseUiaNotification(QWidget *window, const QString &words)
{
    using HostProvider = HRESULT(WINAPI *)(HWND, IUnknown **);
    using RaiseNotification = HRESULT(WINAPI *)(IUnknown *, int, int, BSTR, BSTR);
    static const HMODULE core = LoadLibraryW(L"UIAutomationCore.dll");
    static const auto hostProvider = core ? reinterpret_cast<HostProvider>(reinterpret_cast<void *>(GetProcAddress(core, "UiaHostProviderFromHwnd"))) : nullptr;
    static const auto raise = core ? reinterpret_cast<RaiseNotification>(reinterpret_cast<void *>(GetProcAddress(core, "UiaRaiseNotificationEvent"))) : nullptr;
    if (!hostProvider || !raise)
        return;
    IUnknown *provider = nullptr;
    if (FAILED(hostProvider(reinterpret_cast<HWND>(window->winId()), &provider)) || !provider)
        return;
    // NotificationKind_Other, and NotificationProcessing_MostRecent: a newer one replaces one not yet spoken.
    constexpr int kindOther = 4, mostRecent = 3;
    const BSTR text = SysAllocString(reinterpret_cast<const OLECHAR *>(words.utf16()));
    const BSTR activity = SysAllocString(L"Quindle");
    raise(provider, kindOther, mostRecent, text, activity);
    SysFreeString(activity);
    SysFreeString(text);
    provider->Release();
}
#endif

} // namespace

Announcer::Announcer(QWidget *window)
    : m_window(window)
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
#ifdef Q_OS_WIN
    raiseUiaNotification(m_window, words);
#else
    Q_UNUSED(m_window);
    setAccessibleName(words);
    // Said to appear without being shown: a window of its own would take the focus.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}
