// The operands of message texts: the values and names of the entities in the
// parameter slots, the numbers, strings, callbacks, result slots and the
// calendar.
#include <iterator>

#include "baselib/text.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "ui/message_reader.h"
#include "ui/message_script.h"

namespace {

// The name and reading fields mean the same for officers and cities; the ruler branch has no case
// for them and gives 0.
constexpr uint8_t FieldName = 200, FieldReading = 201;
// These two lie inside the range that is otherwise read as an attribute number (field less 100),
// so ReadEntity must test them first; 133 would else be taken as attribute 33.
constexpr uint8_t OfficerFieldCity = 133, OfficerFieldRuler = 134;
constexpr uint8_t CityFieldRuler = 202;
constexpr uint8_t RulerFieldGold = 100, RulerFieldFood = 101, RulerFieldOfficer = 102, RulerFieldFame = 103,
                  RulerFieldCities = 104, RulerFieldAdviser = 105;
constexpr uint32_t CitiesOfSameRuler = 0x01;

// A field byte below 32 is no field: it is left for the text, and the value
// is the entity's number.
bool TakeField(uint8_t& field) {
    field = ReadMessageByte();
    // The byte is put back because it belongs to what follows the operand, such as the 3 that
    // introduces an arithmetic step.
    if (field < 32) {
        StepBackMessage(1);
        return false;
    }
    return true;
}

// An officer, city or ruler operand and its field; a field that leads to
// another entity reads that entity's field next, until a value comes out.
uint32_t ReadEntity(OperandKind kind, int slot, InsertText* text) {
    MessageArgs& args = GetMessageArgs();
    // Each turn handles one entity and one field byte. For the bytes 2 3 133 202 104, code 3 gives
    // officer slot 2, 133 moves to that officer's city, 202 to the city's ruler, and 104 returns
    // the number of cities that ruler holds.
    for (;;) {
        uint8_t f = 0;
        if (kind == OperandKind::Officer) {
            const int o = static_cast<int>(args.officers[slot]);
            if (!TakeField(f)) return args.officers[slot];
            if (f == OfficerFieldCity) {
                // The next turn reads its entity from a slot, so the city found is stored in the
                // slot set aside for such steps. A later step of the same sort overwrites it.
                args.cities[MessageEngineCitySlot] = static_cast<uint32_t>(GetOfficerCity(o));
                kind = OperandKind::City;
                slot = MessageEngineCitySlot;
                continue;
            }
            if (f == OfficerFieldRuler) {
                args.rulers[MessageEngineRulerSlot] = static_cast<uint32_t>(GetOfficerRuler(o));
                kind = OperandKind::Ruler;
                slot = MessageEngineRulerSlot;
                continue;
            }
            // A name has no number: the value is 0, and without a text to fill the field byte is
            // still consumed, so the reader stays in step.
            if (f == FieldName || f == FieldReading) {
                if (text) text->Set(f == FieldName ? GetOfficerName(o) : GetOfficerReading(o));
                return 0;
            }
            return static_cast<uint32_t>(GetOfficerAttribute(o, f - 100));
        }
        if (kind == OperandKind::City) {
            const int c = static_cast<int>(args.cities[slot]);
            if (!TakeField(f)) return args.cities[slot];
            // Both fields give the same text for a city.
            if (f == FieldName || f == FieldReading) {
                if (text) text->Set(GetCityName(c));
                return 0;
            }
            if (f == CityFieldRuler) {
                args.rulers[MessageEngineRulerSlot] = static_cast<uint32_t>(GetCityRuler(c));
                kind = OperandKind::Ruler;
                slot = MessageEngineRulerSlot;
                continue;
            }
            return static_cast<uint32_t>(GetCityAttribute(c, f - 100));
        }
        const int r = static_cast<int>(args.rulers[slot]);
        if (!TakeField(f)) return args.rulers[slot];
        switch (f) {
        // Gold and food come out in whole hundreds: 12345 gives 123.
        case RulerFieldGold: return static_cast<uint32_t>(GetRulerGold(r) / 100);
        case RulerFieldFood: return static_cast<uint32_t>(GetRulerFood(r) / 100);
        case RulerFieldFame: return static_cast<uint32_t>(GetRulerFame(r));
        // No list is passed, as only the count returned is wanted.
        case RulerFieldCities: return static_cast<uint32_t>(ListCitiesForRuler(CitiesOfSameRuler, r, nullptr));
        case RulerFieldOfficer:
        case RulerFieldAdviser:
            // A ruler without an adviser puts 0xFFFF in the slot; its field
            // is still read, so that it is not left in the text.
            args.officers[MessageEngineOfficerSlot] =
                static_cast<uint32_t>(f == RulerFieldOfficer ? GetRulerOfficer(r) : GetRulerAdviser(r));
            kind = OperandKind::Officer;
            slot = MessageEngineOfficerSlot;
            continue;
        // An unlisted field has been consumed by now and yields 0, with the text left unwritten.
        default: return 0;
        }
    }
}

// Every code from 200 to 249 is classed as calendar, but those from 204 on come out as 0.
uint32_t ReadCalendar(uint8_t code) {
    switch (code) {
    case 200: return static_cast<uint32_t>(GetScenario());
    case 201: return static_cast<uint32_t>(GetYear());
    case 202: return static_cast<uint32_t>(GetSeason());
    case 203: return static_cast<uint32_t>(GetMonth());
    default: return 0;
    }
}

// The short form: 2, then an operand code of the kind, its slot's value.
uint32_t ReadShortArg(OperandKind kind, uint8_t first, const uint32_t* slots, int count) {
    // This byte is passed without a test, so a caller must stand exactly at the start of the
    // operand.
    ReadMessageByte();
    const uint8_t code = ReadMessageByte();
    // Both bytes are gone before the kind is checked, so an operand of the wrong kind gives 0 and
    // the reader still moves past it. The check also keeps the slot from going negative. For a
    // city, the bytes 2 23 give slot 3.
    if (ClassifyOperand(code) != kind) return 0;
    const int slot = code - first;
    return slot < count ? slots[slot] : 0;
}

}  // namespace

