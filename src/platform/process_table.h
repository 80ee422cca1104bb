#pragma once

#include <QList>
#include <QString>

// The running copies of this program, by image name, for the current user.
namespace ProcessTable {

// "varnoth.exe" on Windows, "varnoth" elsewhere.
QString imageName();
// Process ids of the other running copies (this process left out).
QList<qint64> otherCopies();
// Forcibly ends every other copy; the caller then ends itself.
void endOtherCopies();

}  // namespace ProcessTable
