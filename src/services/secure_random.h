#pragma once

#include <QByteArray>
#include <functional>

// The cryptographically secure random source, replaceable in tests.
namespace SecureRandom {
// A uniform draw in [0, bound).
quint32 below(quint32 bound);
QByteArray bytes(qsizetype count);
void setForTesting(std::function<quint32(quint32)> source);  // empty: the system source again
}  // namespace SecureRandom
