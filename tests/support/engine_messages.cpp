#include "support/engine_messages.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>

#include "services/core.h"
#include "test_support.h"

namespace testing {

QByteArray engineEvent(const QString& src, const QString& service, const QString& name,
                       const QJsonObject& content) {
    QJsonObject e{{"name", name}};
    // Without content the key is left out, not sent as an empty object, so connected carries just
    // a name.
    if (!content.isEmpty()) e.insert("content", content);
    return QJsonDocument(
               QJsonObject{{"subject", "event.occurred"},
                           {"body", QJsonObject{{"src", src}, {"service", service}, {"event", e}}}})
        .toJson(QJsonDocument::Compact);
}

QByteArray connected(const QString& service) {
    return engineEvent("service", service, "connected");
}

QByteArray stateChanged(const QString& service, const QString& state, const QString& src) {
    return engineEvent(src, service, "state.changed", {{"state", state}});
}

QByteArray clientEvent(const QString& service, const QString& name, const QString& agent,
                       const QString& state) {
    QJsonObject content{{"userAgent", agent}};
    if (!state.isEmpty()) content.insert("state", state);
    return engineEvent("client", service, name, content);
}

QString describe(const ServiceListRef& list) {
    QStringList result;
    for (const ServicePtr& s : *list) {
        // The status is printed as its enum number: a connecting entry gives "Game|Pixel|2".
        result << QStringLiteral("%1|%2|%3").arg(s->name, s->client).arg(int(s->status));
    }
    return result.join(QLatin1Char(','));
}

QStringList names(const ServiceListRef& list) {
    QStringList result;
    for (const ServicePtr& s : *list) result << s->name;
    return result;
}

namespace {
QJsonArray textSteps(const QList<QByteArray>& messages, int delay) {
    QJsonArray steps;
    for (const QByteArray& m : messages)
        steps << QJsonObject{{"delay", delay}, {"text", QString::fromUtf8(m)}};
    return steps;
}
}  // namespace

Scenario::Scenario(const QJsonArray& steps) {
    const QString path = isolatedHome().filePath(QStringLiteral("scenario.json"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(steps).toJson());
    qputenv("VARNOTH_ENGINE_SCENARIO", path.toLocal8Bit());
}

Scenario::Scenario(const QList<QByteArray>& messages, int delay)
    : Scenario(textSteps(messages, delay)) {}

Scenario::~Scenario() {
    // Doesn't bring back an earlier value: the file stays, but the variable no longer names it.
    qputenv("VARNOTH_ENGINE_SCENARIO", "none");
}

bool startAndOpen(const ScreenContext& context) {
    QSignalSpy opened(&Core::instance(), &Core::channelOpened);
    Core::instance().startup(context);
    // Runs the event loop until the signal comes; after 5000 ms without it the result is false.
    return opened.wait(5000);
}

}  // namespace testing
