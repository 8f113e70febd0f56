/*
 * Shows the selectable faces in pages of 32, hands the chosen one over in FaceWorkSlot, and writes
 * an edited face back to disk. SelectFace opens the extra-face file, runs the selection window and
 * reads the choice again before closing that file, so ReadExtraFace finds its file only during a
 * selection. All reads go through the shared FaceBuffer, whose contents last only until the next
 * face is loaded. WriteEditedFace works apart from the window and replaces the whole file of
 * edited faces.
 */
#include "editors/face_files.h"

#include <cstring>
#include <vector>

#include "baselib/file.h"
#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "data/officer_table.h"
#include "editors/name_pad.h"
#include "host/host.h"
#include "media/palette_ops.h"
#include "ui/canvas.h"
#include "editors/registry_state.h"
#include "ui/dialog_result.h"
#include "ui/game_window.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/picture_button.h"

uint8_t FaceWorkSlot[FaceRecordSize] = {};
bool FaceWorkSlotFilled = false;
EditorPlace FaceSelectPlace;

namespace {

constexpr const char* kExtraFaceFile = "A:KAOEX.Q7";
constexpr const char* kEditedFaceFile = "A:KAODATAP.Q7";
constexpr int kSelectId = 567;
constexpr int kPrevious = 100, kNext = 101, kClose = 102;
constexpr uint32_t kIconFrame = 43264, kIconFramePressed = 43664, kPreviousIcon = 40640, kNextIcon = 39104;
constexpr uint32_t kClosePicture = 14752, kClosePressed = 15152;
constexpr int kTitle = 13109, kWriteFailed = 13060;
// Lies above the highest face number, so the range test in SelectFace drops it and FaceWorkSlot
// keeps what it held.
constexpr int kNoChoice = 0xFFFF;

// The extra-face file while the selection is open, read only.
FileObject ExtraFaces;

class FaceSelectWindow : public GameWindow {
public:
    ~FaceSelectWindow() override { Close(); }
    void Start();
    int Close() override;
    int OnRightClick(PanelEvent& event) override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;
    void DrawPage();

    int page = 0;

private:
    IconPictureButton previous_, next_;
    PictureButton close_;
};

void FaceSelectWindow::Start() {
    page = 0;
    const Point at = PlaceEditorWindow(FaceSelectPlace, 640, 400);
    CreateModal(kSelectId, at.x, at.y, 640, 400);
    previous_.InitBounds(kPrevious, 512, 8, 40, 20, kIconFrame, kIconFramePressed, kPreviousIcon);
    next_.InitBounds(kNext, 552, 8, 40, 20, kIconFrame, kIconFramePressed, kNextIcon);
    close_.InitBounds(kClose, 592, 8, 40, 20, kClosePicture, kClosePressed, false);
    AddChild(&previous_);
    AddChild(&next_);
    AddChild(&close_);
    FadeToBlack();
    GameWindow::Open();
    ApplySeasonPalette();
}

int FaceSelectWindow::Close() {
    const int closed = (state & PanelOpen) != 0 ? GameWindow::Close() : 0;
    RemoveChild(&previous_);
    RemoveChild(&next_);
    RemoveChild(&close_);
    return closed;
}

int FaceSelectWindow::OnRightClick(PanelEvent&) {
    EndDialogWith(kNoChoice);
    return 1;
}

void FaceSelectWindow::PaintContents() {
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    canvas.SetColor(15);
    canvas.SetTextMode(kCanvasTextTransparent);
    canvas.PutTextAt(8, 8, FormatMessage(kTitle));
    DrawPage();
}

void FaceSelectWindow::DrawPage() {
    canvas.Select();
    GameMouse.Hide();
    DeferScreenUpdate(&canvas, 0);
    for (int place = 0; place < 32; ++place) {
        // Eight faces in each of four rows, with cells 80 wide and 92 high around faces of 64 x
        // 80. OnEvent turns a click back into a face with the same numbers, so the two must stay
        // in step.
        const int n = 32 * page + place, x = 8 + 80 * (place % 8), y = 32 + 92 * (place / 8);
        canvas.FillBackground(x, y, 64, 80, 9, 5, 0);
        // The background is painted first so that unused places go blank. The last page, 36,
        // starts at face 1152 and holds 13 faces, up to 1164.
        if (n >= kSelectableFaces) continue;
        ReadSelectableFace(n);
        canvas.PutImage3Plane(x, y, FaceWidth, FaceHeight, 0, FaceBuffer);
        ForgetLoadedFace();
    }
    DeferScreenUpdate(&canvas, 1);
    GameMouse.Show();
}

void FaceSelectWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    switch (event.id) {
    // Adding the page count before the remainder keeps the result from going negative: page 0
    // steps back to (0 + 37 - 1) % 37 = 36.
    case kPrevious: page = (page + kFaceSelectPages - 1) % kFaceSelectPages; DrawPage(); return;
    case kNext: page = (page + 1) % kFaceSelectPages; DrawPage(); return;
    case kClose: EndDialogWith(kNoChoice); return;
    default: break;
    }
    Point pointer(0, 0);
    GameMouse.Position(pointer);
    const int x = pointer.x - position.x, y = pointer.y - position.y;
    if (y >= 32 && y < 400 && x >= 0 && x < 640) {
        // On page 1 a click at (170, 130) gives column 2 and row 98 / 92 = 1, so face 2 + 32 + 8 =
        // 42. The gaps between faces count as part of the cell to their upper left.
        const int face = x / 80 + 32 * page + 8 * ((y - 32) / 92);
        // A click on an empty place of the last page does nothing. The return below also keeps
        // clicks in the grid from dragging, which leaves the strip above y 32 as the handle.
        if (face < kSelectableFaces) EndDialogWith(face);
        return;
    }
    if (event.id == id && DragWithMouse() != 0) {
        FaceSelectPlace.set = true;
        FaceSelectPlace.at = position;
    }
}

}  // namespace

