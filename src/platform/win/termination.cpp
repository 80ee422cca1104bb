#include "platform/termination.h"

#include <QWinEventNotifier>

#include "platform/win/end_request.h"

namespace {
HANDLE g_endEvent = nullptr;

// Runs on a thread of the system's. Ctrl+C and Ctrl+Break ask the program to end as "-c" does;
// closing the console (or signing out) ends the process once this returns, so it waits for the
// event loop to have shut the engine down and ended the process first.
BOOL WINAPI onConsoleEvent(DWORD event) {
    SetEvent(g_endEvent);
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT ||
        event == CTRL_SHUTDOWN_EVENT) {
        Sleep(4500);  // Windows allows five seconds
    }
    return TRUE;
}
}  // namespace

void onTerminationRequest(QObject* context, std::function<void()> handler) {
    // Windows has no signal to ask a windowless program to end: `-c` sets this process's own
    // end event instead, and the copy shuts its engine down cleanly.
    HANDLE event =
        CreateEventW(nullptr, TRUE, FALSE, endRequestName(GetCurrentProcessId()).c_str());
    if (!event) return;
    g_endEvent = event;
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);  // no console: nothing will call it
    auto* notifier = new QWinEventNotifier(event, context);
    QObject::connect(notifier, &QWinEventNotifier::activated, context,
                     [notifier, handler = std::move(handler)] {
                         notifier->setEnabled(false);
                         handler();
                     });
}
