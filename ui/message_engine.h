// The message engine: the game's numbered messages filled with officers,
// cities, rulers and numbers and rendered into text.
//
// Declared here:
//   FormatMessage, FormatMessageWithOfficer
//
// The least form, until the message archive and its interpreter are in
// place: every message renders as the empty text.
#pragma once

// The text of message n, with no parameters.
const char* FormatMessage(int n);
// The text of message n with officer slot 0 set.
const char* FormatMessageWithOfficer(int n, int officer);
