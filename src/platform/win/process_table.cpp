#include "platform/process_table.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <windows.h>
#include <tlhelp32.h>

#include "platform/win/end_request.h"
#include "platform/win/user_sid.h"

namespace ProcessTable {

QString imageName() {
    return QStringLiteral("varnoth.exe");
}

namespace {
// The console program beside the windowed one runs the same modes (an -s copy among them).
bool isOurImage(const wchar_t* file) {
    return _wcsicmp(file, L"varnoth.exe") == 0 || _wcsicmp(file, L"varnoth.com") == 0;
}
}  // namespace

QList<qint64> otherCopies() {
    // Read with the system's own table, not a command: a table that cannot be read is an
    // error, never "no other copy".
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        throw ProcessTableError(
            QCoreApplication::translate("Texts",
                                        "the table of running programs cannot be read (error %1)")
                .arg(GetLastError())
                .toStdString());
    }
    const DWORD self = GetCurrentProcessId();
    QList<qint64> ids;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == self || !isOurImage(entry.szExeFile)) continue;
        // Ours only when it runs as this very user (its token's SID), whatever it is called.
        HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
        if (!process) continue;  // another user's, out of our reach
        const bool ours = processUserSid(process) == currentUserSid();
        CloseHandle(process);
        if (ours) ids << qint64(entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    return ids;
}

int endOtherCopies() {
    // Each copy is asked first (its end event), so that it stops its engine cleanly; those
    // still there after the grace time are ended by force. A tray popup has no end event: it
    // ends with its host.
    struct Copy {
        HANDLE process;
        bool asked;
    };
    QList<Copy> copies;
    for (qint64 pid : otherCopies()) {
        HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, DWORD(pid));
        if (!process) continue;
        bool asked = false;
        if (HANDLE event =
                OpenEventW(EVENT_MODIFY_STATE, FALSE, endRequestName(DWORD(pid)).c_str())) {
            asked = SetEvent(event);
            CloseHandle(event);
        }
        copies << Copy{process, asked};
    }
    QElapsedTimer waited;
    waited.start();
    int count = 0;
    for (const Copy& copy : copies) {
        const qint64 left = qMax<qint64>(0, kGraceMs - waited.elapsed());
        if (WaitForSingleObject(copy.process, DWORD(left)) == WAIT_TIMEOUT) {
            TerminateProcess(copy.process, 1);
            ++count;
        } else if (copy.asked) {
            ++count;
        }
        CloseHandle(copy.process);
    }
    return count;
}

}  // namespace ProcessTable
