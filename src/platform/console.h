#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>

// A windowed program on Windows starts without standard streams: where it was started from a
// console and was handed none, the command-line modes write to (and read from) that console,
// so that they say what they did. Streams the caller handed over (a pipe, a file) stay.
// Nothing to do elsewhere.
void attachParentConsole();

// One line of standard input without its line end. Typed at a terminal or console, the
// characters are not shown while they are typed (it is a secret), and `prompt` is said first
// on standard error; read from a pipe or a file, nothing is shown or said.
QString readSecretLine(const QString& prompt);

// Writes `text` to standard output or error as the reader can read it in any language: to a
// Windows console in UTF-16 (its code page may not have the characters), elsewhere in the
// system's encoding. Flushed.
void writeText(std::FILE* stream, const QString& text);
// One line of the program's own, "varnoth: <message>", written as above.
inline void writeMessage(std::FILE* stream, const QString& message) {
    writeText(stream, QStringLiteral("varnoth: %1\n").arg(message));
}

#ifdef _WIN32
// The console program beside the windowed one (Windows' varnoth.com, which cmd and PowerShell
// take when the user types "varnoth"): starts the windowed program with these arguments and
// returns at once, as starting any windowed program from a console does. The exit code: 0, or
// 1 with the reason on standard error.
int startWindowedProgram(const QStringList& arguments);
#endif
