/*
 * Sends each draw through one replaceable function, falling back to the system generator while
 * none is set, so a test's function decides bytes() as well as below().
 */
#include "services/secure_random.h"

#include <QRandomGenerator>

namespace {
std::function<quint32(quint32)>& source() {
    static std::function<quint32(quint32)> s;
    return s;
}
}  // namespace

quint32 SecureRandom::below(quint32 bound) {
    return source() ? source()(bound) : QRandomGenerator::system()->bounded(bound);
}

QByteArray SecureRandom::bytes(qsizetype count) {
    QByteArray result(count, Qt::Uninitialized);
    // The bound is exclusive: draws run from 0 to 255, one full byte.
    for (qsizetype i = 0; i < count; ++i) result[i] = static_cast<char>(below(256));
    return result;
}

void SecureRandom::setForTesting(std::function<quint32(quint32)> s) {
    source() = std::move(s);
}
