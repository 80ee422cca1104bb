#pragma once

#include "screens_guard.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/instance_lock.h"

class AutoUpdate;
class Core;
class UserPreferences;

// Names the program for the per-user store and data folder; call before either is used.
void applyApplicationIdentity();

// "--help", "-h" or Windows' "/?" first, and no mode word anywhere ("-s -h" gives the PIN
// "-h").
bool isHelpRequest(const QStringList& arguments);
// The command line's short usage, on standard output.
void printUsage();

// The arguments of a popup-window instance, checked.
struct PopupArguments {
    int windowId = 0;
    QJsonObject args;
};
// Reads "multi_window", id, JSON map; throws std::invalid_argument with a clear reason.
PopupArguments parsePopupArguments(const QStringList& arguments);

// Carries the shared singletons into the start-up code and runs the windowless modes.
class WindowsProperty {
public:
    WindowsProperty();

    const QString multiWindow = QStringLiteral("multi_window");
    // How long a window waits at most for the desktop to say light or dark before it is shown.
    static constexpr int kSchemeWaitMs = 2500;

    // The windowed start-up: answers 0 when the window may run, else the exit code. Errors
    // that end it are thrown with a clear reason. `hidden`: the window stays closed while a
    // notification area shows the icon.
    int init(bool hidden = false);

    // Handles -s, -c and any other non-empty command line; runs on the event loop and ends
    // the process itself where the mode ends.
    void parseArguments(const QStringList& arguments);

    // The copy that runs already, when `init` refused this start (its process id is 0 when
    // it could not be told).
    const std::optional<InstanceLock::Owner>& otherCopy() const { return _lock.owner(); }
    // What the user is told of a start refused because `owner` runs.
    static QString refusal(const InstanceLock::Owner& owner, InstanceLock::Kind wanted);

private:
    InstanceLock _lock;
    UserPreferences& _userPref;
    Core& _core;
    AutoUpdate& _update;
    int _checkOneInstance();
};
