/*
 * Draws pixels, lines, boxes and pictures into the current screen's bitmap and reads pictures back
 * out. A public call adds the drawing origin once, itself or through ClipArea, and the helpers
 * work in screen coordinates from there on. Picture calls share ClipArea: its x and y address the
 * screen, its skipX and skipY the source or buffer. Calls that change the screen write their
 * pixels first and call MarkDirty afterwards, because it may blit at once.
 */
#include "baselib/primitives.h"

#include <cstring>
#include <utility>
#include <vector>

#include "baselib/pixels.h"
#include "baselib/screen.h"

namespace {

ScreenBuffer* DrawableScreen() {
    ScreenBuffer* screen = CurrentScreen();
    return screen != nullptr && screen->pixels != nullptr ? screen : nullptr;
}

bool InClip(const ScreenBuffer& s, int x, int y) {
    return x >= s.clipLeft && x <= s.clipRight && y >= s.clipTop && y <= s.clipBottom;
}

// A pixel filled in the draw colours: ops 0 and 4 store the foreground, 5
// the background, the others combine the foreground with the screen.
uint8_t FillPixel(uint8_t d) {
    const DrawSettings& ds = DrawingSettings;
    switch (ds.rasterOp) {
    case RasterCopy:
    case RasterTransparent:
        return ds.drawForeground;
    case RasterBackground:
        return ds.drawBackground;
    default:
        return CombinePixel(d, ds.drawForeground, ds.rasterOp, ds.colourMode);
    }
}

// A pixel of a patterned line: a set bit in the foreground, a clear bit in
// the background (colour 0, which it does not draw, under op 4; op 5 swaps
// the colours), then combined by the raster op.
uint8_t LinePixel(uint8_t d, bool set) {
    const DrawSettings& ds = DrawingSettings;
    uint8_t colour;
    if (ds.rasterOp == RasterBackground)
        colour = set ? ds.drawBackground : ds.drawForeground;
    else if (ds.rasterOp == RasterTransparent && !set)
        colour = 0;
    else
        colour = set ? ds.drawForeground : ds.drawBackground;
    return CombinePixel(d, colour, ds.rasterOp, ds.colourMode);
}

// The 16-bit line pattern, read from bit 15 down, restarting at the first
// drawn pixel.
class LinePattern {
public:
    explicit LinePattern(unsigned pattern) : pattern_(pattern & 0xFFFF) {}
    // Each call uses up one bit and wraps from bit 0 to bit 15, so the pattern repeats after 16
    // pixels: 0xF0F0 gives four set, four clear, four set, four clear.
    bool Next() {
        const bool set = (pattern_ >> bit_) & 1;
        bit_ = bit_ == 0 ? 15 : bit_ - 1;
        return set;
    }

private:
    unsigned pattern_;
    int bit_ = 15;
};

// Does no clip test of its own, so x and y must already lie within the bitmap. A pattern bit is
// used even where the pixel ends up unchanged, which keeps dashes in step.
void PlotLinePixel(ScreenBuffer& s, int x, int y, LinePattern& pattern) {
    uint8_t* p = ScreenRow(s, y) + x;
    *p = LinePixel(*p, pattern.Next());
}

// A vertical or horizontal line in screen coordinates: the line at 'fixed'
// (x of a vertical line, y of a horizontal one) from 'from' to 'to', held
// within the clip and drawn downward or rightward.
void StraightLine(ScreenBuffer& s, bool vertical, int fixed, int from, int to, unsigned bits) {
    const int fixedLow = vertical ? s.clipLeft : s.clipTop, fixedHigh = vertical ? s.clipRight : s.clipBottom;
    const int low = vertical ? s.clipTop : s.clipLeft, high = vertical ? s.clipBottom : s.clipRight;
    if (fixed < fixedLow || fixed > fixedHigh)
        return;
    if (from > to)
        std::swap(from, to);
    // The cut comes before the pattern is made, so bit 15 falls on the first visible pixel: with
    // low = 0, a line from -5 to 10 starts its pattern at 0, not at -5.
    if (from < low)
        from = low;
    if (to > high)
        to = high;
    if (from > to)
        return;
    LinePattern pattern(bits);
    for (int i = from; i <= to; ++i)
        PlotLinePixel(s, vertical ? fixed : i, vertical ? i : fixed, pattern);
    if (vertical)
        MarkDirty(fixed, from, 1, to - from + 1);
    else
        MarkDirty(from, fixed, to - from + 1, 1);
}

void VerticalLine(ScreenBuffer& s, int x, int y1, int y2, unsigned bits) { StraightLine(s, true, x, y1, y2, bits); }
void HorizontalLine(ScreenBuffer& s, int y, int x1, int x2, unsigned bits) { StraightLine(s, false, y, x1, x2, bits); }

// Walks the whole unclipped line and tests pixel by pixel, so a line cut by the clip keeps the
// pixels it would have uncut. The cost follows the full length, not the visible part.
void SlopedLine(ScreenBuffer& s, int x1, int y1, int x2, int y2, unsigned bits) {
    const int left = x1 < x2 ? x1 : x2, right = x1 < x2 ? x2 : x1;
    const int top = y1 < y2 ? y1 : y2, bottom = y1 < y2 ? y2 : y1;
    if (right < s.clipLeft || left > s.clipRight || bottom < s.clipTop || top > s.clipBottom)
        return;
    LinePattern pattern(bits);
    const int dx = right - left;
    const int dy = bottom - top;
    // The pattern restarts at the first pixel actually drawn.
    bool started = false;
    auto plot = [&](int x, int y) {
        if (!InClip(s, x, y))
            return;
        if (!started) {
            pattern = LinePattern(bits);
            started = true;
        }
        PlotLinePixel(s, x, y, pattern);
    };
    // Step along the longer axis from its lower end; the error term moves
    // the other coordinate one step towards the far end.
    const bool alongX = dy < dx;
    // Both coordinates are swapped together so the ends stay paired; the loop needs the longer
    // axis to rise, and minorStep relies on the new order. At exactly 45 degrees the walk follows
    // y.
    if (alongX ? x2 < x1 : y2 < y1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int majorEnd = alongX ? x2 : y2;
    const int minorStep = (alongX ? y2 > y1 : x2 > x1) ? 1 : -1;
    const int majorDelta = alongX ? dx : dy, minorDelta = alongX ? dy : dx;
    int minor = alongX ? y1 : x1;
    // Starting at half the longer side centres the steps. For (0, 0) to (5, 2) the error starts at
    // 2, and columns 0 to 5 get rows 0, 0, 1, 1, 2, 2.
    int error = majorDelta / 2;
    for (int major = alongX ? x1 : y1; major <= majorEnd; ++major) {
        if (alongX)
            plot(major, minor);
        else
            plot(minor, major);
        // The shorter side is at most as long as the longer one, so a single correction brings the
        // error back to 0 or more.
        error -= minorDelta;
        if (error < 0) {
            minor += minorStep;
            error += majorDelta;
        }
    }
    // The line's bounding box can touch the clip while the line itself passes by a corner; then
    // there is nothing to blit.
    if (!started)
        return;
    const int l = left > s.clipLeft ? left : s.clipLeft, r = right < s.clipRight ? right : s.clipRight;
    const int t = top > s.clipTop ? top : s.clipTop, b = bottom < s.clipBottom ? bottom : s.clipBottom;
    MarkDirty(l, t, r - l + 1, b - t + 1);
}

// Writes packed-layout pixel i of a row (byte per pixel in 256 colours,
// nibbles otherwise).
void StorePackedPixel(uint8_t* row, int i, uint8_t value, bool bytes) {
    if (bytes) {
        row[i] = value;
        return;
    }
    // Even pixels take the high nibble and odd ones the low, and the neighbour's half must
    // survive. Pixel 5 with value 0x1A puts 10 into the low half of byte 2; the 0x10 is dropped
    // here and put back by LoadPackedPixel.
    uint8_t& b = row[i / 2];
    if (i & 1)
        b = static_cast<uint8_t>((b & 0xF0) | (value & 15));
    else
        b = static_cast<uint8_t>((b & 0x0F) | ((value & 15) << 4));
}

uint8_t LoadPackedPixel(const uint8_t* row, int i, bool bytes) {
    if (bytes)
        return row[i];
    const uint8_t b = row[i / 2];
    return static_cast<uint8_t>(0x10 | ((i & 1) ? (b & 15) : (b >> 4)));
}

size_t PackedPitch(int w, bool bytes) { return bytes ? static_cast<size_t>(w) : PackedRowBytes(w); }

}  // namespace

// Works with inclusive edges and fills out only when it returns true. With origin 0 and a clip
// from 0 to 99, x = -3 and w = 10 span -3 to 6, so out gets x = 0, w = 7 and skipX = 3.
bool ClipArea(int x, int y, int w, int h, ClippedArea& out) {
    const ScreenBuffer* s = DrawableScreen();
    if (s == nullptr || w <= 0 || h <= 0)
        return false;
    int left = x + s->originX, top = y + s->originY;
    int right = left + w - 1, bottom = top + h - 1;
    const int l = left > s->clipLeft ? left : s->clipLeft;
    const int t = top > s->clipTop ? top : s->clipTop;
    const int r = right < s->clipRight ? right : s->clipRight;
    const int b = bottom < s->clipBottom ? bottom : s->clipBottom;
    if (l > r || t > b)
        return false;
    out = {l, t, r - l + 1, b - t + 1, l - left, t - top};
    return true;
}

void PutPixel(int x, int y) {
    ScreenBuffer* s = DrawableScreen();
    if (s == nullptr)
        return;
    x += s->originX;
    y += s->originY;
    if (!InClip(*s, x, y))
        return;
    uint8_t* p = ScreenRow(*s, y) + x;
    *p = FillPixel(*p);
    MarkDirty(x, y, 1, 1);
}

// Bounded by the bitmap, not by the clip box. Outside the bitmap it gives 0, which callers can't
// tell from colour 0. In the 16-colour model the mask drops the added 16: a stored 28 reads as 12.
int GetPixel(int x, int y) {
    const uint8_t* p = PixelAddress(x + (CurrentScreen() ? CurrentScreen()->originX : 0),
                                    y + (CurrentScreen() ? CurrentScreen()->originY : 0));
    if (p == nullptr)
        return 0;
    return DrawingSettings.colourMode == ColourMode256 ? *p : (*p & 15);
}

void DrawLine(int x1, int y1, int x2, int y2, unsigned pattern) {
    ScreenBuffer* s = DrawableScreen();
    if (s == nullptr)
        return;
    x1 += s->originX;
    x2 += s->originX;
    y1 += s->originY;
    y2 += s->originY;
    if (x1 == x2)
        VerticalLine(*s, x1, y1, y2, pattern);
    else if (y1 == y2)
        HorizontalLine(*s, y1, x1, x2, pattern);
    else
        SlopedLine(*s, x1, y1, x2, y2, pattern);
}

void DrawBox(int x1, int y1, int x2, int y2, int style) {
    ScreenBuffer* s = DrawableScreen();
    if (s == nullptr)
        return;
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    const int left = x1 + s->originX, right = x2 + s->originX;
    const int top = y1 + s->originY, bottom = y2 + s->originY;
    if (right < s->clipLeft || left > s->clipRight || bottom < s->clipTop || top > s->clipBottom)
        return;
    const int l = left > s->clipLeft ? left : s->clipLeft, r = right < s->clipRight ? right : s->clipRight;
    const int t = top > s->clipTop ? top : s->clipTop, b = bottom < s->clipBottom ? bottom : s->clipBottom;
    const DrawSettings& ds = DrawingSettings;
    switch (style) {
    case BoxFill:
        for (int y = t; y <= b; ++y) {
            uint8_t* row = ScreenRow(*s, y);
            for (int x = l; x <= r; ++x)
                row[x] = FillPixel(row[x]);
        }
        break;
    // The deferral joins the edges' separate MarkDirty calls into one blit, or leaves them to an
    // outer deferral if one is open. The edges mark themselves, so this case returns before the
    // MarkDirty at the end.
    case BoxOutline:
        // Only the edges the clip did not cut are drawn.
        DeferBlits(0);
        if (top == t)
            HorizontalLine(*s, t, l, r, kSolidLine);
        if (bottom == b)
            HorizontalLine(*s, b, l, r, kSolidLine);
        if (left == l)
            VerticalLine(*s, l, t, b, kSolidLine);
        if (right == r)
            VerticalLine(*s, r, t, b, kSolidLine);
        DeferBlits(1);
        return;
    case BoxTile:
        // Without a tile the remainder below would divide by zero.
        if (ds.tileRows <= 0)
            return;
        // The tile is aligned to the screen, not to the box.
        for (int y = t; y <= b; ++y) {
            uint8_t* row = ScreenRow(*s, y);
            // Row and column come from screen coordinates, so neighbouring boxes join without a
            // seam: column 13 uses tile column 5. SetClipBox holds the corners at 0 or above,
            // which keeps the remainder from going negative.
            const uint8_t* tile = ds.tile[y % ds.tileRows];
            for (int x = l; x <= r; ++x)
                row[x] = CombinePixel(row[x], tile[x & 7], ds.rasterOp, ds.colourMode);
        }
        break;
    default:
        return;
    }
    MarkDirty(l, t, r - l + 1, b - t + 1);
}

void PutPlanarImage(int x, int y, int w, int h, bool brighten, uint8_t brightPattern, const uint8_t* planes) {
    const DrawSettings& ds = DrawingSettings;
    if (ds.colourMode == ColourMode256 || planes == nullptr)
        return;
    ClippedArea a;
    if (!ClipArea(x, y, w, h, a))
        return;
    ScreenBuffer& s = *CurrentScreen();
    const int planeCount = ds.colourMode + 1;
    const size_t pitch = PlanarRowBytes(w, planeCount);
    // With four planes the picture supplies the bit of value 8 itself, so brightening applies only
    // up to three.
    const bool bright = brighten && ds.colourMode <= ColourMode8;
    std::vector<uint8_t> row(static_cast<size_t>(w));
    for (int j = 0; j < a.h; ++j) {
        // Converts the full source row even when the clip hides part of it, since the visible part
        // may start in the middle of a byte; skipX then counts unpacked pixels.
        PlanesToPixels(w, 1, planes + pitch * static_cast<size_t>(a.skipY + j), row.data(), planeCount);
        const uint8_t* src = row.data() + a.skipX;
        uint8_t* dst = ScreenRow(s, a.y + j) + a.x;
        CombineRow(dst, src, a.w, ds.rasterOp, ds.colourMode);
        if (!bright)
            continue;
        for (int i = 0; i < a.w; ++i) {
            // Under the transparent op the pixels with a nonzero source are brightened; otherwise
            // the pattern picks them by screen column, with bit 7 for columns divisible by 8. 0xAA
            // lights the even columns, where a stored 19 becomes 27.
            const bool lit = ds.rasterOp == RasterTransparent ? (src[i] & 15) != 0
                                                              : ((brightPattern >> (7 - ((a.x + i) & 7))) & 1) != 0;
            if (lit)
                dst[i] |= 8;
        }
    }
    MarkDirty(a.x, a.y, a.w, a.h);
}

void GetPlanarImage(int x, int y, int w, int h, uint8_t* out) {
    const DrawSettings& ds = DrawingSettings;
    if (ds.colourMode == ColourMode256 || out == nullptr || w <= 0 || h <= 0)
        return;
    ClippedArea a;
    // With nothing visible, out is left as it was; with a part visible, the full w by h picture is
    // written.
    if (!ClipArea(x, y, w, h, a))
        return;
    ScreenBuffer& s = *CurrentScreen();
    // What lies outside the clip reads as colour 0.
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    for (int j = 0; j < a.h; ++j)
        std::memcpy(pixels.data() + static_cast<size_t>(a.skipY + j) * static_cast<size_t>(w) + a.skipX,
                    ScreenRow(s, a.y + j) + a.x, static_cast<size_t>(a.w));
    PixelsToPlanes(w, h, pixels.data(), out, ds.colourMode + 1);
}

void PutPackedImage(int x, int y, int w, int h, const uint8_t* data) {
    const DrawSettings& ds = DrawingSettings;
    ClippedArea a;
    if (data == nullptr || !ClipArea(x, y, w, h, a))
        return;
    ScreenBuffer& s = *CurrentScreen();
    const bool bytes = ds.colourMode == ColourMode256;
    const size_t pitch = PackedPitch(w, bytes);
    std::vector<uint8_t> row(static_cast<size_t>(w));
    for (int j = 0; j < a.h; ++j) {
        const uint8_t* src = data + pitch * static_cast<size_t>(a.skipY + j);
        if (bytes)
            std::memcpy(row.data(), src, static_cast<size_t>(w));
        else
            UnpackPixels(w, 1, src, row.data());
        CombineRow(ScreenRow(s, a.y + j) + a.x, row.data() + a.skipX, a.w, ds.rasterOp, ds.colourMode);
    }
    MarkDirty(a.x, a.y, a.w, a.h);
}

namespace {

// Reads an area into a buffer in the packed layout; when swapping, the
// buffer's previous picture goes into the area. False when nothing of the
// area lies in the clip.
bool TransferPackedArea(int x, int y, int w, int h, uint8_t* buffer, bool swap, ClippedArea& a) {
    if (buffer == nullptr || !ClipArea(x, y, w, h, a))
        return false;
    ScreenBuffer& s = *CurrentScreen();
    const bool bytes = DrawingSettings.colourMode == ColourMode256;
    const size_t pitch = PackedPitch(w, bytes);
    for (int j = 0; j < a.h; ++j) {
        // The buffer is laid out for the unclipped w by h picture, so visible pixels land at their
        // full-size places and the rest of it keeps its contents.
        uint8_t* held = buffer + pitch * static_cast<size_t>(a.skipY + j);
        uint8_t* screen = ScreenRow(s, a.y + j) + a.x;
        for (int i = 0; i < a.w; ++i) {
            // The exchange needs this order: save the screen pixel, read the held one, then
            // overwrite the held one.
            const uint8_t previous = screen[i];
            if (swap)
                screen[i] = LoadPackedPixel(held, a.skipX + i, bytes);
            StorePackedPixel(held, a.skipX + i, previous, bytes);
        }
    }
    return true;
}

}  // namespace

void GetPackedImage(int x, int y, int w, int h, uint8_t* buffer) {
    ClippedArea a;
    TransferPackedArea(x, y, w, h, buffer, false, a);
}

// Bypasses the raster op. A second call with the same arguments, clip and colour mode exchanges
// the pictures back.
void SwapImage(int x, int y, int w, int h, uint8_t* buffer) {
    ClippedArea a;
    if (TransferPackedArea(x, y, w, h, buffer, true, a))
        MarkDirty(a.x, a.y, a.w, a.h);
}

void PutBitmap(int x, int y, int w, int h, const uint8_t* bits) {
    ClippedArea a;
    if (bits == nullptr || !ClipArea(x, y, w, h, a))
        return;
    ScreenBuffer& s = *CurrentScreen();
    const DrawSettings& ds = DrawingSettings;
    const size_t pitch = static_cast<size_t>((w + 7) / 8);
    for (int j = 0; j < a.h; ++j) {
        const uint8_t* src = bits + pitch * static_cast<size_t>(a.skipY + j);
        uint8_t* dst = ScreenRow(s, a.y + j) + a.x;
        for (int i = 0; i < a.w; ++i) {
            const int col = a.skipX + i;
            // The leftmost pixel is the highest bit: column 10 is bit 5 of byte 1.
            const bool set = (src[col >> 3] >> (7 - (col & 7))) & 1;
            switch (ds.textMode) {
            case TextSetBitsOnly:
                if (set)
                    dst[i] = ds.textForeground;
                break;
            case TextInverse:
                dst[i] = set ? ds.textBackground : ds.textForeground;
                break;
            default:
                // Text modes 0 to 3 have the same numbers as the raster ops copy, xor, and, or, so
                // the mode serves as the op.
                dst[i] = CombinePixel(dst[i], set ? ds.textForeground : ds.textBackground, ds.textMode & 3,
                                      ds.colourMode);
                break;
            }
        }
    }
    MarkDirty(a.x, a.y, a.w, a.h);
}

// Copies stored pixels as they are, without the raster op. The clip box limits the destination
// only; the source may lie outside it.
void CopyScreenArea(int srcX, int srcY, int w, int h, int dstX, int dstY) {
    ClippedArea a;
    if (!ClipArea(dstX, dstY, w, h, a))
        return;
    ScreenBuffer& s = *CurrentScreen();
    // The source must lie within the bitmap (its hidden rows included);
    // what of it lies outside is not copied.
    int sx = srcX + s.originX + a.skipX, sy = srcY + s.originY + a.skipY;
    int dx = a.x, dy = a.y, cw = a.w, ch = a.h;
    // Columns missing on the left move the destination too, so the rest keeps its place: sx = -4
    // shifts dx right by 4 and takes 4 off cw. Cuts at the right and bottom change only the size.
    if (sx < 0) {
        dx -= sx;
        cw += sx;
        sx = 0;
    }
    if (sy < 0) {
        dy -= sy;
        ch += sy;
        sy = 0;
    }
    if (sx + cw > s.width)
        cw = s.width - sx;
    if (sy + ch > s.height + kHiddenRows)
        ch = s.height + kHiddenRows - sy;
    if (cw <= 0 || ch <= 0)
        return;
    // Rows in the order that keeps an overlapping copy intact.
    if (dy > sy) {
        // Moving down, the last row goes first: with sy = 0 and dy = 1, copying row 0 first would
        // overwrite row 1 before it was read.
        for (int j = ch - 1; j >= 0; --j)
            std::memmove(ScreenRow(s, dy + j) + dx, ScreenRow(s, sy + j) + sx, static_cast<size_t>(cw));
    } else {
        // Moving up, the first row goes first. For a purely sideways copy, memmove copes with the
        // overlap within a row.
        for (int j = 0; j < ch; ++j)
            std::memmove(ScreenRow(s, dy + j) + dx, ScreenRow(s, sy + j) + sx, static_cast<size_t>(cw));
    }
    MarkDirty(dx, dy, cw, ch);
}
