#pragma once

#include <QList>
#include <QString>

// The running copies of this program, by image name, for the current user.
namespace ProcessTable {

// "varnoth.exe" on Windows, "varnoth" elsewhere.
QString imageName();
// Process ids of the other running copies (this process and tray popups left out).
QList<qint64> otherCopies();
// Ends every other copy of this user's: on Windows forcibly (TASKKILL /F); elsewhere it asks
// each to end (SIGTERM) and forces only those still there after kGraceMs. Answers how many
// copies there were; the caller then ends itself.
constexpr int kGraceMs = 3000;
int endOtherCopies();

}  // namespace ProcessTable
