/*
 * Unpacks compressed pictures line by line and copies the visible part of each line to the screen.
 * PutCompressedImage picks a decoder by colour mode, gives it a zeroed ring of five lines and
 * passes CopyLineToScreen as the sink for finished lines. The 256-colour decoder looks back into
 * its own 2048-byte window and uses the ring for output alone, while the two run decoders share
 * RunWriter and copy out of the ring itself. Ring lines are reused, so a sink must take its pixels
 * at once.
 */
#include "baselib/codec.h"

#include <cstring>
#include <vector>

#include "baselib/primitives.h"
#include "baselib/screen.h"

namespace {

constexpr uint8_t Bit(uint8_t value, int bit) { return static_cast<uint8_t>((value >> bit) & 1); }

// Flags taken from bit 0 upward; when a flag byte is used up the next data
// byte is a new one of 8.
class FlagBits {
public:
    // False at the end of the data.
    bool Next(const uint8_t* data, size_t size, size_t& in, bool& flag) {
        // A flag byte is fetched only when a flag is wanted, so it lies in the data directly
        // before the first token it describes.
        if (left_ == 0) {
            if (in >= size)
                return false;
            bits_ = data[in++];
            left_ = 8;
        }
        flag = bits_ & 1;
        bits_ >>= 1;
        --left_;
        return true;
    }

private:
    unsigned bits_ = 0;
    int left_ = 0;
};

// Where the run codecs write: the ring, the position in it, and the line
// being filled.
class RunWriter {
public:
    // Rounds up to whole groups: width 10 gives 3 groups, 12 bytes a line. Valid must hold before
    // any write, since a stride of 0 makes ringSize_ 0 and CopyGroups divides by it.
    RunWriter(int width, int height, DecodeRing ring, DecodedLineSink sink, void* context)
        : groupsPerLine_((width + 3) / 4), height_(height), ring_(ring),
          ringSize_(static_cast<size_t>(ring.stride) * kDecodeRingLines), sink_(sink), context_(context) {}

    bool Valid() const {
        return ring_.bytes != nullptr && groupsPerLine_ > 0 && height_ > 0 && ring_.stride >= groupsPerLine_ * 4;
    }
    bool Done() const { return line_ >= height_ || stopped_; }
    int Lines() const { return line_; }
    int GroupsLeft() const { return groupsPerLine_ - groups_; }

    void PutGroup(const uint8_t pixels[4]) {
        std::memcpy(ring_.bytes + pos_, pixels, 4);
        pos_ += 4;
        Advance(1);
    }
    // Copies n groups from 'back' bytes behind the write position; a source
    // before the ring's start wraps to its end.
    void CopyGroups(int n, size_t back) {
        if (n > GroupsLeft())
            n = GroupsLeft();  // a token may not run past its line
        // With a stride of 640 the ring has 3200 bytes, and at pos_ 0 a distance of 4 gives source
        // 3196.
        size_t src = (pos_ + ringSize_ - back % ringSize_) % ringSize_;
        // Goes byte by byte because source and target may overlap: a distance of 4 with n = 3
        // repeats the last group three times.
        for (int i = 0; i < n * 4; ++i) {
            ring_.bytes[pos_ + static_cast<size_t>(i)] = ring_.bytes[src];
            src = src + 1 == ringSize_ ? 0 : src + 1;
        }
        pos_ += static_cast<size_t>(n) * 4;
        Advance(n);
    }
    size_t LinesBack(int k) const { return static_cast<size_t>(ring_.stride) * static_cast<size_t>(k / 4); }

private:
    // The sink gets the full line before the ring moves on, and a line it refuses still counts as
    // finished. pos_ is set anew because the stride may be wider than the groups written.
    void Advance(int n) {
        groups_ += n;
        if (groups_ < groupsPerLine_)
            return;
        const uint8_t* lineStart = ring_.bytes + static_cast<size_t>(ringLine_) * static_cast<size_t>(ring_.stride);
        if (!sink_(context_, line_, lineStart))
            stopped_ = true;
        ++line_;
        ringLine_ = (ringLine_ + 1) % kDecodeRingLines;
        pos_ = static_cast<size_t>(ringLine_) * static_cast<size_t>(ring_.stride);
        groups_ = 0;
    }

