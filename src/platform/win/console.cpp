#include "platform/console.h"

#include <windows.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace {
bool missing(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}

// One argument as CommandLineToArgvW reads it back: quoted, with the backslashes before a
// quote doubled, so that no argument can split into two or swallow the next.
std::wstring quoted(const std::wstring& argument) {
    std::wstring out = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    out += L'"';
    return out;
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

QString readSecretLine(const QString& prompt) {
    const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    DWORD before = 0;
    const bool console = GetConsoleMode(in, &before) != 0;
    if (console) {
        // Quiet before the prompt: nothing typed after it is shown.
        SetConsoleMode(in, before & ~DWORD(ENABLE_ECHO_INPUT));
        writeText(stderr, prompt);
    }
    std::string line;
    std::getline(std::cin, line);
    if (console) {
        SetConsoleMode(in, before);
        std::fputs("\n", stderr);  // the Enter that was not shown
    }
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return QString::fromLocal8Bit(line.data(), qsizetype(line.size()));
}

int startWindowedProgram(const QStringList& arguments) {
    // The windowed program sits beside this one under the same name.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0) break;
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const size_t dot = path.find_last_of(L'.');
    const size_t slash = path.find_last_of(L"\\/");
    if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash)) {
        std::fputs("varnoth: the program's own path cannot be read\n", stderr);
        return 1;
    }
    path.replace(dot, std::wstring::npos, L".exe");
    std::wstring line = quoted(path);
    for (const QString& argument : arguments) line += L' ' + quoted(argument.toStdWString());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        std::fprintf(stderr, "varnoth: %ls could not be started (error %lu)\n", path.c_str(),
                     GetLastError());
        return 1;
    }
    // The program's window may take the foreground: the user just asked for it.
    AllowSetForegroundWindow(started.dwProcessId);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return 0;
}

void writeText(std::FILE* stream, const QString& text) {
    std::fflush(stream);
    const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        DWORD written = 0;
        const std::wstring wide = text.toStdWString();
        if (WriteConsoleW(handle, wide.data(), DWORD(wide.size()), &written, nullptr)) return;
    }
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}
