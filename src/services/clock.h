#pragma once

#include <QDateTime>
#include <functional>

// The local date and time, replaceable so that tests can check exact log lines.
namespace Clock {
QDateTime now();
void setForTesting(std::function<QDateTime()> source);  // empty: the real clock again
}  // namespace Clock
