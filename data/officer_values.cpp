// What the game shows and computes with: the officer's values in use, his
// relations to other officers, his names and his attributes by code.
#include <cstring>

#include "baselib/integer.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/record_io.h"
#include "data/ruler_table.h"

// Indexed by officer number less kFirstSpecialFigure, so the order of the entries is fixed.
// Entries 2 to 5 share one text, yet each must keep its place for the later ones to match their
// numbers.
const char* const SpecialFigureNames[14] = {
    "\x97\xEC\x92\xE9",                  // 霊帝
    "\x8C\xA3\x92\xE9",                  // 献帝
    "\x96\xAF\x8F\x4F",                  // 民衆
    "\x96\xAF\x8F\x4F",                  // 民衆
    "\x96\xAF\x8F\x4F",                  // 民衆
    "\x96\xAF\x8F\x4F",                  // 民衆
    "\x8E\x67\x8E\xD2",                  // 使者
    "\x95\xBA\x8E\x6D",                  // 兵士
    "\x90\xED\x8E\xD4",                  // 戦車
    "\x93\x9B\x91\xB3\x8A\x5A",          // 筒袖鎧
    "\x98\x41\x9C\x57",                  // 連弩
    "\x8B\xAD\x89\xBB\x8B\x52\x95\xBA",  // 強化騎兵
    "\x98\x4F\x91\x44",                  // 楼船
    "\x94\xAD\x90\xCE\x8E\xD4",          // 発石車
};

namespace {

constexpr const char* kDashes = "\x81\x7C\x81\x7C\x81\x7C\x81\x7C";  // －－－－

// A name field of 9 bytes may lack its terminator; each buffer holds one
// byte more than the field so that such a name still ends.
char nameBuffers[10][10];
// GetOfficerName moves this on before each use, so a returned name survives the next nine calls
// and is overwritten by the tenth. One message can thus hold several names at once.
int nameBufferIndex = 0;

}  // namespace

// Each point of injury costs 4 war, with a floor of 1: base 80 with injury 3 gives 68, base 10
// with injury 3 gives 1 instead of -2.
int GetOfficerWarLessInjury(int o) {
    int war = GetOfficerBaseWar(o) - 4 * GetOfficerInjury(o);
    return war < 1 ? 1 : war;
}

// The item's power is added after the floor, so injury never eats into it.
int GetOfficerWar(int o) { return GetOfficerWarLessInjury(o) + GetBestItemPower(o); }
int GetOfficerIntelligence(int o) { return GetOfficerBaseIntelligence(o) + GetBestIntelBonus(o); }
int GetOfficerPolitics(int o) { return GetOfficerBasePolitics(o) + GetBestPoliticsBonus(o); }
// The seal replaces the base charm with 100 instead of adding to it.
int GetOfficerCharm(int o) { return HoldsSeal(o) ? 100 : GetOfficerBaseCharm(o); }

// Birth years are stored less 100, and the year of birth counts as age 1: a stored 61 means 161,
// so in 190 the officer is 30.
int GetOfficerAge(int o) { return GetYear() - (GetOfficerBirthYear(o) + 100) + 1; }

namespace {
int Trait(int o, int mask) { return GetWordField(GetOfficerProfileRecord(o).traits, static_cast<uint16_t>(mask)); }
// Several traits share one 16-bit word. The records are packed, so the word is changed in an
// aligned local copy and then stored back, not through a pointer into the record.
void SetTrait(int o, int v, int mask) {
    uint16_t traits = GetOfficerProfileRecord(o).traits;
    SetWordField(&traits, static_cast<uint32_t>(v), static_cast<uint16_t>(mask));
    GetOfficerProfileRecord(o).traits = traits;
}
}  // namespace

