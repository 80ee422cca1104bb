#pragma once

#include <QtGlobal>

// A tray popup belongs to the copy that started it and ends with it, also when that copy
// crashes or is killed: a popup left behind would hold a window of a program that is gone.

// In the host: binds the child `pid` to this process (Windows: a job object that ends its
// processes when the host's handle on it closes). Nothing to do elsewhere.
void keepWithHost(qint64 pid);
// In the popup: ends this process when its parent ends (Linux: the parent-death signal).
// Nothing to do elsewhere.
void endWithHost();
