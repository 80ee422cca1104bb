#pragma once

#include "screens_guard.h"

#include <QList>
#include <QPair>
#include <QString>

// Every label, heading, hint and message the screens show, by text id, in one place.
const QList<QPair<QString, QString>>& displayTexts();

// The program's own messages (states and failures), looked up the same way; kept apart so
// that the labels above stay exactly the thirty the screens were drawn with.
const QList<QPair<QString, QString>>& messageTexts();

// The ids of both tables, in their order: a misspelt id does not build.
enum class TextId {
    Monitoring,
    Settings,
    Open,
    Close,
    Quit,
    Name,
    PinNumber,
    Bitrate,
    NameHintText,
    NameDuplicated,
    Apply,
    Client,
    Status,
    ServiceEmpty,
    SystemTrayTitle,
    SystemTrayTooltip,
    AlertToSave,
    Cancel,
    Start,
    Stop,
    SuggestUpdate1,
    SuggestUpdate2,
    UpdateNow,
    Later,
    DownloadNowMessage,
    DownloadFail,
    LaterMessage,
    InstallNow,
    undo,
    Downloading,
    EngineRunning,
    EngineStopped,
    StatusUnreadable,
    EngineNotStarted,
    EngineLost,
    SettingsNotSaved,
    SettingsNotStored,
    StoredValuesUnreadable,
    LogNotWritten,
    ConfigRejected,
    ConnectionNotSmooth,
    ClientConnected,
    SwitchToolTip,
    SwitchName,
    AppName,
    VersionLine,
    PopupTitle,
    NewPin,
    CannotStart,
};
inline constexpr int kTextIdCount = static_cast<int>(TextId::CannotStart) + 1;

// The text of an id.
QString displayText(TextId id);
// The id as the tables name it.
QString textIdName(TextId id);
// The text by the tables' name of an id; "null" for a name that is in neither.
QString displayTextByName(const QString& name);
