// The notice of the cities an event of the season struck, on the year's
// map: six names in two rows under the riots' still, a person's city in its
// own colour and the notice waiting for the confirm button; the computers'
// cities alone shown for a while and gone without a key.
#include <gtest/gtest.h>

#include "events/season_events.h"
#include "year_screen_fixture.h"

namespace {

class SeasonNotice : public YearScreenTest {};

// 各地で暴動が起こりました
constexpr const char* kRiots = "\x8A\x65\x92\x6E\x82\xC5\x96\x5C\x93\xAE\x82\xAA\x8B\x4E\x82\xB1\x82\xE8\x82\xDC\x82\xB5\x82\xBD";

TEST_F(SeasonNotice, SixCitiesInTwoRowsWaitForTheConfirmOnlyWithAPersonsCity) {
    const uint32_t six[] = {2, 1, 3, 4, 5, 6};
    Play("wait 1500\nshot notice-six.png\nkey Enter\n");
    ShowEventCityList(kRiots, six, 6, 0);
    EXPECT_TRUE(ScriptDone()) << "the notice waited for the confirm button";
    ExpectShot("notice-six.png");

    // The list ends early at 255; without a person's city nothing is
    // pressed and the notice goes by itself.
    const uint32_t computers[] = {2, 3, 255, 1};
    Play("wait 1500\nshot notice-computers.png\n");
    ShowEventCityList(kRiots, computers, 4, 0);
    EXPECT_TRUE(ScriptDone());
    ExpectShot("notice-computers.png");
}

}  // namespace
