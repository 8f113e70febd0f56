/*
 * Carries one press of an appointment button through to the changed posts. The button becomes a
 * post number, and the post becomes an officer filter that serves both the check that somebody
 * qualifies and the lists shown. Posts 0 and 2 ask for a city first; the others list the ruler's
 * officers directly. CountCityCandidates takes the post from AppointedPost, so that must be set
 * before the cities are counted. Leaving a list without a choice changes nothing.
 */
#include "commands/appointment_command.h"

#include <array>
#include <cstdio>

#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "screens/city_list.h"
#include "screens/kept_table.h"
#include "screens/officer_table.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"

namespace {

constexpr int kNoPost = 5;
constexpr uint32_t kServing = 0x1F;
constexpr uint32_t kNotRuler = 0x1000;
constexpr int kPostShift = 16;
constexpr CityFilter kOwnCities = 1;
constexpr uint32_t kEndOfPlaces = 255;
constexpr uint32_t kNoneChosen = 0xFFFF;
constexpr uint32_t kCityColumns = 4054;
constexpr uint32_t kOfficerColumns = 0x7C0;
constexpr uint32_t kPostSortColumn = 20;

constexpr int kNobodyToAppoint = 18030;
constexpr int kCityTitle = 18032;
constexpr int kOfficerTitle = 18033;
constexpr int kRemovalTitle = 18034;
constexpr int kNobodyToRelieve = 18035;

// Military, personnel, domestic, stratagem, diplomacy.
const char* const kPostNames[] = {"\x8cR\x8e\x96", "\x90l\x8e\x96", "\x93\xe0\x90\xad", "\x8cv\x97\xaa", "\x8aO\x8c\xf0"};

// The post being appointed.
int AppointedPost = 0;

bool IsTurnOfYear() { return GetMonth() == 1 || GetMonthCount() == 1; }

// The post of a button: the fourth appoints diplomats, the fifth
// strategists.
int PostOfButton(int item) {
    if (item == 3) return 4;
    if (item == 4) return 3;
    return item;
}

// The text lives in one static buffer, so a title is good only until the next call. The post must
// be 0 to 4, since kPostNames has no entry for post 5.
const char* PostTitle(int message, int post) {
    static char text[256];
    std::snprintf(text, sizeof text, FormatMessage(message), kPostNames[post]);
    return text;
}

}  // namespace

// The bits from 16 up tell which posts a candidate may hold now. At the turn of the year the post
// being filled is taken out, so its holders are not offered it again. In other months only the
// no-post bit is set, which gives 0x20101F whatever the post.
uint32_t GetAppointFilter(int post) {
    const uint32_t posts = IsTurnOfYear() ? (PostMask & ~(1u << post)) : (1u << kNoPost);
    return kServing | kNotRuler | (posts << kPostShift);
}

bool CanAppoint(int ruler, int post) { return ListRulerOfficers(GetAppointFilter(post), ruler, nullptr) > 0; }

uint32_t CountCityCandidates(int city) {
    return static_cast<uint32_t>(ListCityOfficers(GetAppointFilter(AppointedPost), city, nullptr));
}

int AppointOfficialsCommand(int item) {
    const int ruler = CurrentRuler;
    const int post = PostOfButton(item);
    if (post < 0 || post > kNoPost) return 0;
    AppointedPost = post;
    if (!CanAppoint(ruler, post)) {
        AnnounceFailureMessage(post == kNoPost ? kNobodyToRelieve : kNobodyToAppoint);
        return 0;
    }
    std::array<uint32_t, 401> candidates{};
    int count = 0;
    if (post == 0 || post == 2) {
        std::array<uint32_t, 48> cities{};
        SelectCitiesForRuler(kOwnCities, ruler, CountCityCandidates, cities.data());
        const int city = ChooseCity(cities.data(), kCityColumns, 0, PostTitle(kCityTitle, post));
        if (city == static_cast<int>(kEndOfPlaces)) return 0;
        count = ListCityOfficers(GetAppointFilter(post), city, candidates.data());
    } else {
        count = ListRulerOfficers(GetAppointFilter(post), ruler, candidates.data());
    }
    const char* title = post == kNoPost ? FormatMessage(kRemovalTitle) : PostTitle(kOfficerTitle, post);
    const int marks = PickOfficers(candidates.data(), static_cast<uint32_t>(count), kOfficerColumns, ListCompactMarks,
                                   kPostSortColumn, title);
    if (marks == 0 || marks == static_cast<int>(kNoneChosen)) return 0;
    // The marked officers stand first in candidates. For post 5 the mask is 1 << 5, the same
    // no-post bit the filter uses, so relieving goes through the same call as appointing.
    for (int i = 0; i < marks; ++i) AssignOfficerPosts(static_cast<int>(candidates[i]), 1 << post);
    return 1;
}
