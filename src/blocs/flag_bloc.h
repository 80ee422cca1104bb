#pragma once

#include "screens_guard.h"

#include <variant>

#include "blocs/bloc.h"

// A state holder of one truth value that each of its events sets.
template <typename Event, bool Event::*kValue>
class FlagBloc : public Bloc<bool, std::variant<Event>> {
public:
    explicit FlagBloc(bool initial, QObject* parent = nullptr)
        : Bloc<bool, std::variant<Event>>(initial, parent) {}

protected:
    void onEvent(const std::variant<Event>& event) override {
        this->publish(std::get<Event>(event).*kValue);
    }
};
