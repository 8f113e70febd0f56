// The troop allocation over three officers of a city of scenario 1: the
// dialog as it opens (data/troop_before.png), after every officer's
// soldiers went back to the reserve (data/troop_take_all.png), after the
// officers were filled from it in list order (data/troop_fill_all.png) and
// after one officer's strength was set on the number pad
// (data/troop_pad.png); the rules of OK, cancel and the right click, and
// the pad's limits. OSK_REGENERATE=1 writes the frames anew.
#include <filesystem>
#include <string>
#include <vector>

#include "battle/formation.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/ruler_table.h"
#include "info_window_fixture.h"
#include "media/small_arithmetic.h"
#include "screens/troop_allocation.h"

namespace {

class TroopAllocation : public InfoWindowTest {
protected:
    void SetUp() override {
        InfoWindowTest::SetUp();
        std::filesystem::create_symlink(std::filesystem::path(OSK_DATA_DIR) / "CALC.Q7", "CALC.Q7");
        GetBattleTexts().formationFullName = FormationFullName;
        LoadOnTheMap(1);
        city_ = GetRulerFirstCity(1);
        std::vector<uint32_t> serving(kOfficerCount + 1);
        ASSERT_GE(ListCityOfficers(0x101F, city_, serving.data()), 3);
        const int soldiers[3] = {1000, 2000, 0};
        for (int i = 0; i < 3; ++i) {
            const int o = static_cast<int>(serving[static_cast<size_t>(i)]);
            list_.push_back(static_cast<uint32_t>(o));
            SetOfficerRank(o, 255);  // at most 8000 soldiers
            SetOfficerSoldiers(o, soldiers[i]);
            SetOfficerTraining(o, 50 + 10 * i);
            SetOfficerMorale(o, 70 - 10 * i);
        }
        list_.push_back(0xFFFF);
        SetCityReserve(city_, 1500);
        SetCityTraining(city_, 40);
        SetCityMorale(city_, 60);
        // Where the dialog stands and in which order it lists the officers.
        ResetTroopListState();
        std::vector<uint32_t> probeList = list_;
        TroopAllocationWindow probe;
        probe.Create(probeList.data(), 0, 0, 0, true, &TroopListState);
        corner_ = probe.position;
        rowsAt_ = Point(corner_.x + probe.rowsOrigin.x + 20, corner_.y + probe.rowsOrigin.y + 10);
        ok_ = Point(corner_.x + probe.okButton->rect.x + 20, corner_.y + probe.okButton->rect.y + 10);
        cancel_ = Point(corner_.x + probe.cancelButton->rect.x + 20, corner_.y + probe.cancelButton->rect.y + 10);
        for (uint32_t row = 0; row < 3; ++row) rowOrder_.push_back(static_cast<int>(probe.Officer(row)));
        probe.Teardown();
    }
    std::string Row(int row) const { return Click(rowsAt_.x, rowsAt_.y + 20 * row); }
    std::string TakeAll() const { return Click(corner_.x + 156, corner_.y + 44); }
    std::string FillAll() const { return Click(corner_.x + 156, corner_.y + 68); }
    std::string Ok() const { return Click(ok_.x, ok_.y); }
    std::string Cancel() const { return Click(cancel_.x, cancel_.y); }
    static std::string RightClick() { return "wait 20\nclick 600 20 right\nwait 20\n"; }
    // The pad stands centred: cleared, the digits, Enter.
    static std::string Pad(const std::string& digits) {
        return "wait 20\nclick " + std::to_string(224 + 160) + " " + std::to_string(152 + 118) + "\nwait 20\ntext " +
               digits + "\nwait 20\nkey Enter\nwait 20\n";
    }
    int Run(const std::string& script, bool mayCancel = true) {
        Script(script);
        std::vector<uint32_t> officers = list_;
        const int result = RunTroopAllocation(officers.data(), city_, mayCancel);
        EXPECT_EQ(GamePanelManager.top, nullptr);
        return result;
    }
    int Soldiers(int row) const { return GetOfficerSoldiers(rowOrder_[static_cast<size_t>(row)]); }

