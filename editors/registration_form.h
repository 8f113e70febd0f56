// The registration form: a new officer's age, gender, face, abilities and
// kin links, or a registered officer's changed, and the registration into
// his slot. The abilities are rolled by the officer's type, raised from
// the bonus points within the type's caps, and now and then a re-roll
// starts a lucky streak.
//
// Declared here:
//   RegistrationForm, RollTable, AbilityCaps, DeriveOfficerType,
//   RollAbilityAllowances, RollAbilities, RollTraits, RerollAbilities,
//   RaiseAbility, LowerAbility, RollFormations, RegisterOfficer,
//   StartFreshOfficer, RunFormWindow, SignatureAbility, StreakChance
#pragma once

#include "ui/game_window.h"
#include "ui/picture_button.h"
#include "ui/text_button.h"

struct AbilityRoll {
    int base[5];
    int range[5];
};
// By type: war, intelligence, politics, charm, bonus points.
extern const AbilityRoll RollTable[3];
struct AbilityCap {
    int cap[4];
    int allowanceRange[4];
};
extern const AbilityCap AbilityCaps[3];

class RegistrationForm : public GameWindow {
public:
    ~RegistrationForm() override;
    void Start();
    int Close() override;
    int OnRightClick(PanelEvent& event) override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;

    void DrawNames();
    void DrawAbilities();
    void DrawType();
    void DrawAge();
    void DrawGender();
    void DrawFaceArea();
    void DrawNameAndReading();

private:
    void DrawArrow(int arrow, int pressed);
    int ArrowAtPointer() const;
    void RunArrow(int arrow);
    void End(int result);

    TextButton name_, age_, gender_, reroll_, parent_, child_, face_;
    PictureButton ok_, cancel_;
};

// The type from the working trait word: calm minus bravery.
int DeriveOfficerType();
void RollAbilityAllowances();
void RollAbilities();
void RollTraits();
void RerollAbilities();
// One step on ability 0..3; true when it changed.
bool RaiseAbility(int ability);
bool LowerAbility(int ability);
void RollFormations();
// Writes the working set into the edited slot; 0 when the player kept the
// form open (bonus points left, answered no).
int RegisterOfficer();
// The signature ability of a type: charm, intelligence, war.
int SignatureAbility(int type);
// The streak test's chance in percent at the current streak.
int StreakChance();

// The fresh start of a new officer, before the form opens.
void StartFreshOfficer();
// Opens the form and waits: 0 through the name button, 1 otherwise.
int RunFormWindow();
