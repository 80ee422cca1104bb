#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Every label, heading, hint and message the screens show, by text id, in one place.
const QList<QPair<QString, QString>>& displayTexts();

// The text of an id; "null" for an id that is not in the table.
QString displayText(const QString& id);
