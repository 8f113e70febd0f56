// The host's services besides the queue: frame and palette, cursors,
// boxes, scripts, glyphs, text conversion, settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/backend.h"
#include "host/cursor_shapes.h"
#include "host/frame.h"
#include "host/headless.h"
#include "host/host.h"

namespace {

namespace fs = std::filesystem;
using host::BoxButtons;
using host::BoxResult;

// Drives the host's services through their own calls and checks what comes back in memory, with
// the headless backend in place of a window. Frame, palette, cursor log, box answers, script and
// clock belong to the process, so the tests on this fixture start from a reset. The glyph tests
// need an installed font and are skipped without one. The settings and file tests work in folders
// under the temporary directory, which they clear before and after, and they put back the
// environment variable or fault hook they change.
class HostServices : public testing::Test {
protected:
    void SetUp() override { host::headless::Reset(); }
};

TEST_F(HostServices, PaletteChangeRecoloursThePictureWithoutABlit) {
    host::SetFrameSize(4, 2);
    const uint8_t pixels[8] = {100, 100, 101, 101, 100, 101, 100, 101};
    host::BlitFrame(pixels, 4, 0, 0, 4, 2);
    host::Rgb red{255, 0, 0};
    host::SetPaletteEntries(100, 1, &red);
    uint32_t argb[8];
    host::detail::ConvertFrameToArgb(host::detail::TheFrame(), argb, 4);
    // The frame keeps palette indices, and colours are looked up only at conversion. Pixel 0 has
    // index 100 and turns opaque red; pixel 2 has index 101, which nobody set, and stays opaque
    // black.
    EXPECT_EQ(argb[0], 0xFFFF0000u);
    EXPECT_EQ(argb[2], 0xFF000000u);
    host::Rgb blue{0, 0, 255};
    host::SetPaletteEntries(100, 1, &blue);
    host::detail::ConvertFrameToArgb(host::detail::TheFrame(), argb, 4);
    EXPECT_EQ(argb[0], 0xFF0000FFu);
    // Element 4 is the first pixel of the second row, since the row length is 4. It also has index
    // 100, so the new colour must reach both rows without a second blit.
    EXPECT_EQ(argb[4], 0xFF0000FFu);
}

// The rows a backend converts again: those blitted since it last took them,
// every row after a change of the palette or the size, none without a change.
TEST_F(HostServices, OnlyTheChangedRowsAreConvertedAgain) {
    using host::detail::RowSpan;
    using host::detail::TakeChangedRows;
    host::SetFrameSize(9, 6);  // nine pixels: a step of eight and one more
    // Taking the span also clears it, so the next call reports only what changed in between. The
    // bottom is exclusive: 0 to 6 covers all six rows.
    RowSpan rows = TakeChangedRows();
    EXPECT_EQ(rows.top, 0);
    EXPECT_EQ(rows.bottom, 6);
    rows = TakeChangedRows();
    // An empty span is one whose ends are equal; where it lies does not matter.
    EXPECT_EQ(rows.top, rows.bottom);

    uint8_t pixels[6][9] = {};
    for (int i = 0; i < 9; ++i) pixels[2][i] = pixels[4][i] = static_cast<uint8_t>(100 + i);
    // The x and y given to the blit select the place in the source as well as in the frame. The
    // pointer is that of the whole picture, so this copies pixels[4] into row 4, not pixels[0].
    host::BlitFrame(&pixels[0][0], 9, 0, 4, 9, 1);
    host::BlitFrame(&pixels[0][0], 9, 3, 2, 2, 1);
    rows = TakeChangedRows();
    // The blits touched row 4 and then row 2. They are reported as one span from 2 up to 5, which
    // takes in the untouched row 3 between them.
    EXPECT_EQ(rows.top, 2);
    EXPECT_EQ(rows.bottom, 5);

    std::vector<host::Rgb> colours(9);
    for (int i = 0; i < 9; ++i) colours[i] = host::Rgb{static_cast<uint8_t>(i), 0x20, static_cast<uint8_t>(0xF0 - i)};
    host::SetPaletteEntries(100, 9, colours.data());
    rows = TakeChangedRows();
    EXPECT_EQ(rows.top, 0);
    EXPECT_EQ(rows.bottom, 6);

    // Converting rows 4 and 5 leaves the others of the picture as they were.
    std::vector<uint32_t> argb(9 * 6, 0x12345678u);
    host::detail::ConvertFrameRows(host::detail::TheFrame(), argb.data(), 9, 4, 6);
    for (int x = 0; x < 9; ++x) {
        // For x = 3 the entry is red 3, green 0x20, blue 0xED, so the pixel must be 0xFF0320ED.
        // Going through all nine columns covers the step of eight and the single pixel after it.
        EXPECT_EQ(argb[4 * 9 + x], 0xFF000000u | (uint32_t{colours[x].red} << 16) | 0x2000u | colours[x].blue) << x;
        EXPECT_EQ(argb[3 * 9 + x], 0x12345678u);
        EXPECT_EQ(argb[5 * 9 + x], 0xFF000000u);  // row 5 is black, entry 0
    }
}

TEST_F(HostServices, PaletteStartsWithTheDesktopsStaticColours) {
    host::Rgb c[3];
    host::GetPaletteEntries(0, 1, c);
    host::GetPaletteEntries(128, 1, c + 1);
    host::GetPaletteEntries(255, 1, c + 2);
    // Channels cannot be negative, so a sum of 0 proves black and a sum of 765 proves white.
    EXPECT_EQ(c[0].red + c[0].green + c[0].blue, 0);
    EXPECT_EQ(c[1].red + c[1].green + c[1].blue, 0);
    EXPECT_EQ(c[2].red + c[2].green + c[2].blue, 3 * 255);
}

TEST_F(HostServices, BlitIsClippedToTheFrameAndReadsBottomUpRows) {
    host::SetFrameSize(3, 2);
    // A bottom-up bitmap: row 1 stored first, the pointer at row 0, pitch -3.
    const uint8_t bottomUp[6] = {4, 5, 6, 1, 2, 3};
    // The first row read is 1, 2, 3, and the negative pitch then steps back to 4, 5, 6. The size
    // asked for is 10 by 10; without clipping to 3 by 2 the copy would run outside both the bitmap
    // and the frame.
    host::BlitFrame(bottomUp + 3, -3, 0, 0, 10, 10);
    auto shot = host::headless::CurrentFrame();
    EXPECT_EQ(shot.pixels, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
}

TEST_F(HostServices, FrameShotsRoundTripAsIndexedPng) {
    host::SetFrameSize(5, 3);
    uint8_t pixels[15];
    // The values run from 0 to 238 and fit a byte. Pixel 2 gets 2 * 17 = 34, so the palette entry
    // set below is one the picture uses.
    for (int i = 0; i < 15; ++i) pixels[i] = static_cast<uint8_t>(i * 17);
    host::BlitFrame(pixels, 5, 0, 0, 5, 3);
    host::Rgb c{10, 20, 30};
    host::SetPaletteEntries(34, 1, &c);
    fs::path path = fs::temp_directory_path() / "osk_host_shot.png";
    ASSERT_TRUE(host::headless::WriteFramePng(path.string()));
    host::headless::FrameShot shot;
    ASSERT_TRUE(host::headless::ReadPng(path.string(), shot));
    auto now = host::headless::CurrentFrame();
    EXPECT_EQ(shot.width, 5);
    EXPECT_EQ(shot.pixels, now.pixels);
    // The pixels alone could match with a lost palette, so one colour is checked as well.
    EXPECT_EQ(shot.palette[34].green, 20);
    fs::remove(path);
}

TEST_F(HostServices, DestroyedCursorsAreNeverShown) {
    host::CursorHandle up = host::LoadCursor(host::CursorUp);
    host::CursorHandle arrow = host::LoadArrowCursor();
    // An unknown cursor id gives the handle 0 rather than a usable one.
    EXPECT_EQ(host::LoadCursor(999), 0);
    host::SetCursor(up);
    host::SetCursor(arrow);
    host::DestroyCursor(up);
    host::SetCursor(up);
    host::SetCursor(0);
    host::SetCursor(77);
    // The log holds the cursor's id for each change, with 0 for the arrow. The destroyed handle,
    // the handle 0 and the unknown handle 77 add no entry after those two.
    EXPECT_EQ(host::headless::CursorChanges(), (std::vector<int>{host::CursorUp, 0}));
}

TEST(DirectionCursors, EachHasItsHotSpotAtTheTipOnAnInkedPixel) {
    struct Case {
        int id, hotX, hotY;
    };
    const Case cases[] = {
        {host::CursorUp, 16, 0},          {host::CursorDown, 16, 31},      {host::CursorLeft, 0, 16},
        {host::CursorRight, 31, 16},      {host::CursorUpLeft, 0, 0},      {host::CursorUpRight, 31, 0},
        {host::CursorDownRight, 31, 31},  {host::CursorDownLeft, 0, 31},
    };
    for (const Case& c : cases) {
        auto shape = host::detail::MakeDirectionCursor(c.id);
        EXPECT_EQ(shape.hotX, c.hotX) << c.id;
        EXPECT_EQ(shape.hotY, c.hotY) << c.id;
        // The pixels are stored row by row, so the hot spot's index is y * CursorSize + x. A zero
        // there would put the click on a transparent pixel beside the drawn tip.
        EXPECT_NE(shape.pixels[c.hotY * host::detail::CursorSize + c.hotX], 0) << c.id;
        int inked = 0;
        for (uint8_t p : shape.pixels) inked += p != 0;
        // The tip alone would pass the check above; more than 40 inked pixels shows that a whole
        // shape was drawn.
        EXPECT_GT(inked, 40) << c.id;
    }
}

TEST_F(HostServices, MessageBoxesTakeQueuedAnswersElseTheSafeOne) {
    struct Case {
        BoxButtons buttons;
        bool queued;
        BoxResult queuedAnswer, expected;
    };
    // With no answer queued, a box gives Cancel where it has that button, else Ok. In the last
    // case the queued Ok is not a button of a Retry/Cancel box, so Cancel comes back instead.
    const Case cases[] = {
        {BoxButtons::Ok, false, BoxResult::Ok, BoxResult::Ok},
        {BoxButtons::OkCancel, false, BoxResult::Ok, BoxResult::Cancel},
        {BoxButtons::RetryCancel, false, BoxResult::Ok, BoxResult::Cancel},
        {BoxButtons::OkCancel, true, BoxResult::Ok, BoxResult::Ok},
        {BoxButtons::RetryCancel, true, BoxResult::Retry, BoxResult::Retry},
        {BoxButtons::RetryCancel, true, BoxResult::Ok, BoxResult::Cancel},
    };
    for (const Case& c : cases) {
        if (c.queued) host::headless::QueueBoxAnswer(c.queuedAnswer);
        EXPECT_EQ(host::ShowMessageBox("\x82\xA0", "cap", c.buttons, host::BoxIcon::None), c.expected);
    }
    // Each box is recorded, whether its answer was queued or not.
    ASSERT_EQ(host::headless::Boxes().size(), 6u);
    EXPECT_EQ(host::headless::Boxes()[0].text, "\xE3\x81\x82");  // the hiragana "a", now UTF-8
}

TEST_F(HostServices, ScriptStepsArriveSpacedOutThroughPeek) {
    std::string error;
    ASSERT_TRUE(host::headless::LoadScript("workarea 800 600\nkey F1\nclick 10 20 right\n"
                                           "wait 100\nmenu 107 # context help\ntap 30 40\n",
                                           error))
        << error;
    // The work area is set while the script loads, so it can be read before the first peek.
    int right = 0, bottom = 0;
    ASSERT_TRUE(host::GetWorkAreaEdges(right, bottom));
    EXPECT_EQ(right, 800);
    std::vector<host::Message> taken;
    std::vector<uint64_t> times;
    host::Message m;
    // A peek moves the clock on by one millisecond even when it finds nothing, so the loop itself
    // makes the script's time pass. 300 peeks leave room for the wait of 100 and the gaps between
    // steps.
    for (int i = 0; i < 300; ++i) {
        if (host::PeekMessage(m)) {
            taken.push_back(m);
            times.push_back(host::Milliseconds());
        }
    }
    // The key gives one message, the click two, the menu command one and the tap two. The work
    // area and the wait give none.
    ASSERT_EQ(taken.size(), 6u);
    EXPECT_EQ(taken[0].id, host::MessageId::KeyDown);
    EXPECT_EQ(taken[1].id, host::MessageId::RButtonDown);
    EXPECT_EQ(taken[2].id, host::MessageId::RButtonUp);
    EXPECT_EQ(taken[3].id, host::MessageId::Command);
    EXPECT_EQ(taken[3].wParam, 107u);
    EXPECT_GE(times[3] - times[2], 100u);
    EXPECT_GT(times[2], times[1]);  // a click's release comes a step after its press
    // A tap's press and release come in one instant.
    EXPECT_EQ(taken[4].id, host::MessageId::LButtonDown);
    EXPECT_EQ(taken[5].id, host::MessageId::LButtonUp);
    EXPECT_EQ(times[5], times[4] + 1);  // the clock's one step a peek, no script gap
    int x = 0, y = 0;
    host::GetCursorPosition(x, y);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    EXPECT_TRUE(host::headless::ScriptFinished());
}

TEST_F(HostServices, ScriptErrorsNameTheLine) {
    std::string error;
    EXPECT_FALSE(host::headless::LoadScript("key F1\nkey F11\n", error));
    // Lines are counted from 1: "key F1" is accepted, and the error is about the line after it.
    EXPECT_NE(error.find("line 2"), std::string::npos);
    // A picture name that leads out of its folder is refused when the script loads, before any
    // step runs.
    EXPECT_FALSE(host::headless::LoadScript("shot ../escape.png\n", error));
    EXPECT_FALSE(host::headless::LoadScript("click 1\n", error));
}

TEST(TextConversion, ShiftJisAndUtf8BothWays) {
    struct Case {
        const char* sjis;
        const char* utf8;
    };
    const Case cases[] = {
        {"abc", "abc"},
        {"\x8A\xBF\x8E\x9A", "\xE6\xBC\xA2\xE5\xAD\x97"},  // two kanji
        {"\xB1\xDF", "\xEF\xBD\xB1\xEF\xBE\x9F"},          // half-width katakana
        {"\x87\x40", "\xE2\x91\xA0"},                      // a full-width symbol of the code page (circled 1)
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::SjisToUtf8(c.sjis), c.utf8);
        // Converting back must give the same bytes, so each case has to be a one-to-one pair.
        // Half-width katakana take one byte each in Shift-JIS and three in UTF-8.
        EXPECT_EQ(host::Utf8ToSjis(c.utf8), c.sjis);
    }
}

TEST(TextConversion, UnconvertibleCharactersBecomeQuestionMarks) {
    // The literal is split before the b because a hex escape would otherwise take it in as another
    // digit. The two bytes of the unassigned code give one question mark, not two.
    EXPECT_EQ(host::SjisToUtf8(std::string_view("a\x85\x40" "b", 4)), "a?b");  // an unassigned code
    EXPECT_EQ(host::SjisToUtf8(std::string_view("a\x82", 2)), "a?");           // a lead byte cut short
    EXPECT_EQ(host::Utf8ToSjis("x\xF0\x9F\x98\x80y"), "x?y");                  // no such character
}

class Glyphs : public testing::Test {
protected:
    // A skip raised here also keeps the test body from running, so the glyph tests can take the
    // font as open.
    void SetUp() override {
        if (!host::OpenGlyphFont()) GTEST_SKIP() << "the Mincho font is not installed";
    }
    // Counts the set pixels in the columns from `from` up to but not including `to`. A glyph is 16
    // rows of 4 bytes with the leftmost pixel in the highest bit: column 9 of row 2 is byte 2 * 4
    // + 1 = 9, shifted right by 6.
    static int InkInColumns(const uint8_t bitmap[64], int from, int to) {
        int ink = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = from; x < to; ++x) ink += (bitmap[y * 4 + x / 8] >> (7 - x % 8)) & 1;
        return ink;
    }
};

