#pragma once

#include <QObject>
#include <QString>
#include <functional>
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
    // Calls `then` once the system has said which it is, or after `limitMs` without an answer
    // (the portal is another program, which may be slow to start or never answer): never
    // waited for. At once where the answer is at hand.
    virtual void whenKnown(int limitMs, std::function<void()> then) {
        Q_UNUSED(limitMs);
        then();
    }

signals:
    // The choice changed: dark() tells the new one.
    void changed();
};

std::unique_ptr<ColorSchemeWatch> makeSystemColorSchemeWatch();

// The widget style the application takes in a scheme, `systemStyle` being the one it started
// with; empty where the scheme needs no style of its own. (Windows 10's native style draws
// scroll bars and tool buttons light whatever the palette says: dark takes Fusion there;
// Windows 11's follows the palette.)
QString applicationStyleFor(bool dark, const QString& systemStyle);

// Tells the toolkit which scheme the program takes, where its own drawing follows one
// (Windows: Qt's palette beneath ours, Windows 11's style, the frames Qt draws).
void tellToolkitScheme(bool dark);
