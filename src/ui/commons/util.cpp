#include "ui/commons/util.h"

#include <QTextBoundaryFinder>

int LengthLimitFormatter::bytesLength(const QString& text) {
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

TextEditingValue LengthLimitFormatter::truncate(const TextEditingValue& value) const {
    QString kept = value.text;
    if (bytesLength(value.text) > _maxBytes) {
        kept.clear();
        int count = 0;
        QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, value.text);
        qsizetype start = 0;
        for (qsizetype end = clusters.toNextBoundary(); end != -1;
             end = clusters.toNextBoundary()) {
            const QString cluster = value.text.mid(start, end - start);
            const int size = bytesLength(cluster);
            if (count + size > _maxBytes) break;
            kept += cluster;
            count += size;
            start = end;
        }
    }
    const int length = static_cast<int>(kept.size());
    TextEditingValue result{kept, length, length, -1, -1};
    const bool composing = value.composingStart >= 0 && value.composingStart != value.composingEnd;
    if (composing && value.composingStart < length) {
        result.composingStart = value.composingStart;
        result.composingEnd = std::min(value.composingEnd, length);
    }
    return result;
}

TextEditingValue LengthLimitFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                        const TextEditingValue& newValue) const {
    if (bytesLength(newValue.text) <= _maxBytes) return newValue;
    if (bytesLength(oldValue.text) == _maxBytes) return oldValue;
    return truncate(newValue);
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
