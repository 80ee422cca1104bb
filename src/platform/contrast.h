#pragma once

// Whether the system's high-contrast mode is on: then the system's colours (the toolkit's
// palette) take the place of the program's own.
bool highContrastOn();
