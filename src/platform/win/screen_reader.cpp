#include "platform/screen_reader.h"

bool readersHearAnnouncementEvents() {
    return true;
}
