#include "platform/contrast.h"

#include <windows.h>

#include <algorithm>

bool highContrastOn() {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

double systemTextScale(double systemFontPoints) {
    // The size of the system's text when nothing is enlarged.
    constexpr double kUsualPoints = 9.0;
    return systemFontPoints > 0 ? (std::max)(1.0, systemFontPoints / kUsualPoints) : 1.0;
}
