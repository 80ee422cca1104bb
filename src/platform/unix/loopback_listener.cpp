/*
 * Finds the address at which this process itself listens on a given TCP port, from the kernel's
 * tables under /proc. The inodes of the process's own sockets are gathered first and then matched
 * against the listening rows, so another program's listener on the same port is not taken for
 * ours. The listener must be open before the call; no match in either table gives an empty result.
 */
#include "platform/loopback_listener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtEndian>
#include <cstring>

namespace {

// The inodes of the sockets among this process's descriptors.
QSet<QByteArray> ownSocketInodes() {
    QSet<QByteArray> inodes;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    // QDir::System is needed because these links lead to names that are no files on disk, and such
    // links are otherwise left out.
    for (const QString& entry : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = QFileInfo(fds.filePath(entry)).symLinkTarget();
        // The target comes back as a path inside the fd folder, so its last part is taken;
        // dropping 8 characters in front and 1 behind then leaves "12345".
        const QString name = QFileInfo(target).fileName();  // "socket:[12345]"
        if (name.startsWith(QLatin1String("socket:[")))
            inodes.insert(name.mid(8).chopped(1).toLatin1());
    }
    return inodes;
}

// The kernel prints each 32-bit word of the address as the hex of its value in host order.
QByteArray addressBytes(const QByteArray& hex) {
    QByteArray bytes;
    for (qsizetype i = 0; i + 8 <= hex.size(); i += 8) {
        bool ok = false;
        const quint32 word = hex.mid(i, 8).toUInt(&ok, 16);
        if (!ok) return {};
        char raw[4];
        std::memcpy(raw, &word, 4);
        bytes.append(raw, 4);
    }
    return bytes;
}

std::optional<QHostAddress> findIn(const QString& table, quint16 port,
                                   const QSet<QByteArray>& inodes) {
    QFile file(table);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    file.readLine();  // the heading
    std::optional<QHostAddress> wildcard;
    for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine()) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 10 || fields[3] != "0A") continue;  // listeners only
        const QList<QByteArray> local = fields[1].split(':');
        // The port is in hex as well: 8080 stands there as 1F90.
        if (local.size() != 2 || local[1].toUInt(nullptr, 16) != port) continue;
        if (!inodes.contains(fields[9])) continue;
        const QByteArray raw = addressBytes(local[0]);
        QHostAddress address;
        if (raw.size() == 4) {
            address.setAddress(qFromBigEndian<quint32>(raw.constData()));
        } else if (raw.size() == 16) {
            address.setAddress(reinterpret_cast<const quint8*>(raw.constData()));
        }
        if (address.isLoopback()) return address;
        // Kept in case no loopback row follows; the first such row counts.
        if (!wildcard) wildcard = loopbackFor(address);
    }
    return wildcard;
}

}  // namespace

OwnListener ownLoopbackListener(quint16 port) {
    const QSet<QByteArray> inodes = ownSocketInodes();
    // An IPv6 socket that also takes IPv4 is listed in tcp6 alone, so the second table matters for
    // IPv4 clients too.
    if (auto v4 = findIn(QStringLiteral("/proc/self/net/tcp"), port, inodes)) return {v4};
    return {findIn(QStringLiteral("/proc/self/net/tcp6"), port, inodes)};
}
