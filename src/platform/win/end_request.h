#pragma once

#include <QString>
#include <windows.h>

// The name of the event by which `-c` asks the copy `pid` of this user to end cleanly.
std::wstring endRequestName(DWORD pid);
