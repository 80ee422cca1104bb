#include <QDir>
#include <QLocalSocket>
#include <QRegularExpression>
#include <windows.h>

#include "platform/window_channel.h"
#include "platform/window_channel_os.h"

namespace window_channel_os {

bool peerIsThisUser(QLocalSocket*) {
    return true;  // the pipe's access list admits this user only (UserAccessOption)
}

QString userTag() {
    QString user = qEnvironmentVariable("USERNAME");
    return user.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
}

QString folder() {
    return QDir::tempPath() + QStringLiteral("/Varnoth");
}

// A named pipe, not a file.
QString serverName(const QString& name) {
    return name;
}

}  // namespace window_channel_os

void allowOtherProcessForeground() {
    AllowSetForegroundWindow(ASFW_ANY);
}
