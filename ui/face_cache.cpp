/*
 * Brings a requested face into FaceBuffer by the shortest way and draws it from there. LoadFace
 * compares the key with the last one loaded, then tries the cache, and at last reads the file and
 * stores the record in the slot that Touch yields. Keys and data offsets move between slots as
 * faces are used, while the picture bytes stay where they are. ResetFaceCache hands out those
 * offsets, so it must run before the cache is used.
 */
#include "ui/face_cache.h"

#include <cstring>

#include "baselib/file.h"
#include "baselib/named_blocks.h"
#include "data/officer_table.h"
#include "media/cached_file.h"
#include "ui/canvas.h"

uint8_t FaceBuffer[FaceRecordSize];

namespace {

CachedFile BuiltInFaces;
CachedFile EditedFaces;
uint32_t LastLoadedFace = kNoFace;

static_assert(FaceCacheSlotsOffset >= FaceCacheIdsOffset + FaceCacheSlots * 4);
static_assert(FaceCacheDataOffset >= FaceCacheSlotsOffset + FaceCacheSlots * 4);
static_assert(FaceCacheDataOffset + FaceCacheSlots * FaceRecordSize <= FaceCacheMemSize);

// Words are built byte by byte, lowest first, so neither alignment nor the machine's byte order
// matters: 0x10005 is stored as 05 00 01 00.
uint32_t ReadWord(uint32_t offset) {
    const uint8_t* p = FaceCacheMem.pointer + offset;
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

void WriteWord(uint32_t offset, uint32_t value) {
    uint8_t* p = FaceCacheMem.pointer + offset;
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t SlotKey(uint32_t slot) { return ReadWord(FaceCacheIdsOffset + 4 * slot); }
uint32_t SlotData(uint32_t slot) { return ReadWord(FaceCacheSlotsOffset + 4 * slot); }

void SetSlot(uint32_t slot, uint32_t key, uint32_t data) {
    WriteWord(FaceCacheIdsOffset + 4 * slot, key);
    WriteWord(FaceCacheSlotsOffset + 4 * slot, data);
}

// A slot's data offset, checked to lie whole in the block, so that a block
// written over by a borrower cannot send a copy past its end.
bool SlotDataFits(uint32_t data) {
    // The subtraction cannot wrap, because callers get here only after Exists has found the block
    // large enough.
    return data >= FaceCacheDataOffset && data <= static_cast<uint32_t>(FaceCacheMem.size) - FaceRecordSize;
}

}  // namespace

bool OpenFaceFiles() {
    CloseFaceFiles();
    const bool builtIn = BuiltInFaces.Open("A:KAODATA.Q7", FileOpenRead) == 1;
    const bool edited = EditedFaces.Open("A:KAODATAP.Q7", FileOpenRead) == 1;
    ForgetLoadedFace();
    return builtIn && edited;
}

void CloseFaceFiles() {
    BuiltInFaces.Close();
    EditedFaces.Close();
    ForgetLoadedFace();
}

bool ReadFaceRecord(int n, bool fromEdited) {
    CachedFile& file = fromEdited ? EditedFaces : BuiltInFaces;
    const bool read = n >= 0 && file.name != nullptr &&
                      file.ReadAt(static_cast<uint32_t>(n) * FaceRecordSize, FaceBuffer, FaceRecordSize) ==
                          FaceRecordSize;
    // A short read could leave parts of two faces mixed, so the whole buffer is cleared.
    if (!read) std::memset(FaceBuffer, 0, sizeof FaceBuffer);
    return read;
}

bool FaceCache::Exists() { return FaceCacheMem.IsAllocated() && FaceCacheMem.size >= FaceCacheMemSize; }

uint32_t FaceCache::Find(uint32_t key) {
    if (!Exists()) return kNoFace;
    for (uint32_t i = 0; i < FaceCacheSlots; ++i)
        if (SlotKey(i) == key) return i;
    return kNoFace;
}

// The block must exist. On a miss the last slot's data offset passes to the new key, and the
// caller must then fill in the picture.
uint32_t FaceCache::Touch(uint32_t key) {
    uint32_t i = Find(key);
    if (i == 0) return SlotData(0);
    if (i == kNoFace) i = FaceCacheSlots - 1;
    const uint32_t data = SlotData(i);
    // With keys A, B, C and C touched, slot 2 takes B, slot 1 takes A, and slot 0 gets C with the
    // offset saved above.
    for (; i > 0; --i) SetSlot(i, SlotKey(i - 1), SlotData(i - 1));
    SetSlot(0, key, data);
    return data;
}

bool FaceCache::Fetch(uint32_t key) {
    // Touch would give an unknown key a slot holding another face's picture, so the key is looked
    // up first.
    if (Find(key) == kNoFace) return false;
    const uint32_t data = Touch(key);
    if (!SlotDataFits(data)) return false;
    std::memcpy(FaceBuffer, FaceCacheMem.pointer + data, FaceRecordSize);
    return true;
}

void ResetFaceCache() {
    ForgetLoadedFace();
    if (!FaceCache::Exists()) return;
    for (uint32_t i = 0; i < FaceCacheSlots; ++i) SetSlot(i, kNoFace, FaceCacheDataOffset + i * FaceRecordSize);
}

void ForgetLoadedFace() { LastLoadedFace = kNoFace; }

void LoadFace(int n, bool fromEdited) {
    const uint32_t key = FaceKey(n, fromEdited);
    if (key == LastLoadedFace) return;
    LastLoadedFace = key;
    if (FaceCache::Fetch(key)) return;
    // The result is not tested: a blank face is remembered and cached like a real one, which
    // spares repeated reads of a missing record.
    ReadFaceRecord(n, fromEdited);
    if (!FaceCache::Exists()) return;
    const uint32_t data = FaceCache::Touch(key);
    if (SlotDataFits(data)) std::memcpy(FaceCacheMem.pointer + data, FaceBuffer, FaceRecordSize);
}

void DrawFace(Canvas& canvas, int x, int y, int n, int flags, bool fromEdited) {
    LoadFace(n, fromEdited);
    canvas.PutImage3Plane(x, y, FaceWidth, FaceHeight, (flags & 2) != 0 ? 0x8000 : 0, FaceBuffer);
    if ((flags & 1) != 0) canvas.DrawStateFrame(x - 4, y - 4);
}

void DrawOfficerFace(Canvas& canvas, int x, int y, int officer, int flags) {
    DrawFace(canvas, x, y, GetOfficerPerson(officer), flags, true);
}
