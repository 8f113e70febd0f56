/*
 * Shows a modal pad on which the player enters a number by keys, digit buttons or a slider, and
 * returns the number to the caller. InputNumber opens the one resident window and waits for the
 * dialog result. Each input is passed to the pad object, which holds range and value and answers
 * with an outcome; Apply turns that into a dialog result or a redraw. The pictures are loaded into
 * GraphMem, which is shared, so Start saves what it covers and Close puts it back; every Start
 * needs its Close.
 */
#include "ui/number_pad.h"

#include <algorithm>
#include <cstring>

#include "baselib/file.h"
#include "baselib/mouse.h"
#include "baselib/named_blocks.h"
#include "baselib/panel_manager.h"
#include "baselib/screen.h"
#include "media/cached_file.h"
#include "media/input_waits.h"
#include "ui/canvas.h"
#include "ui/dialog_result.h"
#include "ui/picture_button.h"

namespace {

// A click in these rows moves the slider instead of reaching the buttons; the bar, 12 rows from
// row 4, ends exactly at the strip's lower edge.
constexpr int kSliderStrip = 16;  // the top rows of the pad: the slider
constexpr int kBarX = 8, kBarY = 4, kBarH = 12;

// The whole picture file is read into GraphMem in one piece, so it has to fit.
static_assert(NumberPadFileSize <= GraphMemSize);
// The file ends with the normal and pressed pictures of OK and cancel, each 40 by 20 pixels, or
// 400 bytes.
static_assert(kPadOkPicturesOffset + 4 * 400 == NumberPadFileSize);

// A button whose normal picture lies at 'normal' in GraphMem and its
// pressed picture right after it.
PictureButton* MakeButton(int id, int x, int y, int w, int h, uint32_t normal) {
    auto* button = new PictureButton;
    // Pictures have four planes of one bit per pixel, so the width must be a multiple of 8. A 32
    // by 20 key takes 4 * 4 * 20 = 320 bytes, and its pair of pictures 640.
    const uint32_t pictureBytes = static_cast<uint32_t>(w / 8 * 4 * h);
    button->InitBounds(id, x, y, w, h, normal, normal + pictureBytes, false);
    return button;
}

// The five decimal digits of a value, the first the highest.
void SplitFiveDigits(uint32_t value, int digits[5]) {
    // Digits above the fifth are dropped: 123456 is split as 23456, and 305 as 0 0 3 0 5.
    value %= 100000;
    for (int k = 4; k >= 0; --k) {
        digits[k] = static_cast<int>(value % 10);
        value /= 10;
    }
}

}  // namespace

NumberPadWindow::~NumberPadWindow() { RemoveButtons(); }

void NumberPadWindow::Build() {
    // The buttons are kept from one input to the next; ok stands for the whole set, and
    // RemoveButtons sets it to null so that they can be built again.
    if (ok != nullptr) return;
    int screenW = 0, screenH = 0;
    GetScreenSize(screenW, screenH);
    // The centred position is rounded down to a multiple of 8: an offset of 236 becomes 232.
    CreateModal(0, (screenW - kNumberPadW) / 2 / 8 * 8, (screenH - kNumberPadH) / 2 / 8 * 8, kNumberPadW,
                kNumberPadH);
    ok = MakeButton(kPadOk, 8, 20, 40, 20, kPadOkPicturesOffset);
    cancel = MakeButton(kPadCancel, 48, 20, 40, 20, kPadOkPicturesOffset + 800);
    AddChild(ok);
    AddChild(cancel);
    for (int d = 1; d <= 9; ++d) {
        const uint32_t pictures = kPadKeyPicturesOffset + static_cast<uint32_t>(d - 1) * 640;
        // Keys 1 to 3 form the bottom row. Key 5 lands in the middle at x 48, y 88.
        digits[d - 1] = MakeButton(kPadFirstDigit + d - 1, 16 + 32 * ((d - 1) % 3), 108 - 20 * ((d - 1) / 3), 32,
                                   20, pictures);
        AddChild(digits[d - 1]);
    }
    for (int i = 0; i < 6; ++i) {
        const uint32_t pictures = kPadKeyPicturesOffset + static_cast<uint32_t>(9 + i) * 640;
        // The other six keys fill two columns from the bottom up, and their pictures follow those
        // of the nine digits.
        others[i] = MakeButton(kPadAppend0 + i, i < 3 ? 112 : 144, 108 - 20 * (i % 3), 32, 20, pictures);
        AddChild(others[i]);
    }
}

