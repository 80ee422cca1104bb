#include "platform/autostart.h"

#include <windows.h>

#include <QCoreApplication>
#include <QDir>

namespace {

const wchar_t kRun[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// Where Windows' own Startup apps page marks an entry of the Run key as turned off.
const wchar_t kApproved[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";
// The installer's value name.
const wchar_t kValue[] = L"Varnoth Desktop";

bool hasText(HKEY root, const wchar_t* key) {
    return RegGetValueW(root, key, kValue, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND,
                        nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

// The Startup apps page keeps twelve bytes per entry; an odd first byte means turned off.
bool turnedOff(HKEY root) {
    BYTE mark[12] = {};
    DWORD size = sizeof mark;
    if (RegGetValueW(root, kApproved, kValue, RRF_RT_REG_BINARY, nullptr, mark, &size) !=
        ERROR_SUCCESS)
        return false;
    return size > 0 && (mark[0] & 1);
}

QString userValuePath() {
    return QStringLiteral("HKEY_CURRENT_USER\\") + QString::fromWCharArray(kRun) + u'\\' +
           QString::fromWCharArray(kValue);
}

}  // namespace

namespace autostart {

State read() {
    if (hasText(HKEY_LOCAL_MACHINE, kRun) && !turnedOff(HKEY_LOCAL_MACHINE)) return {true, true};
    return {hasText(HKEY_CURRENT_USER, kRun) && !turnedOff(HKEY_CURRENT_USER), false};
}

Phrase set(bool on) {
    if (!on) {
        const LSTATUS removed = RegDeleteKeyValueW(HKEY_CURRENT_USER, kRun, kValue);
        if (removed == ERROR_SUCCESS || removed == ERROR_FILE_NOT_FOUND) return {};
        return Phrase::texts(QT_TRANSLATE_NOOP("Texts", "%1 cannot be removed"))
            .arg(Phrase::same(userValuePath()));
    }
    // The windowed program, also when asked from the console one beside it; as the installer
    // writes it for one user.
    const std::wstring command = (u'"' +
                                  QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                                           QStringLiteral("/varnoth.exe")) +
                                  QStringLiteral("\" --hidden"))
                                     .toStdWString();
    const LSTATUS written =
        RegSetKeyValueW(HKEY_CURRENT_USER, kRun, kValue, REG_SZ, command.c_str(),
                        DWORD((command.size() + 1) * sizeof(wchar_t)));
    if (written != ERROR_SUCCESS) {
        return Phrase::texts(QT_TRANSLATE_NOOP("Texts", "%1 cannot be written"))
            .arg(Phrase::same(userValuePath()));
    }
    // Turned on here after the Startup apps page turned it off: that mark goes too.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kApproved, kValue);
    return {};
}

}  // namespace autostart
