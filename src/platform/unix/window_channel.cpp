#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "platform/window_channel.h"
#include "platform/window_channel_os.h"

namespace window_channel_os {

// Only processes of this user may call: the socket lives in the user's own runtime folder
// and is opened for the user alone, and each peer's identity is checked as well.
bool peerIsThisUser(QLocalSocket* socket) {
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    if (getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) !=
        0) {
        return false;
    }
    return credentials.uid == getuid();
}

QString userTag() {
    return QString::number(getuid());
}

namespace {

// A folder that this user owns and nobody else may enter; a link is never followed, so that
// nobody can point the name elsewhere.
bool isPrivateFolder(const QString& path) {
    struct stat info {};
    if (lstat(QFile::encodeName(path).constData(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 077) == 0;
}

}  // namespace

QString folder() {
    // The runtime folder, when it is really ours (Qt makes /tmp/runtime-USER when no
    // XDG_RUNTIME_DIR is set, and another user may have made that name first).
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && isPrivateFolder(runtime)) return runtime;
    // Else a folder in the user's own cache folder; never a shared one such as /tmp.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty()) return QString();
    const QString own = cache + QStringLiteral("/varnoth-runtime");
    QDir().mkpath(cache);
    mkdir(QFile::encodeName(own).constData(), 0700);
    return isPrivateFolder(own) ? own : QString();
}

QString serverName(const QString& name) {
    return folder() + QLatin1Char('/') + name;
}

}  // namespace window_channel_os

bool window_channel_os::nameIsFree(const QString&) {
    return true;
}

void allowOtherProcessForeground(qint64) {
    // Any process may raise its window here.
}
