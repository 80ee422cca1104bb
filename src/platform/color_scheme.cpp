/*
 * Keeps one process-wide watch, built for the system on first request unless one was set.
 */
#include "platform/color_scheme.h"

namespace {
std::unique_ptr<ColorSchemeWatch>& installed() {
    static std::unique_ptr<ColorSchemeWatch> watch;
    return watch;
}
}  // namespace

ColorSchemeWatch& ColorSchemeWatch::instance() {
    if (!installed()) installed() = makeSystemColorSchemeWatch();
    return *installed();
}

// Destroys the previous watch, ending references to it; null brings back the system's.
void ColorSchemeWatch::setInstance(std::unique_ptr<ColorSchemeWatch> watch) {
    installed() = std::move(watch);
}
