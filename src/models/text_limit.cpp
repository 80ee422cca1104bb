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
    // Every code unit is at least a byte: what can be kept lies in this prefix, whose end is
    // past the limit and so never taken for a boundary (a stored name may be megabytes).
    const QString head = text.left(qsizetype(maxBytes) + 1);
    if (head.size() == text.size() && utf8Length(text) <= maxBytes) return text;
    QString kept;
    int count = 0;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, head);
    qsizetype start = 0;
    for (qsizetype end = clusters.toNextBoundary(); end != -1; end = clusters.toNextBoundary()) {
        const QString cluster = head.mid(start, end - start);
        const int size = utf8Length(cluster);
        if (count + size > maxBytes) break;
        kept += cluster;
        count += size;
        start = end;
    }
    return kept;
}

QString cutToShow(const QString& text, int maxCharacters) {
    if (text.size() <= maxCharacters) return text;
    // Boundaries are looked for in a prefix only: finding them costs as much as the text is
    // long. A cluster longer than eight code units a character is cut where the prefix ends.
    const QString prefix = text.left(qsizetype(maxCharacters) * 8);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, prefix);
    qsizetype end = 0;
    for (int n = 0; n < maxCharacters; ++n) {
        const qsizetype next = clusters.toNextBoundary();
        if (next < 0) break;
        end = next;
    }
    if (end >= text.size()) return text;
    return text.left(end) + QChar(0x2026);
}

namespace {

QString visibleControls(const QString& text) {
    QString out = text;
    const qsizetype n = out.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = out[i].unicode();
        if (c < 0x20) {
            out[i] = QChar(0x2400 + c);  // the control pictures: NUL reads as a NUL sign
        } else if (c == 0x7f) {
            out[i] = QChar(0x2421);
        } else if (c >= 0x80 && c < 0xa0) {
            out[i] = QChar::ReplacementCharacter;
        } else if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && QChar::isLowSurrogate(out[i + 1].unicode())) {
                ++i;
            } else {
                out[i] = QChar::ReplacementCharacter;
            }
        } else if (QChar::isLowSurrogate(c)) {
            out[i] = QChar::ReplacementCharacter;
        }
    }
    return out;
}

}  // namespace

QString isolatedOutside(const QString& text, int maxCharacters) {
    // A PDI ends every embedding and override opened inside its isolate.
    return QChar(0x2068) + visibleControls(cutToShow(text, maxCharacters)) + QChar(0x2069);
}
