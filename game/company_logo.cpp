// The company logo, shown on the way out of the program.
#include <vector>

#include "baselib/file.h"
#include "baselib/named_blocks.h"
#include "game/screen_geometry.h"
#include "game/startup.h"
#include "media/frame_pacing.h"
#include "media/input_waits.h"
#include "media/music.h"
#include "media/palette_ops.h"
#include "baselib/screen.h"
#include "ui/screen_canvas.h"

namespace {

constexpr int kLogoPaletteBytes = 48;
constexpr int kSecondPictureOffset = 5110;

// The logo file whole in PackMem; false when it cannot be read whole.
bool ReadLogo() {
    if (!PackMem.IsAllocated() && !PackMem.Allocate(PackMemSize, 1)) return false;
    FileObject file;
    if (!OpenDataFile(file, "A:LOGO.Q7", FileOpenRead)) return false;
    const bool read = ReadFileBytes(file.handle, PackMem.pointer, kLogoFileSize) == kLogoFileSize;
    CloseFile(file.handle);
    return read;
}

}  // namespace

void ShowCompanyLogo() {
    StopMusic();
    FadeToBlack();
    while (IsMusicPlaying()) WaitFrame();
    ClearWholeScreen();
    // Without its file there is no logo to wait on.
    if (!ReadLogo()) return;
    Canvas& screen = ScreenCanvas;
    const uint8_t* logo = PackMem.pointer;
    screen.PutCompressedImage16(PlayArea.x + 216, PlayArea.y + 96, 208, 112, logo + kLogoPaletteBytes,
                                kSecondPictureOffset - kLogoPaletteBytes);
    screen.PutCompressedImage16(PlayArea.x + 184, PlayArea.y + 224, 272, 104, logo + kSecondPictureOffset,
                                kLogoFileSize - kSecondPictureOffset);
    const int depth = GetPaletteDepth();
    SetPaletteDepth(4);
    FadeInPalette(logo, true);
    SetPaletteDepth(depth);
    WaitClick();
    FadeToBlack();
    ClearWholeScreen();
}
