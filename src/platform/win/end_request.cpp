#include "platform/win/end_request.h"

#include "platform/win/user_sid.h"

std::wstring endRequestName(DWORD pid) {
    // In the session's namespace, named with the user's SID; the event's default access
    // list admits this user alone.
    return (QStringLiteral("Local\\Varnoth-Desktop-end-%1-%2").arg(currentUserSid()).arg(pid))
        .toStdWString();
}
