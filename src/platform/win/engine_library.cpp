/*
 * Hands the given name back unchanged; nothing is added here.
 */
#include "platform/engine_library.h"

QString EngineLibrary::platformFileName(const QString& name) {
    return name;
}
