// The ruler whose turn runs, shared by the rulers' turns that set it and the
// commands, screens and saved games that read it.
//
// Declared here:
//   CurrentRuler, CurrentRulerOfficer
#pragma once

// Ruler 1..21; 255 outside the rulers' turns.
extern int CurrentRuler;
// The ruler officer of CurrentRuler; 0xFFFF outside the turns.
extern int CurrentRulerOfficer;
