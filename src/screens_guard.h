#pragma once

// Every header of the screens (blocs/, ui/, system/, home.h) includes this one: the engine
// bridge, built with VARNOTH_ENGINE_BRIDGE, must not depend on them.
#ifdef VARNOTH_ENGINE_BRIDGE
#error "the engine bridge (json/, models/, services/, platform/) does not use the screens"
#endif
