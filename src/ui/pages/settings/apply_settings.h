#pragma once

#include "screens_guard.h"

#include <QString>
#include <QStringList>

// Both apply actions: saves the edited values and, once they are stored, sends them to the
// running engine. A store that cannot take them changes nothing (the saved values, the
// engine's PIN in use and the edits stay as they were) and the failure is shown. Answers
// whether the values were applied.
bool applySettings(const QString& name, const QStringList& pinNumber, double bitrate);
