#pragma once

#include <QString>

class QLocalSocket;

// What the window channel does differently on each system (platform/unix, platform/win).
namespace window_channel_os {
// Whether the connected peer runs as this user.
bool peerIsThisUser(QLocalSocket* socket);
// This user, as it may stand in a file or pipe name.
QString userTag();
// The per-user folder of the channel's lock files (and sockets where they are files).
QString folder();
// The local server's full name for a channel name.
QString serverName(const QString& name);
// False when another process already serves that name (a pipe's first instance on Windows;
// on Unix the lock file and the private folder decide it).
bool nameIsFree(const QString& name);
}  // namespace window_channel_os
