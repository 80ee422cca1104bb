// The byte-limit filter with any texts before and after an edit.
#include <cstdint>

#include "ui/commons/util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const size_t split = data[0] % size;
    const QString before =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(split));
    const QString after = QString::fromUtf8(reinterpret_cast<const char*>(data + 1 + split),
                                            qsizetype(size - 1 - split));
    const LengthLimitFormatter formatter(63);
    const int composing = data[0] % 97;
    const TextEditingValue result = formatter.formatEditUpdate(
        TextEditingValue::caretAt(before, int(before.size())),
        {after, int(after.size()), int(after.size()), composing, composing + 7});
    // What comes out fits, unless it is the unchanged text from before.
    if (LengthLimitFormatter::bytesLength(result.text) > 63 && result.text != before)
        __builtin_trap();
    // A cut value has its caret at its end and its composing range inside it.
    if (result.text != after && result.text != before) {
        if (result.selectionExtent != result.text.size()) __builtin_trap();
        if (result.composingEnd > result.text.size()) __builtin_trap();
    }
    return 0;
}
