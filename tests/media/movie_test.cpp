// The movies as the game plays them: the built opening and ending films on
// the headless backend's virtual clock, their frames against the pictures
// they were made from, cutting them short, a missing film, and the setting
// of the display size.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "baselib/platform.h"
#include "baselib/screen.h"
#include "host/headless.h"
#include "media/movie.h"
#include "media_test_support.h"
#include "tools/map_painter.h"
#include "tools/movie_script.h"

namespace {

namespace fs = std::filesystem;
namespace hl = host::headless;

// Stands in for the main window: SetUp installs it, so the notices and clicks that PumpMessages
// hands out pass through here.
intptr_t MovieWindowProc(const host::Message& message) {
    // What the main window does for the movie.
    if (message.id == host::MessageId::MediaNotify) OnMovieNotify(message.wParam, message.lParam);
    // A click on the movie's own window comes as a SetCursor message, not as a button message, so
    // it is turned into a button press and release for the main window.
    if (message.id == host::MessageId::SetCursor && IsMovieWindowClick(message.wParam, message.lParam)) {
        host::PostMessage(host::Message{host::MessageId::LButtonDown, 0, 0});
        host::PostMessage(host::Message{host::MessageId::LButtonUp, 0, 0});
    }
    // Messages handled above go on to the base procedure as well; neither branch returns early.
    return BaseWindowProc(message);
}

// Reads in binary so that pictures as well as texts come back byte for byte. A file that cannot be
// opened gives an empty string, not a failure.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// EXPECT is used since ASSERT cannot leave a function that returns a value; after a parse error
// the test goes on with whatever the script holds.
MovieScript Script(const char* name) {
    MovieScript script;
    std::string error;
    EXPECT_TRUE(ParseMovieScript(ReadText(fs::path(OSK_ASSETS_DIR) / "movies" / name), script, error)) << error;
    return script;
}

// The mean difference of the colour channels of two pictures.
double MeanDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    // Unequal or empty pictures get 255, the largest difference possible, so they fail any
    // sensible limit and the division below never meets a zero size.
    if (a.size() != b.size() || a.empty()) return 255;
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        // The channels are made signed before subtracting, or a darker first picture would wrap
        // around. The top byte of the pixel is not compared.
        for (int shift : {0, 8, 16}) sum += std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF));
    }
    // Three channels a pixel: a single pixel that differs by 12 in one channel gives 12 / 3 = 4.
    return sum / (3.0 * a.size());
}

class MovieTest : public DataFolderTest {
protected:
    // The base class goes first: the settings path is built from its folder_, and the relative
    // movies folder must land in the fresh current folder.
    void SetUp() override {
        DataFolderTest::SetUp();
        const char* config = std::getenv("XDG_CONFIG_HOME");
        // Copied at once, because the setenv below may invalidate the pointer that getenv
        // returned.
        if (config) savedConfig_ = config;
        hadConfig_ = config != nullptr;
        setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        hl::Reset();
        host::CreateMainWindow("test");
        // The screen count outlives a single test, so a screen is added only when there is none
        // yet.
        if (ScreenCount == 0) AddScreen(640, 480, true);
        host::SetWindowProc(MovieWindowProc);
        fs::create_directory("movies");
        // The films are copied, not used in place, because tests here cut them short or delete
        // their folder.
        for (const char* name : {"OPEN.AVI", "END.AVI"}) fs::copy_file(fs::path(OSK_DATA_DIR) / "movies" / name, fs::path("movies") / name);
        // A global that the settings test leaves at 1, which would make later films play full
        // screen.
        MoviePlaySize = 0;
        ASSERT_TRUE(host::OpenGlyphFont());
    }
    void TearDown() override {
        // The movie is closed before the base class removes the folder its file lies in.
        CloseMovie();
        // A variable that was unset before is unset again, not left as an empty string.
        if (hadConfig_) setenv("XDG_CONFIG_HOME", savedConfig_.c_str(), 1);
        else unsetenv("XDG_CONFIG_HOME");
        DataFolderTest::TearDown();
    }
    // Pumps until the clock reaches the time, from the start of the play.
    void PumpUntil(uint64_t start, uint64_t milliseconds) {
        while (host::Milliseconds() < start + milliseconds) PumpMessages();
    }

    // Holds a value only if hadConfig_ is true; an empty string alone could not tell unset from
    // empty.
    std::string savedConfig_;
    bool hadConfig_ = false;
};

