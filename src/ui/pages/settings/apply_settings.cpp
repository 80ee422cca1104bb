#include "ui/pages/settings/apply_settings.h"

#include <tuple>

#include "services/core.h"
#include "services/user_preferences.h"
#include "ui/display_texts.h"
#include "ui/failure_board.h"

bool applySettings(const QString& name, const QStringList& pinNumber, double bitrate) {
    UserPreferences& prefs = UserPreferences::instance();
    FailureBoard& board = FailureBoard::instance();
    const auto before = std::tuple(prefs.name, prefs.pinNumber, prefs.bitrate);
    prefs.name = name;
    prefs.pinNumber = pinNumber;
    prefs.bitrate = bitrate;
    if (!prefs.saveData()) {
        // Values the next start would not know must not reach the engine: paired devices
        // would lose their PIN at the next start.
        std::tie(prefs.name, prefs.pinNumber, prefs.bitrate) = before;
        board.set(FailureBoard::Kind::settingsNotSaved,
                  displayText(TextId::SettingsNotSaved).arg(prefs.location(), prefs.saveError));
        return false;
    }
    board.clear(FailureBoard::Kind::settingsNotSaved);
    board.clear(FailureBoard::Kind::storedValues);
    Core::instance().setConfig(bitrate, name, pinNumber);
    return true;
}
