/*
 * Lets the player paint an officer's 64 x 80 face pixel by pixel in an enlarged view, with a
 * life-size preview beside it. PaintContents loads the present face into source_ and, once per
 * opening, the face being edited into work_; strokes change work_ and redraw just the pixels they
 * touch. The pen outline and the preview frame are taken off by drawing them a second time, so
 * their recorded position must match the screen before either is moved. Settings outlive the
 * window, while the strokes leave it through FaceWorkSlot or the face file.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "data/officer_table.h"
#include "editors/face_files.h"
#include "media/input_waits.h"
#include "ui/canvas.h"
#include "editors/registry_state.h"
#include "ui/dialog_result.h"
#include "ui/game_window.h"
#include "ui/picture_button.h"
#include "ui/text_button.h"

namespace {

constexpr int kPainterId = 568;
constexpr int kViewButton = 100, kPatternButton = 101, kPenButton = 102, kModeButton = 103, kSwapButton = 104,
              kRestoreButton = 105, kOk = 200, kClose = 201;
constexpr uint32_t kOkPicture = 13952, kOkPressed = 14352, kClosePicture = 14752, kClosePressed = 15152;
constexpr int kViewX = 16, kViewY = 16, kPresentX = 288, kPresentY = 44, kPaletteX = 280, kPaletteY = 132;
constexpr int kPreviewX = 288, kPreviewY = 228;
// Marks a pointer outside the view and an outline that is not on the screen; real cell numbers
// stay below 64 * 80 = 5120.
constexpr int kNoCell = 0xFFFF;

constexpr const char* ViewLabels[2] = {"\x95W\x8F\x80", "\x8Ag\x91\xE5"};                            // 標準 拡大
constexpr const char* PatternLabels[3] = {"\x92\xCA\x8F\xED", "\xC0\xB2\xD9\x31", "\xC0\xB2\xD9\x32"};  // 通常 ﾀｲﾙ1 ﾀｲﾙ2
constexpr const char* PenLabels[5] = {"\xCD\xDF\xDD\x31", "\xCD\xDF\xDD\x32", "\xCD\xDF\xDD\x33", "\xCD\xDF\xDD\x34",
                                      "\xCD\xDF\xDD\x35"};                                            // ﾍﾟﾝ1..ﾍﾟﾝ5
constexpr const char* ModeLabels[2] = {"\x95`\x89\xE6", "\x95\x9C\x8C\xB3"};                          // 描画 復元
constexpr const char* SwapLabel = "\x8C\xF0\x8A\xB7";                                                // 交換
constexpr const char* BackLabel = "\x95\x9C\x8B\x41";                                                   // 復帰

class FacePainterWindow : public GameWindow {
public:
    explicit FacePainterWindow(int officer) : officer_(officer) {}
    ~FacePainterWindow() override { Close(); }
    void Start();
    int Close() override;
    int OnRightClick(PanelEvent& event) override;
    void OnEvent(PanelEvent& event) override;
    void OnTick(PanelEvent& event) override;
    void PaintContents() override;

private:
    // The view covers 256 x 320 screen pixels in both zooms: 64 x 80 face pixels at four times, 32
    // x 40 at eight times.
    int Zoom() const { return PainterSettings().view == 0 ? 4 : 8; }
    int ViewW() const { return 256 / Zoom(); }
    int ViewH() const { return 320 / Zoom(); }
    int PointerCell() const;
    void DrawOutline(int cell);
    void DrawViewPixel(int vx, int vy);
    void DrawView();
    void DrawPreviewPixel(int x, int y);
    void DrawPreview();
    void DrawPalette();
    void DrawViewFrame();
    void Stroke(bool rightButton);
    int PenColour(int x, int y, bool rightButton) const;
    void PickColour(int x, int y, bool rightButton);
    void MoveViewFrame();
    void FlipView();

    int officer_;
    // The face under the pen; the close button throws it away.
    std::array<uint8_t, FaceRecordSize> work_{};
    // The officer's present face, which the restoring pen mode copies back pixel by pixel.
    std::array<uint8_t, FaceRecordSize> source_{};
    // Face pixel shown at the view's top left corner. It stays (0, 0) in the whole-face view,
    // while the settings remember the enlarged part.
    Point origin_{0, 0};
    // The cell whose outline is on the screen now. Set it to kNoCell whenever the outline is
    // erased or painted over, or the next erase would draw a stray one.
    int outline_ = kNoCell;
    bool loaded_ = false;
    PictureButton ok_, close_;
    std::array<TextButton, 6> buttons_;
};

void FacePainterWindow::Start() {
    FacePainterSettings& s = PainterSettings();
    const Point at = PlaceEditorWindow(s.place, 368, 352);
    CreateModal(kPainterId, at.x, at.y, 368, 352);
    origin_ = s.view == 0 ? Point(0, 0) : s.origin;
    outline_ = kNoCell;
    loaded_ = false;
    ok_.InitBounds(kOk, 280, 16, 40, 20, kOkPicture, kOkPressed, false);
    close_.InitBounds(kClose, 320, 16, 40, 20, kClosePicture, kClosePressed, false);
    AddChild(&ok_);
    AddChild(&close_);
    const char* labels[6] = {ViewLabels[s.view], PatternLabels[s.pattern], PenLabels[s.pen], ModeLabels[s.mode],
                             SwapLabel, BackLabel};
    constexpr int places[6][2] = {{280, 176}, {320, 176}, {280, 200}, {320, 200}, {280, 312}, {320, 312}};
    for (int b = 0; b < 6; ++b) {
        TextButton& button = buttons_[static_cast<size_t>(b)];
        // The ids run from kViewButton in the order of buttons_, and the relabelling in OnEvent
        // counts on these positions.
        button.InitBounds(kViewButton + b, places[b][0], places[b][1], 40, 24);
        button.label = labels[b];
        button.boxColour = 9;
        button.labelColour = 15;
        AddChild(&button);
    }
    GameWindow::Open();
}

int FacePainterWindow::Close() {
    const int closed = (state & PanelOpen) != 0 ? GameWindow::Close() : 0;
    RemoveChild(&ok_);
    RemoveChild(&close_);
    for (TextButton& b : buttons_) RemoveChild(&b);
    return closed;
}

void FacePainterWindow::PaintContents() {
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    DrawOfficerFace(canvas, kPresentX, kPresentY, officer_, 0);
    // Copied right after the officer's face is drawn, before another load can change the shared
    // buffer.
    std::memcpy(source_.data(), FaceBuffer, FaceRecordSize);
    // The working face is taken once per opening: a repaint keeps the strokes.
    if (!loaded_) {
        // An empty slot means that no face has been handed over yet, so painting starts from the
        // present face. A filled slot, such as one from SelectFace, takes precedence.
        if (!FaceWorkSlotFilled) {
            std::memcpy(FaceWorkSlot, source_.data(), FaceRecordSize);
            FaceWorkSlotFilled = true;
        }
        std::memcpy(work_.data(), FaceWorkSlot, FaceRecordSize);
        loaded_ = true;
    }
    DrawPreview();
    DrawPalette();
    DrawView();
    // The repaint has wiped the old outline, so it is only forgotten here; drawing it again would
    // put it back. The next tick sets a new one.
    outline_ = kNoCell;
    if (PainterSettings().view == 1) DrawViewFrame();
}

void FacePainterWindow::DrawPreview() {
    canvas.Select();
    GameMouse.Hide();
    canvas.PutImage3Plane(kPreviewX, kPreviewY, FaceWidth, FaceHeight, 0, work_.data());
    GameMouse.Show();
}

void FacePainterWindow::DrawPreviewPixel(int x, int y) {
    canvas.FillRect(kPreviewX + x, kPreviewY + y, 1, 1, 8 + GetFacePixel(work_.data(), x, y));
}

void FacePainterWindow::DrawPalette() {
    const FacePainterSettings& s = PainterSettings();
    canvas.Select();
    GameMouse.Hide();
    for (int i = 0; i < 8; ++i) {
        const int x = kPaletteX + 20 * (i % 4), y = kPaletteY + 20 * (i / 4);
        canvas.FillRect(x, y, 20, 20, 8 + i);
        // Face colours 0..7 are painted as screen colours 8..15. Colour 7 is therefore 15 itself,
        // and a mark in 15 would vanish on it.
        const int mark = i == 7 ? 0 : 15;
        if (i == s.left) canvas.DrawBox(x + 2, y + 4, 6, 12, 1, mark);
        if (i == s.right) canvas.DrawBox(x + 12, y + 4, 6, 12, 1, mark);
    }
    GameMouse.Show();
}

void FacePainterWindow::DrawViewPixel(int vx, int vy) {
    const int z = Zoom();
    canvas.FillRect(kViewX + z * vx, kViewY + z * vy, z, z, 8 + GetFacePixel(work_.data(), vx + origin_.x, vy + origin_.y));
}

void FacePainterWindow::DrawView() {
    canvas.Select();
    GameMouse.Hide();
    DeferScreenUpdate(&canvas, 0);
    for (int vy = 0; vy < ViewH(); ++vy)
        for (int vx = 0; vx < ViewW(); ++vx) DrawViewPixel(vx, vy);
    DeferScreenUpdate(&canvas, 1);
    GameMouse.Show();
}

void FacePainterWindow::DrawViewFrame() {
    canvas.Select();
    GameMouse.Hide();
    const Point& o = PainterSettings().origin;
    // The box is one pixel larger than the 32 x 40 part on each side, so pixels painted in that
    // part never overwrite it in the preview. A second call at the same origin takes it off.
    canvas.DrawBox(kPreviewX + o.x - 1, kPreviewY + o.y - 1, 34, 42, 1, 0x107);
    GameMouse.Show();
}

int FacePainterWindow::PointerCell() const {
    Point pointer(0, 0);
    GameMouse.Position(pointer);
    const int x = pointer.x - position.x - kViewX, y = pointer.y - position.y - kViewY;
    if (x < 0 || y < 0 || x >= 256 || y >= 320) return kNoCell;
    // Cells are numbered row by row in the present zoom: at eight times, the point (20, 9) in the
    // view is cell 1 * 32 + 2 = 34. A number is meaningless after the zoom changes.
    return (y / Zoom()) * ViewW() + x / Zoom();
}

void FacePainterWindow::DrawOutline(int cell) {
    if (cell == kNoCell) return;
    const int z = Zoom(), w = ViewW(), h = ViewH(), r = PainterSettings().pen;
    // The marks are half a cell wide and centred: 2 pixels with an inset of 1 at four times, 4
    // with an inset of 2 at eight times.
    const int cx = cell % w, cy = cell / w, mark = z / 2, inset = (z - mark) / 2;
    canvas.Select();
    GameMouse.Hide();
    for (int dy = -r; dy <= r; ++dy) {
        // Marks only the rim of the diamond that Stroke fills, where the two distances add up to
        // r. With r = 2, the row at dy = 1 is marked at dx = -1 and 1.
        const int dx = r - std::abs(dy);
        for (const int sx : {-dx, dx}) {
            const int x = cx + sx, y = cy + dy;
            if (x >= 0 && y >= 0 && x < w && y < h)
                canvas.DrawBox(kViewX + z * x + inset, kViewY + z * y + inset, mark, mark, 0, 0x10F);
            // At the top and bottom tips both sides fall on one cell, and a second box there would
            // cancel the first.
            if (dx == 0) break;
        }
    }
    GameMouse.Show();
}

void FacePainterWindow::OnTick(PanelEvent&) {
    const int cell = PointerCell();
    if (cell == outline_) return;
    // Erase before moving: the call needs the old cell, and the same zoom and pen radius it was
    // drawn with.
    DrawOutline(outline_);
    outline_ = cell;
    DrawOutline(outline_);
}

int FacePainterWindow::PenColour(int x, int y, bool rightButton) const {
    const FacePainterSettings& s = PainterSettings();
    if (s.mode == 1) return GetFacePixel(source_.data(), x, y);
    // The right button swaps the two colours, so in the tiled patterns it paints the exact
    // counterpart of the left.
    const int l = rightButton ? s.right : s.left, r = rightButton ? s.left : s.right;
    switch (s.pattern) {
    // Pattern 1 is a checkerboard; pattern 2 puts the main colour on one pixel in four. Both go by
    // face coordinates, so separate strokes join up and the pattern does not shift with the view.
    case 1: return (x + y) % 2 == 0 ? l : r;
    case 2: return x % 2 == 0 && y % 2 == 0 ? l : r;
    default: return l;
    }
}

void FacePainterWindow::Stroke(bool rightButton) {
    const int z = Zoom(), w = ViewW(), h = ViewH(), r = PainterSettings().pen;
    do {
        Point pointer(0, 0);
        GameMouse.Position(pointer);
        const int mx = pointer.x - position.x - kViewX, my = pointer.y - position.y - kViewY;
        // In a do loop, continue goes on to the button test, so holding the button outside the
        // view just waits and releasing it there ends the stroke.
        if (mx < 0 || my < 0 || mx >= 256 || my >= 320) continue;
        const int px = mx / z, py = my / z, cell = py * w + px;
        if (cell != outline_) {
            DrawOutline(outline_);
            outline_ = kNoCell;
        }
        canvas.Select();
        GameMouse.Hide();
        // The pen is clipped to the visible cells, so in the enlarged view it cannot alter pixels
        // beyond the part shown.
        for (int y = std::max(0, py - r); y <= std::min(h - 1, py + r); ++y) {
            for (int x = std::max(0, px - r); x <= std::min(w - 1, px + r); ++x) {
                // Keeps a diamond: radius 0 paints one pixel, radius 1 five and radius 2 thirteen.
                if (std::abs(x - px) + std::abs(y - py) > r) continue;
                const int fx = x + origin_.x, fy = y + origin_.y;
                const int colour = PenColour(fx, fy, rightButton);
                if (GetFacePixel(work_.data(), fx, fy) == colour) continue;
                SetFacePixel(work_.data(), fx, fy, colour);
                // The outline comes off before the first pixel is repainted. Painting over its
                // marks would leave the later erase drawing them instead of removing them.
                if (outline_ != kNoCell) {
                    DrawOutline(outline_);
                    outline_ = kNoCell;
                }
                DrawViewPixel(x, y);
                DrawPreviewPixel(fx, fy);
            }
        }
        GameMouse.Show();
        if (outline_ != cell) {
            outline_ = cell;
            DrawOutline(outline_);
        }
    } while (IsAnyButtonDown());
}

void FacePainterWindow::PickColour(int x, int y, bool rightButton) {
    // The palette has two rows of four squares: a click at (45, 25) inside it picks 1 * 4 + 2 = 6.
    // OnEvent has already limited x and y, so the result stays within 0..7.
    const int colour = (y / 20) * 4 + x / 20;
    (rightButton ? PainterSettings().right : PainterSettings().left) = colour;
    DrawPalette();
    // Waits for the release so that one press picks one colour.
    WaitButtonsReleased();
}

void FacePainterWindow::MoveViewFrame() {
    FacePainterSettings& s = PainterSettings();
    const Point before = s.origin;
    do {
        Point pointer(0, 0);
        GameMouse.Position(pointer);
        const int px = pointer.x - position.x - kPreviewX, py = pointer.y - position.y - kPreviewY;
        // Centres the 32 x 40 part on the pointer and keeps it inside the face: at (40, 70) in the
        // preview the origin becomes (24, 40), as 50 exceeds the limit of 40.
        const Point next(std::clamp(px - 16 < 1 ? 0 : px - 16, 0, 32), std::clamp(py - 20 < 1 ? 0 : py - 20, 0, 40));
        if (next.x != s.origin.x || next.y != s.origin.y) {
            // The first call removes the frame at the old origin, so it must come before the
            // origin changes.
            DrawViewFrame();
            s.origin = next;
            DrawViewFrame();
        }
    } while (IsLeftButtonDown());
    if (s.origin.x == before.x && s.origin.y == before.y) return;
    // The large view follows only after the button is released, and only if the part has moved.
    // Its outline is dropped first because DrawView paints over it.
    DrawOutline(outline_);
    outline_ = kNoCell;
    origin_ = s.origin;
    DrawView();
}

void FacePainterWindow::FlipView() {
    FacePainterSettings& s = PainterSettings();
    // The outline must go while the old zoom still holds, since both its cell number and its size
    // depend on it.
    DrawOutline(outline_);
    outline_ = kNoCell;
    // Of the two tests around the flip just one succeeds: this one removes the frame on leaving
    // the enlarged view, the later one draws it on entering.
    if (s.view == 1) DrawViewFrame();
    s.view ^= 1;
    origin_ = s.view == 0 ? Point(0, 0) : s.origin;
    if (s.view == 1) DrawViewFrame();
    buttons_[0].SetLabel(ViewLabels[s.view]);
    buttons_[0].Draw();
    DrawView();
}

int FacePainterWindow::OnRightClick(PanelEvent& event) {
    Point pointer(0, 0);
    GameMouse.Position(pointer);
    // Here a right click paints or picks a colour instead of closing the window. Inside the window
    // it is passed on to OnEvent under the window's own id; outside, 0 reports it as not handled.
    if (!PointInRect(pointer, OnScreenRect())) return 0;
    event.type = PanelEventRightClick;
    event.id = id;
    SendEvent(event);
    return 1;
}

void FacePainterWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick && event.type != PanelEventRightClick) return;
    const bool right = event.type == PanelEventRightClick;
    FacePainterSettings& s = PainterSettings();
    Point pointer(0, 0);
    GameMouse.Position(pointer);
    const int x = pointer.x - position.x, y = pointer.y - position.y;
    // The view and the palette are found by position and tested first, because they take both
    // buttons. Everything after them answers to the left button alone.
    if (x >= kViewX && x < kViewX + 256 && y >= kViewY && y < kViewY + 320) {
        Stroke(right);
        return;
    }
    if (x >= kPaletteX && x < kPaletteX + 80 && y >= kPaletteY && y < kPaletteY + 40) {
        PickColour(x - kPaletteX, y - kPaletteY, right);
        return;
    }
    if (right) return;
    auto relabel = [this](int b, const char* label) {
        TextButton& button = buttons_[static_cast<size_t>(b)];
        button.SetLabel(label);
        button.Draw();
    };
    switch (event.id) {
    case kViewButton: FlipView(); return;
    case kPatternButton: s.pattern = (s.pattern + 1) % 3; relabel(1, PatternLabels[s.pattern]); return;
    case kPenButton:
        // Erasing reads the pen radius from the settings, so the old outline has to go before the
        // radius changes.
        DrawOutline(outline_);
        s.pen = (s.pen + 1) % 5;
        DrawOutline(outline_);
        relabel(2, PenLabels[s.pen]);
        return;
    case kModeButton: s.mode ^= 1; relabel(3, ModeLabels[s.mode]); return;
    case kSwapButton:
        // The strokes go into the slot so that they survive this window; a selection ended without
        // a choice leaves them there for the next painter.
        std::memcpy(FaceWorkSlot, work_.data(), FaceRecordSize);
        EndDialogWith(0);
        return;
    case kRestoreButton:
        // Takes the face from the same read that ReadSelectableFace uses for the built-in faces.
        // It replaces work_ alone, so nothing is stored until OK or the swap button.
        ReadFaceRecord(GetOfficerPerson(officer_), false);
        std::memcpy(work_.data(), FaceBuffer, FaceRecordSize);
        ForgetLoadedFace();
        DrawPreview();
        if (s.view == 1) DrawViewFrame();
        outline_ = kNoCell;
        DrawView();
        return;
    case kOk:
        WriteEditedFace(officer_, work_.data());
        EndDialogWith(1);
        return;
    case kClose: EndDialogWith(2); return;
    default: break;
    }
    if (s.view == 1 && x >= kPreviewX && x < kPreviewX + 64 && y >= kPreviewY && y < kPreviewY + 80) {
        MoveViewFrame();
        return;
    }
    if (event.id == id && DragWithMouse() != 0) {
        s.place.set = true;
        s.place.at = position;
    }
}

}  // namespace

FacePainterSettings& PainterSettings() {
    static FacePainterSettings settings;
    return settings;
}

int GetFacePixel(const uint8_t* face, int x, int y) {
    if (x < 0 || y < 0 || x >= FaceWidth || y >= FaceHeight) return 0;
    // A row is 24 bytes: eight groups of three, one byte per colour plane for eight pixels, with
    // the leftmost in the top bit. Pixel (10, 2) is bit 5 of the bytes from 48 + 3 = 51 on.
    const uint8_t* group = face + 24 * y + 3 * (x / 8);
    const int bit = 7 - x % 8;
    return ((group[0] >> bit) & 1) | (((group[1] >> bit) & 1) << 1) | (((group[2] >> bit) & 1) << 2);
}

void SetFacePixel(uint8_t* face, int x, int y, int colour) {
    if (x < 0 || y < 0 || x >= FaceWidth || y >= FaceHeight) return;
    uint8_t* group = face + 24 * y + 3 * (x / 8);
    const uint8_t bit = static_cast<uint8_t>(1u << (7 - x % 8));
    for (int plane = 0; plane < 3; ++plane) {
        // Both branches are needed, since the old colour's bits must be cleared where the new
        // colour has none. Colour bits above the third are ignored.
        if ((colour >> plane) & 1) group[plane] = static_cast<uint8_t>(group[plane] | bit);
        else group[plane] = static_cast<uint8_t>(group[plane] & ~bit);
    }
}

int PaintFace(int officer) {
    FacePainterWindow window(officer);
    window.Start();
    const int result = TakeDialogResult();
    window.Close();
    // Only the swap button gives 0; OK with 1 and the close button with 2 both come back as 1.
    return result == 0 ? 0 : 1;
}
