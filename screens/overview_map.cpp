#include "screens/overview_map.h"

#include <cstring>

#include "baselib/draw.h"
#include "baselib/file.h"
#include "baselib/named_blocks.h"
#include "baselib/primitives.h"
#include "baselib/screen.h"
#include "data/city_table.h"
#include "data/ruler_rules.h"
#include "media/sound_effect.h"
#include "screens/map_screen.h"

namespace {

constexpr int kOverviewSize = 360;
constexpr int kOverviewBytes = kOverviewSize * kOverviewSize / 2;
// The 24 x 20 marker pictures in GraphMem by kind (kind 2 is a black box).
constexpr uint32_t kMarkerPictures[9] = {13680, 13440, 0, 59872, 59632, 60112, 59392, 59152, 58912};
constexpr uint32_t kOverviewFlagMask = 13920;

// Draws with the window's origin in 16 colours.
class OverviewDrawing : public ScopedDrawing {
public:
    OverviewDrawing(const Point& origin, int rasterOp) : ScopedDrawing(origin, FullScreenRect(), ColourMode16, rasterOp) {}
};

}  // namespace

void DrawOverviewMap(const Point& origin, int x, int y) {
    StopSoundEffect();
    if (!PCMMem.IsAllocated() || PCMMem.size < kOverviewBytes) return;
    FileObject file;
    if (OpenDataFile(file, "A:FMAP.Q7", FileOpenRead)) {
        ReadFileBytes(file.handle, PCMMem.pointer, kOverviewBytes);
        CloseFile(file.handle);
    }
    {
        OverviewDrawing drawing(origin, RasterCopy);
        PutPlanarImage(x, y, kOverviewSize, kOverviewSize, false, 0, PCMMem.pointer);
    }
    TheSoundEffectPlayer.currentEffect = kNoSoundEffect;
}

int FindOverviewCity(const Point& point) {
    for (int c = 1; c <= kCityCount; ++c) {
        if (PointInRectInterior(point, Rect(GetCityOverviewPos(c).x, GetCityOverviewPos(c).y, 20, 20))) return c;
    }
    return kNoCity;
}

void DrawOverviewCityMarker(const Point& origin, int city, int kind) {
    if (city == kNoCity || kind < 0 || kind > 8) return;
    const Point p = GetCityOverviewPos(city);
    if (kind == MarkerBlack) {
        OverviewDrawing drawing(origin, RasterCopy);
        SetDrawMode(RasterCopy, 0, 0);
        DrawBox(p.x, p.y, p.x + 19, p.y + 19, BoxFill);
        return;
    }
    if (!GraphMem.IsAllocated()) return;
    OverviewDrawing drawing(origin, RasterTransparent);
    PutPlanarImage(p.x, p.y, 24, 20, false, 0, GraphMem.pointer + kMarkerPictures[kind]);
}

void DrawOverviewFlag(const Point& origin, int city) {
    if (city == kNoCity || !GraphMem.IsAllocated()) return;
    // A 16 x 16 picture, clear but for the mask's pixels in the owner's
    // colours (the pattern's even-row bytes on even rows).
    const uint8_t* pattern = GetRulerColourPattern(GetCityRuler(city));
    const uint8_t* mask = GraphMem.pointer + kOverviewFlagMask;
    uint8_t planes[16 * 16 / 2] = {};
    for (int row = 0; row < 16; ++row) {
        for (int half = 0; half < 2; ++half) {
            const uint8_t m = mask[row * 2 + half];
            for (int plane = 0; plane < 4; ++plane)
                planes[row * 8 + half * 4 + plane] = static_cast<uint8_t>(pattern[(row & 1) * 4 + plane] & m);
        }
    }
    const Point p = GetCityOverviewPos(city);
    OverviewDrawing drawing(origin, RasterTransparent);
    PutPlanarImage(p.x + 2, p.y + 2, 16, 16, false, 0, planes);
}
