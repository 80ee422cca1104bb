#pragma once

#include <QList>
#include <QString>
#include <stdexcept>

class ProcessTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The running copies of this program, by image name, for the current user.
namespace ProcessTable {

// "varnoth.exe" on Windows, "varnoth" elsewhere.
QString imageName();
// Process ids of this user's other running copies (this process left out; tray popups too
// where they can be told). Throws ProcessTableError when the table cannot be read.
QList<qint64> otherCopies();
// Ends every other copy of this user's: it asks each to end (SIGTERM; on Windows the copy's
// end event), so that it stops its engine cleanly, and forces only those still there after
// kGraceMs. Answers how many copies it ended; the caller then ends itself.
constexpr int kGraceMs = 3000;
int endOtherCopies();

}  // namespace ProcessTable
