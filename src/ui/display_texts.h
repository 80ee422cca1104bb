#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Every label, heading, hint and message the screens show, by text id, in one place.
const QList<QPair<QString, QString>>& displayTexts();

// The program's own messages (states and failures), looked up the same way; kept apart so
// that the labels above stay exactly the thirty the screens were drawn with.
const QList<QPair<QString, QString>>& messageTexts();

// The text of an id from either table; "null" for an id that is in neither.
QString displayText(const QString& id);
