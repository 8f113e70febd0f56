// What the three picture-codec targets share: an input is a width (two
// bytes), a height (one byte), a screen width choice (one byte) and the
// compressed data; the picture is decoded through its ring as the game does.
#pragma once

#include <vector>

#include "baselib/codec.h"
#include "fuzz/fuzz_target.h"

using PictureDecoder = int (*)(const uint8_t*, size_t, int, int, DecodeRing, DecodedLineSink, void*);

inline int FuzzPictureDecoder(PictureDecoder decode, const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const int width = 1 + in.Word() % 2100;  // past the widest picture the codecs take
    const int height = 1 + in.Byte() % 48;
    const int screenWidth = in.Byte() & 1 ? 800 : 640;
    std::span<const uint8_t> stream = in.Rest();
    const int stride = DecodeRingStride(screenWidth, width);
    // The stream in a buffer of its own size, so that a read past it is seen.
    std::vector<uint8_t> bytes(stream.begin(), stream.end());
    std::vector<uint8_t> ring(static_cast<size_t>(stride) * kDecodeRingLines);
    struct Lines {
        int height, next = 0;
    } lines{height};
    auto sink = [](void* context, int line, const uint8_t*) {
        auto* l = static_cast<Lines*>(context);
        if (line < 0 || line >= l->height) __builtin_trap();  // a line inside the picture
        ++l->next;
        return true;
    };
    const int done = decode(bytes.data(), bytes.size(), width, height, DecodeRing{ring.data(), stride}, sink, &lines);
    if (done != lines.next) __builtin_trap();
    return 0;
}

// A header for a picture of width x height followed by the stream.
inline FuzzBytes PictureSeed(int width, int height, std::vector<uint8_t> stream) {
    FuzzBytes seed = {static_cast<uint8_t>((width - 1) & 0xFF), static_cast<uint8_t>((width - 1) >> 8),
                      static_cast<uint8_t>(height - 1), 0};
    seed.insert(seed.end(), stream.begin(), stream.end());
    return seed;
}
