#pragma once

#include "screens_guard.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

class AutoUpdate;
class Core;
class UserPreferences;

// Names the program for the per-user store and data folder; call before either is used.
void applyApplicationIdentity();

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

    // The windowed start-up: answers 0 when the window may run, else the exit code. Errors
    // that end it are thrown with a clear reason.
    int init();

    // Handles -s, -c and any other non-empty command line; runs on the event loop and ends
    // the process itself where the mode ends.
    void parseArguments(const QStringList& arguments);

private:
    UserPreferences& _userPref;
    Core& _core;
    AutoUpdate& _update;
    int _checkOneInstance();
};
