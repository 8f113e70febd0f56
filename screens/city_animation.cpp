#include "screens/city_animation.h"

#include <vector>

#include "baselib/screen.h"
#include "data/city_table.h"
#include "media/display_kind.h"
#include "media/frame_pacing.h"
#include "media/planar_blit.h"
#include "media/planar_image.h"
#include "media/sound_effect.h"
#include "screens/map_files.h"
#include "screens/map_screen.h"
#include "screens/strategic_map.h"
#include "ui/screen_canvas.h"

namespace {

struct Kind {
    int width, height, offsetX, offsetY, planarFrames, byteFrames, sound;
};
// The four-plane frames of the 16-colour display come first, the frames of
// one byte a pixel for the 256-colour display after them.
constexpr Kind kKinds[3] = {
    {24, 24, 4, 4, 0, 4032, 10}, {24, 24, 4, 4, 864, 5760, 11}, {48, 32, -8, 0, 1728, 7488, 5}};

// The place under the animation, kept and put back in the display's own
// form: four planes on the 400-line display, one byte a pixel otherwise.
struct ScreenPiece {
    int x, y, w, h;
    bool planes;
    size_t Bytes() const {
        return static_cast<size_t>(planes ? PlanarImageRowBytes(w) : w) * static_cast<size_t>(h);
    }
    void Get(uint8_t* buffer) const {
        if (planes) ScreenCanvas.GetImage4Plane(x, y, w, h, buffer);
        else ScreenCanvas.GetImage256(x, y, w, h, buffer);
    }
    void Put(const uint8_t* buffer) const {
        if (planes) ScreenCanvas.PutImage4Plane(x, y, w, h, RasterCopy, buffer);
        else ScreenCanvas.PutImage256(x, y, w, h, buffer);
    }
    // Lays a frame over the copy: colour 0 of the frame is transparent.
    void Overlay(const uint8_t* frame, uint8_t* copy) const {
        if (planes) BlitPlanarClipped(copy, w, h, 0, 0, w, h, true, frame);
        else OverlayPixelsPlus16(w, h, frame, copy);
    }
};

}  // namespace

void PlayCityAnimation(int city, int kind) {
    if (city == kNoCity || kind < 0 || kind > 2) return;
    CenterMapOnCity(city, 1);
    const LiftedOverlays lifted = LiftMapOverlays(true);
    const Kind& k = kKinds[kind];
    const Point p = GetCityMapPos(city);
    const int x = p.x + k.offsetX - 16 * MapScroll.stripX, y = p.y + k.offsetY - MapScroll.y;

    std::vector<uint8_t> frames(kMapAnimBytes, 0);
    if (MapAnimFile.handle != -1) {
        SeekFile(MapAnimFile.handle, 0, SeekFromStart);
        ReadFileBytes(MapAnimFile.handle, frames.data(), kMapAnimBytes);
    }
    PlaySoundEffect(k.sound);

    const ScreenPiece piece{x, y, k.width, k.height, IsLowResDisplay()};
    const size_t size = piece.Bytes();
    const uint8_t* firstFrame = frames.data() + (piece.planes ? k.planarFrames : k.byteFrames);
    std::vector<uint8_t> saved(size), work(size);
    piece.Get(saved.data());
    for (int n = 0; n < 10; ++n) {
        work = saved;
        piece.Overlay(firstFrame + (n % 3) * size, work.data());
        piece.Put(work.data());
        WaitFrames(6);
    }
    piece.Put(saved.data());
    while (IsSoundEffectPlaying()) WaitFrame();
    PutBackMapOverlays(lifted);
}
