#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace engine {

// Messages replayed to each admin connection, so that tests and demonstrations can drive the
// controller with exact sequences, bursts and malformed frames.
struct ScenarioStep {
    int delayMs = 0;
    bool binary = false;
    QByteArray payload;
    // The engine drops every connection without a word and its thread ends, as if it died.
    bool vanish = false;
    // Sent as one frame however long (a peer other than Qt may do so).
    bool wholeFrame = false;
};

struct Scenario {
    QList<ScenarioStep> prelude;  // sent once, before the repeated steps
    QList<ScenarioStep> steps;
    int repeat = 1;
};

// A scenario file is a JSON object {"prelude": [...], "repeat": n, "steps": [...]} or just
// the array of steps;
// each step is {"delay": ms, "text": "..."} or "json": value or "binary": "..." or
// "vanish": true; "wholeFrame": true sends its message as a single frame.
std::optional<Scenario> parseScenario(const QByteArray& json);
Scenario demonstrationScenario();
// The scenario named by VARNOTH_ENGINE_SCENARIO ("none" for nothing), else the demonstration.
Scenario scenarioFromEnvironment();

QByteArray eventMessage(const QString& src, const QString& service, const QString& name,
                        const QString& state = {}, const QString& userAgent = {});

}  // namespace engine
