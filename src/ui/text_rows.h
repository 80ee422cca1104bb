/*
 * Keeps the texts as two X-macro lists. The user of a list passes a macro, which is applied to
 * each row as X(id, text): with one that yields `id,` the row for Open becomes `Open,`, and with
 * one that yields the text it becomes "Open". An enum and a table made from the same list
 * therefore stay in the same order. QT_TRANSLATE_NOOP only marks the text and leaves it in
 * English; the translation is looked up at run time by context and source text, so rewording a row
 * detaches its existing translations.
 */
#pragma once

#include "screens_guard.h"

// The rows of the two text tables: an id and its English text, once. The labels first,
// exactly the thirty the screens were drawn with, then the program's own messages (states,
// failures). Each text is marked for Qt Linguist (context "Texts"), which reads it here.
#define VARNOTH_DISPLAY_TEXTS(X)                                                                \
    X(Monitoring, QT_TRANSLATE_NOOP("Texts", "Monitoring"))                                     \
    X(Settings, QT_TRANSLATE_NOOP("Texts", "Settings"))                                         \
    X(Open, QT_TRANSLATE_NOOP("Texts", "Open"))                                                 \
    X(Close, QT_TRANSLATE_NOOP("Texts", "Close"))                                               \
    X(Quit, QT_TRANSLATE_NOOP("Texts", "Quit"))                                                 \
    X(Name, QT_TRANSLATE_NOOP("Texts", "Name"))                                                 \
    X(PinNumber, QT_TRANSLATE_NOOP("Texts", "PIN"))                                             \
    X(Bitrate, QT_TRANSLATE_NOOP("Texts", "Bitrate Limit"))                                     \
    X(NameHintText, QT_TRANSLATE_NOOP("Texts", "Enter Name"))                                   \
    X(NameDuplicated, QT_TRANSLATE_NOOP("Texts", "The name already exists."))                   \
    X(Apply, QT_TRANSLATE_NOOP("Texts", "Apply"))                                               \
    X(Client, QT_TRANSLATE_NOOP("Texts", "Client"))                                             \
    X(Status, QT_TRANSLATE_NOOP("Texts", "Status"))                                             \
    X(ServiceEmpty,                                                                             \
      QT_TRANSLATE_NOOP("Texts", "Please run the program \n you'd like to share."))             \
    X(SystemTrayTitle, QT_TRANSLATE_NOOP("Texts", "system tray"))                               \
    X(SystemTrayTooltip, QT_TRANSLATE_NOOP("Texts", "Varnoth Desktop"))                         \
    X(AlertToSave,                                                                              \
      QT_TRANSLATE_NOOP("Texts", "Do you want to apply the changes you've made in this page?")) \
    X(Cancel, QT_TRANSLATE_NOOP("Texts", "No"))                                                 \
    X(Start, QT_TRANSLATE_NOOP("Texts", "Start"))                                               \
    X(Stop, QT_TRANSLATE_NOOP("Texts", "Stop"))                                                 \
    X(SuggestUpdate1, QT_TRANSLATE_NOOP("Texts", "Varnoth Desktop New Released!!"))             \
    X(SuggestUpdate2,                                                                           \
      QT_TRANSLATE_NOOP("Texts", "Would do you like to update a Latest version?"))              \
    X(UpdateNow, QT_TRANSLATE_NOOP("Texts", "Download now"))                                    \
    X(Later, QT_TRANSLATE_NOOP("Texts", "Later"))                                               \
    X(DownloadNowMessage, QT_TRANSLATE_NOOP("Texts", "Download completed!"))                    \
    X(DownloadFail, QT_TRANSLATE_NOOP("Texts", "Download failed."))                             \
    X(LaterMessage, QT_TRANSLATE_NOOP("Texts", "Some features might not be availagble."))       \
    X(InstallNow, QT_TRANSLATE_NOOP("Texts", "Install now"))                                    \
    X(undo, QT_TRANSLATE_NOOP("Texts", "undo"))                                                 \
    X(Downloading, QT_TRANSLATE_NOOP("Texts", "Downloading..."))

