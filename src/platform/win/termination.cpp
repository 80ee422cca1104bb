#include "platform/termination.h"

#include <QWinEventNotifier>

#include "platform/win/end_request.h"

void onTerminationRequest(QObject* context, std::function<void()> handler) {
    // Windows has no signal to ask a windowless program to end: `-c` sets this process's own
    // end event instead, and the copy shuts its engine down cleanly.
    HANDLE event =
        CreateEventW(nullptr, TRUE, FALSE, endRequestName(GetCurrentProcessId()).c_str());
    if (!event) return;
    auto* notifier = new QWinEventNotifier(event, context);
    QObject::connect(notifier, &QWinEventNotifier::activated, context,
                     [notifier, handler = std::move(handler)] {
                         notifier->setEnabled(false);
                         handler();
                     });
}
