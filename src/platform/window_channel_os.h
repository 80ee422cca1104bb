#pragma once

#include <QString>

class QLocalSocket;

// What the window channel does differently on each system (platform/unix, platform/win).
namespace window_channel_os {
// Whether the connected peer runs as this user.
bool peerIsThisUser(QLocalSocket* socket);
// This user, as it may stand in a file or pipe name.
QString userTag();
// The per-user folder of the channel's lock files (and sockets where they are files), and of
// the lock that keeps one copy running.
QString folder();
#ifndef _WIN32
// Of a session's runtime folder and a home folder, the one to use: the runtime folder when it
// is private to this user, else a private folder made in the home's cache folder; empty when
// neither can be had.
QString privateFolderIn(const QString& session, const QString& home);
#endif
// The local server's full name for a channel name.
QString serverName(const QString& name);
// False when another process already serves that name (a pipe's first instance on Windows;
// on Unix the lock file and the private folder decide it).
bool nameIsFree(const QString& name);
}  // namespace window_channel_os
