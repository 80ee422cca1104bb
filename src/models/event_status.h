#pragma once

// Connection state of one client-list entry; the order is part of the display rules.
enum class EventStatus { closed = 0, ready = 1, connecting = 2, established = 3 };
