#pragma once

#include <QString>
#include <windows.h>

// The user a process runs as, as a SID text ("S-1-5-21-…"); empty when it cannot be read.
QString processUserSid(HANDLE process);
// This process's user: the identity that names our pipes, mutexes and events.
QString currentUserSid();
