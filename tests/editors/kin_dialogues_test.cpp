// The kin questions of the registration form as the player answers them.
#include <gtest/gtest.h>

#include "editors/kin_links.h"
#include "editors/registry_state.h"
#include "registry_fixture.h"

namespace {

// Sets up a family of three across the officer tables and the shared edit state, with the middle
// one being edited, then answers the question about breaking the kin links. ConfirmKinBreak works
// on the edited copy and the kin lists; CommitKinLinks then carries the break to the relatives'
// records. The script must be set before each question, since it gives the answer.
class KinDialogues : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        for (int slot = 293; slot <= 400; ++slot) {
            SetOfficerCharm(slot, 0);
            SetOfficerParent(slot, 0xFFFF);
            SetOfficerKinGroup(slot, 0);
        }
        // A family of three: 293 the head, 294 his child, 295 his grandchild.
        for (int slot = 293; slot <= 295; ++slot) {
            SetOfficerCharm(slot, 50);
            SetOfficerStatus(slot, OfficerGeneral);
            // With 84 as the present year, the births 24, 44 and 64 make them 60, 40 and 20 years
            // old.
            SetOfficerBirthYear(slot, 84 - (60 - 20 * (slot - 293)));
            GetOfficerProfileRecord(slot).person = static_cast<uint16_t>(600 + slot - 293);
            SetOfficerKinGroup(slot, 104);
        }
        // A parent is stored as a person number, 600 for slot 293, while the Kin lists below hold
        // slots.
        SetOfficerParent(294, 600);
        SetOfficerParent(295, 601);
        // 294 is edited.
        Registry().editedSlot = 294;
        Registry().workProfile = GetOfficerProfileRecord(294);
        FormValues().face = 601;
        FormValues().age = 40;
        NameEntry().name[0] = 0x9193;
        Kin().parentSlot = 293;
        Kin().children[0] = 295;
    }
};

TEST_F(KinDialogues, RefusingTheBreakKeepsTheLinksAndAcceptingItCutsTheWholeOldFamily) {
    Script("wait 100\nshot kin-break.png\nkey Escape\n");
    EXPECT_EQ(ConfirmKinBreak(), 0);
    EXPECT_EQ(Registry().workProfile.kin, 104);
    EXPECT_EQ(Kin().parentSlot, 293);
    ExpectShot("kin-break.png");
    Script("wait 100\nkey Enter\n");
    EXPECT_EQ(ConfirmKinBreak(), 1);
    EXPECT_EQ(Registry().workProfile.kin, 0);
    EXPECT_EQ(int{Registry().workProfile.parent}, 0xFFFF);
    EXPECT_EQ(Kin().parentSlot, kNoSlot);
    EXPECT_EQ(Kin().children[0], kNoSlot);
    // The edited profile no longer names group 104, so the remembered group still tells which
    // family was left.
    EXPECT_EQ(Kin().rememberedKin, 104);
    CommitKinLinks();
    for (int slot : {293, 295}) {
        EXPECT_EQ(GetOfficerKinGroup(slot), 0) << slot;
        EXPECT_EQ(GetOfficerParent(slot), 0xFFFF) << slot;
    }
    EXPECT_EQ(Registry().workProfile.kin, 0);
}

}  // namespace
