// A strategic map on a fresh headless screen: the map files built from the
// shipped world by the data-set builder's own kinds, opened from a data
// folder of their own, the memory blocks the map uses, the cities' profiles
// from the world's table, every city vacant, and the season's palette set.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "baselib/glyph.h"
#include "baselib/named_blocks.h"
#include "baselib/palette.h"
#include "baselib/platform.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "host/headless.h"
#include "screens/city_flags.h"
#include "screens/map_files.h"
#include "screens/map_panels.h"
#include "screens/map_screen.h"
#include "screens/info_panel.h"
#include "screens/strategic_map.h"
#include "tests/baselib/screen_fixture.h"
#include "tests/ui/canvas_fixture.h"
#include "tools/city_profile_writer.h"
#include "tools/data_kinds.h"
#include "ui/dialog_result.h"
#include "ui/screen_canvas.h"

class MapTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        host::SetWindowProc(BaseWindowProc);
        previous_ = std::filesystem::current_path();
        char pattern[] = "/tmp/osk_map_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        std::filesystem::current_path(folder_);
        for (const auto& [kind, name] : {std::pair{"map256", "MAP256.Q7"}, std::pair{"mainmap", "MAINMAP.Q7"},
                                         std::pair{"pal256", "PAL256.Q7"}, std::pair{"mapanm", "MAPANM.Q7"},
                                         std::pair{"fmap", "FMAP.Q7"}}) {
            const std::vector<uint8_t>& bytes = Built(kind);
            std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        MGMem.Free(), MapBackMem.Free(), Pal256Mem.Free(), PCMMem.Free(), GraphMem.Free();
        // The interface pictures: the season's background tiles and the
        // pictures the map's panels show.
        ASSERT_TRUE(GraphMem.Allocate(GraphMemSize, 1));
        const std::vector<uint8_t> tiles = BackgroundTiles();
        GraphMem.Write(GraphMemBackgroundTilesOffset, tiles.data(), static_cast<int>(tiles.size()));
        ResetGameTextState();
        ASSERT_TRUE(OpenGlyphRendering());
        // The game's user glyphs, which draw the rare characters of names.
        const std::vector<uint8_t>& glyphs = Built("glyphs");
        for (size_t i = 0; i + kFullGlyphBytes <= glyphs.size(); i += kFullGlyphBytes)
            SetUserGlyph(0x7621 + static_cast<unsigned>(i / kFullGlyphBytes), glyphs.data() + i);
        ASSERT_TRUE(PCMMem.Allocate(PCMMemSize, 1));
        ASSERT_TRUE(MGMem.Allocate(MGMemSize(false), 1));
        ASSERT_TRUE(MapBackMem.Allocate(MapBackMemSize(false), 1));
        ASSERT_TRUE(Pal256Mem.Allocate(Pal256MemSize, 1));
        std::string error;
        ASSERT_TRUE(OpenMapFiles(error)) << error;
        for (int c = 1; c <= kCityCount; ++c) {
            CityProfileTable[c - 1] = MakeCityProfile(World().City(c));
            CityStateTable[c - 1] = CityState{};
            CityStateTable[c - 1].ruler = 255;
            CityStateTable[c - 1].nextCity = 255;
        }
        ASSERT_TRUE(ReloadMapWithFlags(error)) << error;
        // Spring of a fresh calendar, whatever a test before set.
        ResetGameStateBlocks();
        SetSeason(0);
        MapScroll = {};
        InfoPanelShown = false;
        EdgeScrollEnabled = false;
        EdgeScrollCursor = 0;
        DialogResult.result = kNoDialogResult;
        DialogResult.done = 0;
        FitScreenCanvasToScreen();
        SetSeasonPalette(0);
    }
    void TearDown() override {
        CloseMapFiles();
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
        ScreenTest::TearDown();
    }

    // The screen at 800 x 600, the view 800 x 592.
    static void UseWideScreen() {
        ReleaseScreens();
        ResizeScreen(800, 600);
        CreateScreens();
        SetDrawClip(FullScreenRect());
        FitScreenCanvasToScreen();
        EXPECT_EQ(ScreenCanvas.height, 592) << "the screen cut down to multiples of 16";
    }

    // The 400-line (16-colour) display: a 640 x 400 screen, the map's blocks
    // at that display's sizes and its own map picture read with the flags.
    static void UseFourHundredLineScreen() {
        CloseMapFiles();
        ReleaseScreens();
        ResizeScreen(640, 400);
        CreateScreens();
        SetDrawClip(FullScreenRect());
        FitScreenCanvasToScreen();
        MGMem.Free(), MapBackMem.Free(), Pal256Mem.Free();
        ASSERT_TRUE(MGMem.Allocate(MGMemSize(true), 1));
        ASSERT_TRUE(MapBackMem.Allocate(MapBackMemSize(true), 1));
        std::string error;
        ASSERT_TRUE(OpenMapFiles(error)) << error;
        ASSERT_TRUE(ReloadMapWithFlags(error)) << error;
        MapScroll = {};
        FadeToSeasonPalette();
    }

    static void SetSeasonPalette(int season) {
        SetPaletteDepth(8);
        SetColourMode(ColourMode256);
        SetPaletteColours(16, 213, Pal256Mem.pointer + season * kSeasonPaletteBlock);
        SetColourMode(ColourMode16);
        SetPaletteDepth(4);
    }

    static void Own(int city, int ruler, int colour) {
        CityStateTable[city - 1].ruler = static_cast<uint8_t>(ruler);
        Calendar.colours[ruler - 1] = static_cast<uint8_t>(colour);
    }

    // Luoyang, Chang'an and Xuchang under three rulers' flags,
    // the view reset to the top-left corner.
    static void ShowThreeRulersFlags() {
        Own(11, 1, 3);
        Own(13, 2, 7);
        Own(19, 3, 12);
        DrawAllCityFlags();
        ResetMapView();
    }

    // City 47 at places no shipped city has: its flag and its piece are cut
    // at the picture's edges instead of writing past them, and the city
    // vacated gives the picture back as it was.
    static void ExpectFlagsCutAtTheMapsEdges() {
        const std::vector<uint8_t> ground(MGMem.pointer, MGMem.pointer + MapPictureBytes());
        for (const Point p : {Point(799, 591), Point(790, 0), Point(0, 3), Point(768, 300)}) {
            CityProfileTable[46].mapX = static_cast<uint16_t>(p.x);
            CityProfileTable[46].mapY = static_cast<uint16_t>(p.y);
            Own(47, 6, 2);
            SaveCityMapPiece(47);
            DrawCityFlag(47);
            UpdateCityFlag(47);
            CityStateTable[46].ruler = 255;
            UpdateCityFlag(47);
            EXPECT_EQ(std::vector<uint8_t>(MGMem.pointer, MGMem.pointer + MapPictureBytes()), ground)
                << p.x << "," << p.y;
        }
    }

    // The overview flag's mask in GraphMem: a banner of 12 x 10 on a pole.
    static void WriteOverviewFlagMask() {
        uint8_t mask[32] = {};
        for (int row = 1; row < 11; ++row) mask[row * 2] = 0x7F, mask[row * 2 + 1] = 0xF8;
        GraphMem.Write(13920, mask, sizeof mask);
    }

    // The frame compared with tests/screens/data/<name>.png; OSK_REGENERATE=1
    // writes it instead.
    static void ExpectFrame(const std::string& name) { ExpectShotMatches(host::headless::CurrentFrame(), name); }
    // A frame compared with tests/screens/data/<name>.png; OSK_REGENERATE=1
    // writes it instead.
    static void ExpectShotMatches(const host::headless::FrameShot& shot, const std::string& name) {
        ExpectShotMatchesPng(shot, std::string(OSK_TEST_DATA) + "/" + name + ".png");
    }

    static const ::World& World() {
        static ::World world = [] {
            ::World w;
            std::string error;
            EXPECT_TRUE(ParseWorldCities(ReadAsset("world/cities.txt"), w, error)) << error;
            return w;
        }();
        return world;
    }

private:
    static std::string ReadAsset(const std::string& name) {
        std::ifstream in(std::string(OSK_ASSETS) + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static const std::vector<uint8_t>& Built(const std::string& kind) {
        static std::map<std::string, std::vector<uint8_t>> cache;
        auto& bytes = cache[kind];
        if (bytes.empty()) {
            DataKindInput input;
            input.previewFolder = std::filesystem::temp_directory_path() / "osk_map_test_previews";
            if (kind == "glyphs") {
                input.sourcePaths.push_back(std::string(OSK_ASSETS) + "/font/glyphs.txt");
                const std::string text = ReadAsset("font/glyphs.txt");
                input.sources.emplace_back(text.begin(), text.end());
            }
            if (kind == "map256" || kind == "mainmap" || kind == "fmap") {
                for (const char* name : {"world/cities.txt", "world/geography.txt"}) {
                    input.sourcePaths.push_back(std::string(OSK_ASSETS) + "/" + name);
                    const std::string text = ReadAsset(name);
                    input.sources.emplace_back(text.begin(), text.end());
                }
            }
            std::string error;
            EXPECT_TRUE(FindDataKind(kind)->build(input, bytes, error)) << error;
        }
        return bytes;
    }
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};
