/*
 * Draws clickable buttons whose pictures are looked up by offset in a memory block at each draw,
 * so a button shows whatever the block holds at that moment. The InitRect and InitBounds forms
 * lead to one InitBoundsInBlock per class, which resets the button before filling it. Plain clicks
 * are filtered here and passed on to the base handling, while DrawState checks visibility, works
 * on a private copy when pixels must change, and ends in DrawButtonPicture. The toggle uses
 * enabled as its latch.
 */
#include "ui/picture_button.h"

#include <cstring>
#include <vector>

#include "baselib/draw.h"
#include "baselib/memory_block.h"
#include "baselib/named_blocks.h"
#include "baselib/panel_manager.h"
#include "media/planar_blit.h"
#include "media/planar_image.h"
#include "ui/button_drawing.h"

namespace {

// An icon shifted by up to 7 pixels needs 39 columns, which whole bytes round to 40.
constexpr int kIconW = 32, kIconH = 16, kShiftedW = 40;
constexpr int kIconBytes = kIconW * kIconH / 2;

bool Reacts(const PictureButton& b, const PanelEvent& event) {
    return b.enabled != 0 && (b.state & PushButtonVisible) != 0 && !IsButtonCovered(b, event);
}

// Offset and length are added in 64 bits, so an offset near the top of 32 bits cannot wrap and
// pass the test.
const uint8_t* InBlock(const MemoryBlock* block, uint32_t offset, int bytes) {
    if (block == nullptr || !block->IsAllocated() || bytes <= 0 ||
        uint64_t{offset} + static_cast<uint64_t>(bytes) > static_cast<uint64_t>(block->size))
        return nullptr;
    return block->pointer + offset;
}

}  // namespace

void PictureButton::Init() {
    Control::Init();
    state = PushButtonVisible;
    normalPicture = pressedPicture = 0;
    transparent = 0;
    enabled = 1;
    block = &GraphMem;
}

void PictureButton::InitBounds(int newId, int x, int y, int w, int h, uint32_t normal, uint32_t pressed,
                               bool isTransparent) {
    InitBoundsInBlock(newId, x, y, w, h, normal, pressed, &GraphMem, isTransparent);
}

void PictureButton::InitBoundsInBlock(int newId, int x, int y, int w, int h, uint32_t normal, uint32_t pressed,
                                      MemoryBlock* pictures, bool isTransparent) {
    // Comes first, because it resets the pictures, the block and the enabled and visible states; a
    // button set up again starts enabled. accessKey is not among them and survives.
    Init();
    Control::InitBounds(newId & MessageIdMask, x, y, w, h);
    normalPicture = normal;
    pressedPicture = pressed;
    block = pictures;
    transparent = isTransparent ? 1 : 0;
}

void PictureButton::InitRect(int newId, const Rect& r, uint32_t normal, uint32_t pressed, bool isTransparent) {
    InitBoundsInBlock(newId, r.x, r.y, r.w, r.h, normal, pressed, &GraphMem, isTransparent);
}

void PictureButton::InitRectInBlock(int newId, const Rect& r, uint32_t normal, uint32_t pressed, MemoryBlock* pictures,
                                    bool isTransparent) {
    InitBoundsInBlock(newId, r.x, r.y, r.w, r.h, normal, pressed, pictures, isTransparent);
}

void PictureButton::DestroyAndFree(int flags) {
    // Destroy is not virtual, so each class here overrides this method to run its own. Bit 0 of
    // flags may be set only for an object made with new, which must not be used afterwards.
    Destroy();
    if ((flags & 1) != 0)
        delete this;
}

int PictureButton::OnLeftClick(PanelEvent& event) {
    if (!PointInRect(Point(event.x, event.y), rect) || !Reacts(*this, event))
        return 0;
    return PushButton::OnLeftClick(event);
}

// Whole bytes per row in each of four planes: 30 x 20 gives 4 * 4 * 20 = 320 bytes.
int PictureButton::PictureBytes() const { return (rect.w + 7) / 8 * 4 * rect.h; }

const uint8_t* PictureButton::Picture(int pressed) const {
    return InBlock(block, pressed ? pressedPicture : normalPicture, PictureBytes());
}

void PictureButton::DrawState(int pressed) {
    if ((state & PushButtonVisible) == 0)
        return;
    const uint8_t* picture = Picture(pressed);
    if (picture == nullptr)
        return;
    if (enabled) {
        DrawButtonPicture(rect.x, rect.y, rect.w, rect.h, picture, transparent != 0);
        return;
    }
    // Greyed in a copy: doing it in the block would spoil the picture for later draws and for
    // other buttons that share it.
    std::vector<uint8_t> copy(picture, picture + PictureBytes());
    GreyButtonPicture(copy.data(), rect.w, rect.h, transparent != 0);
    DrawButtonPicture(rect.x, rect.y, rect.w, rect.h, copy.data(), transparent != 0);
}

