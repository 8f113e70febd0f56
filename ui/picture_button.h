// Picture buttons: two 4-plane pictures in a memory block (GraphMem unless
// told otherwise), normal and pressed; the variant with a 32 x 16 icon put
// on the middle of its picture; and the icon toggle that stays on once
// clicked. A disabled button is greyed and ignores clicks.
//
// Declared here:
//   PictureButton (Init, InitBounds, InitBoundsInBlock, InitRect, InitRectInBlock),
//   IconPictureButton (Init, InitBounds, InitBoundsInBlock, InitRect, InitRectInBlock),
//   TogglePictureButton, kNoIcon
//
// Ids keep their low 12 bits. A picture of a w x h button takes
// ceil(w / 8) x 8 x h / 2 bytes; one that would reach past its block is
// not drawn.
#pragma once

#include <cstdint>

#include "baselib/control.h"
#include "baselib/geometry.h"

class MemoryBlock;

constexpr uint32_t kNoIcon = 0xFFFF;

class PictureButton : public PushButton {
public:
    PictureButton() { Init(); }
    // Pictures at offset 0, not transparent, GraphMem; visible and enabled.
    void Init();
    void InitBounds(int id, int x, int y, int w, int h, uint32_t normal, uint32_t pressed, bool transparent);
    void InitBoundsInBlock(int id, int x, int y, int w, int h, uint32_t normal, uint32_t pressed,
                           MemoryBlock* block, bool transparent);
    void InitRect(int id, const Rect& r, uint32_t normal, uint32_t pressed, bool transparent);
    void InitRectInBlock(int id, const Rect& r, uint32_t normal, uint32_t pressed, MemoryBlock* block,
                         bool transparent);
    void Destroy() { PushButton::Destroy(); }
    void DestroyAndFree(int flags) override;

    int OnLeftClick(PanelEvent& event) override;
    // The access key, when set, presses the button as a click would.
    int OnKey(PanelEvent& event) override;
    void DrawState(int pressed) override;

    // The picture of a state in the block, or null when it does not fit.
    const uint8_t* Picture(int pressed) const;
    int PictureBytes() const;

    uint32_t normalPicture = 0;
    uint32_t pressedPicture = 0;
    int transparent = 0;
    int enabled = 1;
    int accessKey = 0;  // a key code that presses the button; 0 none
    MemoryBlock* block = nullptr;
};

class IconPictureButton : public PictureButton {
public:
    IconPictureButton() { Init(); }
    // As PictureButton::Init, icon offset 0.
    void Init();
    void InitBounds(int id, int x, int y, int w, int h, uint32_t normal, uint32_t pressed, uint32_t icon);
    void InitBoundsInBlock(int id, int x, int y, int w, int h, uint32_t normal, uint32_t pressed, uint32_t icon,
                           MemoryBlock* block);
    void InitRect(int id, const Rect& r, uint32_t normal, uint32_t pressed, uint32_t icon);
    void InitRectInBlock(int id, const Rect& r, uint32_t normal, uint32_t pressed, uint32_t icon, MemoryBlock* block);
    void Destroy() { PictureButton::Destroy(); }
    void DestroyAndFree(int flags) override;
    // The picture with the icon on its middle (lowered when pressed), greyed
    // when disabled, drawn opaque.
    void DrawState(int pressed) override;

    uint32_t icon = 0;  // kNoIcon: none
};

// An icon button that stays on once clicked; an on toggle looks pressed and
// greyed and ignores clicks until the program turns it off.
class TogglePictureButton : public IconPictureButton {
public:
    void Destroy() { IconPictureButton::Destroy(); }
    void DestroyAndFree(int flags) override;
    int OnLeftClick(PanelEvent& event) override;
    int OnKey(PanelEvent& event) override;
    void DrawState(int pressed) override;
};

// Where the icon goes on a w x h picture: the shift right (0-7 pixels) and
// the group-aligned place of the 40-pixel work image (or the icon itself
// when the shift is 0 and x is 0).
struct IconPlacement {
    int shift, x, y;
};
IconPlacement PlaceIcon(int w, int h, int pressed);
