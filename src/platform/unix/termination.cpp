/*
 * Turns SIGINT and SIGTERM into a call of the given function on the Qt event loop. The signal
 * handler just writes a byte to a socket pair, since little else may be done in one, and a
 * notifier on the other end picks it up.
 */
#include "platform/termination.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_pipe[2] = {-1, -1};

void notify(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_pipe[0], &byte, 1);
}
}  // namespace

void onTerminationRequest(QObject* context, std::function<void()> handler) {
    // If no pair can be had, the signals keep the effect they had.
    if (g_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0) return;
    auto* notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context,
                     [handler = std::move(handler)] {
                         char byte;
                         // The byte is taken out, or the notifier would fire again without a new
                         // signal.
                         [[maybe_unused]] const auto got = ::read(g_pipe[1], &byte, 1);
                         handler();
                     });
    struct sigaction action {};
    action.sa_handler = notify;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}
