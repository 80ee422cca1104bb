/*
 * Makes a fresh key and certificate for the engine's TLS endpoint and hands them over as Qt
 * objects. makeLocalhostIdentity() picks names, validity and signer by kind, makeCertificate()
 * builds and signs the X.509 structure with OpenSSL, and both parts then pass through in-memory
 * PEM because Qt parses that form. Failures checked along the way end in an empty result, and the
 * smart pointers free what was made so far.
 */
#include "certificate.h"

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace engine {

namespace {
// The free function is part of the type, so the deleter holds no state and one template serves all
// OpenSSL types below.
template <auto Free>
struct Deleter {
    template <typename T>
    void operator()(T* p) const {
        Free(p);
    }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO_free>>;
using ExtPtr = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION_free>>;

// The pointer refers to the BIO's own buffer, so the bytes are copied to outlive it.
QByteArray bioBytes(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, static_cast<qsizetype>(size));
}

// A certificate for `subject` with the given names, valid from `fromSeconds` to `toSeconds`
// around now, signed by `issuerKey` in the name of `issuer` (itself when null).
CertPtr makeCertificate(EVP_PKEY* key, const char* subject, const char* altNames, long fromSeconds,
                        long toSeconds, X509* issuer, EVP_PKEY* issuerKey) {
    CertPtr cert(X509_new());
    if (!cert) return nullptr;
    unsigned char serial[16];
    if (RAND_bytes(serial, sizeof serial) != 1) return nullptr;
    // With the top bit clear the serial fits its 16 bytes as a positive ASN.1 integer, without an
    // extra leading zero: 0x9c becomes 0x1c.
    serial[0] &= 0x7f;
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
    BN_free(bn);

    // The field counts from zero, so 2 means version 3, which the alternative names extension
    // requires.
    X509_set_version(cert.get(), 2);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), fromSeconds);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), toSeconds);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(subject), -1, -1, 0);
    X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);

    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer ? issuer : cert.get(), cert.get(), nullptr, nullptr, 0);
    if (altNames) {
        // X509_add_ext() stores a copy, so the smart pointer still owns and frees this one.
        ExtPtr san(X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, altNames));
        if (!san || X509_add_ext(cert.get(), san.get(), -1) != 1) return nullptr;
    }
    // Signing comes last because the signature covers all the fields set above.
    if (X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) == 0) return nullptr;
    return cert;
}
}  // namespace

// An unset or unknown value gives the self-signed kind, so a misspelt name raises no error.
CertificateKind certificateKindFromEnvironment() {
    const QByteArray kind = qgetenv("VARNOTH_ENGINE_CERT");
    if (kind == "other-host") return CertificateKind::otherHost;
    if (kind == "unknown-issuer") return CertificateKind::unknownIssuer;
    if (kind == "expired") return CertificateKind::expired;
    return CertificateKind::selfSigned;
}

std::optional<Identity> makeLocalhostIdentity(CertificateKind kind) {
    constexpr long kDay = 60L * 60 * 24;
    const char* localNames = "DNS:localhost,IP:127.0.0.1,IP:::1";
    KeyPtr key(EVP_EC_gen("P-256"));
    if (!key) return std::nullopt;
    CertPtr cert;
    switch (kind) {
        case CertificateKind::selfSigned:
            // Starting an hour in the past leaves room for a peer whose clock runs a little
            // behind.
            cert = makeCertificate(key.get(), "localhost", localNames, -3600, 30 * kDay, nullptr,
                                   nullptr);
            break;
        case CertificateKind::otherHost:
            cert = makeCertificate(key.get(), "engine.example", "DNS:engine.example", -3600,
                                   30 * kDay, nullptr, nullptr);
            break;
        case CertificateKind::expired:
            // Valid from 30 days ago until one day ago, so only the dates differ from the
            // self-signed kind.
            cert = makeCertificate(key.get(), "localhost", localNames, -30 * kDay, -kDay, nullptr,
                                   nullptr);
            break;
        // The authority and its key live only in this block and are not part of the returned
        // identity, so a peer sees an issuer name without the certificate behind it.
        case CertificateKind::unknownIssuer: {
            KeyPtr authorityKey(EVP_EC_gen("P-256"));
            if (!authorityKey) return std::nullopt;
            const CertPtr authority =
                makeCertificate(authorityKey.get(), "Varnoth Unknown Authority", nullptr, -3600,
                                30 * kDay, nullptr, nullptr);
            if (!authority) return std::nullopt;
            cert = makeCertificate(key.get(), "localhost", localNames, -3600, 30 * kDay,
                                   authority.get(), authorityKey.get());
            break;
        }
    }
    if (!cert) return std::nullopt;

    BioPtr certBio(BIO_new(BIO_s_mem()));
    BioPtr keyBio(BIO_new(BIO_s_mem()));
    if (!certBio || !keyBio) return std::nullopt;
    if (PEM_write_bio_X509(certBio.get(), cert.get()) != 1) return std::nullopt;
    if (PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) !=
        1) {
        return std::nullopt;
    }
    Identity identity;
    identity.certificate = QSslCertificate(bioBytes(certBio.get()), QSsl::Pem);
    QByteArray keyPem = bioBytes(keyBio.get());
    identity.key = QSslKey(keyPem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    // The key's PEM text exists twice, in this array and in the BIO's buffer, and both are wiped.
    // This must follow the QSslKey constructor, which reads the array.
    OPENSSL_cleanse(keyPem.data(), static_cast<size_t>(keyPem.size()));
    char* raw = nullptr;
    const long rawSize = BIO_get_mem_data(keyBio.get(), &raw);
    if (raw) OPENSSL_cleanse(raw, static_cast<size_t>(rawSize));
    // Qt reports a failed parse through a null object, so this is where unreadable PEM is caught.
    if (identity.certificate.isNull() || identity.key.isNull()) return std::nullopt;
    return identity;
}

}  // namespace engine
