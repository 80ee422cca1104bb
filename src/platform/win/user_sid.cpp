/*
 * Reads the user from a process's access token as SID text; this process's own is read once and
 * kept.
 */
#include "platform/win/user_sid.h"

#include <sddl.h>

#include <vector>

QString processUserSid(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return QString();
    DWORD size = 0;
    // Without a buffer this call fails but leaves the needed byte count in size for the second
    // call.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<char> buffer(size ? size : 1);
    QString text;
    if (size && GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        const auto* user = reinterpret_cast<const TOKEN_USER*>(buffer.data());
        LPWSTR sid = nullptr;
        if (ConvertSidToStringSidW(user->User.Sid, &sid)) {
            text = QString::fromWCharArray(sid);
            LocalFree(sid);
        }
    }
    CloseHandle(token);
    return text;
}

QString currentUserSid() {
    static const QString sid = processUserSid(GetCurrentProcess());
    return sid;
}
