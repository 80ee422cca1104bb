/*
 * Defines the three trace categories, each silent below warning level by default.
 */
#include "platform/diagnostics.h"

Q_LOGGING_CATEGORY(lcWindowChannel, "varnoth.windowchannel", QtWarningMsg)
Q_LOGGING_CATEGORY(lcAdmin, "varnoth.admin", QtWarningMsg)
Q_LOGGING_CATEGORY(lcTray, "varnoth.tray", QtWarningMsg)