TEST_F(Glyphs, HalfWidthCharactersStayInTheirEightColumns) {
    uint8_t bitmap[64];
    for (uint8_t c : {uint8_t{'A'}, uint8_t{'g'}, uint8_t{0xB1}}) {
        host::RenderCharacter(&c, 1, bitmap);
        EXPECT_GT(InkInColumns(bitmap, 0, 8), 5) << int{c};
        // Columns 8 to 31 are the rest of each four-byte row; ink there would run into the next
        // character.
        EXPECT_EQ(InkInColumns(bitmap, 8, 32), 0) << int{c};
    }
    uint8_t space = ' ';
    host::RenderCharacter(&space, 1, bitmap);
    EXPECT_EQ(InkInColumns(bitmap, 0, 32), 0);
}

TEST_F(Glyphs, FullWidthCharactersFillSixteenColumnsAndTheSpaceIsBlank) {
    uint8_t bitmap[64];
    const uint8_t kanji[2] = {0x8A, 0xBF};
    host::RenderCharacter(kanji, 2, bitmap);
    EXPECT_GT(InkInColumns(bitmap, 0, 8), 5);
    // Each half is checked by itself, since a kanji squeezed into eight columns would still pass a
    // count over all sixteen.
    EXPECT_GT(InkInColumns(bitmap, 8, 16), 5);
    EXPECT_EQ(InkInColumns(bitmap, 16, 32), 0);
    const uint8_t space[2] = {0x81, 0x40};
    host::RenderCharacter(space, 2, bitmap);
    EXPECT_EQ(InkInColumns(bitmap, 0, 32), 0);
    host::FontMetrics metrics = host::GetGlyphFontMetrics();
    EXPECT_EQ(metrics.height, 16);
    EXPECT_EQ(metrics.externalLeading, 0);
}

