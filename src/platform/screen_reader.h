#pragma once

// Whether screen readers hear an announcement made as Qt's announcement event, which the
// accessibility bridge hands to the system's own channel (UI Automation's notifications on
// Windows, said politely whatever has the focus). Where they do not (Orca 43 does not speak
// AT-SPI's announcement signal), an announcement is shown as an object that readers speak
// when it appears.
bool readersHearAnnouncementEvents();
