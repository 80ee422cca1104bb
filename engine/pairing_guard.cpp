/*
 * Keeps failure times per peer in a sliding window: a peer's own count sets its delay, while the
 * sum over all peers triggers the shut. Old entries are dropped before each count.
 */
#include "pairing_guard.h"

#include <algorithm>

namespace engine {

PairingGuard::PairingGuard(std::function<qint64()> now) : _now(std::move(now)) {}

bool PairingGuard::locked() const {
    return _lockedUntil >= 0 && _now() < _lockedUntil;
}

void PairingGuard::forgetOld() {
    const qint64 oldest = _now() - kWindowMs;
    for (auto it = _failures.begin(); it != _failures.end();) {
        it->removeIf([oldest](qint64 at) { return at < oldest; });
        it = it->isEmpty() ? _failures.erase(it) : std::next(it);
    }
}

int PairingGuard::delayFor(const QString& peer) {
    forgetOld();
    return int(_failures.value(peer).size()) * kDelayStepMs;
}

bool PairingGuard::failed(const QString& peer) {
    forgetOld();
    _failures[peer].append(_now());
    qsizetype total = 0;
    for (const QList<qint64>& times : std::as_const(_failures)) total += times.size();
    if (total < kMaxFailures || locked()) return false;
    const bool soonAgain = _lockedUntil >= 0 && _now() - _lockedUntil < kForgetBurstsMs;
    // Bursts in close succession give 5, 10, 20 seconds and so on up to 640; the ninth would be
    // 1280 and is cut to 900.
    _lockoutMs = soonAgain ? std::min(_lockoutMs * 2, kMaxLockoutMs) : kFirstLockoutMs;
    _lockedUntil = _now() + _lockoutMs;
    _failures.clear();
    return true;
}

}  // namespace engine
