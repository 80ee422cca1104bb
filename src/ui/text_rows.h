#pragma once

#include "screens_guard.h"

// The rows of the two text tables: an id and its text, once. The labels first, exactly the
// thirty the screens were drawn with, then the program's own messages (states, failures).
#define VARNOTH_DISPLAY_TEXTS(X)                                                 \
    X(Monitoring, "Monitoring")                                                  \
    X(Settings, "Settings")                                                      \
    X(Open, "Open")                                                              \
    X(Close, "Close")                                                            \
    X(Quit, "Quit")                                                              \
    X(Name, "Name")                                                              \
    X(PinNumber, "PIN")                                                          \
    X(Bitrate, "Bitrate Limit")                                                  \
    X(NameHintText, "Enter Name")                                                \
    X(NameDuplicated, "The name already exists.")                                \
    X(Apply, "Apply")                                                            \
    X(Client, "Client")                                                          \
    X(Status, "Status")                                                          \
    X(ServiceEmpty, "Please run the program \n you'd like to share.")            \
    X(SystemTrayTitle, "system tray")                                            \
    X(SystemTrayTooltip, "Varnoth Desktop")                                      \
    X(AlertToSave, "Do you want to apply the changes you've made in this page?") \
    X(Cancel, "No")                                                              \
    X(Start, "Start")                                                            \
    X(Stop, "Stop")                                                              \
    X(SuggestUpdate1, "Varnoth Desktop New Released!!")                          \
    X(SuggestUpdate2, "Would do you like to update a Latest version?")           \
    X(UpdateNow, "Download now")                                                 \
    X(Later, "Later")                                                            \
    X(DownloadNowMessage, "Download completed!")                                 \
    X(DownloadFail, "Download failed.")                                          \
    X(LaterMessage, "Some features might not be availagble.")                    \
    X(InstallNow, "Install now")                                                 \
    X(undo, "undo")                                                              \
    X(Downloading, "Downloading...")

#define VARNOTH_MESSAGE_TEXTS(X)                                                                 \
    X(EngineRunning, "The engine is running")                                                    \
    X(EngineStopped, "The engine is stopped")                                                    \
    X(StatusUnreadable, "The engine is running, but its status cannot be read: %1")              \
    X(EngineNotStarted, "The engine could not start (result code %1).")                          \
    X(EngineLost, "The engine stopped unexpectedly.")                                            \
    X(SettingsNotSaved,                                                                          \
      "The settings could not be saved to %1: %2. Nothing was applied; your edits are kept.")    \
    X(SettingsNotStored, "The settings could not be saved to %1: %2.")                           \
    X(StoredValuesUnreadable, "Some stored settings could not be read:\n%1")                     \
    X(LogNotWritten, "The log cannot be written: %1")                                            \
    X(ConfigRejected, "The engine did not take the settings: %1")                                \
    X(ConnectionNotSmooth, "Connection is not smooth.")                                          \
    X(ClientConnected, "%1 is connected to %2")                                                  \
    X(ClientsConnected, "%1 clients connected")                                                  \
    X(SwitchToolTip, "Start or stop the engine")                                                 \
    X(SwitchName, "Engine")                                                                      \
    X(AppName, "Varnoth Desktop")                                                                \
    X(VersionLine, "Varnoth Desktop %1")                                                         \
    X(PopupTitle, "Varnoth Desktop menu")                                                        \
    X(QuickControls, "Quick controls")                                                           \
    X(NewPin, "New PIN")                                                                         \
    X(CannotStart, "Varnoth Desktop cannot start: %1")                                           \
    X(EngineStoppedHint, "The engine is stopped.\nTurn it on with the switch at the top right.") \
    X(EngineFailedHint,                                                                          \
      "The engine could not run (see below).\nTry again with the switch at the top right.")      \
    X(ClientLeft, "%1 left %2")                                                                  \
    X(SomeClient, "A client")                                                                    \
    X(ClientsLeft, "%1 clients left")                                                            \
    X(SwitchOn, "%1 on")                                                                         \
    X(SwitchOff, "%1 off")                                                                       \
    X(PinRead, "PIN %1")                                                                         \
    X(NewPinRead, "New PIN: %1")                                                                 \
    X(BitrateValue, "%1 Mbps")                                                                   \
    X(BitrateName, "%1 in Mbps")                                                                 \
    X(SettingsApplied, "Settings applied")