    int city_ = 0;
    std::vector<uint32_t> list_;
    std::vector<int> rowOrder_;
    Point corner_{0, 0}, rowsAt_{0, 0}, ok_{0, 0}, cancel_{0, 0};
};

TEST_F(TroopAllocation, SoldiersMoveBetweenTheReserveAndTheOfficers) {
    // All back: the reserve mixes in each officer's training and morale,
    // weighted by head count, in list order.
    uint32_t reserve = 1500, training = 40, morale = 60;
    for (int o : rowOrder_) {
        const uint32_t n = static_cast<uint32_t>(GetOfficerSoldiers(o));
        if (n == 0) continue;
        morale = WeightedAverage(morale, reserve, static_cast<uint32_t>(GetOfficerMorale(o)), n);
        training = WeightedAverage(training, reserve, static_cast<uint32_t>(GetOfficerTraining(o)), n);
        reserve += n;
    }
    ASSERT_EQ(reserve, 4500u);
    // Then filled in list order: the first takes everything, up to 8000,
    // and the empty reserve has no training or morale left; then 1200 on
    // the pad for the first officer; OK asks about the reserve left, no
    // keeps the dialog, yes ends it.
    EXPECT_EQ(Run("wait 20\nshot troop_before.png\n" + TakeAll() + "shot troop_take_all.png\n" + FillAll() +
                  "shot troop_fill_all.png\n" + Row(0) + Pad("1200") + "shot troop_pad.png\n" + Ok() +
                  "wait 20\nkey Escape\nwait 20\n" + Ok() + "wait 20\nkey Enter\nwait 20\n"),
              1);
    ExpectShot("troop_before");
    ExpectShot("troop_take_all");
    ExpectShot("troop_fill_all");
    ExpectShot("troop_pad");
    EXPECT_EQ(Soldiers(0), 1200);
    EXPECT_EQ(Soldiers(1), 0);
    EXPECT_EQ(Soldiers(2), 0);
    EXPECT_EQ(GetOfficerTraining(rowOrder_[0]), static_cast<int>(training));
    EXPECT_EQ(GetCityReserve(city_), 3300);
    // 3300 came back from an officer whose soldiers had the reserve's
    // training and morale when it emptied.
    EXPECT_EQ(GetCityTraining(city_), static_cast<int>(training));
    EXPECT_EQ(GetCityMorale(city_), static_cast<int>(morale));
}

TEST_F(TroopAllocation, OnceAnythingMovedOnlyOkLeaves) {
    // Nothing moved: cancel, the right click and Esc leave without storing.
    for (const std::string& leave : {Cancel(), RightClick(), std::string("wait 20\nkey Escape\nwait 20\n")})
        EXPECT_EQ(Run(leave), 0) << leave;
    EXPECT_EQ(GetCityReserve(city_), 1500);

    EXPECT_EQ(Run(TakeAll() + Cancel() + RightClick() + "wait 20\nkey Escape\nwait 20\n" + FillAll() + Ok() +
                  "wait 20\nkey Enter\nwait 20\n"),
              1);
    int held = 0;
    for (int row = 0; row < 3; ++row) held += Soldiers(row);
    EXPECT_EQ(held + GetCityReserve(city_), 4500);  // nobody lost, nobody made

    // A dialog that may not be cancelled counts as changed from the start.
    EXPECT_EQ(Run(RightClick() + Ok() + "wait 20\nkey Enter\nwait 20\n", false), 1);
}

TEST_F(TroopAllocation, ThePadHoldsToTheReserveAndTheOfficersHold) {
    // Out of range (more than reserve and hold together): Enter does
    // nothing and the pad is cancelled; nothing moves.
    const int before = Soldiers(0);
    EXPECT_EQ(Run(Row(0) + Pad("99999") + "wait 20\nkey Escape\nwait 20\n" + Cancel()), 0);
    EXPECT_EQ(Soldiers(0), before);
    EXPECT_EQ(GetCityReserve(city_), 1500);

    // An officer without soldiers against an empty reserve: the failure is
    // announced and nothing moves; the dialog is still there to leave.
    SetCityReserve(city_, 0);
    int empty = 0;
    while (Soldiers(empty) != 0) ++empty;
    EXPECT_EQ(Run(Row(empty) + "wait 20\nkey Escape\nwait 20\n" + Cancel()), 0);
    EXPECT_EQ(Soldiers(empty), 0);
}

}  // namespace
