#pragma once

#include "screens_guard.h"

#include "models/editing_buffer.h"
#include "models/text_limit.h"  // cutToShow

// Limits a text to a number of UTF-8 bytes, cutting only between whole user-perceived
// characters (extended grapheme clusters).
class LengthLimitFormatter {
public:
    explicit LengthLimitFormatter(int maxBytes) : _maxBytes(maxBytes) {}

    // The value the field takes for an edit from `oldValue` to `newValue`.
    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue,
                                      const TextEditingValue& newValue) const;
    TextEditingValue truncate(const TextEditingValue& value) const;
    // UTF-8 length; an unpaired surrogate counts as the 3 bytes of U+FFFD.
    static int bytesLength(const QString& text);
    int maxBytes() const { return _maxBytes; }

private:
    int _maxBytes;
};
