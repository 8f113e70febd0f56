// The face picker's pages and the faces it shows taken.
#include <gtest/gtest.h>

#include "editors/registry_pickers.h"
#include "registry_fixture.h"

namespace {

TEST(FacePages, TheMaleAndFemaleRangesFillFivePagesAndContinueInTheirSecondRuns) {
    struct Case {
        bool female;
        int page, place, face;
    } cases[] = {
        {false, 0, 0, 508},  {false, 3, 20, 624},  {false, 3, 21, 733}, {false, 4, 13, 757},
        {false, 4, 14, 0xFFFF}, {true, 0, 0, 625},  {true, 3, 11, 732},  {true, 3, 12, 758},
        {true, 4, 4, 782},   {true, 4, 5, 0xFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FacePickerPageFace(c.female, c.page, c.place), c.face) << c.female << " " << c.page << " " << c.place;
}

TEST_F(RegistryTest, TakenFacesAreDimmedAndNamedAndCannotBeChosenAndThePagesWrap) {
    for (int slot = 293; slot <= 400; ++slot) SetOfficerCharm(slot, 0);
    // Another officer holds face 733; the officer being entered holds 734.
    SetOfficerCharm(300, 50);
    SetOfficerStatus(300, OfficerGeneral);
    GetOfficerProfileRecord(300).person = 733;
    Registry().editedSlot = 301;
    FormValues().face = 734;
    NameEntry().name[0] = 0x9193;
    // Back twice from the first page is the fourth, where the second male
    // run begins at place 21; the taken faces refuse a click, a free one is
    // taken.
    Script("wait 1500\nclick 56 62\nwait 300\nclick 56 62\nwait 300\nshot face-picker-taken.png\n"
           "click 428 300\nwait 300\nclick 500 300\nwait 300\nclick 572 300\nwait 1500\n");
    EXPECT_EQ(PickFace(0, 1), 735);
    EXPECT_TRUE(ScriptDone());
    ExpectShot("face-picker-taken.png");
}

}  // namespace
