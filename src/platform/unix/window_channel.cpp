#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <sys/socket.h>
#include <sys/stat.h>
#include <pwd.h>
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

QString privateFolderIn(const QString& session, const QString& home) {
    // The session's runtime folder, when it is really ours.
    if (isPrivateFolder(session)) return session;
    // Else a folder in the user's own cache folder; never a shared one such as /tmp.
    if (home.isEmpty()) return QString();
    const QString cache = home + QStringLiteral("/.cache");
    const QString own = cache + QStringLiteral("/varnoth-runtime");
    QDir().mkpath(cache);
    mkdir(QFile::encodeName(own).constData(), 0700);
    return isPrivateFolder(own) ? own : QString();
}

QString folder() {
    // Tests and development runs that must not meet the user's own copies name a folder.
    const QString chosen = qEnvironmentVariable("VARNOTH_RUNTIME_DIR");
    if (!chosen.isEmpty()) return isPrivateFolder(chosen) ? chosen : QString();
    // Derived from who the user is, not from the environment (XDG_RUNTIME_DIR, HOME differ
    // between a terminal, sudo, ssh and a desktop session): every copy of the user meets the
    // same lock.
    const passwd* user = getpwuid(getuid());
    return privateFolderIn(QStringLiteral("/run/user/%1").arg(getuid()),
                           user && user->pw_dir ? QFile::decodeName(user->pw_dir) : QString());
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
