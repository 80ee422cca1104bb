#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <sys/socket.h>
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

QString folder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder;
}

QString serverName(const QString& name) {
    return folder() + QLatin1Char('/') + name;
}

}  // namespace window_channel_os

void allowOtherProcessForeground() {
    // Any process may raise its window here.
}
