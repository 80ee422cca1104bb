/*
 * Publishes whether the values being edited differ from the saved ones. Each event first copies
 * the saved values into their prev fields. EnableApply then publishes true without comparing,
 * while DisableApply can write those copies back into the editing model and compare the two. Both
 * sets of values live in shared singletons, not in this object.
 */
#include "blocs/enabled_apply_bloc.h"

#include "models/settings_config.h"
#include "services/user_preferences.h"

BlocEnabledApply::BlocEnabledApply(QObject* parent)
    : Bloc(false, parent),
      userPreferences(UserPreferences::instance()),
      settingsConfig(SettingsConfig::instance()) {}

void BlocEnabledApply::_backupPrevValues() {
    userPreferences.prevName = userPreferences.name;
    userPreferences.prevPinNumber = userPreferences.pinNumber;
    userPreferences.prevBitrate = userPreferences.bitrate;
}

// Without a name controller this answers true, so a DisableApply that checks changes publishes
// false.
bool BlocEnabledApply::_comparePrevValues() const {
    if (!settingsConfig.nameController) return true;
    if (settingsConfig.nameController->text() != userPreferences.prevName) return false;
    for (int i = 0; i < settingsConfig.pinControllers.size(); ++i) {
        if (settingsConfig.pinControllers[i]->text() != userPreferences.pinNumber.value(i))
            return false;
    }
    // NaN never compares equal, as real numbers do.
    return settingsConfig.sliderValue == userPreferences.prevBitrate;
}

void BlocEnabledApply::onEvent(const EnabledApplyEvent& event) {
    _backupPrevValues();
    if (std::holds_alternative<EnableApply>(event)) {
        publish(true);
        return;
    }
    const DisableApply& e = std::get<DisableApply>(event);
    if (e.checkChanges && settingsConfig.nameController) {
        if (e.restoreName) settingsConfig.nameController->setText(userPreferences.prevName);
        if (e.restorePin) {
            for (int i = 0; i < settingsConfig.pinControllers.size(); ++i) {
                settingsConfig.pinControllers[i]->setText(userPreferences.prevPinNumber.value(i));
            }
        }
        if (e.restoreBitrate) settingsConfig.sliderValue = userPreferences.prevBitrate;
    }
    // The comparison has to follow the restores: if only the PIN was put back and the name still
    // differs, true is published. Without checkChanges the state becomes false whatever the fields
    // hold.
    publish(e.checkChanges ? !_comparePrevValues() : false);
    if (e.checkChanges && settingsConfig.nameController && e.restoreBitrate) emit bitrateRestored();
}
