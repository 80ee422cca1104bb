/*
 * Lets one copy per user and session hold a named mutex, and tells later copies who holds it. The
 * copy that creates the mutex publishes its process id and kind in a small named memory block; a
 * copy that finds the mutex present reads that block instead. The holder keeps both handles until
 * its InstanceLock is destroyed, as the names vanish with their last handle.
 */
#include "platform/instance_lock.h"

#include <QCoreApplication>
#include <QThread>

#include "platform/win/user_sid.h"

struct InstanceLock::Os {
    HANDLE mutex = nullptr;
    HANDLE owner = nullptr;
};

InstanceLock::InstanceLock() : _os(std::make_unique<Os>()) {}

InstanceLock::~InstanceLock() {
    if (_os->owner) CloseHandle(_os->owner);
    if (_os->mutex) CloseHandle(_os->mutex);
}

namespace {

// Shared between processes, so all copies must agree on this layout. New mapping memory is zeroed:
// `written` stays 0 until the holder sets it.
struct OwnerRecord {
    qint64 pid;
    qint32 kind;
    qint32 written;
};

std::wstring objectName(const wchar_t* what) {
    // The session's own namespace, and the user's SID in the name: other users' names differ.
    return (QStringLiteral("Local\\Varnoth-Desktop-") + QString::fromWCharArray(what) +
            QLatin1Char('-') + currentUserSid())
        .toStdWString();
}

}  // namespace

bool InstanceLock::tryTake(Kind kind) {
    _owner.reset();
    _error.clear();
    if (currentUserSid().isEmpty()) {
        _error = QCoreApplication::translate("Texts", "this user's identity cannot be read");
        return false;
    }
    HANDLE mutex = CreateMutexW(nullptr, FALSE, objectName(L"instance").c_str());
    if (!mutex) {
        _error = QCoreApplication::translate(
                     "Texts", "the lock that keeps one copy running cannot be made (error %1)")
                     .arg(GetLastError());
        return false;
    }
    // CreateMutexW also succeeds for an existing name; only the last error tells the two apart.
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        // The mutex's existence is the lock, so keeping this handle would hold the name after the
        // holder ended.
        CloseHandle(mutex);
        // The holder says who it is right after taking the lock.
        for (int i = 0; i < 20 && !_owner; ++i) {
            HANDLE map = OpenFileMappingW(FILE_MAP_READ, FALSE, objectName(L"owner").c_str());
            if (map) {
                if (const auto* record = static_cast<const OwnerRecord*>(
                        MapViewOfFile(map, FILE_MAP_READ, 0, 0, sizeof(OwnerRecord)))) {
                    if (record->written)
                        _owner = Owner{record->pid, record->kind ? Kind::engine : Kind::window};
                    UnmapViewOfFile(record);
                }
                CloseHandle(map);
            }
            if (!_owner) QThread::msleep(10);
        }
        // After 20 tries 10 ms apart, about 200 ms, a default Owner still tells "held by another"
        // from an error, which leaves _owner empty.
        if (!_owner) _owner = Owner{};
        return false;
    }
    _os->mutex = mutex;
    _os->owner = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                    sizeof(OwnerRecord), objectName(L"owner").c_str());
    if (_os->owner) {
        if (auto* record = static_cast<OwnerRecord*>(
                MapViewOfFile(_os->owner, FILE_MAP_WRITE, 0, 0, sizeof(OwnerRecord)))) {
            record->pid = qint64(GetCurrentProcessId());
            record->kind = kind == Kind::engine ? 1 : 0;
            record->written = 1;
            UnmapViewOfFile(record);
        }
    }
    // Held even when the record could not be published.
    return true;
}
