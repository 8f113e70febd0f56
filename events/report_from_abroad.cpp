// The report an officer of a person's ruler in training sends from a
// foreign city: who serves there and how, what the people feel, and now and
// then a free officer who carries the letter and asks to be taken on.
#include <cstring>

#include "baselib/random.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "events/event_picks.h"
#include "events/event_scenes.h"
#include "events/training_episodes.h"
#include "media/text_layout.h"
#include "ui/message_box.h"
#include "ui/speech_window.h"

namespace {

constexpr int kReportColumns = 60;
constexpr int kNoSound = 0xFFFF;
constexpr int kCentred = 0xFFFF;

// The officer in training whose ruler the findings compare with.
int Reporter = 0xFFFF;


// A score of 0 stands for an officer who does not qualify; one who does gets a random score, so
// chance decides between several.
uint32_t CarrierScore(int f) { return IsPlainOfficer(f) ? RandomPickScore() : 0; }

// The agent must be devoted to another ruler than the reporter's own, and that ruler must have an
// officer to name in the message. Reporter is read here, so GatherFindings sets it before the
// first pick.
uint32_t AgentScore(int o) {
    const int bound = GetOfficerBoundRuler(o);
    if (!IsOfficerDevoted(o) || bound == 255 || bound == GetOfficerRuler(Reporter) || GetRulerOfficer(bound) == 0xFFFF)
        return 0;
    return RandomPickScore();
}
uint32_t SageScore(int o) { return IsOfficerSage(o) ? RandomPickScore() : 0; }
// The lower the loyalty, the higher the score: 79 gives 21 and 0 gives 100, while 80 or more gives
// 0.
uint32_t DiscontentScore(int o) {
    return IsPlainOfficer(o) && GetOfficerLoyalty(o) <= 79 ? static_cast<uint32_t>(100 - GetOfficerLoyalty(o)) : 0;
}
// Either charm or the top ability must reach 85. The 1 added keeps the score of a qualified
// officer above 0.
uint32_t TalentScore(int o) {
    if (!IsPlainOfficer(o) || (GetOfficerCharm(o) <= 84 && ComputeOfficerTopAbility(o, true) <= 84)) return 0;
    return static_cast<uint32_t>(GetOfficerMeanAbility(o)) + 1;
}

// The score is a plain function pointer and cannot carry the reporter along, hence the file's
// Reporter variable. The pick is left in the shared QueryPicks and read at once.
int PickServing(int city, uint32_t (*score)(int)) {
    SelectCityOfficers(kServingButRulersHighest, city, score, nullptr);
    return static_cast<int>(QueryPicks.highestOfficer);
}

// Appends a whole piece, or nothing when it would not fit.
void Append(char* text, size_t size, const char* piece) {
    const size_t used = std::strlen(text), more = std::strlen(piece);
    if (used + more < size) std::memcpy(text + used, piece, more + 1);
}

}  // namespace

// Findings are tried in a fixed order and the search stops at the second, so the result is 1 or 2.
// A piece that Append drops for want of room still counts as a line.
int GatherFindings(int o, int city, char* text, size_t size) {
    Reporter = o;
    const int lord = GetOfficerLord(o);
    int lines = 0;
    auto add = [&](const char* piece) {
        Append(text, size, piece);
        return ++lines == 2;
    };
    if (const int agent = PickServing(city, AgentScore); agent != 0xFFFF) {
        if (add(EventMessage(26011, {o, agent, GetRulerOfficer(GetOfficerBoundRuler(agent))}))) return lines;
    }
    if (const int sage = PickServing(city, SageScore); sage != 0xFFFF) {
        if (add(EventMessage(26013, {o, sage, GetOfficerLord(sage)}))) return lines;
    }
    if (const int weak = PickServing(city, DiscontentScore); weak != 0xFFFF) {
        if (add(EventMessage(26012, {o, weak, GetOfficerLord(weak)}))) return lines;
    }
    if (GetCityLoyalty(city) <= 50 && add(EventMessage(26014, {o, lord}, city))) return lines;
    if (add(EventMessage(26016, {o}, city))) return lines;
    if (const int talent = PickServing(city, TalentScore); talent != 0xFFFF) {
        if (add(EventMessage(26025, {o, talent}))) return lines;
    }
    // Reached when the line about the city (26016) is the sole finding. This closing remark is not
    // counted, so the caller gets 1 and leaves out 26030.
    Append(text, size, IsCityVacant(city) ? EventMessage(26032, {o}) : EventMessage(26033, {o, lord}));
    return lines;
}

void ReportFromAbroad(int o, int city) {
    const int lord = GetOfficerLord(o);
    int carrier = 0xFFFF;
    // The carrier stays 0xFFFF both when the chance fails and when no free officer is picked;
    // either way the letter comes without one.
    if (MonthSeededChance(20, o, 0xFFFF)) {
        SelectCityOfficers(kFreeHighest, city, CarrierScore, nullptr);
        carrier = static_cast<int>(QueryPicks.highestOfficer);
    }
    if (carrier == 0xFFFF) {
        ShowEventNotice(EventMessage(26008, {lord, o}));
    } else {
        ShowEventNotice(EventMessage(26009, {lord, carrier}));
        ShowOfficerRemark(carrier, EventMessage(26035, {o, lord}));
    }
    char text[kReportBufferSize] = {};
    Append(text, sizeof text, EventMessage(26010, {o}, city));
    if (GatherFindings(o, city, text, sizeof text) == 2) Append(text, sizeof text, EventMessage(26030, {o, lord}));
    if (carrier != 0xFFFF) Append(text, sizeof text, EventMessage(26031, {o, carrier}));
    // Half as large again as the text, to leave room for the line breaks put in.
    char wrapped[kReportBufferSize + kReportBufferSize / 2];
    WrapSjisText(text, wrapped, sizeof wrapped, kReportColumns);
    ShowMessage(wrapped, kNoSound, kCentred);
    if (carrier == 0xFFFF) return;
    CentredSpeech speech(carrier, EventMessage(20043, {carrier, lord}));
    if (AskBesideSpeaker(speech, EventMessage(20000, {lord}))) {
        Recruit(carrier, o);
        speech.Say(EventMessage(26036, {carrier, o}));
    } else {
        speech.Say(EventMessage(26037, {carrier}));
    }
}
