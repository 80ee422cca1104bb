#include "platform/command_line.h"

#include <cstring>

void hideArgument(char** argv, int index) {
    // /proc/PID/cmdline reads this very memory; its length stays, its text goes.
    std::memset(argv[index], '*', std::strlen(argv[index]));
}
