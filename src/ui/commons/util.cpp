/*
 * Holds an edited text to a byte limit: an edit that fits passes unchanged, and a longer one is
 * refused or cut.
 */
#include "ui/commons/util.h"

#include "models/text_limit.h"

#include <QTextBoundaryFinder>

int LengthLimitFormatter::bytesLength(const QString& text) {
    return utf8Length(text);
}

TextEditingValue LengthLimitFormatter::truncate(const TextEditingValue& value) const {
    const QString kept = cutToUtf8Bytes(value.text, _maxBytes);
    const int length = static_cast<int>(kept.size());
    TextEditingValue result{kept, length, length, -1, -1};
    const bool composing = value.composingStart >= 0 && value.composingStart != value.composingEnd;
    // With 10 units kept, a composing range of 8 to 12 becomes 8 to 10, and one starting at 10 is
    // dropped.
    if (composing && value.composingStart < length) {
        result.composingStart = value.composingStart;
        result.composingEnd = std::min(value.composingEnd, length);
    }
    return result;
}

TextEditingValue LengthLimitFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                        const TextEditingValue& newValue) const {
    if (bytesLength(newValue.text) <= _maxBytes) return newValue;
    // A full field keeps its old value, caret included, rather than losing its tail to an
    // insertion in the middle.
    if (bytesLength(oldValue.text) == _maxBytes) return oldValue;
    return truncate(newValue);
}
