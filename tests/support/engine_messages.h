#pragma once

// What the tests say to the client list and to the stand-in engine, and how they read the
// list back.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include "models/service.h"

class ScreenContext;

namespace testing {

// An engine event message as the admin channel carries it.
QByteArray engineEvent(const QString& src, const QString& service, const QString& name,
                       const QJsonObject& content = {});
QByteArray connected(const QString& service);
QByteArray stateChanged(const QString& service, const QString& state,
                        const QString& src = QStringLiteral("service"));
QByteArray clientEvent(const QString& service, const QString& name, const QString& agent,
                       const QString& state = {});

// "name|client|status" for each entry, joined by commas; and the names alone.
QString describe(const ServiceListRef& list);
QStringList names(const ServiceListRef& list);

// The stand-in engine plays these steps to each admin connection while the guard lives (no
// scenario afterwards).
class Scenario {
public:
    explicit Scenario(const QJsonArray& steps);
    // Each message as a text step, `delay` ms apart.
    explicit Scenario(const QList<QByteArray>& messages, int delay = 0);
    ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;
};

// Starts the engine for this window and waits until its admin channel is open.
bool startAndOpen(const ScreenContext& context);

}  // namespace testing
