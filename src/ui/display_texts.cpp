#include "ui/display_texts.h"

#include <QHash>
#include <iterator>

const QList<QPair<QString, QString>>& displayTexts() {
    static const QList<QPair<QString, QString>> table{
        {"Monitoring", "Monitoring"},
        {"Settings", "Settings"},
        {"Open", "Open"},
        {"Close", "Close"},
        {"Quit", "Quit"},
        {"Name", "Name"},
        {"PinNumber", "PIN"},
        {"Bitrate", "Bitrate Limit"},
        {"NameHintText", "Enter Name"},
        {"NameDuplicated", "The name already exists."},
        {"Apply", "Apply"},
        {"Client", "Client"},
        {"Status", "Status"},
        {"ServiceEmpty", "Please run the program \n you'd like to share."},
        {"SystemTrayTitle", "system tray"},
        {"SystemTrayTooltip", "Varnoth Desktop"},
        {"AlertToSave", "Do you want to apply the changes you've made in this page?"},
        {"Cancel", "No"},
        {"Start", "Start"},
        {"Stop", "Stop"},
        {"SuggestUpdate1", "Varnoth Desktop New Released!!"},
        {"SuggestUpdate2", "Would do you like to update a Latest version?"},
        {"UpdateNow", "Download now"},
        {"Later", "Later"},
        {"DownloadNowMessage", "Download completed!"},
        {"DownloadFail", "Download failed."},
        {"LaterMessage", "Some features might not be availagble."},
        {"InstallNow", "Install now"},
        {"undo", "undo"},
        {"Downloading", "Downloading..."},
    };
    return table;
}

const QList<QPair<QString, QString>>& messageTexts() {
    static const QList<QPair<QString, QString>> table{
        {"EngineRunning", "The engine is running"},
        {"EngineStopped", "The engine is stopped"},
        {"StatusUnreadable", "The engine is running, but its status cannot be read: %1"},
        {"EngineNotStarted", "The engine could not start (result code %1)."},
        {"EngineLost", "The engine stopped: %1."},
        {"SettingsNotSaved",
         "The settings could not be saved to %1: %2. Nothing was applied; your edits are kept."},
        {"SettingsNotStored", "The settings could not be saved to %1: %2."},
        {"StoredValuesUnreadable", "Some stored settings could not be read:\n%1"},
        {"LogNotWritten", "The log cannot be written: %1"},
        {"ConfigRejected", "The engine did not take the settings: %1"},
        {"ConnectionNotSmooth", "Connection is not smooth."},
        {"ClientConnected", "%1 is connected to %2"},
        {"SwitchToolTip", "Start or stop the engine"},
        {"SwitchName", "Engine"},
        {"AppName", "Varnoth Desktop"},
        {"VersionLine", "Varnoth Desktop %1"},
        {"PopupTitle", "Varnoth Desktop menu"},
        {"NewPin", "New PIN"},
        {"CannotStart", "Varnoth Desktop cannot start: %1"},
    };
    return table;
}

QString textIdName(TextId id) {
    static const char* const names[] = {
        "Monitoring",
        "Settings",
        "Open",
        "Close",
        "Quit",
        "Name",
        "PinNumber",
        "Bitrate",
        "NameHintText",
        "NameDuplicated",
        "Apply",
        "Client",
        "Status",
        "ServiceEmpty",
        "SystemTrayTitle",
        "SystemTrayTooltip",
        "AlertToSave",
        "Cancel",
        "Start",
        "Stop",
        "SuggestUpdate1",
        "SuggestUpdate2",
        "UpdateNow",
        "Later",
        "DownloadNowMessage",
        "DownloadFail",
        "LaterMessage",
        "InstallNow",
        "undo",
        "Downloading",
        "EngineRunning",
        "EngineStopped",
        "StatusUnreadable",
        "EngineNotStarted",
        "EngineLost",
        "SettingsNotSaved",
        "SettingsNotStored",
        "StoredValuesUnreadable",
        "LogNotWritten",
        "ConfigRejected",
        "ConnectionNotSmooth",
        "ClientConnected",
        "SwitchToolTip",
        "SwitchName",
        "AppName",
        "VersionLine",
        "PopupTitle",
        "NewPin",
        "CannotStart",
    };
    static_assert(std::size(names) == kTextIdCount, "one name for each text id");
    return QString::fromLatin1(names[static_cast<int>(id)]);
}

QString displayText(TextId id) {
    return displayTextByName(textIdName(id));
}

QString displayTextByName(const QString& id) {
    static const QHash<QString, QString> byId = [] {
        QHash<QString, QString> map;
        for (const auto& [key, text] : displayTexts()) map.insert(key, text);
        for (const auto& [key, text] : messageTexts()) map.insert(key, text);
        return map;
    }();
    return byId.value(id, QStringLiteral("null"));
}
