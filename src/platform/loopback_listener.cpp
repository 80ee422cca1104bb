/*
 * Translates the address a listener is bound to into one to connect to.
 */
#include "platform/loopback_listener.h"

std::optional<QHostAddress> loopbackFor(const QHostAddress& listening) {
    if (listening.isLoopback()) return listening;
    if (listening == QHostAddress(QHostAddress::AnyIPv4))
        return QHostAddress(QHostAddress::LocalHost);
    if (listening == QHostAddress(QHostAddress::AnyIPv6))
        return QHostAddress(QHostAddress::LocalHostIPv6);
    // A socket bound to one network address takes no loopback connections.
    return std::nullopt;
}
