// The user-made officer and item files.
//
// Declared here:
//   LoadCustomItems, ReportMissingCustomFile
//
// The least form: only what the item tables need (the user-made items);
// the scenario file and the user-made officers follow with the loaders.
#pragma once

// Reads "A:NIDATA.Q7" into items 32..99. 1 when read; 0 when the file is
// missing or short, after telling the player.
int LoadCustomItems();

// kind 0 the officer file, 1 the item file.
void ReportMissingCustomFile(int kind);
