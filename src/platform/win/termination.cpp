#include "platform/termination.h"

void onTerminationRequest(QObject*, std::function<void()>) {
    // Windows ends console programs without a catchable signal here; TASKKILL /F is final.
}