TEST(GlyphFont, AMissingFontLeavesEveryGlyphBlank) {
    // A font opened by an earlier test is closed first, so that the open below has to use the new
    // path.
    host::CloseGlyphFont();
    host::detail::SetGlyphFontPath("/nonexistent/font.ttf");
    EXPECT_FALSE(host::OpenGlyphFont());
    uint8_t bitmap[64];
    // The buffer starts full of ink, so the test passes only if rendering clears all 64 bytes even
    // without a font.
    std::memset(bitmap, 0xFF, sizeof bitmap);
    const uint8_t a = 'A';
    host::RenderCharacter(&a, 1, bitmap);
    for (uint8_t byte : bitmap) EXPECT_EQ(byte, 0);
    host::detail::SetGlyphFontPath("");
    host::OpenGlyphFont();
}

TEST(Settings, ValuesSurviveInTheConfigurationFolder) {
    fs::path folder = fs::temp_directory_path() / "osk_host_settings";
    fs::remove_all(folder);
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // The text is copied because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    uint32_t value = 0;
    EXPECT_FALSE(host::ReadSetting("Movie", "MoviePlaySize", value));
    EXPECT_TRUE(host::WriteSetting("Movie", "MoviePlaySize", 2));
    // This value is above the signed 32-bit maximum of 2147483647, so it survives only if it is
    // kept unsigned. Both writes come before the reads, so the second must not lose the first.
    EXPECT_TRUE(host::WriteSetting("Other", "Value", 4000000000u));
    EXPECT_TRUE(host::ReadSetting("Movie", "MoviePlaySize", value));
    EXPECT_EQ(value, 2u);
    EXPECT_TRUE(host::ReadSetting("Other", "Value", value));
    EXPECT_EQ(value, 4000000000u);
    EXPECT_TRUE(fs::exists(folder / "oskavel" / "settings"));
    // A variable that was unset is removed again, not left empty, so later tests see the
    // environment as it was.
    if (old) setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(folder);
}

