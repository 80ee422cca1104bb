/*
 * Turns the start state into Core calls: a stop shuts the engine down at once, a start waits out a
 * delay first.
 */
#include "blocs/start_bloc.h"

#include <QTimer>

#include "services/core.h"

BlocStart::BlocStart(QObject* parent)
    : Bloc(true, parent), core(Core::instance()), logEditor(QStringLiteral("log")) {}

void BlocStart::onEvent(const StartEvent& event) {
    const StartToggle& toggle = std::get<StartToggle>(event);
    publish(toggle.start);
    if (!state()) {
        ++_stops;
        core.shutdown(toggle.context);
    } else {
        // Start at 0 ms, stop at 100, start at 200: the first timer finds state() true again, but
        // _stops has gone from 0 to 1, so only the second timer starts the engine.
        const quint64 stopsBefore = _stops;
        QTimer::singleShot(kStartDelayMs, this, [this, context = toggle.context, stopsBefore] {
            // A stop handled during the delay wins over the start that waited.
            if (state() && _stops == stopsBefore) core.startup(context);
        });
    }
    logEditor.createLogFile();
    logEditor.editLog(state() ? QStringLiteral("[start_bloc] varnoth-desktop is started\n")
                              : QStringLiteral("[start_bloc] varnoth-desktop is stopped\n"));
}
