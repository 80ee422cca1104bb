#include "platform/tray_host.h"

bool trayIsStatusNotifierHost() {
    return false;  // the taskbar's notification area
}
