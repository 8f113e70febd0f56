/*
 * Loads one picture at a time into the shared PackMem block and copies it from there to a canvas.
 * Stills are whole archive entries; item pictures lie end to end in a file and are found by number
 * times record size. A wrong size or short read ends the call before the picture is drawn.
 */
#include "ui/event_still.h"

#include <span>

#include "baselib/file.h"
#include "baselib/named_blocks.h"
#include "media/cached_file.h"
#include "media/compressed_archive.h"
#include "ui/canvas.h"

static_assert(EventStillBytes <= PackMemSize);
static_assert(ItemPictureBytes <= PackMemSize);

Rect EventStillPlace(int n, int screenWidth, int screenHeight) {
    const int w = n < kFirstFramedStill ? EventStillWidth : EventStillWidth + 8;
    // Both sides grow by the frame's 8 pixels: 240 gives 160 and 248 gives 168.
    const int h = w - 80;
    // Dividing by 8 and multiplying back drops the remainder: 248 on a 640-wide screen gives 196,
    // then 192.
    const int x = (screenWidth - w) / 2 / 8 * 8;
    const int y = screenHeight == 400 ? 32 : screenWidth == 800 ? 96 : 64;
    return Rect(x, y, w, h);
}

bool LoadEventStill(int n) {
    if (n < 0 || !PackMem.IsAllocated()) return false;
    CompressedArchive stills;
    if (stills.Open("A:ESTL.Q7", FileOpenRead) != 1) return false;
    const uint32_t i = static_cast<uint32_t>(n);
    if (stills.EntrySize(i) != EventStillBytes) return false;
    return stills.ReadEntry(i, std::span<uint8_t>(PackMem.pointer, static_cast<size_t>(PackMem.size))) ==
           EventStillBytes;
}

void DrawEventStill(Canvas& canvas, int n) {
    const bool framed = n >= kFirstFramedStill;
    if (framed) canvas.FillFramed(0, 0, canvas.width, canvas.height, 9, 5, 7, 0);
    if (!LoadEventStill(n)) return;
    const int inset = framed ? 4 : 0;
    canvas.PutImage3Plane(inset, inset, EventStillWidth, EventStillHeight, 0, PackMem.pointer);
}

void DrawItemPicture(Canvas& canvas, int n) { DrawItemPictureAt(canvas, 8, 8, n); }

void DrawItemPictureAt(Canvas& canvas, int x, int y, int n) {
    if (n < 0 || !PackMem.IsAllocated()) return;
    CachedFile items;
    if (items.Open("A:ITEM.Q7", FileOpenRead) != 1) return;
    const int read = items.ReadAt(static_cast<uint32_t>(n) * ItemPictureBytes, PackMem.pointer, ItemPictureBytes);
    items.Close();
    if (read != static_cast<int>(ItemPictureBytes)) return;
    canvas.PutImage4Plane(x, y, ItemPictureSize, ItemPictureSize, 0, PackMem.pointer);
}