void NumberPadWindow::RemoveButtons() {
    auto drop = [this](PictureButton*& button) {
        if (button == nullptr) return;
        // The window must let go of the button before it is deleted; setting the pointer to null
        // lets this run again, as in the destructor after DestroyAndFree.
        RemoveChild(button);
        delete button;
        button = nullptr;
    };
    drop(ok);
    drop(cancel);
    for (PictureButton*& b : digits) drop(b);
    for (PictureButton*& b : others) drop(b);
}

void NumberPadWindow::Start(uint32_t minimum, uint32_t maximum, const char* caption, uint32_t start,
                            bool cancelAllowed) {
    Build();
    // The pictures the pad covers are put back on closing.
    coveredPictures_.assign(GraphMem.pointer, GraphMem.pointer + NumberPadFileSize);
    CachedFile file;
    // If the file can't be opened or is too short, the area is zeroed, so that the pad doesn't
    // show what GraphMem held before.
    if (file.Open("A:CALC.Q7", FileOpenRead) != 1 ||
        file.ReadAt(0, GraphMem.pointer, static_cast<int>(NumberPadFileSize)) != static_cast<int>(NumberPadFileSize))
        std::memset(GraphMem.pointer, 0, NumberPadFileSize);
    file.Close();
    // PaintContents works from the pad's range and value, so they are set before the window opens.
    pad.Start(minimum, maximum, start, cancelAllowed);
    cancel->enabled = cancelAllowed ? 1 : 0;
    GameWindow::Open();
    canvas.SetColors(15, 0);
    canvas.SetTextMode(kCanvasTextTransparent);
    canvas.PrintfAt(144, 24, "%5u", pad.maximum);
    if (caption != nullptr) {
        canvas.SetColor(8);
        canvas.PutTextAt(8, 134, caption);
    }
}

void NumberPadWindow::DrawBar(int p) {
    // The clamped length is stored back, so that pad.bar agrees with what is drawn.
    pad.bar = std::clamp(p, 0, kPadBarLength);
    canvas.FillRect(kBarX, kBarY, pad.bar, kBarH, 10);
    canvas.FillRect(kBarX + pad.bar, kBarY, kPadBarLength - pad.bar, kBarH, 8);
}

void NumberPadWindow::DrawValue() {
    int digits[5];
    SplitFiveDigits(pad.value, digits);
    canvas.FillRect(40, 46, 120, 16, 8);
    canvas.SetColors(15, 8);
    canvas.SetTextMode(kCanvasTextOpaque);
    // Leading zeros are passed over, but never the last digit, so that 0 still shows one figure.
    int first = 0;
    while (first < 4 && digits[first] == 0) ++first;
    for (int k = first; k < 5; ++k) {
        // Full-width digits in Shift-JIS are 0x82 followed by 0x4F to 0x58; a 7 is 0x82 0x56.
        const char fullWidth[3] = {'\x82', static_cast<char>(0x4F + digits[k]), '\0'};
        // Each place keeps its column, which aligns the number to the right: 305 is drawn at x 88,
        // 112 and 136.
        canvas.PutTextAt(40 + 24 * k, 46, fullWidth);
    }
}

int NumberPadWindow::Close() {
    // The copy is cleared after use, so a second Close can't write old pictures over newer ones.
    if (!coveredPictures_.empty() && GraphMem.IsAllocated())
        std::memcpy(GraphMem.pointer, coveredPictures_.data(), coveredPictures_.size());
    coveredPictures_.clear();
    return GameWindow::Close();
}

