#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <optional>

namespace engine {

struct Identity {
    QSslCertificate certificate;
    QSslKey key;
};

// A fresh self-signed certificate for localhost, 127.0.0.1 and ::1, made in memory: no key
// ever touches the disk.
std::optional<Identity> makeLocalhostIdentity();

}  // namespace engine
