/*
 * Reads one line without showing it, and writes text in the local 8-bit encoding. When stdin is a
 * terminal, echo is off during the read and the saved settings are put back after it; otherwise
 * the line is read as it comes and the prompt is left out.
 */
#include "platform/console.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

void attachParentConsole() {}

QString readSecretLine(const QString& prompt) {
    termios before{};
    const bool terminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &before) == 0;
    if (terminal) {
        // Quiet before the prompt: nothing typed after it is shown.
        termios quiet = before;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        // With ECHO off, Enter would leave the cursor on the prompt's line; ECHONL still echoes
        // that newline.
        quiet.c_lflag |= ECHONL;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
        writeText(stderr, prompt);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal) ::tcsetattr(STDIN_FILENO, TCSANOW, &before);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return QString::fromLocal8Bit(line.data(), qsizetype(line.size()));
}

void writeText(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}
