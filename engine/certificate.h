#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <optional>

namespace engine {

struct Identity {
    QSslCertificate certificate;
    QSslKey key;
};

// What the certificate looks like. Engines that are not ours present all kinds of
// certificates, so the stand-in can present the kinds a controller must cope with.
enum class CertificateKind {
    selfSigned,     // for localhost, 127.0.0.1 and ::1, signed by itself
    otherHost,      // names another host only
    unknownIssuer,  // signed by an authority that nobody trusts
    expired,        // its validity ended yesterday
};

// The kind chosen by VARNOTH_ENGINE_CERT ("other-host", "unknown-issuer", "expired");
// self-signed otherwise.
CertificateKind certificateKindFromEnvironment();

// A fresh certificate of the given kind, made in memory: no key ever touches the disk.
std::optional<Identity> makeLocalhostIdentity(CertificateKind kind = CertificateKind::selfSigned);

}  // namespace engine
