// What the end conditions bring about while they are active: the adviser's
// introduction of each condition in the first month and his hints when a
// target is one step away, the townspeople's rumours of missing target
// officers and items at a person's turn, and at every later month start a
// ruler's chances to find a target item, to learn a formation from its
// adviser, or to be offered an exchange for a target item.
//
// Declared here:
//   GetHintSpeaker, SpeakHint, ListMissingTargetOfficers,
//   ListMissingTargetItems, FormationLessonChance, GiveEndConditionHint,
//   RunEndConditionAids
#pragma once

#include <cstdint>

// The adviser whose advice counts, else the most intelligent officer
// serving the ruler besides its ruler officer; 0xFFFF when there is none.
int GetHintSpeaker(int ruler);
// The speaker (or the ruler officer to himself, with message + 1) says
// the message, unless the ruler's hint flag is already set; then the flag
// is set. A flag of 0 is no flag.
void SpeakHint(int ruler, int rulerOfficer, int speaker, int message, int flag);
// Into list (ended by 0xFFFF, or 255 for items); their number.
int ListMissingTargetOfficers(int ruler, uint32_t* list);
int ListMissingTargetItems(int ruler, uint32_t* list);

// The percent chance that the adviser teaches the ruler officer a formation.
int FormationLessonChance(int rulerOfficer, int adviser);

// At the opening of a person's turn.
void GiveEndConditionHint(int ruler);
// At the month start, for the living rulers in the given order (ended by
// 255).
void RunEndConditionAids(const uint32_t* rulers);
