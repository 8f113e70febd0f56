// The formation window on the strategic map of scenario 1: an officer
// choosing the formation he takes into battle among those he knows
// (data/formation_officer.png: a known formation, the unknown ones greyed;
// data/formation_officer_other.png: another one clicked), and a ruler
// viewing every formation with his weapons (data/formation_ruler.png: the
// wedge strengthened by the ruler's cavalry; data/formation_ruler_plain.png:
// a formation whose weapon he lacks). OSK_REGENERATE=1 writes the frames
// anew.
#include <string>

#include "battle/formation.h"
#include "data/formation_services.h"
#include "data/ruler_table.h"
#include "info_window_fixture.h"
#include "screens/formation_window.h"

namespace {

class FormationWindows : public InfoWindowTest {
protected:
    void SetUp() override {
        InfoWindowTest::SetUp();
        RegisterFormationServices();
        GetBattleTexts().formationName = FormationName;
        GetBattleTexts().formationFullName = FormationFullName;
        FormationWindowPosition = Point(0xFFFF, 0xFFFF);
        LoadOnTheMap(1);
        officer_ = GetRulerOfficer(1);
        SetOfficerFormations(officer_, 1 << 3 | 1 << 5 | 1 << 9);
        SetOfficerFormation(officer_, 3);
    }
    void TearDown() override {
        GetFormationServices() = FormationServices{};
        FormationWindowPosition = Point(0xFFFF, 0xFFFF);
        InfoWindowTest::TearDown();
    }
    // The centre of formation button f (1..12) of a window at the standard
    // place, or at corner.
    static Point OnFormation(int f, Point corner = Centred()) {
        const int i = f - 1;
        return Point(corner.x + (i % 4) * 40 + 28, corner.y + (i / 4) * 20 + 42);
    }
    static Point Centred() { return Point((640 - 312) / 16 * 8, (480 - 236) / 2); }
    static std::string ClickAt(const Point& p) { return Click(p.x, p.y); }
    static std::string Ok() { return Click(Centred().x + 244, Centred().y + 18); }
    static std::string Cancel() { return Click(Centred().x + 284, Centred().y + 18); }
    int officer_ = 0;
};

TEST_F(FormationWindows, AnOfficerPicksAmongTheFormationsHeKnows) {
    // His own formation shown; an unknown one does not answer; another
    // known one is shown and taken at once; OK keeps it.
    Script("wait 20\nshot formation_officer.png\n" + ClickAt(OnFormation(4)) + ClickAt(OnFormation(5)) +
           "shot formation_officer_other.png\n" + Ok());
    ShowOfficerFormations(officer_);
    ExpectShot("formation_officer");
    ExpectShot("formation_officer_other");
    EXPECT_EQ(GetOfficerFormation(officer_), 5);

    struct Case {
        const char* how;
        std::string close;
        int kept;
    };
    const Case cases[] = {
        {"cancel", Cancel(), 5},
        {"right click", "wait 20\nclick 300 300 right\nwait 20\n", 5},
        {"a click outside", Click(20, 20), 9},
    };
    for (const Case& c : cases) {
        Script(ClickAt(OnFormation(9)) + c.close);
        ShowOfficerFormations(officer_);
        EXPECT_EQ(GetOfficerFormation(officer_), c.kept) << c.how;
        EXPECT_EQ(GamePanelManager.top, nullptr) << c.how;
        SetOfficerFormation(officer_, 5);
    }
}

TEST_F(FormationWindows, ARulerViewsEveryFormationWithHisWeapons) {
    SetRulerFlags(1, 0x40 << (4 - 1));  // the strengthened cavalry: the wedge attacks harder
    ASSERT_TRUE(RulerHasWeapon(1, 4));
    ASSERT_FALSE(RulerHasWeapon(1, 3));
    Script("wait 20\nshot formation_ruler.png\n" + ClickAt(OnFormation(2)) + "shot formation_ruler_plain.png\n" +
           ClickAt(OnFormation(4)) + Cancel());
    ShowFormationChooser(1);
    ExpectShot("formation_ruler");
    ExpectShot("formation_ruler_plain");
    EXPECT_EQ(GetOfficerFormation(officer_), 3);  // nobody's formation changes
    EXPECT_EQ(DialogResult.done, 0);
    EXPECT_EQ(DialogResult.result, kNoDialogResult);
}

TEST_F(FormationWindows, TheWindowOpensWhereItWasDraggedLast) {
    const Point start(Centred().x + 200, Centred().y + 100);
    Script("wait 20\ndown " + std::to_string(start.x) + " " + std::to_string(start.y) + "\nwait 20\nmove " +
           std::to_string(start.x - 80) + " " + std::to_string(start.y - 40) + "\nwait 20\nup " +
           std::to_string(start.x - 80) + " " + std::to_string(start.y - 40) + "\nwait 20\n" +
           "wait 20\nclick 630 470 right\nwait 20\n");
    ShowFormationChooser(1);
    const Point moved = FormationWindowPosition;
    EXPECT_EQ(moved.x, Centred().x - 80);
    EXPECT_EQ(moved.y, Centred().y - 40);
    FormationChooser window;
    window.Create(0xFFFF, 1);
    EXPECT_EQ(window.position.x, moved.x);
    EXPECT_EQ(window.position.y, moved.y);
    EXPECT_FALSE(window.okButton.state & PushButtonVisible);
    window.Close();
}

}  // namespace
