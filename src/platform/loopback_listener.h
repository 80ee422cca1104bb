#pragma once

#include <QHostAddress>
#include <optional>

// The loopback address on which this very process listens for TCP at `port`, if it does.
// The engine runs inside our process, so this tells which address is really the engine's:
// another user may listen on the same port on the other loopback family.
std::optional<QHostAddress> ownLoopbackListener(quint16 port);
