/*
 * Translates one save slot between its stored bytes and a header plus WorldImage. Both directions
 * use kSaveSlotLayout, and the header coders must list their fields in the same order.
 */
#include "data/save_slot.h"

#include "data/record_io.h"

void EncodeSaveSlotHeader(const SaveSlotHeader& h, uint8_t* out) {
    RecordWriter w(out);
    w.Word(h.year);
    w.Byte(h.month);
    w.Byte(h.used);
    w.Byte(h.scenario);
    w.Bytes(h.rulerName, sizeof h.rulerName);
}

void DecodeSaveSlotHeader(const uint8_t* in, SaveSlotHeader& h) {
    RecordReader d(in);
    h.year = d.Word();
    h.month = d.Byte();
    h.used = d.Byte();
    h.scenario = d.Byte();
    d.Bytes(h.rulerName, sizeof h.rulerName);
}

int GetSaveSlotSize() { return kSaveSlotSize; }

// The slot is not range-checked. Slot 9 starts at 12 + 9 * 44,334 = 399,018 and ends with the file
// at 443,352.
int SaveSlotOffset(int slot) { return kSavedGamesHeadSize + kSaveSlotSize * slot; }

void EncodeSaveSlot(const SaveSlotHeader& header, const WorldImage& world, uint8_t* out) {
    EncodeSaveSlotHeader(header, out);
    PackWorld(world, kSaveSlotLayout, out);
}

void DecodeSaveSlot(const uint8_t* in, SaveSlotHeader& header, WorldImage& world) {
    DecodeSaveSlotHeader(in, header);
    UnpackWorld(in, kSaveSlotLayout, world);
}
