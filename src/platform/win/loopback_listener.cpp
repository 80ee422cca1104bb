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
        buffer.resize(size + 1024);
    }
    return {};
}

}  // namespace

std::optional<QHostAddress> ownLoopbackListener(quint16 port) {
    const DWORD self = GetCurrentProcessId();
    const std::vector<char> v4 = listenerTable(AF_INET);
    if (!v4.empty()) {
        const auto* table = reinterpret_cast<const MIB_TCPTABLE_OWNER_PID*>(v4.data());
        for (DWORD i = 0; i < table->dwNumEntries; ++i) {
            const MIB_TCPROW_OWNER_PID& row = table->table[i];
            if (row.dwOwningPid != self || ntohs(u_short(row.dwLocalPort)) != port) continue;
            const QHostAddress address(quint32(ntohl(row.dwLocalAddr)));
            if (address.isLoopback()) return address;
        }
    }
    const std::vector<char> v6 = listenerTable(AF_INET6);
    if (!v6.empty()) {
        const auto* table = reinterpret_cast<const MIB_TCP6TABLE_OWNER_PID*>(v6.data());
        for (DWORD i = 0; i < table->dwNumEntries; ++i) {
            const MIB_TCP6ROW_OWNER_PID& row = table->table[i];
            if (row.dwOwningPid != self || ntohs(u_short(row.dwLocalPort)) != port) continue;
            const QHostAddress address(reinterpret_cast<const quint8*>(row.ucLocalAddr));
            if (address.isLoopback()) return address;
        }
    }
    return std::nullopt;
}
