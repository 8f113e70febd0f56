/*
 * Orders officer lists by shuffling them, by a score function or by their kana reading. The score
 * sorts pass the work on to the shared id-list sort, with the attribute code handed over in a file
 * variable. The reading sort is a bubble sort of its own, which compares neighbours by full-width
 * character codes and carries up to two companion arrays along.
 */
#include "data/officer_sorting.h"

#include <algorithm>
#include <cstring>

#include "data/officer_table.h"

namespace {

constexpr int kReadingSize = 11;

// A score function receives only the officer, so the attribute reaches GetAttributeSortKey through
// this variable. It keeps its last value after a sort.
int SortAttributeCode = 0;

// Second bytes of the full-width katakana (first byte 0x83) of the
// half-width kana 0xA6..0xDD; the long-vowel mark 0xB0 is 0x815B instead.
constexpr uint8_t kKatakanaOf[0xDD - 0xA6 + 1] = {
    0x92, 0x40, 0x42, 0x44, 0x46, 0x48, 0x83, 0x85, 0x87, 0x62,  // ｦｧｨｩｪｫｬｭｮｯ
    0x00, 0x41, 0x43, 0x45, 0x47, 0x49,                          // ｰｱｲｳｴｵ
    0x4A, 0x4C, 0x4E, 0x50, 0x52, 0x54, 0x56, 0x58, 0x5A, 0x5C,  // ｶｷｸｹｺｻｼｽｾｿ
    0x5E, 0x60, 0x63, 0x65, 0x67, 0x69, 0x6A, 0x6B, 0x6C, 0x6D,  // ﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉ
    0x6E, 0x71, 0x74, 0x77, 0x7A, 0x7D, 0x7E, 0x80, 0x81, 0x82,  // ﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓ
    0x84, 0x86, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8F, 0x93,  // ﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝ
};

// The reading an entry sorts by; no officer sorts after every kana.
void ReadingOf(uint32_t entry, uint8_t* out) {
    if (entry == 0xFFFF) {
        // Byte 0xDF is outside the kana range and so collates as 0xFFDF, above the 0x83xx codes.
        std::memset(out, 0xDF, 10);
        out[10] = 0;
        return;
    }
    const char* reading = GetOfficerReading(static_cast<int>(entry));
    // The buffer is one byte longer than the copied reading, so a reading of eleven bytes still
    // ends in a zero.
    std::memset(out, 0, kReadingSize + 1);
    std::strncpy(reinterpret_cast<char*>(out), reading, kReadingSize);
}

}  // namespace

// Ten officers get 40 exchanges; from 150 on the number stays at 600.
void ShuffleOfficers(uint32_t* list, int n) { ShuffleIdList(list, n, std::min(4 * n, 600)); }

void SortOfficersByKey(uint32_t* list, OfficerScoreFn key, int order, uint32_t* companion) {
    SortIdListByScore(list, 0xFFFF, key, order, companion);
}

void SortOfficersByKeyDefault(uint32_t* list, OfficerScoreFn key, uint32_t* companion) {
    SortOfficersByKey(list, key, 0, companion);
}

uint32_t GetAttributeSortKey(int officer) {
    return static_cast<uint32_t>(GetOfficerAttribute(officer, SortAttributeCode));
}

void SortOfficersByAttribute(uint32_t* list, int code, int order, uint32_t* companion) {
    SortAttributeCode = code;
    SortOfficersByKey(list, GetAttributeSortKey, order, companion);
}

void SortOfficersByAttributeDefault(uint32_t* list, int code, uint32_t* companion) {
    SortOfficersByAttribute(list, code, 0, companion);
}

uint32_t GetKanaSortValue(uint8_t byte, const uint8_t* following) {
    if (byte == 0) return 0;
    if (byte < 0xA6 || byte > 0xDD) return 0xFF00u + byte;
    if (byte == 0xB0) return 0x815B;
    uint32_t v = kKatakanaOf[byte - 0xA6];
    uint8_t mark = following ? following[0] : 0;
    if (mark == 0xDE) {
        // In full-width order the voiced form follows its plain kana: 0xB6 maps to 0x4A, and with
        // the mark to 0x4B, giving 0x834B. For 0xB3 the next code is a different kana, so its
        // voiced form is named outright.
        v = byte == 0xB3 ? 0x94 : v + 1;
    } else if (mark == 0xDF) {
        // The semi-voiced form comes two codes after the plain one: 0xCA gives 0x6E + 2 = 0x70.
        v += 2;
    }
    return 0x8300u + v;
}

bool CompareReadingsAndSwap(int order, int i, int j, uint32_t* list) {
    uint8_t a[kReadingSize + 1];
    uint8_t b[kReadingSize + 1];
    ReadingOf(list[i], a);
    ReadingOf(list[j], b);
    int at = 0;
    while (at < kReadingSize && a[at] != 0 && a[at] == b[at]) ++at;
    // All eleven bytes agree. Shorter equal readings stop at their common zero instead, where both
    // values are 0 and no exchange follows.
    if (at == kReadingSize) return false;
    // The byte after the differing one is passed along as a possible voicing mark; after the
    // eleventh there is none. A reading that has ended counts as 0 and sorts before a longer one.
    uint32_t va = GetKanaSortValue(a[at], at + 1 < kReadingSize ? a + at + 1 : nullptr);
    uint32_t vb = GetKanaSortValue(b[at], at + 1 < kReadingSize ? b + at + 1 : nullptr);
    bool swap = order == 1 ? vb < va : va < vb;
    if (swap) std::swap(list[i], list[j]);
    return swap;
}

void SortOfficersByReading(int count, uint32_t* list, int order, uint32_t* companion,
                           uint32_t* secondCompanion) {
    // The comparison counts order the other way round: its 1 puts the lower reading first, which
    // is this function's order 0.
    int inverted = order == 0 ? 1 : 0;
    for (int pass = 0; pass + 1 < count; ++pass) {
        // Each pass carries one entry to its final place at the end, so the next pass can stop one
        // short. Equal readings are never exchanged and keep their order.
        for (int i = 0; i + 1 < count - pass; ++i) {
            if (!CompareReadingsAndSwap(inverted, i, i + 1, list)) continue;
            // The list entries are exchanged already; mirror the companions.
            if (companion) std::swap(companion[i], companion[i + 1]);
            if (secondCompanion) std::swap(secondCompanion[i], secondCompanion[i + 1]);
        }
    }
}
