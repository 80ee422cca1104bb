/*
 * Tells the time from a replaceable function, or from the system clock when none is set.
 */
#include "services/clock.h"

namespace {
std::function<QDateTime()>& source() {
    static std::function<QDateTime()> s;
    return s;
}
}  // namespace

QDateTime Clock::now() {
    return source() ? source()() : QDateTime::currentDateTime();
}

void Clock::setForTesting(std::function<QDateTime()> s) {
    source() = std::move(s);
}