// The places %1 and %2 are filled by QString::arg: VersionLine with 1.2.0 gives "Varnoth Desktop
// 1.2.0". A reworded text must keep the places its callers fill, or the value is lost; their order
// may change, since the number decides. Literals split over two lines are joined as they stand, so
// the space before the closing quote in "Nothing was " is needed. Every row but the last ends in a
// backslash: a row added at the end needs one on the row before it. A // comment between rows
// would swallow the rows after it.
#define VARNOTH_MESSAGE_TEXTS(X)                                                              \
    X(EngineRunning, QT_TRANSLATE_NOOP("Texts", "The engine is running"))                     \
    X(EngineStopped, QT_TRANSLATE_NOOP("Texts", "The engine is stopped"))                     \
    X(StatusUnreadable,                                                                       \
      QT_TRANSLATE_NOOP("Texts", "The engine is running, but its status cannot be read: %1")) \
    X(EngineNotStarted,                                                                       \
      QT_TRANSLATE_NOOP("Texts", "The engine could not start (result code %1)."))             \
    X(EngineLost, QT_TRANSLATE_NOOP("Texts", "The engine stopped unexpectedly."))             \
    X(SettingsNotSaved,                                                                       \
      QT_TRANSLATE_NOOP("Texts", "The settings could not be saved to %1: %2. Nothing was "    \
                                 "applied; your edits are kept."))                            \
    X(SettingsNotStored,                                                                      \
      QT_TRANSLATE_NOOP("Texts", "The settings could not be saved to %1: %2."))               \
    X(StoredValuesUnreadable,                                                                 \
      QT_TRANSLATE_NOOP("Texts", "Some stored settings could not be read:\n%1"))              \
    X(LogNotWritten, QT_TRANSLATE_NOOP("Texts", "The log cannot be written: %1"))             \
    X(ConfigRejected, QT_TRANSLATE_NOOP("Texts", "The engine did not take the settings: %1")) \
    X(ConnectionNotSmooth, QT_TRANSLATE_NOOP("Texts", "Connection is not smooth."))           \
    X(ClientConnected, QT_TRANSLATE_NOOP("Texts", "%1 is connected to %2"))                   \
    X(ClientsConnected, QT_TRANSLATE_NOOP("Texts", "%1 clients connected"))                   \
    X(SwitchToolTip, QT_TRANSLATE_NOOP("Texts", "Start or stop the engine"))                  \
    X(SwitchName, QT_TRANSLATE_NOOP("Texts", "Engine"))                                       \
    X(AppName, QT_TRANSLATE_NOOP("Texts", "Varnoth Desktop"))                                 \
    X(VersionLine, QT_TRANSLATE_NOOP("Texts", "Varnoth Desktop %1"))                          \
    X(PopupTitle, QT_TRANSLATE_NOOP("Texts", "Varnoth Desktop menu"))                         \
    X(QuickControls, QT_TRANSLATE_NOOP("Texts", "Quick controls"))                            \
    X(NewPin, QT_TRANSLATE_NOOP("Texts", "New PIN"))                                          \
    X(CannotStart, QT_TRANSLATE_NOOP("Texts", "Varnoth Desktop cannot start: %1"))            \
    X(EngineStoppedHint,                                                                      \
      QT_TRANSLATE_NOOP("Texts", "The engine is stopped.\nTurn it on with the switch at the " \
                                 "top right."))                                               \
    X(EngineFailedHint,                                                                       \
      QT_TRANSLATE_NOOP("Texts", "The engine could not run (see below).\nTry again with the " \
                                 "switch at the top right."))                                 \
    X(ClientLeft, QT_TRANSLATE_NOOP("Texts", "%1 left %2"))                                   \
    X(SomeClient, QT_TRANSLATE_NOOP("Texts", "A client"))                                     \
    X(ClientsLeft, QT_TRANSLATE_NOOP("Texts", "%1 clients left"))                             \
    X(SwitchOn, QT_TRANSLATE_NOOP("Texts", "%1 on"))                                          \
    X(SwitchOff, QT_TRANSLATE_NOOP("Texts", "%1 off"))                                        \
    X(PinRead, QT_TRANSLATE_NOOP("Texts", "PIN %1"))                                          \
    X(NewPinRead, QT_TRANSLATE_NOOP("Texts", "New PIN: %1"))                                  \
    X(BitrateValue, QT_TRANSLATE_NOOP("Texts", "%1 Mbps"))                                    \
    X(BitrateName, QT_TRANSLATE_NOOP("Texts", "%1 in Mbps"))                                  \
    X(SettingsApplied, QT_TRANSLATE_NOOP("Texts", "Settings applied"))                        \
    X(SpokenSentence, QT_TRANSLATE_NOOP("Texts", "%1."))                                      \
    X(StartAtSignIn, QT_TRANSLATE_NOOP("Texts", "Start at sign-in"))                          \
    X(StartAtSignInForEveryone,                                                               \
      QT_TRANSLATE_NOOP("Texts", "Set for every user of this computer; the "                  \
                                 "installer can change it."))                                 \
    X(StartAtSignInFailed,                                                                    \
      QT_TRANSLATE_NOOP("Texts", "The start at sign-in could not be changed: %1."))
