#include "tools/interface_picture_layout.h"

#include "baselib/named_blocks.h"

namespace {

constexpr uint32_t GraphMemEnd = GraphMemGraphicsOffset + GraphMemGraphicsSize;

void Add(std::vector<RequiredPicture>& list, std::initializer_list<uint32_t> offsets, int w, int h,
         PictureForm form = PictureForm::Planar4) {
    for (uint32_t offset : offsets) list.push_back({offset, w, h, form});
}

void AddRun(std::vector<RequiredPicture>& list, uint32_t first, uint32_t step, int count, int w, int h,
            PictureForm form = PictureForm::Planar4) {
    for (int i = 0; i < count; ++i) list.push_back({first + step * static_cast<uint32_t>(i), w, h, form});
}

std::vector<RequiredPicture> ButtonPictures() {
    std::vector<RequiredPicture> p;
    AddRun(p, 0, 480, 26, 36, 24);                        // the command-group buttons, normal and pressed
    Add(p, {12480, 12720, 12960, 13200}, 20, 20);         // officers, minimise
    Add(p, {13440, 13680}, 24, 20);                       // overview markers
    Add(p, {13920}, 16, 16, PictureForm::Mask);           // overview flag mask
    Add(p, {13952, 14352, 14752, 15152}, 40, 20);         // OK, cancel
    Add(p, {15552, 15936, 16320, 16704}, 32, 24);         // submenu frames
    AddRun(p, 17088, 256, 31, 32, 16);                    // submenu icons
    AddRun(p, 25024, 256, 6, 32, 16);                     // attack kinds
    AddRun(p, 30912, 256, 5, 32, 16);                     // battle unit commands
    AddRun(p, 32960, 256, 6, 32, 16);                     // list toggles, troops, map view
    Add(p, {35008, 35264, 35520}, 32, 16);                // biography, seat city, next city
    AddRun(p, 36032, 256, 12, 32, 16);                    // map picker side buttons and city events
    AddRun(p, 39104, 256, 7, 32, 16);                     // page arrows, group 3 and 5 icons
    Add(p, {41408, 44864, 45120, 45376}, 32, 16);         // goal, system, progress, battle record
    AddRun(p, 41664, 400, 8, 40, 20);                     // icon-button frames
    return p;
}

std::vector<RequiredPicture> GraphicPictures() {
    std::vector<RequiredPicture> p;
    AddRun(p, 45632, 768, 16, 32, 48);                    // the officials, normal then pressed
    AddRun(p, 57920, 128, 4, 16, 16);                     // season icons
    Add(p, {58432}, 40, 20);                              // merchant
    AddRun(p, 58912, 240, 7, 24, 20);                     // event markers, fame
    Add(p, {60592, 60720}, 16, 16);                       // year and month signs
    AddRun(p, GraphMemBackgroundTilesOffset, GraphMemBackgroundTileSize, 4, 128, 64,
           PictureForm::Mask);                                // season background tiles
    return p;
}

std::vector<RequiredPicture> PadPictures() {
    std::vector<RequiredPicture> p;
    Add(p, {0}, 192, 176);
    AddRun(p, 16896, 320, 30, 32, 20);                    // buttons 513..527, normal then pressed
    AddRun(p, 26496, 400, 4, 40, 20);                     // OK and cancel
    return p;
}

}  // namespace

size_t RequiredPictureBytes(int width, int height, PictureForm form) {
    const size_t groups = static_cast<size_t>((width + 7) / 8);
    return form == PictureForm::Mask ? groups * static_cast<size_t>(height) : groups * 4 * static_cast<size_t>(height);
}

const InterfaceFile* FindInterfaceFile(const std::string& name) {
    static const InterfaceFile files[] = {
        {"BTNGRP.Q7", GraphMemButtonsOffset, GraphMemButtonsSize, GraphMemEnd, ButtonPictures()},
        {"GRAPH.Q7", GraphMemGraphicsOffset, GraphMemGraphicsSize, GraphMemEnd, GraphicPictures()},
        {"CALC.Q7", 0, 28096, 28096, PadPictures()},
    };
    for (const InterfaceFile& f : files)
        if (name == f.name) return &f;
    return nullptr;
}
