#pragma once

#include "screens_guard.h"

#include "blocs/flag_bloc.h"

struct ToggleEnabledSwitch {
    bool enabled = true;
};
using EnabledSwitchEvent = std::variant<ToggleEnabledSwitch>;

// Whether a switch takes input; each switch placement owns one.
class BlocEnabledSwitch : public FlagBloc<ToggleEnabledSwitch, &ToggleEnabledSwitch::enabled> {
public:
    explicit BlocEnabledSwitch(QObject* parent = nullptr) : FlagBloc(true, parent) {}
};
