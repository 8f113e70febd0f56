/*
 * Judges a ruler's yearly goal and records the events that count towards it. Goals about cities,
 * troops, officers, items or hostility are measured from the live tables when IsYearlyGoalAchieved
 * is called, while an alliance, a joint weapon, a split realm or a riot must first leave a flag
 * through its Note function. The Note functions change only the goal passed in, and they refuse
 * one that is already void.
 */
#include "data/yearly_goal_rules.h"

#include <algorithm>

#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"

namespace {

bool Open(const YearlyGoal& goal) { return (goal.flags & kGoalVoid) == 0; }

int Shortfall(int amount, int have) { return std::max(0, amount - have); }

}  // namespace

bool IsGoalSet(const YearlyGoal& goal) { return goal.type != GoalNone; }

int GoalMissingSoldiers(const YearlyGoal& goal, int ruler) { return Shortfall(goal.amount, GetRulerTroops(ruler)); }

int GoalMissingOfficers(const YearlyGoal& goal, int ruler) {
    return Shortfall(goal.amount, ListRulerOfficers(kGoalOfficerFilter, ruler, nullptr));
}

int GoalMissingAttribute(const YearlyGoal& goal) {
    return Shortfall(goal.amount, GetCityAttribute(goal.city, goal.attribute));
}

// The item number is checked before its owner is looked up, and an item without an owner counts
// for no ruler.
bool IsGoalItemHeld(int item, int ruler) {
    if (!IsItemInTable(item)) return false;
    const int owner = GetItemOwner(item);
    if (IsNoOfficer(owner)) return false;
    if (GetOfficerRuler(owner) == ruler) return true;
    return IsOfficerDevoted(owner) && GetOfficerBoundRuler(owner) == ruler;
}

bool IsYearlyGoalAchieved(const YearlyGoal& g, int ruler) {
    const bool achieved = (g.flags & kGoalAchieved) != 0;
    switch (g.type) {
    case GoalTakeCity: return GetCityRuler(g.city) == ruler;
    case GoalTroops: return GetRulerTroops(ruler) >= g.amount;
    case GoalOfficers: return ListRulerOfficers(kGoalOfficerFilter, ruler, nullptr) >= g.amount;
    // The goal keeps a person number, so the officer is looked up at judgement; a person with no
    // officer is a miss.
    case GoalRecruit: {
        const int officer = FindOfficerByPerson(g.person);
        return !IsNoOfficer(officer) && GetOfficerRuler(officer) == ruler;
    }
    case GoalCityAttribute:
        return GetCityRuler(g.city) == ruler && GetCityAttribute(g.city, g.attribute) >= g.amount;
    case GoalAlliance: return Open(g) && achieved;
    // The flag alone is not enough: the ruler must also have the weapon when the goal is judged.
    case GoalJointWeapon: return achieved && RulerHasWeapon(ruler, g.amount);
    case GoalCalmRuler: return Open(g) && GetHostility(g.ruler, ruler) <= g.amount;
    case GoalSplitRealm: return achieved;
    case GoalObtainItem: return IsGoalItemHeld(g.amount, ruler);
    case GoalStirRiot: return achieved;
    default: return false;
    }
}

int GoalFamePoints(int type) {
    // Indexed by GoalType, so the entries must keep that order; GoalNone, 0xFFFF, falls outside
    // the range and earns 0.
    static constexpr int kPoints[] = {50, 35, 40, 25, 30, 30, 40, 25, 35, 40, 40};
    return type >= 0 && type <= GoalStirRiot ? kPoints[type] : 0;
}

bool VoidGoalOnRulerRemoved(YearlyGoal& goal, int removed) {
    if (!IsGoalSet(goal) || goal.ruler != removed) return false;
    // kGoalAchieved stays as it was, so a split realm or riot already noted still counts, while an
    // alliance no longer does.
    goal.flags |= kGoalVoid;
    return true;
}

bool NoteAllianceForGoal(YearlyGoal& goal, int partner, int months) {
    if (goal.type != GoalAlliance || goal.ruler != partner || !Open(goal) || months < goal.amount) return false;
    // The longer term becomes the new amount: a goal of 12 months met with 18 now asks 18, so a
    // later alliance of 12 changes nothing.
    goal.amount = static_cast<uint16_t>(months);
    goal.flags |= kGoalAchieved;
    return true;
}

bool NoteJointDevelopmentForGoal(YearlyGoal& goal, int partner, int kind) {
    if (goal.type != GoalJointWeapon || goal.ruler != partner || !Open(goal) || goal.amount != kind) return false;
    goal.flags |= kGoalAchieved;
    return true;
}

bool NoteInciteForGoal(YearlyGoal& goal, int ruler) {
    if (goal.type != GoalSplitRealm || goal.ruler != ruler || !Open(goal)) return false;
    goal.flags |= kGoalFirstStep;
    return true;
}

bool NoteIndependenceForGoal(YearlyGoal& goal, int ruler) {
    // Independence counts only after NoteInciteForGoal has set the first step on the same goal.
    if (goal.type != GoalSplitRealm || goal.ruler != ruler || !Open(goal) || (goal.flags & kGoalFirstStep) == 0)
        return false;
    goal.flags |= kGoalAchieved;
    return true;
}

bool NoteRiotForGoal(YearlyGoal& goal, int city) {
    // The city must still belong to the goal's ruler when the riot breaks out.
    if (goal.type != GoalStirRiot || goal.city != city || !Open(goal) || GetCityRuler(city) != goal.ruler) return false;
    goal.flags |= kGoalAchieved;
    return true;
}
