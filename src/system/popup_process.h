#pragma once

#include "screens_guard.h"

#include <QStringList>

// The tray popup's own process (`varnoth multi_window ID ARGS`): its window until it closes.
int runPopupWindow(int& argc, char** argv, const QStringList& arguments);
