#pragma once

#include <QHostAddress>
#include <optional>

// Where this very process listens for TCP at `port`, as a loopback address to connect to.
// The engine runs inside our process, so this tells which address is really the engine's:
// another user may listen on the same port on the other loopback family. A wildcard listener
// of ours is reached on its family's loopback address (`0.0.0.0` at 127.0.0.1, `::` at ::1).
struct OwnListener {
    std::optional<QHostAddress> address;
    // False where the system names no owner for any listener (Wine): then nothing can be told
    // about `port`, and `address` is empty.
    bool ownersKnown = true;
};
OwnListener ownLoopbackListener(quint16 port);

// The loopback address to connect to for a listener of ours on `listening`, if there is one.
std::optional<QHostAddress> loopbackFor(const QHostAddress& listening);