    int groupsPerLine_;
    int height_;
    DecodeRing ring_;
    size_t ringSize_;
    DecodedLineSink sink_;
    void* context_;
    size_t pos_ = 0;
    int ringLine_ = 0;
    int groups_ = 0;
    int line_ = 0;
    bool stopped_ = false;
};

}  // namespace

int DecodeRingStride(int screenWidth, int pictureWidth) {
    // Screen 638 with picture 642 gives a stride of 644; with picture 10 the screen decides and
    // 638 becomes 640.
    const int groups = pictureWidth > 0 ? (pictureWidth + 3) / 4 * 4 : 0;
    const int stride = screenWidth > groups ? screenWidth : groups;
    return (stride + 3) / 4 * 4;
}

int DecodeLzss(const uint8_t* data, size_t size, int width, int height, DecodeRing ring, DecodedLineSink sink,
               void* context) {
    if (width <= 0 || width > kLzssMaxWidth || height <= 0 || ring.bytes == nullptr || ring.stride < width)
        return 0;
    uint8_t window[kLzssMaxWidth] = {};
    // Matches name absolute window positions, not distances, so this start is part of the data
    // format: the first 34 output bytes fill 2014 to 2047, the next goes to 0.
    unsigned writePos = 0x7DE;
    size_t in = 0;
    int line = 0;
    int ringLine = 0;
    int x = 0;
    uint8_t* out = ring.bytes;

    // Emits one byte; false once decoding must stop.
    auto emit = [&](uint8_t value) {
        window[writePos] = value;
        writePos = (writePos + 1) & (kLzssMaxWidth - 1);
        out[x++] = value;
        if (x < width)
            return true;
        const bool more = sink(context, line, out);
        ++line;
        ringLine = (ringLine + 1) % kDecodeRingLines;
        out = ring.bytes + static_cast<size_t>(ringLine) * static_cast<size_t>(ring.stride);
        x = 0;
        return more && line < height;
    };

    FlagBits flags;
    for (;;) {
        bool literal;
        if (!flags.Next(data, size, in, literal))
            break;
        if (literal) {
            if (in >= size || !emit(data[in++]))
                break;
            continue;
        }
        if (size - in < 2)
            break;
        const uint8_t b0 = data[in++];
        const uint8_t b1 = data[in++];
        // The top three bits of b1 extend b0 to an 11-bit position, the low five give the length
        // less 3. Bytes 0x34 0x45 mean position 0x234, length 8.
        unsigned src = b0 | ((b1 & 0xE0u) << 3);
        const int length = (b1 & 0x1F) + 3;
        bool more = true;
        for (int i = 0; i < length && more; ++i) {
            // Read and emitted one at a time, so a match may run into bytes it has just written.
            // Unlike the run codecs' copies, it continues across line ends.
            const uint8_t value = window[src];
            src = (src + 1) & (kLzssMaxWidth - 1);
            more = emit(value);
        }
        if (!more)
            break;
    }
    return line;
}

int DecodeRuns16(const uint8_t* data, size_t size, int width, int height, DecodeRing ring, DecodedLineSink sink,
                 void* context) {
    RunWriter writer(width, height, ring, sink, context);
    if (!writer.Valid())
        return 0;
    size_t in = 0;
    FlagBits flags;
    while (!writer.Done()) {
        bool copy;
        if (!flags.Next(data, size, in, copy))
            break;
        if (!copy) {
            if (size - in < 2)
                break;
            const uint8_t c = data[in++];
            const uint8_t a = data[in++];
            uint8_t pixels[4];
            // Each byte carries two bit planes, one per nibble, leftmost pixel in the high bit. c
            // = 0x84 and a = 0x21 give 0x18, 0x14, 0x12, 0x11.
            for (int k = 0; k < 4; ++k)
                pixels[k] = static_cast<uint8_t>(0x10 | Bit(c, 7 - k) << 3 | Bit(c, 3 - k) << 2 | Bit(a, 7 - k) << 1 |
                                                 Bit(a, 3 - k));
            writer.PutGroup(pixels);
            continue;
        }
        if (in >= size)
            break;
        const uint8_t c = data[in++];
        const int n = (c & 0x1F) + 1;
        // Gives 4, 8, 12 or 16. For c = 0xA3, n is 4 and k is 8, which the set top bit turns into
        // two lines back; 0x23 would copy from 8 bytes back.
        const int k = ((c & 0x60) >> 3) + 4;
        writer.CopyGroups(n, (c & 0x80) ? writer.LinesBack(k) : static_cast<size_t>(k));
    }
    return writer.Lines();
}