TEST_F(MovieTest, TheOpeningShowsItsFramesCentredAtTheirTimesAndItsEndEndsThePlay) {
    MovieScript script = Script("open.txt");
    ASSERT_EQ(script.FrameCount(), 300);
    ASSERT_EQ(FindCdDrive(), MovieDrive);
    ASSERT_EQ(OpenMovie("D:\\OPEN.AVI"), 1);
    hl::MovieShot shot = hl::CurrentMovie();
    EXPECT_TRUE(shot.shown);
    // Centred on the 640 x 480 screen: (640 - 320) / 2 = 160 and (480 - 240) / 2 = 120.
    EXPECT_EQ(shot.x, 160);
    EXPECT_EQ(shot.y, 120);
    EXPECT_EQ(shot.width, 320);
    EXPECT_EQ(shot.height, 240);
    uint64_t start = host::Milliseconds();
    StartMovie();
    for (int frame : {0, 150, 299}) {
        // Halfway through the frame's time.
        PumpUntil(start, static_cast<uint64_t>(frame) * 1000 / 15 + 30);
        shot = hl::CurrentMovie();
        ASSERT_EQ(shot.frameIndex, frame);
        std::vector<uint32_t> painted;
        PaintMovieFrame(script, frame, painted);
        // The film's frame need only be near the painted one: a mean of 6 out of 255 per channel
        // is the limit.
        EXPECT_LT(MeanDifference(shot.pixels, painted), 6.0) << "frame " << frame;
        EXPECT_EQ(MoviePlayingFlag, 1);
    }
    while (MoviePlayingFlag) PumpMessages();
    // 300 frames at 15 a second make 20000 ms.
    EXPECT_NEAR(static_cast<double>(host::Milliseconds() - start), 20000, 100);
    EXPECT_TRUE(hl::Boxes().empty());
}

// The opening's map scene, its cities nearly all up, is the strategic map's
// own land: the frame is compared with the one committed beside this test
// for review (OSK_REGENERATE=1 writes it anew).
TEST(MovieMap, TheOpeningsMapSceneIsTheLandOfTheStrategicMap) {
    // This test has no fixture, so it must open the font itself.
    ASSERT_TRUE(host::OpenGlyphFont());  // for the caption
    MovieScript script = Script("open.txt");
    DataKindInput world;
    for (const char* name : {"world/cities.txt", "world/geography.txt"}) {
        world.sourcePaths.push_back(fs::path(OSK_ASSETS_DIR) / name);
        // Texts and paths are pushed in step, so the same index in both lists means the same file.
        const std::string text = ReadText(world.sourcePaths.back());
        world.sources.emplace_back(text.begin(), text.end());
    }
    World cities;
    Geography geography;
    std::string error;
    ASSERT_TRUE(LoadWorldSources(world, cities, geography, error)) << error;
    script.land = std::make_shared<MovieLand>(MakeMovieLand(cities, geography, 320, 240));
    EXPECT_EQ(script.land->cities.size(), 47u);
    std::vector<uint32_t> frame;
    // Frame 135 is nine seconds into the film.
    PaintMovieFrame(script, 135, frame);
    const fs::path expected = fs::path(OSK_TEST_DATA) / "movie_map_scene.png";
    const fs::path taken = fs::temp_directory_path() / "osk_movie_map_scene.png";
    // Only the exact value 1 rewrites the picture, and such a run returns before comparing
    // anything.
    if (const char* again = std::getenv("OSK_REGENERATE"); again && std::string(again) == "1") {
        ASSERT_TRUE(WriteMovieStill(expected.string(), 320, 240, frame));
        return;
    }
    ASSERT_TRUE(WriteMovieStill(taken.string(), 320, 240, frame));
    // EXPECT_TRUE on the comparison keeps the raw bytes of both pictures out of the failure
    // message.
    EXPECT_TRUE(ReadText(taken) == ReadText(expected)) << "the frame differs from " << expected;
    fs::remove(taken);
}

// One film with one kind of input: skippable is handed to PlayMovie, and cut is the outcome
// expected.
struct CutCase {
    const char* name;
    int skippable;
    bool byKey;
    bool cut;
};

class MovieCutTest : public MovieTest, public testing::WithParamInterface<CutCase> {};

TEST_P(MovieCutTest, AKeyOrAClickCutsOnlyASkippableMovie) {
    const CutCase& c = GetParam();
    std::string error;
    // A second in, a key or a click on the movie; both the movies run longer.
    ASSERT_TRUE(hl::LoadScript(c.byKey ? "wait 1000\nkey F1\n" : "wait 1000\nclick 320 240\n", error)) << error;
    uint64_t start = host::Milliseconds();
    // Returns only when the film has ended or been cut, so the clock around it measures the whole
    // play.
    PlayMovie(c.name, 0, c.skippable, 30);
    uint64_t took = host::Milliseconds() - start;
    if (c.cut) {
        // Cut at once, then the pause of two tenths.
        EXPECT_GE(took, 1200u);
        EXPECT_LT(took, 1400u);
    } else {
        // A film cut by the input would be over soon after 1200 ms, so reaching 16000 shows that
        // the input was ignored.
        EXPECT_GE(took, 16000u);
    }
    EXPECT_EQ(MovieOpenFlag, 0);
    EXPECT_EQ(hl::CurrentMovie().device, 0);
}