int GetOfficerDuty(int o) { return Trait(o, TraitDutyMask); }
void SetOfficerDuty(int o, int v) { SetTrait(o, v, TraitDutyMask); }
int GetOfficerAmbition(int o) { return Trait(o, TraitAmbitionMask); }
void SetOfficerAmbition(int o, int v) { SetTrait(o, v, TraitAmbitionMask); }
int GetOfficerCalm(int o) { return Trait(o, TraitCalmMask); }
void SetOfficerCalm(int o, int v) { SetTrait(o, v, TraitCalmMask); }
int GetOfficerBravery(int o) { return Trait(o, TraitBraveryMask); }
void SetOfficerBravery(int o, int v) { SetTrait(o, v, TraitBraveryMask); }
bool IsOfficerFemale(int o) { return Trait(o, TraitFemale) != 0; }
bool IsOfficerMale(int o) { return !IsOfficerFemale(o); }

int GetOfficerLord(int o) {
    int ruler = GetOfficerRuler(o);
    // 255 marks an officer without a ruler and must not reach the ruler table as a number.
    return ruler == 255 ? kNoOfficer : GetRulerOfficer(ruler);
}
// Without the first test, a missing officer without a ruler could equal the kNoOfficer that
// GetOfficerLord returns and pass for a ruler.
bool IsOfficerRuler(int o) { return !IsNoOfficer(o) && GetOfficerLord(o) == o; }
// The emperor's mark belongs to the ruler, so officers who merely serve him have to be ruled out
// first.
bool IsOfficerEmperor(int o) { return IsOfficerRuler(o) && IsEmperorRuler(GetOfficerRuler(o)); }
bool IsRulersAdviser(int o) {
    int ruler = GetOfficerRuler(o);
    return ruler != 255 && GetRulerAdviser(ruler) == o;
}
bool IsOfficerOfPlayer(int o) {
    int ruler = GetOfficerRuler(o);
    return ruler != 255 && TestPlayerControl(ruler);
}

// Compatibility is a point on a cycle of 150: the distance goes the short
// way. A stored value beyond the cycle (a damaged record) goes round it.
int CompatibilityDistance(int a, int b) {
    // Stored 0 and 150 are the same point, since 150 % 150 is 0.
    int d = GetOfficerCompatibility(a) % 150 - GetOfficerCompatibility(b) % 150;
    if (d < 0) d = -d;
    // The result is at most 75: points 10 and 140 differ by 130, which becomes 20 the other way
    // round.
    return d < 76 ? d : 150 - d;
}

namespace {
// A set flag turns kinship off, and the three relation tests below then answer false for every
// pair.
bool KinshipOff() { return TestStartOptionFlag(0x01); }
bool IsYounger(int a, int b) { return GetOfficerBirthYear(a) > GetOfficerBirthYear(b); }
}  // namespace

bool AreOfficersKin(int a, int b) {
    if (KinshipOff()) return false;
    int kin = GetOfficerKinGroup(a);
    // Group 0 means no kin, so two officers who both hold 0 are not related.
    return kin != 0 && kin == GetOfficerKinGroup(b);
}

bool AreOfficersSiblings(int a, int b) {
    if (KinshipOff()) return false;
    int parent = GetOfficerParent(a);
    // 0xFFFF means no parent on record; without this test all such officers would count as
    // siblings.
    return parent != 0xFFFF && parent == GetOfficerParent(b);
}

bool AreParentAndChild(int a, int b) {
    if (KinshipOff()) return false;
    int pair[2] = {a, b};
    // With the elder in pair[0], one comparison serves either order of arguments. The parent field
    // holds a person number, so it is compared with GetOfficerPerson, not with the officer number.
    OrderPairByAge(pair);
    return GetOfficerParent(pair[1]) == GetOfficerPerson(pair[0]);
}

// Equal birth years give a.
int PickOlderOfficer(int a, int b) { return IsYounger(a, b) ? b : a; }

void OrderPairByAge(int pair[2]) {
    if (IsYounger(pair[0], pair[1])) {
        int first = pair[0];
        pair[0] = pair[1];
        pair[1] = first;
    }
}

