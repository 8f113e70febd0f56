// New rulers made from registered officers during the ruler selection, and
// the realms they become once the game's set-up is complete: the ruler and
// his members with starting values from their abilities and the level.
//
// Declared here:
//   RulerSelectionView, SetRulerSelectionView, MakeNewRuler,
//   ChooseNewRulerMembers, ToggleRulerChoice, PlaceNewRulers,
//   NewRulerMemberValues, PlaceNewRulerMembers, ChooseNewRulerAdviser,
//   ListNewRulerCandidates, IsNewRulerOfficer, NewRulerSlotOf
#pragma once

#include <cstdint>

// What the selection window redraws when a choice changes; empty entries
// draw nothing (the choices themselves need no window).
struct RulerSelectionView {
    void (*redrawRuler)(int ruler) = nullptr;    // its button and the detail panel
    void (*redrawCity)(int city) = nullptr;      // its box on the map
    void (*pauseNameBoxes)(bool paused) = nullptr;
};
void SetRulerSelectionView(const RulerSelectionView& view);

// A registered officer (293 and above) leads the ruler.
bool IsNewRulerOfficer(int officer);
// The member slot 0..2 of a new ruler, or -1 for another ruler.
int NewRulerSlotOf(int ruler);
// Registered officers with a record, neither ruler nor member, at least 15
// years old; ended by 0xFFFF. Their count.
int ListNewRulerCandidates(uint32_t* list);

// The player picks a registered officer to lead a new ruler: its slot, or
// 255 (three new rulers already, no candidate, no free slot, or no choice).
int MakeNewRuler();
// Up to nine members for the new ruler, when the player wants any.
void ChooseNewRulerMembers(int ruler);
// A person takes the ruler, or gives it back (a new ruler is then undone:
// its city is vacant again and its members free for another).
void ToggleRulerChoice(int ruler);

// The chosen new rulers become realms at their cities.
void PlaceNewRulers();
// Soldiers, training, morale, loyalty and the career of a new ruler's
// officer; for the ruler himself also the realm's fame, gold and food.
void NewRulerMemberValues(int officer, int ruler, bool member);
// The members of slot 'slot' (1..3) serve the ruler at the seat.
void PlaceNewRulerMembers(int seat, int ruler, int slot);
// The wisest member of slot 0..2, or 0xFFFF when it has none.
int ChooseNewRulerAdviser(int slot);
