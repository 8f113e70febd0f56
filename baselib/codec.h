// The three codecs of compressed pictures, one per colour mode: an LZSS
// variant for 256 colours and two run-and-copy codecs of 4-pixel groups for
// 16 and 8 colours.
//
// They decode through a ring of five lines, so that a copy can reach up to
// four lines back, and hand every finished line to a sink. Each decoder is
// bounded on both sides: it reads no further than the data's size, writes no
// further than the ring, and stops cleanly at the end of either (a truncated
// or malformed picture is data from a file).
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kDecodeRingLines = 5;
constexpr int kLzssMaxWidth = 2048;

struct DecodeRing {
    uint8_t* bytes = nullptr;  // kDecodeRingLines * stride bytes
    int stride = 0;            // bytes a ring line
};

// The ring's line length for a picture of pictureWidth on a screen of
// screenWidth: the screen's width, widened (to a multiple of 4) when a picture
// is wider, so that a line of whole groups always fits.
int DecodeRingStride(int screenWidth, int pictureWidth);

// Receives line 'line' (0 = the picture's top) of 'width' pixels; returns
// false to stop the decoder.
using DecodedLineSink = bool (*)(void* context, int line, const uint8_t* pixels);

// Each returns the number of lines finished and handed to the sink.
int DecodeLzss(const uint8_t* data, size_t size, int width, int height, DecodeRing ring, DecodedLineSink sink,
               void* context);
int DecodeRuns16(const uint8_t* data, size_t size, int width, int height, DecodeRing ring, DecodedLineSink sink,
                 void* context);
int DecodeRuns8(const uint8_t* data, size_t size, int width, int height, DecodeRing ring, DecodedLineSink sink,
                void* context);

// Draws a compressed picture of w x h pixels at (x, y) (relative to the
// drawing origin) by the current colour mode's codec, inside the clip box.
// 'size' bounds the data.
void PutCompressedImage(int x, int y, int w, int h, const uint8_t* data, size_t size);
