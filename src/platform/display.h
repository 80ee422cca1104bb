#pragma once

#include <QString>

// Why no window can be shown here (no display to show it on), or nothing when one can.
// Checked before the toolkit starts, which would otherwise abort the program.
QString missingDisplay();
