#pragma once

// Whether the system's high-contrast mode is on: then the system's colours (the toolkit's
// palette) take the place of the program's own.
bool highContrastOn();

// How much larger than usual the system draws text, at least 1, from the point size of the
// system's font. Windows' "Make text bigger" grows that font; Linux desktops raise the font
// resolution instead, which point sizes already follow, so there it is always 1.
double systemTextScale(double systemFontPoints);
