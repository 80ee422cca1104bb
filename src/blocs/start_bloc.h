#pragma once

#include "screens_guard.h"

#include <variant>

#include "blocs/bloc.h"
#include "blocs/screen_context.h"
#include "services/log_editor.h"

class Core;

struct StartToggle {
    ScreenContext context;
    bool start = false;
};
using StartEvent = std::variant<StartToggle>;

// Whether the engine is meant to run; the only place in the window that starts and stops it.
class BlocStart : public Bloc<bool, StartEvent> {
public:
    static constexpr int kStartDelayMs = 300;

    explicit BlocStart(QObject* parent = nullptr);

    Core& core;
    LogEditor logEditor;

protected:
    void onEvent(const StartEvent& event) override;

private:
    // Counts stops, so that a start still waiting for its delay knows a stop came after it.
    quint64 _stops = 0;
};
