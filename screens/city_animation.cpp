#include "screens/city_animation.h"

#include <vector>

#include "data/city_table.h"
#include "media/frame_pacing.h"
#include "media/planar_image.h"
#include "media/sound_effect.h"
#include "screens/map_files.h"
#include "screens/map_screen.h"
#include "screens/strategic_map.h"
#include "ui/screen_canvas.h"

namespace {

struct Kind {
    int width, height, offsetX, offsetY, firstFrame, sound;
};
// The frames of one byte a pixel lie after the four-plane ones.
constexpr Kind kKinds[3] = {{24, 24, 4, 4, 4032, 10}, {24, 24, 4, 4, 5760, 11}, {48, 32, -8, 0, 7488, 5}};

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

    const size_t size = static_cast<size_t>(k.width) * k.height;
    std::vector<uint8_t> saved(size), work(size);
    ScreenCanvas.GetImage256(x, y, k.width, k.height, saved.data());
    for (int n = 0; n < 10; ++n) {
        work = saved;
        OverlayPixelsPlus16(k.width, k.height, frames.data() + k.firstFrame + (n % 3) * size, work.data());
        ScreenCanvas.PutImage256(x, y, k.width, k.height, work.data());
        WaitFrames(6);
    }
    ScreenCanvas.PutImage256(x, y, k.width, k.height, saved.data());
    while (IsSoundEffectPlaying()) WaitFrame();
    PutBackMapOverlays(lifted);
}
