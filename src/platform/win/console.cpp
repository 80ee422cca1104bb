#include "platform/console.h"

#include <windows.h>

#include <cstdio>

namespace {
bool missing(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}
}  // namespace

void attachParentConsole() {
    const bool in = missing(STD_INPUT_HANDLE);
    const bool out = missing(STD_OUTPUT_HANDLE);
    const bool err = missing(STD_ERROR_HANDLE);
    if (!in && !out && !err) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;  // started from Explorer: no console
    if (in) std::freopen("CONIN$", "r", stdin);
    if (out) std::freopen("CONOUT$", "w", stdout);
    if (err) std::freopen("CONOUT$", "w", stderr);
}
