/*
 * Has a screen reader speak a text on behalf of a window. From Qt 6.8 on, Qt's own announcement
 * event carries it; with an older Qt, two UI Automation functions looked up at run time do, and
 * false tells the caller that the announcement could not be raised.
 */
#include "platform/screen_reader.h"

#include <QWidget>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessible>
#else
// windows.h first: the OLE headers need its types.
#include <windows.h>
#include <oleauto.h>
#include <unknwn.h>
#endif

bool notifyScreenReader(QWidget* window, const QString& text) {
    if (!window) return false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window, text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
    return true;
#else
    // UiaRaiseNotificationEvent is Windows 10 1709's, so it is looked up, from System32 only.
    using HostFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
    using RaiseNotification = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
    struct Api {
        HostFromHwnd host = nullptr;
        RaiseNotification raise = nullptr;
    };
    // Looked up once, at the first call, and a failed lookup is kept too. The library is never
    // unloaded, so the pointers stay valid.
    static const Api api = [] {
        Api found;
        if (HMODULE core = LoadLibraryExW(L"uiautomationcore.dll", nullptr,
                                          LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            found.host = reinterpret_cast<HostFromHwnd>(
                reinterpret_cast<void*>(GetProcAddress(core, "UiaHostProviderFromHwnd")));
            found.raise = reinterpret_cast<RaiseNotification>(
                reinterpret_cast<void*>(GetProcAddress(core, "UiaRaiseNotificationEvent")));
        }
        return found;
    }();
    if (!api.host || !api.raise) return false;
    IUnknown* provider = nullptr;
    // winId() makes the native window if the widget has none yet.
    if (FAILED(api.host(reinterpret_cast<HWND>(window->winId()), &provider)) || !provider)
        return false;
    // QString holds UTF-16, as a BSTR does, so the length in code units carries over directly.
    BSTR said = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.utf16()),
                                  static_cast<UINT>(text.size()));
    BSTR activity = SysAllocString(L"VarnothAnnouncement");
    // NotificationKind_Other, NotificationProcessing_MostRecent: a newer one replaces what
    // waits to be said, and nothing is cut off.
    constexpr int kOther = 4;
    constexpr int kMostRecent = 3;
    const HRESULT raised = api.raise(provider, kOther, kMostRecent, said, activity);
    SysFreeString(activity);
    SysFreeString(said);
    // The provider came with a reference that this function must give back, on success and failure
    // alike.
    provider->Release();
    return SUCCEEDED(raised);
#endif
}