const char* GetOfficerName(int o) {
    nameBufferIndex = (nameBufferIndex + 1) % 10;
    char* buffer = nameBuffers[nameBufferIndex];
    if (o >= 1 && o <= kOfficerCount) {
        CopyFieldText(buffer, GetOfficerProfileRecord(o).name, sizeof(OfficerProfile::name));
    } else if (o >= kFirstSpecialFigure && o <= kLastSpecialFigure) {
        std::strcpy(buffer, SpecialFigureNames[o - kFirstSpecialFigure]);
    } else {
        buffer[0] = 0;
    }
    return buffer;
}

// Centres the name in 8 bytes: length 4 gets 2 spaces before and after, length 5 gets 1 before and
// 2 after. The single static buffer is overwritten by the next call, even one for no officer.
const char* GetOfficerNameCentred(int o) {
    static char buffer[16];
    std::memset(buffer, ' ', 8);
    buffer[8] = 0;
    if (IsNoOfficer(o)) return buffer;
    const char* name = GetOfficerName(o);
    int length = static_cast<int>(std::strlen(name));
    int lead = length >= 7 ? 0 : (8 - length) / 2;
    // The terminator is left out of the copy so that the padding after the name survives.
    std::memcpy(buffer + lead, name, static_cast<size_t>(length));
    // A name of 9 bytes runs past the usual width, and the end then moves to byte 9.
    buffer[lead + length > 8 ? lead + length : 8] = 0;
    return buffer;
}

const char* GetOfficerNameOrDashes(int o) { return IsNoOfficer(o) ? kDashes : GetOfficerName(o); }

const char* GetOfficerReading(int o) {
    static char buffer[sizeof(OfficerProfile::reading) + 1];
    CopyFieldText(buffer, GetOfficerProfileRecord(o).reading, sizeof(OfficerProfile::reading));
    return buffer;
}

// War, intelligence, politics and charm come with injury, items and seal already counted, not as
// base values. Yes-or-no attributes give 1 or 0, and an unknown code gives 0, which a caller can't
// tell from a real 0.
int GetOfficerAttribute(int o, int code) {
    switch (code) {
    case AttrStatus: return GetOfficerStatus(o);
    case AttrVigour: return GetOfficerVigour(o);
    case AttrLoyalty: return GetOfficerLoyalty(o);
    case AttrWar: return GetOfficerWar(o);
    case AttrIntelligence: return GetOfficerIntelligence(o);
    case AttrPolitics: return GetOfficerPolitics(o);
    case AttrCharm: return GetOfficerCharm(o);
    case AttrSoldiers: return GetOfficerSoldiers(o);
    case AttrTraining: return GetOfficerTraining(o);
    case AttrMorale: return GetOfficerMorale(o);
    case AttrFame: return GetOfficerFame(o);
    case AttrExperience: return GetOfficerExperience(o);
    case AttrDuty: return GetOfficerDuty(o);
    case AttrAmbition: return GetOfficerAmbition(o);
    case AttrCalm: return GetOfficerCalm(o);
    case AttrBravery: return GetOfficerBravery(o);
    case AttrAge: return GetOfficerAge(o);
    case AttrPerson: return GetOfficerPerson(o);
    case AttrParent: return GetOfficerParent(o);
    case AttrSorties: return GetOfficerSorties(o);
    case AttrWins: return GetOfficerWins(o);
    case AttrLosses: return GetOfficerLosses(o);
    case AttrCaptures: return GetOfficerCaptures(o);
    case AttrTimesCaptured: return GetOfficerTimesCaptured(o);
    case AttrCastlesTaken: return GetOfficerCastlesTaken(o);
    case AttrDuelWins: return GetOfficerDuelWins(o);
    case AttrDuelLosses: return GetOfficerDuelLosses(o);
    case AttrDuelDraws: return GetOfficerDuelDraws(o);
    case AttrGovernor: return IsOfficerGovernor(o);
    case AttrFemale: return IsOfficerFemale(o);
    case AttrMale: return IsOfficerMale(o);
    case AttrEmperor: return IsOfficerEmperor(o);
    case AttrFlag40: return IsOfficerFlag40(o);
    case AttrCity: return GetOfficerCity(o);
    case AttrRuler: return GetOfficerRuler(o);
    default: return 0;
    }
}
