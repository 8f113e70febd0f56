/*
 * Formats a message after spreading the caller's short lists over the full slot arrays the engine
 * reads, with the slots left over marked empty: 0xFFFF for officers, 255 for cities, 0 for
 * numbers.
 */
#include "events/event_texts.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "ui/message_engine.h"

namespace {

template <size_t N>
void FillSlots(uint32_t (&slots)[N], std::initializer_list<int> values, uint32_t empty) {
    std::fill(std::begin(slots), std::end(slots), empty);
    size_t i = 0;
    for (int v : values) {
        // Values beyond the array's size are dropped, so a sixth number never reaches the message.
        if (i < N) slots[i++] = static_cast<uint32_t>(v);
    }
}

}  // namespace

const char* EventMessageWithNumbers(int n, std::initializer_list<int> officers, std::initializer_list<int> cities,
                                    std::initializer_list<int> numbers) {
    // The engine takes whole slot arrays: 20 officers, 10 cities, 5 numbers.
    uint32_t officerSlots[20];
    uint32_t citySlots[10];
    uint32_t numberSlots[5];
    FillSlots(officerSlots, officers, 0xFFFFu);
    FillSlots(citySlots, cities, 255u);
    FillSlots(numberSlots, numbers, 0u);
    return FormatMessageWithArgs(n, officerSlots, citySlots, nullptr, nullptr, numberSlots, nullptr);
}
