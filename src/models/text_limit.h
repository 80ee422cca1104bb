#pragma once

#include <QString>

// The host name's limit: what the engine takes, and what the name field allows.
constexpr int kMaxNameBytes = 63;

// UTF-8 length; an unpaired surrogate counts as the 3 bytes of U+FFFD.
int utf8Length(const QString& text);
// The longest start of `text` of at most `maxBytes` UTF-8 bytes that ends between whole
// user-perceived characters (extended grapheme clusters).
QString cutToUtf8Bytes(const QString& text, int maxBytes);