void NumberPadWindow::PaintContents() {
    canvas.PutImage4Plane(0, 0, kNumberPadW, kNumberPadH, 0, GraphMem.pointer + kPadPictureOffset);
    // Only the bar uses the clamped value; DrawValue shows pad.value as it stands.
    const uint32_t shown = std::clamp(pad.value, pad.minimum, pad.maximum);
    DrawBar(PadBarAtValue(shown, pad.minimum, pad.maximum));
    DrawValue();
}

void NumberPadWindow::Apply(PadOutcome outcome) {
    switch (outcome) {
    case PadOutcome::Accepted: DialogResult.result = static_cast<int>(pad.value); break;
    case PadOutcome::Cancelled:
        DialogResult.result = static_cast<int>(kNumberPadCancelled);
        DialogResult.done = 1;
        break;
    case PadOutcome::Changed:
        // The mouse pointer is hidden and the screen update held back while the bar and digits are
        // redrawn; both must be undone in reverse order afterwards.
        GameMouse.Hide();
        DeferScreenUpdate(&canvas, 0);
        if (pad.barSet) DrawBar(pad.bar);
        DrawValue();
        DeferScreenUpdate(&canvas, 1);
        GameMouse.Show();
        break;
    default: break;
    }
}

int NumberPadWindow::OnLeftClick(PanelEvent& event) {
    // Only a click on the pad counts.
    if (event.x < 0 || event.y < 0 || event.x >= rect.w || event.y >= rect.h) return 0;
    if (event.y >= kSliderStrip) return GameWindow::OnLeftClick(event);
    Apply(pad.SlideTo(event.x));
    // Marks the click as used, so that OnEvent neither presses a button nor starts a drag for it.
    event.id = NoTaker;
    return 1;
}

int NumberPadWindow::OnRightClick(PanelEvent&) {
    // Where cancelling isn't allowed the click is still taken, but does nothing.
    if (pad.cancelAllowed) Apply(PadOutcome::Cancelled);
    return 1;
}

int NumberPadWindow::OnKey(PanelEvent& event) {
    const PadOutcome outcome = pad.Key(event.id);
    if (outcome == PadOutcome::NotHandled) return 0;
    Apply(outcome);
    event.id = NoTaker;
    return 1;
}

void NumberPadWindow::OnEvent(PanelEvent& event) {
    // Only clicks that nobody has taken yet go on; an id that is none of the pad's buttons drags
    // the window.
    if (event.type != PanelEventLeftClick || event.id == NoTaker) return;
    const PadOutcome outcome = pad.Press(event.id);
    if (outcome == PadOutcome::NotHandled)
        DragWithMouse();
    else
        Apply(outcome);
}

void NumberPadWindow::DestroyAndFree(int flags) {
    // The buttons go first, while the window can still release them as children.
    RemoveButtons();
    GameWindow::DestroyAndFree(flags);
}

NumberPadWindow& ResidentNumberPad() {
    static NumberPadWindow pad;
    return pad;
}

uint32_t InputNumber(uint32_t minimum, uint32_t maximum, const char* caption, uint32_t start, bool cancelAllowed) {
    minimum = std::min(minimum, kNumberPadLargest);
    maximum = std::min(maximum, kNumberPadLargest);
    // With no range to choose from the pad isn't opened: 5 to 5 gives 5, and 3 to 0 gives 0.
    if (minimum >= maximum) return maximum;
    // Saves the result of a dialog that may be open around this one; PopDialogResult restores it,
    // so the pad's own result is copied out first.
    PushDialogResult();
    // The click that led here must be over before the pad opens, or the pad could take it as its
    // own. The second wait does the same for whatever lies beneath.
    WaitButtonsReleased();
    NumberPadWindow& window = ResidentNumberPad();
    window.Start(minimum, maximum, caption, start, cancelAllowed);
    const int result = WaitDialogResult();
    window.Close();
    WaitButtonsReleased();
    PopDialogResult();
    // After a cancel this is kNumberPadCancelled, which callers that allow cancelling must test
    // for before using the number.
    return static_cast<uint32_t>(result);
}
