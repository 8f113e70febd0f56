// Officers' faces: 64 x 80 pictures of eight colours in the face files,
// loaded into one face buffer and kept in a small cache of the faces used
// last, then drawn through a canvas with or without their frame.
//
// Declared here:
//   FaceRecordSize, FaceCacheSlots, kNoFace, FaceBuffer, FaceKey,
//   OpenFaceFiles, CloseFaceFiles, ReadFaceRecord, FaceCache (Exists, Find,
//   Touch, Fetch), ResetFaceCache, ForgetLoadedFace, LoadFace, DrawFace,
//   DrawOfficerFace
//
// Two face files: KAODATA (the built-in faces) and KAODATAP (the faces the
// face editor writes). Both are arrays of 1920-byte three-plane records,
// face n at byte 1920 n, open from start-up to shutdown. The cache lives in
// FaceCacheMem (when the start-up could take it): 32 slot keys, their data
// offsets and 32 faces, the most recently used face in slot 0. A slot is
// keyed by the face number and the file it came from, so a built-in face
// and the edited face of the same number never stand in for each other.
#pragma once

#include <cstdint>

struct Canvas;

constexpr int FaceRecordSize = 1920;
constexpr int FaceCacheSlots = 32;
constexpr uint32_t kNoFace = 0xFFFF;
constexpr int FaceWidth = 64;
constexpr int FaceHeight = 80;

// The face to draw is loaded here. Code that borrows it as scratch calls
// ForgetLoadedFace afterwards.
extern uint8_t FaceBuffer[FaceRecordSize];

// The key of face n of one of the two files.
constexpr uint32_t FaceKey(int n, bool fromEdited) {
    return static_cast<uint32_t>(n & 0xFFFF) | (fromEdited ? 0x10000u : 0u);
}

// Opens "A:KAODATA.Q7" and "A:KAODATAP.Q7" and keeps them open; false when
// either is missing (its faces then draw blank).
bool OpenFaceFiles();
void CloseFaceFiles();

// Reads record n of KAODATAP (fromEdited) or KAODATA into the face buffer.
// A record the file does not hold whole leaves the buffer blank (colour 0)
// and gives false.
bool ReadFaceRecord(int n, bool fromEdited);

// The cache of the faces used last, in FaceCacheMem.
class FaceCache {
public:
    // Whether the start-up could take the block.
    static bool Exists();
    // The slot of the key, kNoFace when it is not cached.
    static uint32_t Find(uint32_t key);
    // Moves the key to slot 0 (a new key takes the place of slot 31, the
    // face used longest ago) and returns its data offset in the block.
    static uint32_t Touch(uint32_t key);
    // When the key is cached: copies its face into the face buffer, touches
    // it and gives true.
    static bool Fetch(uint32_t key);
};

// Every slot empty, slot i's data at 2048 + 1920 i; also forgets the face
// in the buffer. Called at start-up and whenever the face editor changes a
// face. Nothing when the block is not there.
void ResetFaceCache();
// The face buffer no longer holds the last-loaded face.
void ForgetLoadedFace();

// Puts face n of the file into the face buffer: nothing when it is there
// already, else from the cache, else from the file (and into the cache).
void LoadFace(int n, bool fromEdited);

// Draws face n at (x, y) of the canvas: flags bit 0 adds the face frame 4
// pixels around it, bit 1 draws it without the intensity bit (colours 0-7
// instead of 8-15).
void DrawFace(Canvas& canvas, int x, int y, int n, int flags, bool fromEdited);
// DrawFace with the officer's person number, from KAODATAP.
void DrawOfficerFace(Canvas& canvas, int x, int y, int officer, int flags);
