// Message boxes: a text with a confirm button, a question, or a text shown
// for a time, and the announcements of success and failure.
//
// Declared here:
//   ShowMessage, ShowTimedMessage, AskYesNo, AnnounceSuccess, AnnounceFailure,
//   AnnounceSuccessMessage, AnnounceFailureMessage, InstallMessageHooks
//
// The least form, until the game windows are in place: there is no window
// to show a box in, so each returns at once as if confirmed, and a question
// as if answered no, so that nothing is done that the player did not ask for.
#pragma once

// Shows text with a confirm button; sound is a sound effect (0xFFFF none),
// y the top line (0xFFFF centred).
void ShowMessage(const char* text, int sound, int y);
// Shows text without buttons for units of the display time.
void ShowTimedMessage(const char* text, int sound, int units, int y);
// Asks text with yes and no buttons; 1 for yes, 0 for no.
int AskYesNo(const char* text);
void AnnounceSuccess(const char* text);
void AnnounceFailure(const char* text);
// The same with the text of message n.
void AnnounceSuccessMessage(int n);
void AnnounceFailureMessage(int n);

// Registers the message boxes and the message engine with the data layer's
// hooks, so the rules on the tables can show their texts.
void InstallMessageHooks();