// Reads the bytes without newline translation. A file that cannot be opened gives an empty string,
// which differs from both contents compared below.
std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The hook is told only the step it is at, so the step that is to fail is handed over in this
// variable. It must be set before the replacement starts.
host::ReplaceStep failingStep;
bool FailAtChosenStep(host::ReplaceStep step) { return step == failingStep; }

// A replacement cut short at any step before the rename leaves the old file
// whole and no temporary file beside it; one cut after it leaves the new one.
TEST(ReplaceFileSafely, AFailureAtAnyStepLeavesOneWholeFile) {
    fs::path folder = fs::temp_directory_path() / "osk_host_replace";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "kept.dat";
    ASSERT_TRUE(host::ReplaceFileSafely(file.string(), "old contents", 12));
    EXPECT_EQ(ReadWhole(file), "old contents");

    using host::ReplaceStep;
    for (ReplaceStep step : {ReplaceStep::Create, ReplaceStep::Write, ReplaceStep::SyncFile,
                             ReplaceStep::Close, ReplaceStep::Rename, ReplaceStep::SyncFolder}) {
        failingStep = step;
        host::SetReplaceFaultHook(FailAtChosenStep);
        // Flushing the folder is the one step after the rename, so it is the only failure that
        // still reports success.
        bool renamed = step == ReplaceStep::SyncFolder;
        // Once renamed, the replacement is done even when the folder cannot
        // be flushed.
        EXPECT_EQ(host::ReplaceFileSafely(file.string(), "the new one", 11), renamed) << static_cast<int>(step);
        // The hook comes off before the old contents are written back below; otherwise that write
        // would fail too.
        host::SetReplaceFaultHook(nullptr);
        EXPECT_EQ(ReadWhole(file), renamed ? "the new one" : "old contents") << static_cast<int>(step);
        // One entry in the folder means the file itself and no temporary left beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
        ASSERT_TRUE(host::ReplaceFileSafely(file.string(), "old contents", 12));
    }
    EXPECT_FALSE(host::ReplaceFileSafely((folder / "missing" / "x").string(), "x", 1));
    fs::remove_all(folder);
}

// What a crash between the temporary file and the rename leaves is removed;
// files of other names stay.
TEST(ReplaceFileSafely, StaleTemporariesOfTheFileAreRemoved) {
    fs::path folder = fs::temp_directory_path() / "osk_host_stale";
    fs::remove_all(folder);
    fs::create_directories(folder);
    // A temporary is the file's name, a dot and exactly six letters or digits, so only the second
    // and third names go. The others differ by a suffix of three or seven characters, another file
    // name, or an X in place of the dot.
    for (const char* name : {"kept.dat", "kept.dat.Ab3xY9", "kept.dat.000000", "kept.dat.bak", "kept.dat.Ab3xY9z",
                             "other.dat.Ab3xY9", "kept.datXAb3xY9"})
        std::ofstream(folder / name) << "x";
    host::RemoveStaleReplacements((folder / "kept.dat").string());
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"kept.dat", "kept.dat.Ab3xY9z", "kept.dat.bak", "kept.datXAb3xY9",
                                              "other.dat.Ab3xY9"}));
    // A folder that does not exist must be passed over without an exception.
    host::RemoveStaleReplacements((folder / "missing" / "x").string());
    fs::remove_all(folder);
}

}  // namespace
