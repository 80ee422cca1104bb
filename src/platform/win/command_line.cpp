#include "platform/command_line.h"

#include <windows.h>

#include <cstring>
#include <cwchar>
#include <string>

namespace {

// Overwrites the last place where `text` stands in `line`: arguments come after the
// program's path, so the last one is the argument, not a look-alike in the path.
template <typename Char>
void overwriteLast(Char* line, const std::basic_string<Char>& text, Char mask) {
    if (!line || text.empty()) return;
    const std::basic_string_view<Char> whole(line);
    const auto at = whole.rfind(text);
    if (at == std::basic_string_view<Char>::npos) return;
    for (size_t i = 0; i < text.size(); ++i) line[at + i] = mask;
}

}  // namespace

void hideArgument(char** argv, int index) {
    // What other processes read is the process's own copy of the command line.
    const std::string narrow(argv[index]);
    const int size = MultiByteToWideChar(CP_ACP, 0, narrow.c_str(), -1, nullptr, 0);
    std::wstring wide(size > 0 ? size_t(size - 1) : 0, L'\0');
    if (size > 1) MultiByteToWideChar(CP_ACP, 0, narrow.c_str(), -1, wide.data(), size);
    overwriteLast<wchar_t>(GetCommandLineW(), wide, L'*');
    overwriteLast<char>(GetCommandLineA(), narrow, '*');
    std::memset(argv[index], '*', narrow.size());
}