void IconPictureButton::Init() {
    PictureButton::Init();
    icon = 0;
}

void IconPictureButton::InitBounds(int newId, int x, int y, int w, int h, uint32_t normal, uint32_t pressed,
                                   uint32_t iconOffset) {
    InitBoundsInBlock(newId, x, y, w, h, normal, pressed, iconOffset, &GraphMem);
}

void IconPictureButton::InitBoundsInBlock(int newId, int x, int y, int w, int h, uint32_t normal, uint32_t pressed,
                                          uint32_t iconOffset, MemoryBlock* pictures) {
    PictureButton::InitBoundsInBlock(newId, x, y, w, h, normal, pressed, pictures, false);
    icon = iconOffset;
}

void IconPictureButton::InitRect(int newId, const Rect& r, uint32_t normal, uint32_t pressed, uint32_t iconOffset) {
    InitBoundsInBlock(newId, r.x, r.y, r.w, r.h, normal, pressed, iconOffset, &GraphMem);
}

void IconPictureButton::InitRectInBlock(int newId, const Rect& r, uint32_t normal, uint32_t pressed,
                                        uint32_t iconOffset, MemoryBlock* pictures) {
    InitBoundsInBlock(newId, r.x, r.y, r.w, r.h, normal, pressed, iconOffset, pictures);
}

void IconPictureButton::DestroyAndFree(int flags) {
    Destroy();
    if ((flags & 1) != 0)
        delete this;
}

IconPlacement PlaceIcon(int w, int h, int pressed) {
    int iy = (h - kIconH) / 2;
    if (iy != 0 && pressed)
        iy += iy / 2;
    const int ix = (w - kIconW) / 2;
    // For 50 x 24 the margins are 9 and 4: shift 1, x 8, y 4, or y 6 when pressed. A button no
    // wider than the icon gets 0 for both shift and x, and one 16 high does not lower it.
    return IconPlacement{ix > 0 ? ix % 8 : 0, ix > 0 ? ix / 8 * 8 : 0, iy};
}

void IconPictureButton::DrawState(int pressed) {
    if ((state & PushButtonVisible) == 0)
        return;
    const uint8_t* picture = Picture(pressed);
    if (picture == nullptr)
        return;
    const int wide = (rect.w + 7) / 8 * 8;
    std::vector<uint8_t> copy(picture, picture + PictureBytes());
    // kNoIcon is tested first, since 0xFFFF could be a valid offset in a large block.
    const uint8_t* iconPicture = icon == kNoIcon ? nullptr : InBlock(block, icon, kIconBytes);
    if (iconPicture != nullptr) {
        const IconPlacement at = PlaceIcon(rect.w, rect.h, pressed);
        if (at.shift == 0 && at.x == 0) {
            BlitPlanarClipped(copy.data(), wide, rect.h, 0, at.y, kIconW, kIconH, true, iconPicture);
        } else {
            uint8_t shifted[kShiftedW * kIconH / 2];
            ShiftPlanarRight(at.shift, iconPicture, shifted);
            BlitPlanarClipped(copy.data(), wide, rect.h, at.x, at.y, kShiftedW, kIconH, true, shifted);
        }
    }
    // Done after the icon is laid in, so that both turn grey.
    if (!enabled)
        GreyButtonPicture(copy.data(), rect.w, rect.h, false);
    DrawButtonPicture(rect.x, rect.y, rect.w, rect.h, copy.data(), false);
}

void TogglePictureButton::DestroyAndFree(int flags) {
    Destroy();
    if ((flags & 1) != 0)
        delete this;
}

int TogglePictureButton::OnLeftClick(PanelEvent& event) { return LatchingClick(*this, event, enabled); }

void TogglePictureButton::DrawState(int pressed) {
    const int kept = enabled;
    // For this draw only, a toggle being pressed counts as disabled and so comes out grey; the
    // saved value goes back afterwards, since enabled also decides whether clicks are taken.
    if (enabled)
        enabled = pressed ? 0 : 1;
    IconPictureButton::DrawState(pressed);
    enabled = kept;
}

int PictureButton::OnKey(PanelEvent& event) { return TakeAccessKey(*this, event, accessKey, enabled, false); }

int TogglePictureButton::OnKey(PanelEvent& event) { return TakeAccessKey(*this, event, accessKey, enabled, true); }
