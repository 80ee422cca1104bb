#pragma once

#include <variant>

#include "blocs/bloc.h"

struct TrayStartToggle {
    bool value = false;
};
using TrayStartEvent = std::variant<TrayStartToggle>;

// Whether the engine counts as started, as the tray popup shows it.
class BlocTrayStart : public Bloc<bool, TrayStartEvent> {
public:
    explicit BlocTrayStart(bool started, QObject* parent = nullptr) : Bloc(started, parent) {}

protected:
    void onEvent(const TrayStartEvent& event) override {
        publish(std::get<TrayStartToggle>(event).value);
    }
};
