/*
 * Splits a request head into path and headers, and checks Basic credentials against the admin key
 * by a comparison that reads all bytes.
 */
#include "http_request.h"

#include <QList>
#include <QUrl>
#include <openssl/crypto.h>

namespace engine {

std::optional<RequestHead> parseHead(const QByteArray& head) {
    const QList<QByteArray> lines = head.split('\n');
    if (lines.isEmpty()) return std::nullopt;
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || requestLine[0] != "GET") return std::nullopt;
    RequestHead result;
    // QUrl leaves out the query: "/a?b=1" gives "/a".
    result.path = QUrl(QString::fromLatin1(requestLine[1])).path();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // Skips the blank line and lines without a name before the colon.
        if (colon <= 0) continue;
        result.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    return result;
}

bool sameSecret(const QByteArray& given, const QByteArray& expected) {
    // CRYPTO_memcmp needs equal lengths, so a differing length answers at once; only the content
    // is hidden from timing.
    if (given.size() != expected.size()) return false;
    return CRYPTO_memcmp(given.constData(), expected.constData(),
                         static_cast<size_t>(given.size())) == 0;
}

bool isAdmin(const QByteArray& authorization, const QString& adminKey) {
    if (!authorization.startsWith("Basic ")) return false;
    return sameSecret(QByteArray::fromBase64(authorization.mid(6)), "admin:" + adminKey.toUtf8());
}

}  // namespace engine
