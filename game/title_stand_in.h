// What the main loop runs where the title screen and its start menu will
// be: a new game of scenario 1 with its first ruler played by a person.
//
// Declared here:
//   RunTitleStandIn
#pragma once

// Loads scenario 1 and gives its lowest-numbered ruler to the person; with
// no scenario file the tables stay as they are. The scenario brings its
// map pictures through the load itself.
void RunTitleStandIn();
