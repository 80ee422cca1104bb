#pragma once

// Every local user can read a process's command line: an argument that is a secret (the
// PIN of -s) is overwritten in place once it has been read, so that it no longer shows.
void hideArgument(char** argv, int index);
