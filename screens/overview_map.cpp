/*
 * Draws the overview map, the city markers and flags, and a box naming one city, and finds the
 * city under a point. Markers, flags and the hit test share each city's overview position, so they
 * agree on where it lies. Marker pictures and the flag mask come from GraphMem, while the map file
 * is read into PCMMem.
 */
#include "screens/overview_map.h"

#include "baselib/file.h"
#include "baselib/named_blocks.h"
#include "baselib/primitives.h"
#include "baselib/screen.h"
#include "data/city_table.h"
#include "data/ruler_rules.h"
#include "media/planar_image.h"
#include "media/sound_effect.h"

namespace {

constexpr int kOverviewSize = 360;
constexpr int kOverviewBytes = kOverviewSize * kOverviewSize / 2;
// The 24 x 20 marker pictures in GraphMem by kind (kind 2 is a black box).
constexpr uint32_t kMarkerPictures[9] = {13680, 13440, 0, 59872, 59632, 60112, 59392, 59152, 58912};
constexpr uint32_t kMarkerBytes = 24 * 20 / 2;
constexpr uint32_t kOverviewFlagMask = 13920;
// The colours of no ruler: every plane set, colour 15 on every row.
constexpr uint8_t kNoRulerPattern[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
// "空白地"
constexpr const char* kVacant = "\x8B\xF3\x94\x92\x92\x6E";

const uint8_t* GraphPicture(uint32_t offset, uint32_t bytes) {
    const uint8_t* p = BlockPointer(GraphMem, offset);
    return p != nullptr && static_cast<uint32_t>(GraphMem.size) >= offset + bytes ? p : nullptr;
}

}  // namespace

void DrawOverviewMap(Canvas& canvas, int x, int y) {
    // The sound effects use PCMMem too, so playing stops before the 64800 bytes of the map
    // overwrite it. The current effect is cleared at the end, as the buffer no longer holds it.
    StopSoundEffect();
    if (!PCMMem.IsAllocated() || PCMMem.size < kOverviewBytes) return;
    FileObject file;
    if (OpenDataFile(file, "A:FMAP.Q7", FileOpenRead)) {
        ReadFileBytes(file.handle, PCMMem.pointer, kOverviewBytes);
        CloseFile(file.handle);
    }
    canvas.PutImage4Plane(x, y, kOverviewSize, kOverviewSize, RasterCopy, PCMMem.pointer);
    TheSoundEffectPlayer.currentEffect = kNoSoundEffect;
}

int FindOverviewCity(const Point& point) {
    for (int c = 1; c <= kCityCount; ++c) {
        if (PointInRectInterior(point, Rect(GetCityOverviewPos(c).x, GetCityOverviewPos(c).y, 20, 20))) return c;
    }
    return kNoCity;
}

void DrawOverviewCityMarker(Canvas& canvas, int city, int kind) {
    if (city == kNoCity || kind < 0 || kind > 8) return;
    const Point p = GetCityOverviewPos(city);
    // This kind has to return here, because its entry in the picture table is only a filler.
    if (kind == MarkerBlack) {
        canvas.FillRect(p.x, p.y, 20, 20, 0);
        return;
    }
    const uint8_t* picture = GraphPicture(kMarkerPictures[kind], kMarkerBytes);
    if (picture != nullptr) canvas.PutImage4Plane(p.x, p.y, 24, 20, RasterTransparent, picture);
}

void DrawOverviewFlag(Canvas& canvas, int city) {
    const uint8_t* mask = GraphPicture(kOverviewFlagMask, 32);
    if (city == kNoCity || mask == nullptr) return;
    uint8_t planes[16 * 16 / 2] = {};
    FillMaskDithered16x16(GetRulerColourPattern(GetCityRuler(city)), mask, planes);
    const Point p = GetCityOverviewPos(city);
    // The 16 x 16 flag sits 2 pixels inside the 20 x 20 box.
    canvas.PutImage4Plane(p.x + 2, p.y + 2, 16, 16, RasterTransparent, planes);
}

void DrawOverviewCityBox(Canvas& canvas, int city) {
    const bool owned = city != kNoCity && !IsCityVacant(city);
    const uint8_t* pattern = owned ? GetRulerColourPattern(GetCityRuler(city)) : kNoRulerPattern;
    DeferScreenUpdate(&canvas, 0);
    canvas.FillPatterned(8, 8, 20, 20, pattern, 2);
    // Clears the name shown before, also when there is no city to name. The lines run along the
    // right edge (32 + 112 = 144) and the lower edge (9 + 18 = 27).
    canvas.FillRect(32, 9, 112, 18, 0);
    canvas.DrawLine(144, 9, 144, 27, 14);
    canvas.DrawLine(32, 27, 144, 27, 14);
    if (city != kNoCity) {
        canvas.SetColors(15, 0);
        canvas.PutTextAt(32, 10, GetCityName(city));
        canvas.PrintfAt(64, 10, ":%s", owned ? GetRulerName(GetCityRuler(city)) : kVacant);
    }
    DeferScreenUpdate(&canvas, 1);
}
