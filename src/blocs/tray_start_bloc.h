#pragma once

#include "screens_guard.h"

#include "blocs/flag_bloc.h"

struct TrayStartToggle {
    bool value = false;
};
using TrayStartEvent = std::variant<TrayStartToggle>;

// Whether the engine counts as started, as the tray popup shows it.
class BlocTrayStart : public FlagBloc<TrayStartToggle, &TrayStartToggle::value> {
public:
    explicit BlocTrayStart(bool started, QObject* parent = nullptr) : FlagBloc(started, parent) {}
};
