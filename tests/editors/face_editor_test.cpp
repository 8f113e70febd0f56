// The face painter and the face selection reached from the officer editor
// (data/face-*.png): the face handed to the selection, the last page's
// thirteen faces, one taken from the extra faces, a pixel and a five-wide
// diamond painted on it, saved as the officer's face and read back in the
// officer window; a face write refused when the file is short or missing,
// or cut short at each step of the replacement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "editors/face_files.h"
#include "data_editor_fixture.h"
#include "host/host.h"
#include "registry_fixture.h"
#include "tests/support/data_copy.h"

namespace {

constexpr int kOfficerW = 464, kOfficerH = 296, kPainterW = 368, kPainterH = 352;

class FaceEditorTest : public DataEditorTest {
protected:
    void SetUp() override {
        DataEditorTest::SetUp();
        CopyDataFile(std::filesystem::path(OSK_DATA_DIR) / "KAOEX.Q7", "KAOEX.Q7");
        PainterSettings() = FacePainterSettings{};
        SetSeasonPaletteHook(FadeToSeasonPalette);
    }
    void TearDown() override {
        host::SetReplaceFaultHook(nullptr);
        SetSeasonPaletteHook(nullptr);
        DataEditorTest::TearDown();
    }
    static std::string InPainter(int x, int y) { return ClickIn(kPainterW, kPainterH, x, y); }
    // View pixel (x, y) of the four-times view.
    static std::string ViewPixel(int x, int y) { return InPainter(16 + 4 * x + 2, 16 + 4 * y + 2); }
    static std::string AtScreen(int x, int y) { return "wait 50\nclick " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
    static std::vector<uint8_t> Record(const char* file, int n) {
        const std::vector<uint8_t> bytes = RegistryTest::ReadAll(file);
        if (bytes.size() < static_cast<size_t>(FaceRecordSize) * static_cast<size_t>(n + 1)) return {};
        return std::vector<uint8_t>(bytes.begin() + FaceRecordSize * n, bytes.begin() + FaceRecordSize * (n + 1));
    }
};

TEST_F(FaceEditorTest, AFaceChosenPaintedAndSavedIsTheOfficersFace) {
    MakeServing(20, 1, 1);
    const int person = GetOfficerPerson(20);
    std::string s = ClickIn(kOfficerW, kOfficerH, 416, 148) + "wait 200\n";  // 顔編集
    s += InPainter(300, 324) + "wait 1500\n";                                // 交換
    s += AtScreen(532, 58) + "wait 200\nshot face-select-last.png\n";         // page 0 -> page 36
    s += AtScreen(360, 296) + "wait 100\n";                                  // a background place: nothing
    s += AtScreen(40, 112) + "wait 500\n";                                   // face 1152
    s += InPainter(280 + 70, 132 + 30) + "wait 100\n";                        // left colour 7
    s += ViewPixel(10, 10);
    for (int k = 0; k < 4; ++k) s += InPainter(300, 212);                     // pen 1 -> pen 5
    s += ViewPixel(30, 40) + "wait 100\nshot face-painter.png\n";
    s += InPainter(300, 26) + "wait 500\nshot face-in-officer-editor.png\n";  // OK, back in the editor
    s += ClickIn(kOfficerW, kOfficerH, 436, 18);                              // the editor's close
    Script(s);
    EXPECT_EQ(EditOfficerData(20), 1);
    EXPECT_TRUE(ScriptDone());

    std::vector<uint8_t> expected = Record("KAOEX.Q7", 1152 - kExtraFaceFirst);
    ASSERT_FALSE(expected.empty());
    SetFacePixel(expected.data(), 10, 10, 7);
    for (int y = 0; y < FaceHeight; ++y)
        for (int x = 0; x < FaceWidth; ++x)
            if (std::abs(x - 30) + std::abs(y - 40) <= 4) SetFacePixel(expected.data(), x, y, 7);
    EXPECT_EQ(Record("KAODATAP.Q7", person), expected);
    for (const char* shot : {"face-select-last.png", "face-painter.png", "face-in-officer-editor.png"}) ExpectEditorShot(shot);
}

TEST_F(FaceEditorTest, TheTilePatternSwapsItsColoursForTheRightButtonAndTheModesPaintFacesBack) {
    MakeServing(20, 1, 1);
    const int person = GetOfficerPerson(20);
    std::vector<uint8_t> expected = Record("KAODATAP.Q7", person);
    ASSERT_FALSE(expected.empty());
    FacePainterSettings& settings = PainterSettings();
    settings.view = 1;
    settings.origin = Point(32, 40);
    settings.pattern = 1;
    settings.left = 7;
    settings.right = 0;
    // View pixel (x, y) of the eight-times view shows face pixel (32 + x, 40 + y).
    auto at = [](int x, int y, const char* button) {
        return ClickIn(kPainterW, kPainterH, 16 + 8 * x + 4, 16 + 8 * y + 4, button);
    };
    Script("wait 300\n" + at(0, 0, "") + at(1, 0, "") + at(0, 1, " right") + at(1, 1, " right") +
           "wait 100\nshot face-painter-tiles.png\n" + InPainter(300, 26));
    FaceWorkSlotFilled = false;
    EXPECT_EQ(PaintFace(20), 1);
    EXPECT_TRUE(ScriptDone());
    SetFacePixel(expected.data(), 32, 40, 7);  // even, left button: the left colour
    SetFacePixel(expected.data(), 33, 40, 0);  // odd: the right colour
    SetFacePixel(expected.data(), 32, 41, 7);  // odd, right button: the left colour
    SetFacePixel(expected.data(), 33, 41, 0);  // even, right button: the right colour
    EXPECT_EQ(Record("KAODATAP.Q7", person), expected);
    ExpectEditorShot("face-painter-tiles.png");

    // "復帰" takes the built-in face whole.
    Script("wait 300\n" + at(5, 5, "") + InPainter(340, 324) + InPainter(300, 26));
    FaceWorkSlotFilled = false;
    EXPECT_EQ(PaintFace(20), 1);
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(Record("KAODATAP.Q7", person), Record("KAODATA.Q7", person));

    // "復元" paints the present face back over a stroke.
    const std::vector<uint8_t> present = Record("KAODATAP.Q7", person);
    settings.left = settings.right = GetFacePixel(present.data(), 34, 42) ^ 7;
    Script("wait 300\n" + at(2, 2, "") + InPainter(340, 212) + at(2, 2, "") + InPainter(300, 26));
    FaceWorkSlotFilled = false;
    EXPECT_EQ(PaintFace(20), 1);
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(settings.mode, 1);
    EXPECT_EQ(Record("KAODATAP.Q7", person), present);
}

TEST_F(FaceEditorTest, AFaceWriteThatCannotBeMadeWholeIsRefusedAndTheFileKept) {
    MakeServing(20, 1, 1);
    const int person = GetOfficerPerson(20);
    const std::vector<uint8_t> old = RegistryTest::ReadAll("KAODATAP.Q7");
    std::vector<uint8_t> face(FaceRecordSize, 0x5A);
    for (const host::ReplaceStep step : {host::ReplaceStep::Create, host::ReplaceStep::Write, host::ReplaceStep::SyncFile,
                                         host::ReplaceStep::Close, host::ReplaceStep::Rename}) {
        static host::ReplaceStep failing;
        failing = step;
        host::SetReplaceFaultHook([](host::ReplaceStep s) { return s == failing; });
        Script("wait 100\nkey Enter\n");
        EXPECT_FALSE(WriteEditedFace(20, face.data())) << static_cast<int>(step);
        EXPECT_TRUE(ScriptDone()) << "the failure is told";
        EXPECT_EQ(RegistryTest::ReadAll("KAODATAP.Q7"), old) << static_cast<int>(step);
    }
    host::SetReplaceFaultHook(nullptr);
    // Too short to hold his record, then missing: refused, nothing made.
    std::filesystem::resize_file("KAODATAP.Q7", static_cast<uintmax_t>(FaceRecordSize) * static_cast<uintmax_t>(person));
    Script("wait 100\nkey Enter\n");
    EXPECT_FALSE(WriteEditedFace(20, face.data()));
    EXPECT_EQ(std::filesystem::file_size("KAODATAP.Q7"), static_cast<uintmax_t>(FaceRecordSize) * static_cast<uintmax_t>(person));
    std::filesystem::remove("KAODATAP.Q7");
    Script("wait 100\nkey Enter\n");
    EXPECT_FALSE(WriteEditedFace(20, face.data()));
    EXPECT_FALSE(std::filesystem::exists("KAODATAP.Q7"));
    EXPECT_TRUE(ScriptDone());
}

TEST_F(FaceEditorTest, TheSelectionsFacesComeFromTheirTwoFiles) {
    struct Case {
        int face;
        const char* file;
        int record;
    } cases[] = {{0, "KAODATA.Q7", 0}, {782, "KAODATA.Q7", 782}, {783, "KAOEX.Q7", 0}, {1164, "KAOEX.Q7", 381}};
    for (const Case& c : cases) {
        // A cancelled selection leaves the slot; a chosen face fills it.
        std::fill(FaceWorkSlot, FaceWorkSlot + FaceRecordSize, 0x33);
        Script("wait 1500\n" + AtScreen(592 + 20, 58));  // the selection's close button
        EXPECT_EQ(SelectFace(20), 1);
        EXPECT_TRUE(ScriptDone());
        EXPECT_EQ(std::count(FaceWorkSlot, FaceWorkSlot + FaceRecordSize, 0x33), FaceRecordSize);
        const std::vector<uint8_t> expected = Record(c.file, c.record);
        ASSERT_FALSE(expected.empty()) << c.face;
        const int page = c.face / 32, place = c.face % 32;
        std::string s = "wait 1500\n";
        for (int k = 0; k < page; ++k) s += AtScreen(572, 58);
        s += AtScreen(8 + 80 * (place % 8) + 20, 40 + 32 + 92 * (place / 8) + 20);
        Script(s);
        SelectFace(20);
        EXPECT_TRUE(ScriptDone()) << c.face;
        EXPECT_EQ(std::vector<uint8_t>(FaceWorkSlot, FaceWorkSlot + FaceRecordSize), expected) << c.face;
    }
}

}  // namespace
