#include "platform/host_bond.h"

#include <windows.h>

void keepWithHost(qint64 pid) {
    // One job for all popups; its handle closes when this process ends, however it ends,
    // and the system then ends every process in it.
    static HANDLE job = [] {
        HANDLE made = CreateJobObjectW(nullptr, nullptr);
        if (made) {
            JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
            limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
            SetInformationJobObject(made, JobObjectExtendedLimitInformation, &limits,
                                    sizeof limits);
        }
        return made;
    }();
    if (!job) return;
    HANDLE child = OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, DWORD(pid));
    if (!child) return;
    AssignProcessToJobObject(job, child);
    CloseHandle(child);
}

void endWithHost() {}
