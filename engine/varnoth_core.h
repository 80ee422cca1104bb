// The two entry points of the engine library, as the controller looks them up.
#pragma once

#include <cstdint>

#if defined(_WIN32)
#define VARNOTH_EXPORT __declspec(dllexport)
#else
#define VARNOTH_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
// Starts (or restarts) the engine from the start-up text; answers the admin port, or a
// negative code when the text is unusable or the server cannot listen.
VARNOTH_EXPORT int32_t VarnothStartUp(uint16_t mode, const char* config);
// Stops the engine; safe when nothing runs and when called again.
VARNOTH_EXPORT void VarnothShutDown();
// The stand-in's own, for diagnostics: bytes sent to the controller that it has not taken
// yet, as last seen by the paced sender.
VARNOTH_EXPORT int64_t VarnothStandInUnsentBytes();
}
