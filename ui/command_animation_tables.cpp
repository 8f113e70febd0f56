/*
 * Holds the fixed tables for animation frames and answers lookups in them: the measures of each
 * kind, the kinds each variant has, the sets of kind and variant pairs, and the layouts. A frame
 * goes by a kind and variant pair or by a single number, and AnimFrameNumber and AnimFramePairOf
 * convert between the two. Both walk the kind ranges in the same order, kinds outside and variants
 * inside, so a change to one range shifts the numbers of later frames. The lookup functions answer
 * arguments out of range with false, -1, 0 or an empty list.
 */
#include "ui/command_animation_tables.h"

#include <algorithm>

namespace {

// The values are stored as bytes, so anything above 255 would be cut off without notice.
constexpr AnimFrameKind Kind(int frames, int w, int h, int directions) {
    return {static_cast<uint8_t>(frames), static_cast<uint8_t>(w), static_cast<uint8_t>(h),
            static_cast<uint8_t>(directions)};
}

constexpr std::array<AnimFrameKind, kAnimFrameKinds> MakeKinds() {
    std::array<AnimFrameKind, kAnimFrameKinds> t{};
    // Every kind first gets 2 frames of 32 x 48 in 2 directions; the lines below replace the
    // exceptions, so this loop must stay first. Kind 1, for example, keeps these values.
    for (auto& k : t) k = Kind(2, 32, 48, 2);
    for (int k : {2, 20, 27, 28, 48}) t[k] = Kind(4, 32, 48, 2);
    t[34] = Kind(7, 32, 48, 1);
    for (int k : {35, 38, 39, 42, 52}) t[k] = Kind(2, 32, 48, 1);
    for (int k : {36, 54}) t[k] = Kind(5, 32, 48, 1);
    t[37] = Kind(3, 64, 48, 1);
    t[40] = Kind(4, 32, 48, 1);
    for (int k : {41, 51}) t[k] = Kind(1, 32, 48, 1);
    t[53] = Kind(2, 40, 48, 1);
    t[55] = Kind(11, 40, 48, 1);
    t[57] = Kind(5, 48, 32, 1);
    t[60] = Kind(3, 32, 48, 2);
    t[62] = Kind(8, 48, 48, 2);
    for (int k : {63, 64}) t[k] = Kind(5, 48, 48, 2);
    t[65] = Kind(3, 32, 48, 1);
    return t;
}

// The kinds of each variant, as inclusive ranges.
struct Range {
    int first, last;
};
// The position in the array is the variant number. Variant 6, for instance, has kind 0 and kinds
// 46 to 50, six in all. These vectors are built at program start, so static initialisers in other
// files must not count on them.
const std::vector<Range> VariantKinds[kAnimVariants] = {
    {{0, 21}, {24, 26}, {30, 30}, {32, 32}, {34, 43}, {58, 59}},
    {{0, 19}, {38, 43}, {60, 60}},
    {{0, 4}, {13, 16}, {21, 29}, {31, 31}, {33, 33}, {43, 45}},
    {{0, 4}, {13, 16}, {21, 23}, {25, 29}, {31, 31}, {33, 33}, {43, 45}},
    {{0, 4}, {13, 16}, {21, 23}, {25, 29}, {31, 31}, {33, 33}, {43, 45}},
    {{0, 12}, {15, 17}, {38, 45}},
    {{0, 0}, {46, 50}},
    {{0, 0}, {43, 43}, {51, 57}, {65, 65}},
    {{0, 0}, {13, 13}, {61, 64}},
    {{0, 0}},
};

// Gives every combination with the kind changing slowest: kinds 0, 5 with variants 0, 1 give
// (0,0), (0,1), (5,0), (5,1).
std::vector<AnimSpritePair> Pairs(std::initializer_list<int> kinds, std::initializer_list<int> variants) {
    std::vector<AnimSpritePair> out;
    for (int k : kinds) {
        for (int v : variants) out.push_back({static_cast<uint8_t>(k), static_cast<uint8_t>(v)});
    }
    return out;
}

// The parts are appended in the order given, without sorting or removing repeats.
std::vector<AnimSpritePair> Join(std::initializer_list<std::vector<AnimSpritePair>> parts) {
    std::vector<AnimSpritePair> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<AnimSpritePair> P(std::initializer_list<std::pair<int, int>> pairs) {
    std::vector<AnimSpritePair> out;
    for (auto [k, v] : pairs) out.push_back({static_cast<uint8_t>(k), static_cast<uint8_t>(v)});
    return out;
}

// A set's number is its position in this list, so a new set belongs at the end, and
// kAnimSpriteSetCount must not exceed the number of entries.
std::vector<std::vector<AnimSpritePair>> MakeSets() {
    return {
        Join({P({{0, 0}, {0, 1}, {0, 5}}), Pairs({1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}), P({{14, 0}, {14, 1}, {17, 0}, {17, 1}})}),
        Join({Pairs({0, 5, 6, 8, 9, 11, 12, 15}, {0, 1, 5}), P({{18, 0}, {18, 1}, {19, 0}, {19, 1}, {65, 7}})}),
        Join({Pairs({0, 1, 2, 3, 4, 12, 16, 43}, {0, 1, 5}), P({{13, 0}, {13, 1}, {14, 0}, {14, 1}})}),
        Join({Pairs({0, 1, 2, 3, 4, 12, 13, 14, 15, 16}, {0, 1}), P({{25, 0}})}),
        Join({Pairs({0, 5, 6, 7, 8, 9, 10, 11, 12, 15}, {0, 1, 5}), P({{13, 0}, {13, 1}, {14, 0}, {14, 1}, {65, 7}})}),
        Join({P({{0, 0}, {0, 1}, {2, 0}, {2, 1}, {13, 0}, {13, 1}, {14, 0}, {14, 1}, {20, 0}}),
              Pairs({22, 23, 43, 44, 45}, {2, 3, 4})}),
        P({{0, 0}, {1, 0}, {12, 0}, {13, 0}, {25, 0}, {26, 0}, {46, 6}, {47, 6}}),
        Join({Pairs({0, 2, 3, 13}, {0, 1, 2, 3, 4}), P({{21, 0}, {21, 2}, {21, 3}, {21, 4}})}),
        Join({P({{0, 0}}), Pairs({0, 1, 2, 3, 4, 29, 31, 33}, {2, 3, 4}), P({{30, 0}, {32, 0}})}),
        P({{0, 0}, {0, 2}, {0, 3}, {0, 4}, {29, 2}, {29, 3}, {29, 4}, {34, 0}, {35, 0}, {36, 0}, {37, 0}}),
        Pairs({38, 39, 40, 41, 42}, {0, 1, 5}),
        Join({Pairs({0, 3, 4}, {0, 1, 5}), Pairs({21, 22, 23, 44, 45}, {2, 3, 4}), Pairs({43}, {0, 1, 2, 3, 4, 5}),
              P({{46, 6}, {47, 6}, {48, 6}, {48, 6}})}),
        P({{0, 0}, {0, 1}, {0, 8}, {13, 8}, {25, 0}, {51, 7}, {52, 7}, {53, 7}, {54, 7}, {55, 7}, {56, 7}, {57, 7},
           {58, 0}, {59, 0}, {60, 1}, {61, 8}, {65, 7}, {63, 8}, {64, 8}}),
        Join({Pairs({0, 2, 3, 4}, {0, 1, 2, 3, 4}), P({{1, 0}, {1, 1}}), Pairs({13, 16}, {2, 3, 4})}),
        Join({Pairs({0, 1, 2, 3, 4, 12}, {0, 1, 5}), P({{51, 7}, {52, 7}, {53, 7}, {54, 7}, {56, 7}})}),
    };
}

// The last three values default to 0; the pieces that start with kAnimPieceAlways leave them out.
constexpr AnimLayoutPiece Piece(int entry, int x, int y, int w, int h, int start, int y0 = 0, int end = 0, int y1 = 0) {
    return {entry, x, y, w, h, start, y0, end, y1};
}
constexpr AnimLayoutPiece NoPiece = {0, 0, 0, 0, 0, 0, 0, 0, 0};

}  // namespace

const std::array<AnimFrameKind, kAnimFrameKinds> AnimFrameKindTable = MakeKinds();

// The third number is the count of real pieces, and NoPiece fills the places after them. Pieces
// stay inside the first two numbers: the second layout's ends at 144 + 112 = 256 and 144 + 64 =
// 208.
const std::array<AnimLayout, kAnimLayoutCount> AnimLayoutTable = {{
    {256, 208, 1, {Piece(9, 96, 92, 56, 48, 0, 26, 40, 46), NoPiece}},
    {256, 208, 1, {Piece(10, 144, 144, 112, 64, kAnimPieceAlways), NoPiece}},
    {256, 208, 1, {Piece(11, 0, 0, 256, 208, 0, 208, 96, 160), NoPiece}},
    {256, 208, 1, {Piece(12, 0, 0, 176, 160, -32, 208, 176, 104), NoPiece}},
    {256, 208, 2, {Piece(13, 0, 0, 88, 208, kAnimPieceAlways), Piece(14, 88, 160, 168, 48, kAnimPieceAlways)}},
    {256, 208, 1, {Piece(15, 120, 152, 136, 56, kAnimPieceAlways), NoPiece}},
    {256, 208, 2, {Piece(16, 0, 88, 88, 80, 0, 76, 88, 32), Piece(17, 104, 88, 152, 112, 0, 32, 152, 108)}},
    {400, 256, 0, {NoPiece, NoPiece}},
    {400, 256, 0, {NoPiece, NoPiece}},
}};

// Only the variant needs a range check, since it is an index; a kind out of range simply matches
// no range.
bool AnimVariantHasKind(int variant, int kind) {
    if (variant < 0 || variant >= kAnimVariants) return false;
    return std::any_of(VariantKinds[variant].begin(), VariantKinds[variant].end(),
                       [kind](const Range& r) { return kind >= r.first && kind <= r.last; });
}

// Counts the existing pairs that come before this one. Kind 0 is in ten variants and takes numbers
// 0 to 9, so kind 1 with variant 2 gets 10 + 2 = 12. A pair that does not exist gets -1, not its
// neighbour's number.
int AnimFrameNumber(int kind, int variant) {
    if (kind < 0 || kind >= kAnimFrameKinds || !AnimVariantHasKind(variant, kind)) return -1;
    int n = 0;
    for (int k = 0; k < kind; ++k) {
        for (int v = 0; v < kAnimVariants; ++v) n += AnimVariantHasKind(v, k);
    }
    for (int v = 0; v < variant; ++v) n += AnimVariantHasKind(v, kind);
    return n;
}

AnimFramePair AnimFramePairOf(int f) {
    for (int k = 0; k < kAnimFrameKinds; ++k) {
        for (int v = 0; v < kAnimVariants; ++v) {
            // The count goes down only for pairs that exist, because && skips the decrement
            // otherwise. Starting at 12, the ten pairs of kind 0 leave 2, then (1,0) and (1,1)
            // leave 0 and (1,2) is returned. A negative number only moves further from 0, so it
            // ends at {-1, -1}.
            if (AnimVariantHasKind(v, k) && f-- == 0) return {k, v};
        }
    }
    return {-1, -1};
}

int AnimKindImages(int kind) {
    if (kind < 0 || kind >= kAnimFrameKinds) return 0;
    const AnimFrameKind& k = AnimFrameKindTable[static_cast<size_t>(kind)];
    // Kind 0 gives 2 x 2 x 2 = 8 images. Kind 62 gives 8 x 2 x 2 = 32, just at the limit, which no
    // kind in the table goes beyond.
    return std::min(k.frames * k.directions * 2, 32);
}

int AnimStoredImageBytes(int kind) {
    if (kind < 0 || kind >= kAnimFrameKinds) return 0;
    const AnimFrameKind& k = AnimFrameKindTable[static_cast<size_t>(kind)];
    // Two pixels share a byte, so 32 x 48 takes 768 bytes and kind 37, at 64 x 48, takes 1536. The
    // byte fields widen to int before multiplying, so the product does not overflow.
    return k.width * k.height / 2;
}

const std::vector<AnimSpritePair>& AnimSpriteSets(int set) {
    // The sets are built on the first call and kept until the program ends, so callers may hold
    // the reference. An unknown set gets the shared empty list.
    static const std::vector<std::vector<AnimSpritePair>> sets = MakeSets();
    static const std::vector<AnimSpritePair> none;
    return set >= 0 && set < kAnimSpriteSetCount ? sets[static_cast<size_t>(set)] : none;
}
