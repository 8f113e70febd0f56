/*
 * Fills a region span by span, in generations of seeds. Each seed grows into the whole run around
 * it, which is first drawn in the border colour so that it acts as a wall, and the open runs above
 * and below it get new seeds. After each generation the recorded spans are repainted in the real
 * colour or tile, and a mask of filled pixels keeps later seeds out of them. A full queue ends the
 * fill early, with the recorded spans still painted.
 */
#include "baselib/floodfill.h"

#include <vector>

#include "baselib/screen.h"

namespace {

constexpr int kFillQueueSize = 50;

// A fixed ring queue; a push into a full queue fails.
template <typename T>
class RingQueue {
public:
    bool Empty() const { return count_ == 0; }
    int Count() const { return count_; }
    bool Push(const T& value) {
        if (count_ == kFillQueueSize)
            return false;
        // The free slot wraps round: head_ 48 with 5 items waiting puts the next one in slot (48 +
        // 5) % 50 = 3.
        items_[(head_ + count_) % kFillQueueSize] = value;
        ++count_;
        return true;
    }
    T Pop() {
        const T value = items_[head_];
        head_ = (head_ + 1) % kFillQueueSize;
        --count_;
        return value;
    }

private:
    T items_[kFillQueueSize] = {};
    int head_ = 0;
    int count_ = 0;
};

struct Seed {
    int x, y;
};
struct Span {
    int y, left, right;
};

class Filler {
public:
    // Tiling is dropped when there are no tile rows, since PaintSpans takes a remainder by
    // tileRows. clipW_ has to stay declared before filled_, whose size is worked out from it.
    Filler(ScreenBuffer& s, uint8_t border, bool tiled)
        : s_(s), border_(border), tiled_(tiled && DrawingSettings.tileRows > 0),
          clipW_(s.clipRight - s.clipLeft + 1),
          filled_(static_cast<size_t>(clipW_) * static_cast<size_t>(s.clipBottom - s.clipTop + 1), 0) {}

    void Run(int x, int y) {
        bool full = !seeds_.Push({x, y});
        while (!full && !seeds_.Empty()) {
            // One generation: the seeds waiting now.
            for (int n = seeds_.Count(); n > 0 && !full; --n)
                full = !Grow(seeds_.Pop());
            // A generation has at most 50 seeds and each records at most one span, so emptying the
            // spans here keeps their queue from overflowing.
            PaintSpans();
        }
        PaintSpans();
        if (dirtyRight_ >= dirtyLeft_)
            MarkDirty(dirtyLeft_, dirtyTop_, dirtyRight_ - dirtyLeft_ + 1, dirtyBottom_ - dirtyTop_ + 1);
    }

private:
    uint8_t& Pixel(int x, int y) { return ScreenRow(s_, y)[x]; }
    uint8_t& Filled(int x, int y) {
        return filled_[static_cast<size_t>(y - s_.clipTop) * static_cast<size_t>(clipW_) +
                       static_cast<size_t>(x - s_.clipLeft)];
    }
    // A pixel the fill does not enter: the border colour, or one it has
    // filled already (so that a fill in another colour than the border's
    // does not find its own spans again).
    bool Stops(int x, int y) { return Pixel(x, y) == border_ || Filled(x, y); }

    // Records the run through a seed and seeds the rows above and below;
    // false when a queue is full.
    bool Grow(Seed seed) {
        // An earlier seed may have filled this pixel since it was queued; that is not a failure.
        if (Stops(seed.x, seed.y))
            return true;
        int left = seed.x, right = seed.x;
        while (left > s_.clipLeft && !Stops(left - 1, seed.y))
            --left;
        while (right < s_.clipRight && !Stops(right + 1, seed.y))
            ++right;
        if (!spans_.Push({seed.y, left, right}))
            return false;
        for (int x = left; x <= right; ++x) {
            Pixel(x, seed.y) = border_;
            Filled(x, seed.y) = 1;
        }
        for (int ny : {seed.y - 1, seed.y + 1}) {
            if (ny < s_.clipTop || ny > s_.clipBottom)
                continue;
            // Only the first open pixel of each run gets a seed: with pixels 3 to 5 and 8 to 9
            // open beside the span, seeds go to 3 and 8.
            for (int x = left; x <= right; ++x)
                if (!Stops(x, ny) && (x == left || Stops(x - 1, ny)) && !seeds_.Push({x, ny}))
                    return false;
        }
        return true;
    }

    void PaintSpans() {
        const DrawSettings& ds = DrawingSettings;
        while (!spans_.Empty()) {
            const Span span = spans_.Pop();
            uint8_t* row = ScreenRow(s_, span.y);
            // The tile is 8 pixels wide and indexed by buffer position, so neighbouring spans join
            // up: x 13, y 10 with 4 rows reads tile[2][5].
            for (int x = span.left; x <= span.right; ++x)
                row[x] = tiled_ ? ds.tile[span.y % ds.tileRows][x & 7] : ds.drawForeground;
            if (span.left < dirtyLeft_)
                dirtyLeft_ = span.left;
            if (span.right > dirtyRight_)
                dirtyRight_ = span.right;
            if (span.y < dirtyTop_)
                dirtyTop_ = span.y;
            if (span.y > dirtyBottom_)
                dirtyBottom_ = span.y;
        }
    }

    ScreenBuffer& s_;
    uint8_t border_;
    bool tiled_;
    int clipW_;
    std::vector<uint8_t> filled_;
    RingQueue<Seed> seeds_;
    RingQueue<Span> spans_;
    // The edges start inverted, so the first span sets all four, and a fill that painted nothing
    // fails the test in Run and marks nothing dirty.
    int dirtyLeft_ = 1 << 30, dirtyTop_ = 1 << 30, dirtyRight_ = -1, dirtyBottom_ = -1;
};

}  // namespace

void FloodFillArea(int x, int y, int borderColour, bool tiled) {
    ScreenBuffer* s = CurrentScreen();
    if (s == nullptr || s->pixels == nullptr)
        return;
    x += s->originX;
    y += s->originY;
    if (x < s->clipLeft || x > s->clipRight || y < s->clipTop || y > s->clipBottom)
        return;
    DeferBlits(0);
    Filler(*s, StoredColour(borderColour), tiled).Run(x, y);
    DeferBlits(1);
}
