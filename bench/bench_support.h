#pragma once

#include <QElapsedTimer>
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
inline Figure measure(int runs, const std::function<double()>& sample)
{
    QList<double> values;
    for (int i = 0; i < runs; ++i) values << sample();
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.first(), values.last()};
}

inline void row(const char* name, const Figure& f, const char* unit, const char* goal)
{
    std::printf("| %-48s | %10.3f %-8s | %10.3f – %-10.3f | %-28s |\n", name, f.median, unit, f.low,
                f.high, goal);
    std::fflush(stdout);
}

}  // namespace bench
