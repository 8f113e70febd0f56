// The war command of a person's ruler: the target, the marching officers,
// their provisions and formations through the step form, the adviser's
// opinion in the summary, then the launch; and what the army forms share:
// the formation buttons and the roster drawn into the choice dialog.
//
// Declared here:
//   WarCommand, InvasionStrengthWord, AnnounceInvasion, ArmyFormButtons,
//   LabelFormationButton, PlaceFormationButtons, DrawArmyRoster,
//   UseInvasionScreens, UseAftermathScreens
#pragma once

#include <cstdint>

#include "commands/war_invasion.h"
#include "screens/choice_dialog.h"

// The group's handler; always 0.
int WarCommand(int item);

// The attackers' strength as the defender hears it: 千, ３千, ５万, １２万.
// Writes into out (room for 16) and returns it.
const char* InvasionStrengthWord(int troops, char* out);
// Tells a person's defender that the army is coming.
void AnnounceInvasion(int attacker, int defender, int city);
// Gives the invasion and the settlement after a battle the screens they
// show a person; once at start.
void UseInvasionScreens();
void UseAftermathScreens();

// The buttons of an army form: fixed steps first, then one formation
// button per chosen officer in two columns from firstRow.
struct ArmyFormButtons {
    static constexpr int kMost = 3 + kMaxArmyOfficers;
    char names[kMost][16] = {};
    const char* labels[kMost] = {};
    ChoicePoint positions[kMost] = {};
    ChoicePoint sizes[kMost] = {};
};
// Labels button step with the name of the officer's formation.
void LabelFormationButton(ArmyFormButtons& buttons, int step, int officer);
// Lays out count formation buttons from step first, rows from y.
void PlaceFormationButtons(ArmyFormButtons& buttons, int first, const ArmyOrder& order, int y);
// "%u人" at (112, y), then the names in two columns from y + 24; the
// dialog's speaker room is added.
void DrawArmyRoster(const ArmyOrder& order, int y);
