// The window channel's frame reader over any byte stream.
#include <QJsonDocument>
#include <cstdint>

#include "platform/window_channel.h"

// Reads up to 64 frames from the input through one FrameReader, stopping at the first result that
// is not a frame, and traps if a frame is empty or exceeds 4096 bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray buffer(reinterpret_cast<const char*>(data), qsizetype(size));
    QByteArray frame;
    FrameReader reader;
    for (int i = 0; i < 64; ++i) {
        const FrameReader::Result result = reader.next(buffer, frame, 4096);
        if (result != FrameReader::Result::frame) break;
        if (frame.isEmpty() || frame.size() > 4096) __builtin_trap();
        QJsonDocument::fromJson(frame);
    }
    return 0;
}
