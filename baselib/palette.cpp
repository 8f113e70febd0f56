#include "baselib/palette.h"

#include "baselib/platform.h"
#include "baselib/screen.h"
#include "host/host.h"

ColourTableEntry ColourTable[kPaletteSize];
PaletteEntry GamePalette[kPaletteSize];
bool GamePaletteExists = false;

namespace {

struct Rgb8 {
    uint8_t red, green, blue;
};

// The 16 colours of the 16-colour model: index bit 0 blue, bit 1 red, bit 2
// green, bit 3 intensity.
constexpr Rgb8 SixteenColours[16] = {
    {0, 0, 0},       {0, 0, 160},     {160, 0, 0},     {160, 0, 160},   {0, 160, 0},     {0, 160, 160},
    {160, 160, 0},   {160, 160, 160}, {128, 128, 128}, {0, 0, 255},     {255, 0, 0},     {255, 0, 255},
    {0, 255, 0},     {0, 255, 255},   {255, 255, 0},   {255, 255, 255},
};

constexpr int kSixteenColourBase = 16;

// The entry an index of the palette calls stands for in the current mode.
int PaletteIndex(int index) {
    return GetColourMode() == kColourMode256 ? index : index + kSixteenColourBase;
}

bool IsGameEntry(int entry) { return entry >= kFirstGameColour && entry <= kLastGameColour; }

uint8_t FromDepth(int value) {
    return static_cast<uint8_t>(GetPaletteDepth() == 4 ? (value << 4) & 0xFF : value & 0xFF);
}
uint8_t ToDepth(uint8_t value) { return GetPaletteDepth() == 4 ? static_cast<uint8_t>(value >> 4) : value; }

void StoreEntry(int entry, uint8_t red, uint8_t green, uint8_t blue) {
    ColourTable[entry] = {blue, green, red, 0};
    GamePalette[entry].red = red;
    GamePalette[entry].green = green;
    GamePalette[entry].blue = blue;
}

// Hands entries first..last of the game palette to the window, which
// recolours its picture at once.
void AnimateEntries(int first, int last) {
    if (first > last)
        return;
    host::Rgb colours[kPaletteSize];
    for (int i = first; i <= last; ++i)
        colours[i - first] = {GamePalette[i].red, GamePalette[i].green, GamePalette[i].blue};
    host::SetPaletteEntries(first, last - first + 1, colours);
}

}  // namespace

void InitColourTable() {
    for (int a = 0; a < kPaletteSize; a += 8) {
        const uint8_t v = static_cast<uint8_t>(a);
        const uint8_t b = static_cast<uint8_t>(a + 7);
        const Rgb8 eight[8] = {{v, v, v}, {0, 0, b}, {b, 0, 0}, {b, 0, b}, {0, b, 0}, {0, b, b}, {b, b, 0}, {b, b, b}};
        for (int i = 0; i < 8; ++i)
            StoreEntry(a + i, eight[i].red, eight[i].green, eight[i].blue);
    }
    for (int i = 0; i < 16; ++i)
        StoreEntry(kSixteenColourBase + i, SixteenColours[i].red, SixteenColours[i].green, SixteenColours[i].blue);
    BlankSystemPalette();
    CreateGamePalette(0, kPaletteSize, ColourTable);
    // The static entries now hold the system's colours.
    for (int i = 0; i < kPaletteSize; ++i)
        ColourTable[i] = {GamePalette[i].blue, GamePalette[i].green, GamePalette[i].red, 0};
}

void CreateGamePalette(int first, int count, const ColourTableEntry* table) {
    // Outside the entries taken from the table the palette keeps the
    // system's colours, which are what the window shows before the game
    // sets any.
    host::Rgb system[kPaletteSize];
    host::GetPaletteEntries(0, kPaletteSize, system);
    int low = first < kFirstGameColour ? kFirstGameColour : first;
    int high = first + count - 1;
    if (high > kLastGameColour)
        high = kLastGameColour;
    for (int i = 0; i < kPaletteSize; ++i) {
        const bool fromTable = table != nullptr && i >= low && i <= high;
        if (fromTable)
            GamePalette[i] = {table[i].red, table[i].green, table[i].blue, kPaletteAnimatable};
        else
            GamePalette[i] = {system[i].red, system[i].green, system[i].blue, 0};
    }
    GamePaletteExists = true;
    AnimateEntries(0, kPaletteSize - 1);
}

void BlankSystemPalette() {
    // The window owns its palette outright here; there is no shared system
    // palette whose mapping needs resetting.
}

void RebuildPalette(int first, int count) {
    if (!GamePaletteExists)
        return;
    int last;
    if (GetColourMode() == kColourMode256) {
        last = first + count - 1 > kPaletteSize - 1 ? kPaletteSize - 1 : first + count - 1;
    } else {
        first += kSixteenColourBase;
        last = first + count - 1 > 31 ? 31 : first + count - 1;
    }
    if (first < 0 || first > last)
        return;
    // The range is taken from the table again; the other entries keep what
    // the window shows.
    CreateGamePalette(first, last - first + 1, ColourTable);
    for (int i = 0; i < kPaletteSize; ++i)
        ColourTable[i] = {GamePalette[i].blue, GamePalette[i].green, GamePalette[i].red, 0};
}

void SetPaletteColours(int first, int count, const uint8_t* triplets) {
    if (triplets == nullptr || count <= 0)
        return;
    int changedLow = kPaletteSize, changedHigh = -1;
    for (int i = 0; i < count; ++i) {
        const int entry = PaletteIndex(first + i);
        if (!IsGameEntry(entry))
            continue;
        const uint8_t* t = triplets + 3 * static_cast<size_t>(i);
        StoreEntry(entry, FromDepth(t[1]), FromDepth(t[2]), FromDepth(t[0]));
        if (entry < changedLow)
            changedLow = entry;
        if (entry > changedHigh)
            changedHigh = entry;
    }
    AnimateEntries(changedLow, changedHigh);
}

void SetPaletteColour(int blue, int red, int green, int index) {
    const uint8_t triplet[3] = {static_cast<uint8_t>(blue), static_cast<uint8_t>(red), static_cast<uint8_t>(green)};
    SetPaletteColours(index, 1, triplet);
}

void ReadPaletteColours(int first, int count, uint8_t* out) {
    if (out == nullptr)
        return;
    for (int i = 0; i < count; ++i) {
        const int entry = PaletteIndex(first + i);
        uint8_t* t = out + 3 * static_cast<size_t>(i);
        if (entry < 0 || entry >= kPaletteSize) {
            // No such entry: read as black rather than past the table.
            t[0] = t[1] = t[2] = 0;
            continue;
        }
        t[0] = ToDepth(ColourTable[entry].blue);
        t[1] = ToDepth(ColourTable[entry].red);
        t[2] = ToDepth(ColourTable[entry].green);
    }
}

void FadePalette(int first, int count, const uint8_t* targetTriplets, int steps, int wait) {
    if (targetTriplets == nullptr || count <= 0 || steps <= 0)
        return;
    if (count > kPaletteSize)
        count = kPaletteSize;
    uint8_t current[3 * kPaletteSize];
    ReadPaletteColours(first, count, current);
    uint8_t step[3 * kPaletteSize];
    for (int i = 1; i <= steps; ++i) {
        for (int c = 0; c < 3 * count; ++c)
            step[c] = static_cast<uint8_t>(((steps - i) * current[c] + i * targetTriplets[c]) / steps);
        SetPaletteColours(first, count, step);
        Delay(wait);
    }
}

void ReleaseGamePalette() { GamePaletteExists = false; }
