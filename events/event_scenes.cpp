/*
 * Fills the argument slots of numbered messages and drives the speech windows that show them. A
 * scene tracks each place by index, 0 upper and 1 lower: speakers_ tells whether the place is
 * taken, and opened_ with openCount_ forms a stack that Close unwinds. Say opens a window on
 * demand, so Open is needed only to show a speaker before he talks.
 */
#include "events/event_scenes.h"

#include <algorithm>
#include <iterator>

#include "baselib/screen.h"
#include "media/frame_pacing.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/play_area.h"

namespace {

constexpr int kSpeechUnits = 3;
constexpr int kNoticeUnits = 2;
constexpr int kNoSound = 0xFFFF;
constexpr int kCentred = 0xFFFF;

int PlaceIndex(SpeechPlace place) { return place == SpeechPlace::Upper ? 0 : 1; }

Point PlaceOf(SpeechPlace place) { return place == SpeechPlace::Upper ? UpperSpeechPlace() : LowerSpeechPlace(); }

}  // namespace

const char* EventMessage(int n, std::initializer_list<int> officers, int city, const char* string) {
    // The engine takes whole slot arrays: 20 officers, 10 cities, 5 strings.
    uint32_t officerSlots[20];
    uint32_t citySlots[10];
    const char* strings[5] = {string, nullptr, nullptr, nullptr, nullptr};
    std::fill(std::begin(officerSlots), std::end(officerSlots), 0xFFFFu);
    std::fill(std::begin(citySlots), std::end(citySlots), 255u);
    int slot = 0;
    for (int officer : officers) {
        // Unused slots keep 0xFFFF, the mark for no officer; officers past the twentieth are
        // dropped rather than written beyond the array.
        if (slot < 20) officerSlots[slot++] = static_cast<uint32_t>(officer);
    }
    citySlots[0] = static_cast<uint32_t>(city);
    return FormatMessageWithArgs(n, officerSlots, citySlots, nullptr, string != nullptr ? strings : nullptr, nullptr,
                                 nullptr);
}

void ShowEventNotice(const char* text) { ShowTimedMessage(text, kNoSound, kNoticeUnits, kCentred); }

Point UpperSpeechPlace() {
    const Rect area = PlayArea();
    return Point(area.x + 16, area.y + 16);
}

Point LowerSpeechPlace() {
    const Rect area = PlayArea();
    // 384 and 144 are measured back from the right and bottom edges, so an area 640 wide starting
    // at x 0 puts the window at x 256.
    return Point(area.x + area.w - 384, area.y + area.h - 144);
}

EventScene::~EventScene() { Close(); }

void EventScene::Open(SpeechPlace place, int speaker) {
    const int i = PlaceIndex(place);
    // A taken place keeps its window and first speaker until Close, which also holds openCount_ to
    // the two entries opened_ has room for.
    if (speakers_[i] >= 0) return;
    const Point at = PlaceOf(place);
    // The upper speaker faces from the left, the lower from the right.
    windows_[i].OpenOfficerSpeechAt(at.x, at.y, speaker, nullptr, place == SpeechPlace::Upper);
    speakers_[i] = speaker;
    opened_[openCount_++] = i;
}

void EventScene::Say(SpeechPlace place, int speaker, const char* text) {
    const int i = PlaceIndex(place);
    if (speakers_[i] < 0) Open(place, speaker);
    if (speakers_[1 - i] >= 0) windows_[1 - i].ClearSpeechText();
    windows_[i].ReplaceSpeechText(text);
    WaitDisplayTime(kSpeechUnits);
}

void EventScene::Close() {
    while (openCount_ > 0) {
        const int i = opened_[--openCount_];
        windows_[i].Close();
        // -1 frees the place, so the scene can be used again and a second Close, as from the
        // destructor, finds nothing to do.
        speakers_[i] = -1;
    }
}

CentredSpeech::CentredSpeech(int speaker, const char* text) {
    int screenW = 0, screenH = 0;
    GetScreenSize(screenW, screenH);
    // Dividing by 8 and multiplying again rounds x down to a multiple of 8: 133 becomes 128.
    window_.OpenOfficerSpeechAt((screenW - kSpeechWindowW) / 2 / 8 * 8, (screenH - kSpeechWindowH) / 2, speaker, text,
                                true);
}

CentredSpeech::~CentredSpeech() { Close(); }

void CentredSpeech::Say(const char* text) {
    window_.ReplaceSpeechText(text);
    WaitDisplayTime(kSpeechUnits);
}

void CentredSpeech::Close() {
    if (window_.IsOpen()) window_.Close();
}

int AskBesideSpeaker(CentredSpeech&, const char* question) {
    WaitDisplayTime(kSpeechUnits);
    return AskYesNo(question);
}
