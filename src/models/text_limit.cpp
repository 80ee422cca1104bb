#include "models/text_limit.h"

#include <QTextBoundaryFinder>

int utf8Length(const QString& text) {
    int bytes = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            bytes += 1;
        } else if (c < 0x800) {
            bytes += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < n &&
                   QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else {
            bytes += 3;  // the rest of the plane, and lone surrogates as U+FFFD
        }
    }
    return bytes;
}

QString cutToUtf8Bytes(const QString& text, int maxBytes) {
    if (utf8Length(text) <= maxBytes) return text;
    QString kept;
    int count = 0;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = clusters.toNextBoundary(); end != -1; end = clusters.toNextBoundary()) {
        const QString cluster = text.mid(start, end - start);
        const int size = utf8Length(cluster);
        if (count + size > maxBytes) break;
        kept += cluster;
        count += size;
        start = end;
    }
    return kept;
}
