#pragma once

#include <QString>
#include <memory>
#include <optional>

// The one copy of the program per user that runs the engine (the window, or -s), decided
// atomically: whoever takes the lock runs, and the system lets it go when that process ends,
// however it ends. A tray popup never takes it, so it never counts as a copy.
class InstanceLock {
public:
    enum class Kind { window, engine };
    struct Owner {
        qint64 pid = 0;
        Kind kind = Kind::window;
    };

    InstanceLock();
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock for the rest of this process's life. False when another copy holds it
    // (`owner()` says which, when it can be told) or when it cannot be had (`error()`).
    bool tryTake(Kind kind);
    const std::optional<Owner>& owner() const { return _owner; }
    const QString& error() const { return _error; }

private:
    struct Os;
    std::unique_ptr<Os> _os;
    std::optional<Owner> _owner;
    QString _error;
};
