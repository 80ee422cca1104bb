#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "scenario.h"

class QWebSocket;

namespace engine {

// Plays the scenario to one admin connection: its steps in order, each after its delay; a
// long repeated one paced by what the peer has taken.
class ScenarioPlayer : public QObject {
    Q_OBJECT
public:
    // `unsent`: what still waits to reach the peer of a connection; `vanish`: the engine
    // disappears (a step asks for it).
    ScenarioPlayer(Scenario scenario, std::function<qint64(QWebSocket*)> unsent,
                   std::function<void()> vanish, QObject* parent = nullptr)
        : QObject(parent),
          _scenario(std::move(scenario)),
          _unsent(std::move(unsent)),
          _vanish(std::move(vanish)) {}

    // From the step `from` on.
    void play(QPointer<QWebSocket> ws, qsizetype from = 0);

private:
    Scenario _scenario;
    std::function<qint64(QWebSocket*)> _unsent;
    std::function<void()> _vanish;
};

}  // namespace engine