// Each film is tried with both kinds of input.
INSTANTIATE_TEST_SUITE_P(Movies, MovieCutTest,
                         testing::Values(CutCase{"OPEN.AVI", 1, true, true}, CutCase{"OPEN.AVI", 1, false, true},
                                         CutCase{"END.AVI", 0, true, false}, CutCase{"END.AVI", 0, false, false}));

TEST_F(MovieTest, AMovieThatCannotBeOpenedIsReportedAndTheGameGoesOn) {
    // Missing, not a movie, and no movie place at all.
    struct Case {
        const char* name;
        bool keepFolder;
    };
    // The file exists and starts with the RIFF tag, so it fails for its contents and not for being
    // absent.
    std::ofstream("movies/BROKEN.AVI") << "RIFF this is no movie";
    // The case that deletes the folder comes last, as the broken file lies there too. OPEN.AVI is
    // a good film, so only the lost folder can make it fail.
    for (Case c : {Case{"MISSING.AVI", true}, Case{"BROKEN.AVI", true}, Case{"OPEN.AVI", false}}) {
        if (!c.keepFolder) fs::remove_all("movies");
        // Cleared for each case, so that the single box counted below belongs to this one.
        hl::ClearRecords();
        PlayMovie(c.name, 0, 1, 30);
        ASSERT_EQ(hl::Boxes().size(), 1u) << c.name;
        EXPECT_EQ(hl::Boxes()[0].text, "動画ファイルが開けません");
        EXPECT_EQ(hl::Boxes()[0].icon, host::BoxIcon::Exclamation);
        EXPECT_EQ(MovieOpenFlag, 0);
        EXPECT_EQ(MoviePlayingFlag, 0);
    }
}

TEST_F(MovieTest, TheEndingsWaitEndsWhenItsFileBreaksOff) {
    // Only the first part of the ending: the play stops where the file does.
    std::vector<char> bytes(static_cast<size_t>(fs::file_size("movies/END.AVI")) / 3);
    std::ifstream("movies/END.AVI", std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The reading stream above was a temporary and is already closed when the same file is emptied
    // and rewritten with its first third.
    std::ofstream("movies/END.AVI", std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    uint64_t start = host::Milliseconds();
    // Not skippable, so no input can end the wait in place of the file's end.
    PlayMovie("END.AVI", 0, 0, 0);
    EXPECT_LT(host::Milliseconds() - start, 16000u);
    EXPECT_EQ(MoviePlayingFlag, 0);
}

// A missing or non-numeric setting is rewritten as 0. The number 5 also counts as size 0, but its
// text stays in the file.
TEST_F(MovieTest, TheDisplaySizeIsReadFromTheSettingsAndAWrongOneIsMended) {
    struct Case {
        const char* stored;  // null: none
        uint32_t size;
        const char* kept;
    };
    const char* line = "Software\\HALVANE\\OskavelWin95/MoviePlaySize=";
    for (Case c : {Case{nullptr, 0, "0"}, Case{"5", 0, "5"}, Case{"wide", 0, "0"}, Case{"1", 1, "1"}}) {
        // The same folder that SetUp named in XDG_CONFIG_HOME, reached from the current folder.
        fs::create_directories("config/oskavel");
        {
            // The inner block closes the file, so the text is written out before InitMoviePlayback
            // reads it. With no stored value the file is left empty.
            std::ofstream settings("config/oskavel/settings", std::ios::trunc);
            if (c.stored) settings << line << c.stored << "\n";
        }
        MoviePlaySize = 0;
        EXPECT_EQ(InitMoviePlayback(), 1);
        EXPECT_EQ(MoviePlaySize, c.size) << (c.stored ? c.stored : "none");
        EXPECT_EQ(ReadText("config/oskavel/settings"), std::string(line) + c.kept + "\n");
    }
    // The last case left MoviePlaySize at 1, and this play depends on it to be full screen.
    ASSERT_EQ(OpenMovie("D:\\OPEN.AVI"), 1);
    StartMovie();
    EXPECT_TRUE(hl::CurrentMovie().fullScreen);
}

}  // namespace
