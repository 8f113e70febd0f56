/*
 * Lays saved games out as whole files in memory: a zero-filled buffer, a head, then each occupied
 * slot at its own offset. BuildSavedGamesFile encodes slots straight into the file, while
 * BuildOldSavedGamesFile gets each one from BuildOldSaveSlot and copies it in.
 */
#include "tools/saved_games_writer.h"

#include <algorithm>

#include "data/old_save_slot.h"
#include "data/record_io.h"

std::vector<uint8_t> BuildSavedGamesFile(const std::array<std::optional<SavedGameEntry>, kSaveSlotCount>& slots,
                                         uint16_t headWord, const std::array<uint8_t, 10>& reserved) {
    std::vector<uint8_t> file(kSavedGamesFileSize, 0);
    RecordWriter head(file.data());
    head.Word(headWord);
    head.Bytes(reserved.data(), static_cast<int>(reserved.size()));
    for (int slot = 0; slot < kSaveSlotCount; ++slot) {
        // An entry with a null world counts as no entry: its header is dropped too and the slot
        // stays zeros.
        if (slots[slot] && slots[slot]->world) {
            EncodeSaveSlot(slots[slot]->header, *slots[slot]->world, file.data() + SaveSlotOffset(slot));
        }
    }
    return file;
}

std::vector<uint8_t> BuildOldSaveSlot(const SaveSlotHeader& header, const WorldImage& w) {
    std::vector<uint8_t> slot(kOldSaveSlotSize, 0);
    uint8_t* out = slot.data();
    EncodeSaveSlotHeader(header, out);
    PackWorld(w, kOldSlotLayout, out);
    for (int i = 0; i < kOfficerCount; ++i) {
        const OfficerCareer& c = w.officerCareers[i];
        // Each officer gets a new writer at a fixed step of kOldCareerSize. The order of the calls
        // below is the stored layout: five bytes, then the flags as a word, 7 bytes in all.
        RecordWriter career(out + kOldSlotCareerOffset + i * kOldCareerSize);
        career.Byte(c.boundRuler);
        career.Byte(c.shunnedRuler);
        career.Byte(c.vigour);
        career.Byte(c.unit);
        career.Byte(c.formation);
        career.Word(c.flags);
    }
    RecordWriter owners(out + kOldSlotItemOwnerOffset);
    // One writer runs through the list, so item 3's owner lies 6 bytes after the first; items from
    // kBuiltinItemCount on are left out.
    for (int item = 0; item < kBuiltinItemCount; ++item) owners.Word(w.items[item].owner);
    return slot;
}

std::vector<uint8_t> BuildOldSavedGamesFile(const std::array<std::optional<SavedGameEntry>, kSaveSlotCount>& slots,
                                            const std::array<uint8_t, kSavedGamesHeadSize>& head) {
    std::vector<uint8_t> file(kOldSavedGamesFileSize, 0);
    std::copy(head.begin(), head.end(), file.begin());
    for (int slot = 0; slot < kSaveSlotCount; ++slot) {
        if (!slots[slot] || !slots[slot]->world) continue;
        std::vector<uint8_t> bytes = BuildOldSaveSlot(slots[slot]->header, *slots[slot]->world);
        std::copy(bytes.begin(), bytes.end(), file.begin() + OldSaveSlotOffset(slot));
    }
    return file;
}
