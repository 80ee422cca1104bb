#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

namespace engine {

// Slows down guessing of the pairing code: each failed try from a peer makes that peer's
// next tries wait longer, and too many failures in a minute shut pairing for everyone for
// a while, so that a six-digit code cannot be found by trying.
class PairingGuard {
public:
    static constexpr qint64 kWindowMs = 60'000;
    static constexpr int kMaxFailures = 10;
    static constexpr qint64 kLockoutMs = 60'000;
    static constexpr int kDelayStepMs = 100;

    // `now` answers milliseconds on a steady clock.
    explicit PairingGuard(std::function<qint64()> now);

    bool locked() const;
    // How long a try from this peer waits before it is checked.
    int delayFor(const QString& peer);
    // Counts a failed try; answers true when this one shuts pairing.
    bool failed(const QString& peer);

private:
    void forgetOld();

    std::function<qint64()> _now;
    QHash<QString, QList<qint64>> _failures;  // per peer, the times of recent failures
    qint64 _lockedUntil = -1;
};

}  // namespace engine
