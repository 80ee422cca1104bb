/*
 * Holds the unsaved edits of the settings as one shared object built at first use. init() must run
 * before the name buffer exists, and pinTexts() then reads whatever the PIN buffers hold.
 */
#include "models/settings_config.h"

#include "services/user_preferences.h"

SettingsConfig* SettingsConfig::_settings = nullptr;

SettingsConfig& SettingsConfig::instance() {
    if (!_settings) _settings = new SettingsConfig();
    return *_settings;
}

// The two numpad lists pair by index: entry 5 is "Numpad 0" and "0", so change both together.
SettingsConfig::SettingsConfig()
    : insertableCharacters{" ",  "`", "~", "!", "@", "#", "$", "%", "^", "&",  "*",
                           "(",  ")", "-", "_", "=", "+", "[", "]", "{", "}",  "'",
                           "\"", ";", ":", "/", "?", ",", ".", "<", ">", "\\", "|",
                           "1",  "2", "3", "4", "5", "6", "7", "8", "9", "0"},
      numpadKeyLabels{"Numpad Decimal", "Numpad Divide", "Numpad Multiply", "Numpad Subtract",
                      "Numpad Add",     "Numpad 0",      "Numpad 1",        "Numpad 2",
                      "Numpad 3",       "Numpad 4",      "Numpad 5",        "Numpad 6",
                      "Numpad 7",       "Numpad 8",      "Numpad 9"},
      numpadCharacters{".", "/", "*", "-", "+", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
      userPreferences(UserPreferences::instance()) {}

void SettingsConfig::init() {
    // Fields only borrow the buffers (and notice when one goes); earlier ones are replaced.
    delete nameController;
    // Frees the buffers while the list still holds their pointers; clear() alone would leak them.
    qDeleteAll(pinControllers);
    nameController = new EditingBuffer;
    pinControllers.clear();
    // One buffer per digit: a pinLength of 4 makes pinTexts() return four strings, empty until
    // edited.
    for (int i = 0; i < userPreferences.pinLength; ++i) pinControllers << new EditingBuffer;
    sliderValue = userPreferences.bitrate;
}

QStringList SettingsConfig::pinTexts() const {
    QStringList texts;
    for (const EditingBuffer* b : pinControllers) texts << b->text();
    return texts;
}
