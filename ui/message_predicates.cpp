// The predicates of message scripts: chance, kinship, the realms' relations
// and strength, the invasion's forces, persons, questions, routes, event
// flags, items and the month's draw.
#include "baselib/random.h"
#include "data/battle_context.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "ui/message_script.h"

namespace {

int AsInt(uint32_t v) { return static_cast<int>(v); }

// The troops of every city of the officer's ruler, in thousands.
uint32_t RulerTroopsInThousands(int officer) {
    const int troops = GetRulerTroops(GetOfficerRuler(officer));
    // A total of zero or less becomes 0, so that a negative one can't turn into a huge unsigned
    // value. 12900 gives 12.
    return troops > 0 ? static_cast<uint32_t>(troops / 1000) : 0;
}

uint32_t RulersOf(uint32_t (*relation)(int a, int b)) {
    // The two operands are read in statements of their own because C++ leaves the order of
    // evaluating call arguments open, and the reader must take them in text order.
    const int a = AsInt(ReadOfficerArg());
    const int b = AsInt(ReadOfficerArg());
    return relation(GetOfficerRuler(a), GetOfficerRuler(b));
}

}  // namespace

// Each case must consume exactly the operands its code has in the text, or the interpreter would
// go on from the wrong byte. Operands read through EvalExpression may themselves contain
// predicates. An unlisted code consumes nothing more and gives 0.
uint32_t EvalPredicate(int code) {
    switch (code) {
    case 100: return PercentChance(EvalExpression(nullptr)) ? 1 : 0;
    case 101: return static_cast<uint32_t>(RandomBelow(EvalExpression(nullptr)));
    case 102:
    case 103:
    case 104:
    // The four codes share one operand layout, so both officers are read before the code picks the
    // test.
    case 105: {
        const int a = AsInt(ReadOfficerArg());
        const int b = AsInt(ReadOfficerArg());
        if (code == 102) return static_cast<uint32_t>(CompatibilityDistance(b, a));
        if (code == 103) return AreParentAndChild(a, b);
        if (code == 104) return AreOfficersSiblings(a, b);
        return AreOfficersKin(a, b);
    }
    case 106: return RulerTroopsInThousands(AsInt(ReadOfficerArg()));
    case 107: return RulersOf([](int a, int b) -> uint32_t { return GetMainEnemy(a) == b; });
    case 108: return RulersOf([](int a, int b) { return static_cast<uint32_t>(GetHostility(a, b)); });
    case 109: return RulersOf([](int a, int b) -> uint32_t { return AreAllied(a, b); });
    // Soldiers are given in whole hundreds: 4350 gives 43.
    case 110: return GetBattleContext().attackingSoldiers / 100;
    case 111: return GetBattleContext().defendingSoldiers / 100;
    case 112: {
        const int officer = FindOfficerByPerson(AsInt(EvalExpression(nullptr)));
        // Officer numbers run from 1 to kOfficerCount; anything else the search returns becomes
        // 0xFFFF, the value a script can test for.
        return officer > 0 && officer <= kOfficerCount ? static_cast<uint32_t>(officer) : 0xFFFF;
    }
    case 113: {
        // The message number is a plain word in the text, not an expression: the bytes 0x34 0x12
        // give 0x1234.
        const uint16_t w = ReadMessageWord();
        const char* text = RenderSubMessage(w);
        // When the sub-message could not be rendered no question is asked and the predicate is 0;
        // otherwise only the answer 1 counts as true.
        return text != nullptr && AskSceneQuestion(text) == 1;
    }
    case 114: {
        const int a = AsInt(ReadCityArg());
        const int b = AsInt(ReadCityArg());
        // The cities are passed in the reverse of their order in the text, unlike in case 120.
        return HasOwnRoute(b, a);
    }
    case 115: return IsPlayerRuler(AsInt(ReadRulerArg()));
    case 116: return TestEventFlag(AsInt(EvalExpression(nullptr)));
    case 117: {
        const uint32_t officer = ReadOfficerArg();
        const uint32_t item = EvalExpression(nullptr);
        // The range test comes first and keeps GetItemOwner from being called with a number
        // outside the table. Being unsigned, it also turns away a subtraction that wrapped below
        // 0.
        return item < static_cast<uint32_t>(kItemCount) && static_cast<uint32_t>(GetItemOwner(AsInt(item))) == officer;
    }
    case 118:
        // Besides the expression, officers[0] takes part, the slot of operand code 1, though the
        // text doesn't name it here.
        return static_cast<uint32_t>(
            MonthSeededValue(AsInt(EvalExpression(nullptr)), AsInt(GetMessageArgs().officers[0]), 0xFFFF));
    case 119: return IsOfficerDevoted(AsInt(ReadOfficerArg()));
    case 120: {
        const int a = AsInt(ReadCityArg());
        const int b = AsInt(ReadCityArg());
        return AreCitiesAdjacent(a, b);
    }
    default: return 0;
    }
}
