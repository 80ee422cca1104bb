/*
 * Turns JSON into the list of steps that is replayed to a connection, and supplies a built-in list
 * when the environment names none. The environment decides the source, parseScenario reads the
 * file's outer shape, and parseSteps converts both the prelude and the repeated steps. One
 * unusable step refuses the whole scenario, so a file is never played in part. The built-in list
 * gets its messages from eventMessage.
 */
#include "scenario.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace engine {

namespace {
std::optional<QList<ScenarioStep>> parseSteps(const QJsonArray& steps) {
    QList<ScenarioStep> result;
    for (const QJsonValue& v : steps) {
        const QJsonObject o = v.toObject();
        ScenarioStep step;
        // A missing or negative delay becomes 0, which means no wait.
        step.delayMs = qMax(0, o.value(QLatin1String("delay")).toInt());
        step.wholeFrame = o.value(QLatin1String("wholeFrame")).toBool();
        // The first key found decides the kind: a step with both "text" and "json" sends the text.
        if (o.contains(QLatin1String("text"))) {
            step.payload = o.value(QLatin1String("text")).toString().toUtf8();
        } else if (o.contains(QLatin1String("json"))) {
            const QJsonValue j = o.value(QLatin1String("json"));
            step.payload = j.isObject() ? QJsonDocument(j.toObject()).toJson(QJsonDocument::Compact)
                                        : QJsonDocument(j.toArray()).toJson(QJsonDocument::Compact);
        } else if (o.contains(QLatin1String("binary"))) {
            step.binary = true;
            step.payload = o.value(QLatin1String("binary")).toString().toUtf8();
        } else if (o.value(QLatin1String("vanish")).toBool()) {
            step.vanish = true;
        } else {
            // Reached by an entry that is not an object, since toObject then gives an empty one,
            // and also by "vanish": false with no message.
            return std::nullopt;
        }
        result << step;
    }
    return result;
}
}  // namespace

std::optional<Scenario> parseScenario(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) return std::nullopt;
    Scenario scenario;
    QJsonArray steps;
    if (doc.isArray()) {
        steps = doc.array();
    } else if (doc.isObject()) {
        steps = doc.object().value(QLatin1String("steps")).toArray();
        // A missing repeat counts as 1, and so does zero or less, so the steps are played at least
        // once.
        scenario.repeat = qMax(1, doc.object().value(QLatin1String("repeat")).toInt(1));
    } else {
        return std::nullopt;
    }
    auto parsed = parseSteps(steps);
    if (!parsed) return std::nullopt;
    scenario.steps = *parsed;
    if (doc.isObject()) {
        // Without a "prelude" key the array is empty, which parses to an empty list and is no
        // error.
        auto prelude = parseSteps(doc.object().value(QLatin1String("prelude")).toArray());
        if (!prelude) return std::nullopt;
        scenario.prelude = *prelude;
    }
    return scenario;
}

QByteArray eventMessage(const QString& src, const QString& service, const QString& name,
                        const QString& state, const QString& userAgent) {
    QJsonObject event{{QStringLiteral("name"), name}};
    // The content object is left out when it would be empty, as in the demonstration's "connected"
    // event.
    if (!state.isEmpty() || !userAgent.isEmpty()) {
        QJsonObject content;
        if (!state.isEmpty()) content.insert(QStringLiteral("state"), state);
        if (!userAgent.isEmpty()) content.insert(QStringLiteral("userAgent"), userAgent);
        event.insert(QStringLiteral("content"), content);
    }
    const QJsonObject body{{QStringLiteral("src"), src},
                           {QStringLiteral("service"), service},
                           {QStringLiteral("event"), event}};
    const QJsonObject message{{QStringLiteral("subject"), QStringLiteral("event.occurred")},
                              {QStringLiteral("body"), body}};
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

Scenario demonstrationScenario() {
    const QString agent = QStringLiteral("VarnothClient/1.4 (Pixel 8; Android 15)");
    const QString service = QStringLiteral("Desktop");
    Scenario s;
    // Each delay counts from the step before, so the four messages are due about 400, 1100, 1800
    // and 2500 ms after the start.
    s.steps << ScenarioStep{
        400, false, eventMessage(QStringLiteral("service"), service, QStringLiteral("connected"))};
    const char* states[] = {"ready", "connecting", "established"};
    for (const char* state : states) {
        s.steps << ScenarioStep{
            700, false,
            eventMessage(QStringLiteral("client"), service, QStringLiteral("state.changed"),
                         QString::fromLatin1(state), agent)};
    }
    return s;
}

Scenario scenarioFromEnvironment() {
    const QByteArray path = qgetenv("VARNOTH_ENGINE_SCENARIO");
    if (path.isEmpty()) return demonstrationScenario();
    // An empty scenario has no steps, so nothing is replayed. An unreadable or invalid file ends
    // the same way, with a line on stderr, and does not fall back to the demonstration.
    if (path == "none") return {};
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "varnoth-core: cannot read scenario %s\n", path.constData());
        return {};
    }
    if (auto scenario = parseScenario(file.readAll())) return *scenario;
    std::fprintf(stderr, "varnoth-core: scenario %s is not valid\n", path.constData());
    return {};
}

}  // namespace engine
