#pragma once

#include <QString>

// The host name's limit: what the engine takes, and what the name field allows.
constexpr int kMaxNameBytes = 63;

// UTF-8 length; an unpaired surrogate counts as the 3 bytes of U+FFFD.
int utf8Length(const QString& text);
// The longest start of `text` of at most `maxBytes` UTF-8 bytes that ends between whole
// user-perceived characters (extended grapheme clusters).
QString cutToUtf8Bytes(const QString& text, int maxBytes);

// What is shown of a text from outside (the engine, a client): at most this many
// user-perceived characters, the rest cut off with an ellipsis before anything is laid out,
// logged or sent on, so that a huge text costs what a short one does. More than three lines
// of the window hold.
constexpr int kMaxShownCharacters = 512;
QString cutToShow(const QString& text, int maxCharacters = kMaxShownCharacters);

// What every reader (the screen, speech, a notification, the tooltip) is given of a text from
// outside: cut to show; each control character (C0, DEL, C1) and unpaired surrogate replaced
// by a visible mark, so that no reader ends the text at a NUL or acts on a control; and
// isolated (FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE), so that it reads as it was
// written whatever direction surrounds it and cannot reorder the words around it.
QString isolatedOutside(const QString& text, int maxCharacters = kMaxShownCharacters);