int DecodeRuns8(const uint8_t* data, size_t size, int width, int height, DecodeRing ring, DecodedLineSink sink,
                void* context) {
    RunWriter writer(width, height, ring, sink, context);
    if (!writer.Valid())
        return 0;
    size_t in = 0;
    while (!writer.Done() && in < size) {
        const uint8_t d = data[in++];
        // A clear top bit means pixels, with the repeat count less 1 in bits 4 to 6. d = 0x28 and
        // e = 0x41 put 0x14, 0x12, 0x10, 0x11 three times.
        if (!(d & 0x80)) {
            if (in >= size)
                break;
            const uint8_t e = data[in++];
            uint8_t pixels[4];
            for (int k = 0; k < 4; ++k)
                pixels[k] = static_cast<uint8_t>(0x10 | Bit(d, 3 - k) << 2 | Bit(e, 7 - k) << 1 | Bit(e, 3 - k));
            // The group repeats, but never past the end of its line.
            const int repeats = (d >> 4) + 1;
            // Taken before the loop, because GroupsLeft starts again at a full line once the last
            // group is put.
            const int groups = repeats < writer.GroupsLeft() ? repeats : writer.GroupsLeft();
            for (int i = 0; i < groups; ++i)
                writer.PutGroup(pixels);
            continue;
        }
        const int n = (d & 0x0F) + 1;
        const int k = ((d & 0x30) >> 2) + 4;
        writer.CopyGroups(n, (d & 0x40) ? writer.LinesBack(k) : static_cast<size_t>(k));
    }
    return writer.Lines();
}

namespace {

// Copies each decoded line's part under the clipped box to its screen row.
struct CompressedTarget {
    ScreenBuffer* screen;
    ClippedArea area;
    bool stopAfterBox;  // the 256-colour codec stops after the box's last row
};

bool CopyLineToScreen(void* context, int line, const uint8_t* pixels) {
    auto* t = static_cast<CompressedTarget*>(context);
    const int y = t->area.y - t->area.skipY + line;
    if (y >= t->area.y && y < t->area.y + t->area.h)
        std::memcpy(ScreenRow(*t->screen, y) + t->area.x, pixels + t->area.skipX, static_cast<size_t>(t->area.w));
    return !t->stopAfterBox || y < t->area.y + t->area.h - 1;
}

}  // namespace

void PutCompressedImage(int x, int y, int w, int h, const uint8_t* data, size_t size) {
    const int mode = GetColourMode();
    if (data == nullptr || (mode != ColourMode256 && mode != ColourMode16 && mode != ColourMode8))
        return;
    CompressedTarget target{CurrentScreen(), {}, mode == ColourMode256};
    if (!ClipArea(x, y, w, h, target.area))
        return;
    const int stride = DecodeRingStride(target.screen->width, w);
    // Zeroed because a copy can reach ring bytes that no line has filled, such as those beyond the
    // picture's groups.
    std::vector<uint8_t> ring(static_cast<size_t>(stride) * kDecodeRingLines, 0);
    const DecodeRing decodeRing{ring.data(), stride};
    if (mode == ColourMode256)
        DecodeLzss(data, size, w, h, decodeRing, CopyLineToScreen, &target);
    else if (mode == ColourMode16)
        DecodeRuns16(data, size, w, h, decodeRing, CopyLineToScreen, &target);
    else
        DecodeRuns8(data, size, w, h, decodeRing, CopyLineToScreen, &target);
    // The whole clipped area is marked, even when the data ended early and fewer lines were drawn.
    MarkDirty(target.area.x, target.area.y, target.area.w, target.area.h);
}
