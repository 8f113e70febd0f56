// The schemes group: an officer of the stratagem post works against another
// ruler, winning one of his officers over in secret, stirring a governor to
// rebel or a city's people to unrest, sabotaging a city's defences or
// spreading rumours. Each scheme's test is decided by the month, so the
// adviser's opinion foretells it and the same attempt in the same month
// ends the same way. The computer rulers call the tests and the
// applications directly.
//
// Declared here:
//   SchemeItemTable, RunSchemeCommand, TurnOfficerScheme,
//   InciteGovernorScheme, InciteRiotScheme, SabotageScheme, RumourScheme,
//   TurnOfficerTest, InciteGovernorTest, InciteRiotTest, SabotageTest,
//   RumourLevel, TurnOfficer, InciteGovernor, InciteRiot, Sabotage,
//   SabotageDefenceLoss, SpreadRumours, ShowSchemeRemark
#pragma once

using SchemeItemHandler = int (*)(int item);
extern const SchemeItemHandler SchemeItemTable[5];

// The group's handler: the item's scheme; 1 carried out, 0 not.
int RunSchemeCommand(int item);
int TurnOfficerScheme(int item);
int InciteGovernorScheme(int item);
int InciteRiotScheme(int item);
int SabotageScheme(int item);
int RumourScheme(int item);

bool TurnOfficerTest(int schemer, int target);
bool InciteGovernorTest(int schemer, int city);
bool InciteRiotTest(int schemer, int city);
// 0 failed, 1 or 2 the depth of the damage.
int SabotageTest(int schemer, int city);
// 0 no effect, 1..3 how far the rumours spread.
int RumourLevel(int schemer, int city);

// Each application charges the schemer and spends his ruler's action:
// 0 failed, 1 failed but a little was done, 2 succeeded.
int TurnOfficer(int schemer, int target);
int InciteGovernor(int schemer, int city);
int InciteRiot(int schemer, int city);
// The level of the damage done, 0..2.
int Sabotage(int schemer, int city);
// What sabotage of the level takes from the defence.
int SabotageDefenceLoss(int defence, int intelligence, int level);
// 0 no effect, 1 the people, 2 an officer, 3 the people and an officer,
// 4 the people and the ruler's fame, 5 all three; the officer touched
// (0xFFFF none).
int SpreadRumours(int schemer, int city, int* officer);

// The schemer says the message, filled with him, his lord, the target
// officer, the lord of the city and the city.
void ShowSchemeRemark(int schemer, int target, int city, int message);
