#pragma once

#include <QObject>
#include <memory>

// The light or dark look the user chose for programs in the system's settings: on Windows
// the apps' mode (AppsUseLightTheme), on Linux the desktop portal's colour scheme (light where
// there is no portal). Followed while the program runs.
class ColorSchemeWatch : public QObject {
    Q_OBJECT
public:
    static ColorSchemeWatch& instance();
    // A stand-in for tests; the real watch when none is installed.
    static void setInstance(std::unique_ptr<ColorSchemeWatch> watch);

    virtual bool dark() const = 0;

signals:
    // The choice changed: dark() tells the new one.
    void changed();
};

std::unique_ptr<ColorSchemeWatch> makeSystemColorSchemeWatch();
