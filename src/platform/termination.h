#pragma once

#include <QObject>
#include <functional>

// Runs `handler` on the event loop when the process is asked to end (Ctrl+C, SIGTERM), so
// that the windowless mode can stop the engine first.
void onTerminationRequest(QObject* context, std::function<void()> handler);
