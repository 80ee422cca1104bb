#pragma once

#include <variant>

#include "blocs/bloc.h"

struct ToggleEnabledSwitch {
    bool enabled = true;
};
using EnabledSwitchEvent = std::variant<ToggleEnabledSwitch>;

// Whether a switch takes input; each switch placement owns one.
class BlocEnabledSwitch : public Bloc<bool, EnabledSwitchEvent> {
public:
    explicit BlocEnabledSwitch(QObject* parent = nullptr) : Bloc(true, parent) {}

protected:
    void onEvent(const EnabledSwitchEvent& event) override {
        publish(std::get<ToggleEnabledSwitch>(event).enabled);
    }
};
