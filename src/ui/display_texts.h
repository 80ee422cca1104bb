#pragma once

#include "screens_guard.h"

#include <QList>
#include <QPair>
#include <QString>

#include "ui/text_rows.h"

// Every label, heading, hint and message the screens show, by text id, in one place.
const QList<QPair<QString, QString>>& displayTexts();

// The program's own messages (states and failures), looked up the same way; kept apart so
// that the labels above stay exactly the thirty the screens were drawn with.
const QList<QPair<QString, QString>>& messageTexts();

// The ids of both tables, in their order: a misspelt id does not build.
enum class TextId {
#define VARNOTH_TEXT_ID(id, text) id,
    VARNOTH_DISPLAY_TEXTS(VARNOTH_TEXT_ID) VARNOTH_MESSAGE_TEXTS(VARNOTH_TEXT_ID)
#undef VARNOTH_TEXT_ID
};
#define VARNOTH_TEXT_COUNT(id, text) +1
inline constexpr int kTextIdCount =
    0 VARNOTH_DISPLAY_TEXTS(VARNOTH_TEXT_COUNT) VARNOTH_MESSAGE_TEXTS(VARNOTH_TEXT_COUNT);
#undef VARNOTH_TEXT_COUNT

// The text of an id, in the language of the translation loaded (English without one).
QString displayText(TextId id);
// The id as the tables name it.
QString textIdName(TextId id);
// The text by the tables' name of an id; "null" for a name that is in neither.
QString displayTextByName(const QString& name);
