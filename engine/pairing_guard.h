#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

namespace engine {

// Slows down guessing of the pairing code: each failed try from a peer makes that peer's
// next tries wait longer, and too many failures in a minute shut pairing for everyone for
// a while, so that a six-digit code cannot be found by trying. The first shut is short (a
// user who mistyped is not kept out for long); each burst that follows soon after doubles it.
class PairingGuard {
public:
    static constexpr qint64 kWindowMs = 60'000;
    static constexpr int kMaxFailures = 10;
    static constexpr qint64 kFirstLockoutMs = 5'000;
    static constexpr qint64 kMaxLockoutMs = 15 * 60'000;
    // A burst this long after the last shut ended starts again from the first length.
    static constexpr qint64 kForgetBurstsMs = 10 * 60'000;
    static constexpr int kDelayStepMs = 100;

    // `now` answers milliseconds on a steady clock.
    explicit PairingGuard(std::function<qint64()> now);

    bool locked() const;
    // How long a try from this peer waits before it is checked.
    int delayFor(const QString& peer);
    // Counts a failed try; answers true when this one shuts pairing.
    bool failed(const QString& peer);
    // How long the last shut lasts.
    qint64 lockoutMs() const { return _lockoutMs; }

private:
    void forgetOld();

    std::function<qint64()> _now;
    QHash<QString, QList<qint64>> _failures;  // per peer, the times of recent failures
    qint64 _lockedUntil = -1;
    qint64 _lockoutMs = 0;
};

}  // namespace engine
