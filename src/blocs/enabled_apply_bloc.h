#pragma once

#include "screens_guard.h"

#include <variant>

#include "blocs/bloc.h"

class SettingsConfig;
class UserPreferences;

struct EnableApply {};
struct DisableApply {
    bool checkChanges = false;
    bool restoreName = false;
    bool restorePin = false;
    bool restoreBitrate = false;
};
using EnabledApplyEvent = std::variant<EnableApply, DisableApply>;

// Whether the Settings page holds edits to apply. Each event first backs the saved values up.
class BlocEnabledApply : public Bloc<bool, EnabledApplyEvent> {
    Q_OBJECT
public:
    explicit BlocEnabledApply(QObject* parent = nullptr);

    UserPreferences& userPreferences;
    SettingsConfig& settingsConfig;

    // True when the editing model holds nothing new.

signals:
    // The editing model's bit rate was set back to the saved one. The name and PIN fields
    // follow their buffers; the slider, which shows a plain number, follows this.
    void bitrateRestored();

protected:
    void onEvent(const EnabledApplyEvent& event) override;

private:
    bool _comparePrevValues() const;

    void _backupPrevValues();
};
