// What the month's events show a person's ruler: their numbered messages
// filled with officers, a city and a string; the timed notices; the speech
// windows at the upper and lower places of the play area or in the centre
// of the screen, alone or two speaking in turn; and the questions put to
// the player beside a speaker.
//
// Declared here:
//   EventMessage, ShowEventNotice, UpperSpeechPlace, LowerSpeechPlace,
//   SpeechPlace, EventScene, CentredSpeech, AskBesideSpeaker, kPopulaceFace
#pragma once

#include <initializer_list>

#include "baselib/geometry.h"
#include "ui/popup_window.h"

// The speaker of the people of a city: his face and his name.
constexpr int kPopulaceFace = 403;

// Message n with the officers in slots 0.., the city in slot 0 and the
// string in slot 0; the engine's output buffer, good until the next message.
const char* EventMessage(int n, std::initializer_list<int> officers, int city = 255, const char* string = nullptr);
// The text shown without buttons for two display-time units, without sound.
void ShowEventNotice(const char* text);

// The two standard places of a speech window in the play area.
Point UpperSpeechPlace();
Point LowerSpeechPlace();
enum class SpeechPlace { Upper, Lower };

// A scene of one or two speakers, each in his own window at the upper or
// the lower place. Saying replaces the speaker's text, clears the other's
// first, and stays three display-time units; the scene closes its windows
// in the reverse order of their opening when it ends.
class EventScene {
public:
    EventScene() = default;
    ~EventScene();
    EventScene(const EventScene&) = delete;
    EventScene& operator=(const EventScene&) = delete;
    // Opens the speaker's window (empty) at the place.
    void Open(SpeechPlace place, int speaker);
    // The speaker at the place says the text; his window opens when it is
    // not open yet.
    void Say(SpeechPlace place, int speaker, const char* text);
    void Close();

private:
    PopupWindow windows_[2];
    int speakers_[2] = {-1, -1};
    int opened_[2] = {-1, -1};
    int openCount_ = 0;
};

// One speaker's window in the centre of the screen, opened with a text.
class CentredSpeech {
public:
    CentredSpeech(int speaker, const char* text);
    ~CentredSpeech();
    CentredSpeech(const CentredSpeech&) = delete;
    CentredSpeech& operator=(const CentredSpeech&) = delete;
    // Replaces the text and stays three display-time units.
    void Say(const char* text);
    void Close();

private:
    PopupWindow window_;
};

// The speaker's window in the centre with the speech; after three units
// the player is asked the question (yes 1, no 0); the window stays open.
int AskBesideSpeaker(CentredSpeech& speech, const char* question);
