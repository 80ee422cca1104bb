#include "platform/display.h"

QString missingDisplay() {
    return QString();  // a desktop session always has one
}
