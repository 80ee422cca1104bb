/*
 * Finds the loopback address at which this process itself listens on a given port, from the
 * system's tables of TCP listeners. IPv4 is searched before IPv6. A listener bound to a loopback
 * address ends the search at once; what loopbackFor gives for another address is kept in reserve
 * until both tables are done.
 */
#include "platform/loopback_listener.h"

// clang-format off
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#include <iphlpapi.h>
// clang-format on

#include <vector>

namespace {

std::vector<char> listenerTable(ULONG family) {
    std::vector<char> buffer(16 * 1024);
    for (int attempt = 0; attempt < 4; ++attempt) {
        auto size = DWORD(buffer.size());
        const DWORD result = GetExtendedTcpTable(buffer.data(), &size, FALSE, family,
                                                 TCP_TABLE_OWNER_PID_LISTENER, 0);
        if (result == NO_ERROR) return buffer;
        if (result != ERROR_INSUFFICIENT_BUFFER) return {};
        // The call left the needed size in `size`; the extra 1024 bytes leave room for listeners
        // that appear before the next try.
        buffer.resize(size + 1024);
    }
    return {};
}

}  // namespace

OwnListener ownLoopbackListener(quint16 port) {
    const DWORD self = GetCurrentProcessId();
    bool anyOwner = false;
    std::optional<QHostAddress> wildcard;
    const auto consider = [&](DWORD owner, DWORD localPort,
                              const QHostAddress& address) -> std::optional<QHostAddress> {
        anyOwner = anyOwner || owner != 0;
        // The table holds the port in network byte order: 8080 (0x1F90) arrives as 0x901F, and
        // ntohs turns it back.
        if (owner != self || ntohs(u_short(localPort)) != port) return std::nullopt;
        if (address.isLoopback()) return address;
        if (!wildcard) wildcard = loopbackFor(address);
        return std::nullopt;
    };
    const std::vector<char> v4 = listenerTable(AF_INET);
    if (!v4.empty()) {
        const auto* table = reinterpret_cast<const MIB_TCPTABLE_OWNER_PID*>(v4.data());
        for (DWORD i = 0; i < table->dwNumEntries; ++i) {
            const MIB_TCPROW_OWNER_PID& row = table->table[i];
            if (auto found = consider(row.dwOwningPid, row.dwLocalPort,
                                      QHostAddress(quint32(ntohl(row.dwLocalAddr)))))
                return {found};
        }
    }
    const std::vector<char> v6 = listenerTable(AF_INET6);
    if (!v6.empty()) {
        const auto* table = reinterpret_cast<const MIB_TCP6TABLE_OWNER_PID*>(v6.data());
        for (DWORD i = 0; i < table->dwNumEntries; ++i) {
            const MIB_TCP6ROW_OWNER_PID& row = table->table[i];
            if (auto found =
                    consider(row.dwOwningPid, row.dwLocalPort,
                             QHostAddress(reinterpret_cast<const quint8*>(row.ucLocalAddr))))
                return {found};
        }
    }
    // Every listener without an owner (Wine's table has no process ids): nothing is known.
    if (wildcard) return {wildcard};
    // True here means some row did name its process, so finding no match is a real answer; false
    // also covers two unreadable tables.
    return {std::nullopt, anyOwner};
}
