#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QString>
#include <QList>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace bench {

struct Figure {
    double median = 0;
    double low = 0;
    double high = 0;
};

// Runs `sample` (which answers one measurement) `runs` times; median and spread.
inline Figure measure(int runs, const std::function<double()>& sample) {
    QList<double> values;
    for (int i = 0; i < runs; ++i) values << sample();
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.first(), values.last()};
}

// A "Name:   123 kB" line of a /proc file (status, smaps_rollup), in MiB; 0 when absent.
inline double procMiB(const QString& path, const QByteArray& name) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// An "event.occurred" message about a service, as the engine sends it.
inline QJsonObject engineEvent(const QString& service, const QString& name,
                               const QString& state = {}) {
    QJsonObject event{{"name", name}};
    if (!state.isEmpty()) event.insert("content", QJsonObject{{"state", state}});
    return {{"subject", "event.occurred"},
            {"body", QJsonObject{{"src", "service"}, {"service", service}, {"event", event}}}};
}

inline void row(const char* name, const Figure& f, const char* unit, const char* goal) {
    std::printf("| %-48s | %10.3f %-8s | %10.3f – %-10.3f | %-28s |\n", name, f.median, unit, f.low,
                f.high, goal);
    std::fflush(stdout);
}

// A figure computed from the medians of others: it has no spread of its own.
inline void derivedRow(const char* name, double value, const char* unit, const char* goal) {
    std::printf("| %-48s | %10.3f %-8s | %-23s | %-28s |\n", name, value, unit,
                "(from the medians)", goal);
    std::fflush(stdout);
}

}  // namespace bench
