// The info panel over the map: date, ruler and city in a framed strip, drawn
// only while the command panel is closed, and four spaces for a ruler with
// no seat.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/current_ruler.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "host/host.h"
#include "screens/corner_panel.h"
#include "tests/screens/map_fixture.h"

namespace {

// A 16 x 16 four-plane picture from rows of hexadecimal colours ('.' 0).
std::vector<uint8_t> Picture16(const char* const rows[16]) {
    std::vector<uint8_t> planes(128, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const char c = rows[y][x];
            const int colour = c == '.' ? 0 : (c <= '9' ? c - '0' : c - 'a' + 10);
            for (int k = 0; k < 4; ++k)
                if (colour & (1 << k)) planes[static_cast<size_t>(y * 8 + (x / 8) * 4 + k)] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
    return planes;
}

// Stand-ins for the interface pictures: a year sign, a month sign and a
// season icon (a blossom on colour 2 for spring, the same on the others).
constexpr const char* kYearSign[16] = {
    "...ff...........", "..ffffffffff....", ".ff....f........", "f..ffffffffff...",
    "...f...f........", "...f...f........", "...ffffffffff...", "...f...f........",
    "...f...f........", "ffffffffffffff..", ".......f........", ".......f........",
    ".......f........", ".......f........", "................", "................",
};
constexpr const char* kMonthSign[16] = {
    "...ffffffffff...", "...f........f...", "...f........f...", "...ffffffffff...",
    "...f........f...", "...f........f...", "...ffffffffff...", "...f........f...",
    "..f.........f...", "..f.........f...", ".f..........f...", "f.........fff...",
    "................", "................", "................", "................",
};
constexpr const char* kSeasonIcon[16] = {
    "2222222222222222", "2222222dd2222222", "22222dd22dd22222", "2222d2dddd2d2222",
    "222d2dd77dd2d222", "222dd7dddd7dd222", "22d2d7d77d7d2d22", "2dd2dd7777dd2dd2",
    "2dd2dd7777dd2dd2", "22d2d7d77d7d2d22", "222dd7dddd7dd222", "222d2dd77dd2d222",
    "2222d2dddd2d2222", "22222dd22dd22222", "2222222dd2222222", "2222222222222222",
};

class InfoPanelTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        const std::vector<uint8_t> year = Picture16(kYearSign), month = Picture16(kMonthSign), icon = Picture16(kSeasonIcon);
        GraphMem.Write(60592, year.data(), 128);
        GraphMem.Write(60720, month.data(), 128);
        for (int s = 0; s < 4; ++s) GraphMem.Write(57920 + 128 * s, icon.data(), 128);
        SetYear(194);
        SetMonth(4);
        SetSeason(1);
        // Ruler 1's officer 5 sits in his own city 11.
        const std::string name = host::Utf8ToSjis("曹操");
        std::memset(OfficerProfileTable[4].name, 0, sizeof OfficerProfileTable[4].name);
        std::memcpy(OfficerProfileTable[4].name, name.data(), name.size());
        OfficerStateTable[4].city = 11;
        RulerTable[0].officer = 5;
        Own(11, 1, 3);
        CurrentRuler = 1;
        CurrentRulerOfficer = 5;
        DrawAllCityFlags();
        ResetMapView();
    }
    void TearDown() override {
        CurrentRuler = 255;
        CurrentRulerOfficer = 0xFFFF;
        MapTest::TearDown();
    }
    // The pixels of the panel's city field.
    static std::vector<uint8_t> CityField() {
        std::vector<uint8_t> field(32 * 16);
        ScreenCanvas.GetImage256(32 + 80, 32 + 36, 32, 16, field.data());
        return field;
    }
};

TEST_F(InfoPanelTest, TheFirstShowingDrawsDateRulerAndCityOverTheMap) {
    // Asked for the ruler's name alone, the panel not yet shown: all of it.
    ShowInfoPanel(InfoPanelRuler);
    EXPECT_TRUE(InfoPanelShown);
    ExpectFrame("info-panel");
    // A later part changes only its own field.
    const std::vector<uint8_t> before = host::headless::CurrentFrame().pixels;
    ShowInfoPanelCity(13);
    const std::vector<uint8_t> after = host::headless::CurrentFrame().pixels;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const bool inField = x >= 112 && x < 144 && y >= 68 && y < 84;
            if (!inField && after[static_cast<size_t>(y * 640 + x)] != before[static_cast<size_t>(y * 640 + x)])
                FAIL() << "pixel " << x << "," << y << " outside the city field changed";
        }
    EXPECT_NE(after, before);
}

TEST_F(InfoPanelTest, ARulerWithoutASeatShowsFourSpaces) {
    ShowInfoPanel(InfoPanelAll);
    const std::vector<uint8_t> named = CityField();
    ShowInfoPanelCity(255);
    const std::vector<uint8_t> blank = CityField();
    EXPECT_NE(blank, named);
    // The ruler's officer away from his cities: no seat.
    OfficerStateTable[4].city = 13;
    ShowInfoPanelCity(11);
    ShowInfoPanel(InfoPanelCity);
    EXPECT_EQ(CityField(), blank);
}

TEST_F(InfoPanelTest, AFlagBehindThePanelWaitsUntilThePanelIsWiped) {
    ShowInfoPanel(InfoPanelAll);
    std::vector<uint8_t> panel(128 * 64), after(128 * 64);
    ScreenCanvas.GetImage256(32, 32, 128, 64, panel.data());
    // City 47 moved under the panel's right half.
    CityProfileTable[46].mapX = 120;
    CityProfileTable[46].mapY = 60;
    Own(47, 2, 9);
    UpdateCityFlag(47);
    ScreenCanvas.GetImage256(32, 32, 128, 64, after.data());
    EXPECT_EQ(after, panel);
    // Wiped, the panel uncovers the map with the flag.
    InfoPanelShown = false;
    RedrawMapRect(32, 32, 128, 64);
    const std::vector<uint8_t> shown = host::headless::CurrentFrame().pixels;
    DrawMapView();
    EXPECT_EQ(host::headless::CurrentFrame().pixels, shown);
    ScreenCanvas.GetImage256(32, 32, 128, 64, after.data());
    EXPECT_NE(after, panel);
}

TEST_F(InfoPanelTest, ARectangleStartingWithinAStripIsRedrawnToItsRightEdge) {
    ShowInfoPanel(InfoPanelAll);
    InfoPanelShown = false;
    // Columns 40..55 lie in strips 2 and 3 of the view.
    RedrawMapRect(40, 32, 16, 64);
    std::vector<uint8_t> redrawn(16 * 64), map(16 * 64);
    ScreenCanvas.GetImage256(40, 32, 16, 64, redrawn.data());
    DrawMapView();
    ScreenCanvas.GetImage256(40, 32, 16, 64, map.data());
    EXPECT_EQ(redrawn, map);
}

TEST_F(InfoPanelTest, NothingIsDrawnWhileTheCommandPanelIsOpen) {
    class Plain : public MapPanel {
    public:
        Plain() { Setup(1, PanelNoRaiseOnClick | PanelNoRepaintOnClose, 336, 32, 272, 304); }
    } command;
    SetCommandPanel(&command);
    command.Open();
    const std::vector<uint8_t> before = host::headless::CurrentFrame().pixels;
    ShowInfoPanel(InfoPanelAll);
    ShowInfoPanelCity(11);
    EXPECT_FALSE(InfoPanelShown);
    EXPECT_EQ(host::headless::CurrentFrame().pixels, before);
    command.Close();
    SetCommandPanel(nullptr);
}

}  // namespace
