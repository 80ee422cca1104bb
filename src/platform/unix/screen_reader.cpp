#include "platform/screen_reader.h"

// AT-SPI has an announcement signal only from Qt 6.8 on, and Orca 43 does not speak it; what
// every Orca speaks is a notification that shows.
bool notifyScreenReader(QWidget*, const QString&) {
    return false;
}
