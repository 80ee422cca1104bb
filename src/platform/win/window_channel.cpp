#include <QDir>
#include <QLocalSocket>
#include <windows.h>

#include "platform/win/user_sid.h"
#include "platform/window_channel.h"
#include "platform/window_channel_os.h"

namespace window_channel_os {

// The pipe's access list admits this user only (UserAccessOption); the caller's own token is
// checked as well, so that nothing rests on the name alone.
bool peerIsThisUser(QLocalSocket* socket) {
    ULONG pid = 0;
    if (!GetNamedPipeClientProcessId(HANDLE(socket->socketDescriptor()), &pid)) return false;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process) return false;
    const QString sid = processUserSid(process);
    CloseHandle(process);
    return !sid.isEmpty() && sid == currentUserSid();
}

// The SID: user names that differ only outside ASCII must not share a pipe.
QString userTag() {
    return currentUserSid();
}

QString folder() {
    return QDir::tempPath() + QStringLiteral("/Varnoth");
}

// A named pipe, not a file.
QString serverName(const QString& name) {
    return name;
}

bool nameIsFree(const QString& name) {
    // The first instance of a pipe name decides who may serve it: if another process made
    // it first, our server would only be a second instance that callers may miss.
    const std::wstring path = (QStringLiteral("\\\\.\\pipe\\") + name).toStdWString();
    HANDLE probe =
        CreateNamedPipeW(path.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE,
                         PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
    if (probe == INVALID_HANDLE_VALUE) return GetLastError() != ERROR_ACCESS_DENIED;
    CloseHandle(probe);
    return true;
}

}  // namespace window_channel_os

void allowOtherProcessForeground(qint64 pid) {
    if (pid > 0) AllowSetForegroundWindow(DWORD(pid));
}
