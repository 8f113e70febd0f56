/*
 * Answers whether an officer can use a skill by trying the cheapest grounds first: his own
 * learning, then his items, then the two regional items. These last depend on the target city of
 * the current battle context.
 */
#include "data/officer_skills.h"

#include "data/battle_context.h"
#include "data/city_rules.h"
#include "data/item_table.h"
#include "data/officer_table.h"

namespace {

// The items that carry an army swiftly through the southern lands.
constexpr int kSouthwestItem = 6;
constexpr int kFarSouthItem = 7;

}  // namespace

bool OfficerHasSkill(int officer, int skill) {
    // Skills are bit numbers in a 32-bit set, so others have no bit.
    if (skill < 0 || skill > 31) return false;
    if (HasOfficerTactic(officer, skill)) return true;
    if (HeldItemsHaveAbility(officer, GetTacticBit(skill))) return true;
    if (skill != SkillSwiftAttack && skill != SkillForcedMarch) return false;
    const int city = GetBattleContext().targetCity;
    return (IsItemOwnedBy(kSouthwestItem, officer) && IsSouthwestCity(city)) ||
           (IsItemOwnedBy(kFarSouthItem, officer) && IsFarSouthCity(city));
}