// Codes 0, 70 to 99 and 250 to 255 belong to no kind. The first code of each range is subtracted
// again in ReadOperand, RunAssignment and the short forms, so a range that moves must be changed
// there too.
OperandKind ClassifyOperand(uint8_t code) {
    if (code >= 1 && code <= 19) return OperandKind::Officer;
    if (code >= 20 && code <= 29) return OperandKind::City;
    if (code >= 30 && code <= 39) return OperandKind::Ruler;
    if (code >= 40 && code <= 44) return OperandKind::Number;
    if (code >= 45 && code <= 49) return OperandKind::String;
    if (code >= 50 && code <= 59) return OperandKind::Callback;
    if (code >= 60 && code <= 69) return OperandKind::Result;
    if (code >= 100 && code <= 199) return OperandKind::Predicate;
    if (code >= 200 && code <= 249) return OperandKind::Calendar;
    return OperandKind::None;
}

// The code itself has already been read; whatever follows it, a field byte or a predicate's
// operands, is consumed here by the function the kind leads to.
uint32_t ReadOperand(uint8_t code, InsertText* text) {
    MessageArgs& args = GetMessageArgs();
    switch (ClassifyOperand(code)) {
    case OperandKind::Officer: return ReadEntity(OperandKind::Officer, code - 1, text);
    case OperandKind::City: return ReadEntity(OperandKind::City, code - 20, text);
    case OperandKind::Ruler: return ReadEntity(OperandKind::Ruler, code - 30, text);
    case OperandKind::Number: {
        if (text) {
            // The digits live only inside this block, so the text must hold its own copy when Set
            // returns.
            char digits[kIntTextSize];
            text->Set(UnsignedToText(args.numbers[code - 40], digits, 10));
        }
        return 0;
    }
    case OperandKind::String:
        if (text) text->Set(args.strings[code - 45]);
        return 0;
    case OperandKind::Callback: {
        // Codes 55..59 name no callback.
        const int slot = code - 50;
        if (slot >= static_cast<int>(std::size(args.callbacks)) || !args.callbacks[slot]) return 0;
        // The callback is told its own slot, so one function can serve several codes.
        return args.callbacks[slot](static_cast<uint32_t>(slot));
    }
    // Results share the officers array, from MessageResultSlot on; RunAssignment writes them by
    // the same index.
    case OperandKind::Result: return args.officers[MessageResultSlot + code - 60];
    case OperandKind::Predicate: return EvalPredicate(code);
    case OperandKind::Calendar: return ReadCalendar(code);
    case OperandKind::None: break;
    }
    return 0;
}

// The last argument is the slot count that bounds the lookup. Officer codes end at 19, which is
// slot 18, and city and ruler codes end at slot 9.
uint32_t ReadOfficerArg() { return ReadShortArg(OperandKind::Officer, 1, GetMessageArgs().officers, 20); }
uint32_t ReadCityArg() { return ReadShortArg(OperandKind::City, 20, GetMessageArgs().cities, 10); }
uint32_t ReadRulerArg() { return ReadShortArg(OperandKind::Ruler, 30, GetMessageArgs().rulers, 10); }
