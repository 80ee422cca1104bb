#pragma once

// A windowed program on Windows starts without standard streams: where it was started from a
// console and was handed none, the command-line modes write to (and read from) that console,
// so that they say what they did. Streams the caller handed over (a pipe, a file) stay.
// Nothing to do elsewhere.
void attachParentConsole();
