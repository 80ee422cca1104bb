#include "platform/instance_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/window_channel.h"

struct InstanceLock::Os {
    int fd = -1;
};

InstanceLock::InstanceLock() : _os(std::make_unique<Os>()) {}

InstanceLock::~InstanceLock() {
    if (_os->fd >= 0) ::close(_os->fd);
}

namespace {

// "PID window" or "PID engine", as the holder wrote it; it may not have written yet.
std::optional<InstanceLock::Owner> readOwner(int fd) {
    char text[64] = {};
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    if (got <= 0) return std::nullopt;
    const QList<QByteArray> fields = QByteArray(text, got).trimmed().split(' ');
    bool ok = false;
    const qint64 pid = fields.value(0).toLongLong(&ok);
    if (!ok || fields.size() < 2) return std::nullopt;
    return InstanceLock::Owner{
        pid, fields[1] == "engine" ? InstanceLock::Kind::engine : InstanceLock::Kind::window};
}

}  // namespace

bool InstanceLock::tryTake(Kind kind) {
    _owner.reset();
    _error.clear();
    // The private runtime folder: a lock in a shared folder could be taken by anyone first.
    const QString folder = WindowChannel::folder();
    if (folder.isEmpty()) {
        _error = QCoreApplication::translate(
            "Texts",
            "no folder of this user's own can be had for the lock that keeps "
            "one copy of the program running");
        return false;
    }
    const QString path = QDir(folder).filePath(QStringLiteral("varnoth-instance.lock"));
    // Not inherited: a tray popup started by this copy must not hold it after we are gone.
    // Never waits on a pipe or a device left in its place.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        _error = QCoreApplication::translate("Texts", "the lock file %1 cannot be opened: %2")
                     .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        _error = QCoreApplication::translate("Texts", "the lock file %1 is not a regular file")
                     .arg(path);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        if (why == EWOULDBLOCK) {
            // The holder writes who it is right after taking the lock.
            for (int i = 0; i < 20 && !_owner; ++i) {
                _owner = readOwner(fd);
                if (!_owner) QThread::msleep(10);
            }
            if (!_owner) _owner = Owner{};
        } else {
            _error = QCoreApplication::translate("Texts", "the lock file %1 cannot be locked: %2")
                         .arg(path, QString::fromLocal8Bit(std::strerror(why)));
        }
        ::close(fd);
        return false;
    }
    const QByteArray text =
        QByteArray::number(qint64(::getpid())) + (kind == Kind::engine ? " engine\n" : " window\n");
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, text.constData(), size_t(text.size()), 0) < 0) {
        // Held all the same; only who holds it cannot be told.
    }
    _os->fd = fd;
    return true;
}
