// What every command form shares on the strategic screen: the step engine
// that walks a multi-step command through the choice dialog, forward, back
// and to its summary; the texts of the command reports; and the person's
// choice of a governor that the appointment on the tables asks for.
//
// Declared here:
//   CommandStepCode, NextCommandStep, FormatCommandTextFull,
//   FormatCommandTextPair, FormatCommandText, ChooseGovernorInTable,
//   RegisterCommandFormHooks
//
// A command keeps its current step, starting from the code 100, and after
// each step passes the step's outcome: 103 to go on, 0xFFFF to go back (a
// cancelled choice), or what the dialog returned. The answer is the next
// step, 101 (cancelled), 102 (done) or 104 (the summary is showing: the
// command draws it into the open dialog and goes on with 103).
#pragma once

#include "screens/choice_dialog.h"

enum CommandStepCode : int {
    StepRestart = 100,
    StepCancelled = 101,
    StepDone = 102,
    StepNext = 103,
    StepSummary = 104,
    StepBack = 0xFFFF,
};

// The menu's texts and second-button flag are reset on a restart.
int NextCommandStep(ChoiceMenu& menu, int step, int code);

// Message n with the officer slots 0..4 {officer, value, officer2, lord,
// value2} and city slot 0; a lord of 0xFFFF is the lord of the city's
// ruler, else of officer2's. No officer (0xFFFF): the empty text.
const char* FormatCommandTextFull(int message, int city, int officer, int value, int officer2, int lord,
                                  int value2);
const char* FormatCommandTextPair(int message, int city, int officer, int value, int officer2);
const char* FormatCommandText(int message, int city, int officer, int value);

// The governor of a person's city, chosen in the officer table sorted by
// loyalty; 0xFFFF when the person chose nobody.
int ChooseGovernorInTable(int city, uint32_t* officers);
// Gives the appointment on the tables its chooser; once at start.
void RegisterCommandFormHooks();