bool ReadExtraFace(int n) {
    const int offset = FaceRecordSize * (n - kExtraFaceFirst);
    // The tests run in order and stop at the first failure, so a number below 783, whose offset is
    // negative, or a file that did not open never reaches the seek.
    const bool read = n >= kExtraFaceFirst && ExtraFaces.handle >= 0 &&
                      SeekFile(ExtraFaces.handle, offset, SeekFromStart) == offset &&
                      ReadFileBytes(ExtraFaces.handle, FaceBuffer, FaceRecordSize) == FaceRecordSize;
    // A short read may have filled part of the buffer, so the whole of it is blanked.
    if (!read) std::memset(FaceBuffer, 0, sizeof FaceBuffer);
    // The buffer was filled directly, so the face cache must not go on taking it for the face it
    // last loaded.
    ForgetLoadedFace();
    return read;
}

bool ReadSelectableFace(int n) {
    if (n < kExtraFaceFirst) {
        const bool read = ReadFaceRecord(n, false);
        ForgetLoadedFace();
        return read;
    }
    return ReadExtraFace(n);
}

int SelectFace(int) {
    ExtraFaces.handle = -1;
    OpenDataFile(ExtraFaces, kExtraFaceFile, FileOpenRead);
    int face = kNoChoice;
    {
        FaceSelectWindow window;
        window.Start();
        face = TakeDialogResult();
        window.Close();
    }
    if (face >= 0 && face < kSelectableFaces) {
        // Drawing the page left another face in the buffer, so the chosen one is read again. This
        // has to happen while the extra-face file is still open.
        ReadSelectableFace(face);
        std::memcpy(FaceWorkSlot, FaceBuffer, FaceRecordSize);
        FaceWorkSlotFilled = true;
    }
    if (ExtraFaces.handle >= 0) CloseFile(ExtraFaces.handle);
    ExtraFaces.handle = -1;
    ResetFaceCache();
    return 1;
}

bool WriteEditedFace(int officer, const uint8_t* face) {
    const int person = GetOfficerPerson(officer);
    std::vector<uint8_t> bytes;
    FileObject file;
    if (person >= 0 && OpenDataFile(file, kEditedFaceFile, FileOpenRead)) {
        const int size = file.GetSize();
        // The record must lie wholly inside the file: person 5 needs at least 6 * 1920 = 11520
        // bytes. If any step fails, bytes stays empty and nothing is written.
        if (size >= FaceRecordSize * (person + 1)) {
            bytes.resize(static_cast<size_t>(size));
            if (ReadFileBytes(file.handle, bytes.data(), size) != size) bytes.clear();
        }
        CloseFile(file.handle);
    }
    bool written = false;
    if (!bytes.empty()) {
        std::memcpy(bytes.data() + static_cast<size_t>(FaceRecordSize) * static_cast<size_t>(person), face,
                    FaceRecordSize);
        written = host::ReplaceFileSafely(DataFilePath(kEditedFaceFile), bytes.data(), bytes.size());
    }
    // The face files are open on the file that was there: take the new one.
    OpenFaceFiles();
    ResetFaceCache();
    if (!written) ShowMessage(FormatMessage(kWriteFailed), 0xFFFF, 0xFFFF);
    return written;
}

void DrawGridLines(Canvas& canvas, int columns, int rows, int x, int y, int dx, int dy, int colour) {
    // Counts are of lines, not cells: 9 columns with dx 8 enclose 8 cells and span 64 pixels.
    for (int k = 0; k < columns; ++k) canvas.DrawLine(x + k * dx, y, x + k * dx, y + dy * (rows - 1), colour);
    for (int k = 0; k < rows; ++k) canvas.DrawLine(x, y + k * dy, x + dx * (columns - 1), y + k * dy, colour);
}
