// The toolkit's screen with a data folder of its own: a fresh current
// folder for each test, and small face, still and item files written into
// it, each picture of one colour with its number spelled in its top row so
// that a test can tell from the screen which picture was drawn.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "baselib/named_blocks.h"
#include "canvas_fixture.h"
#include "tools/compressed_archive_writer.h"
#include "tools/data_file_output.h"
#include "tools/planar_writer.h"
#include "ui/canvas.h"
#include "ui/event_still.h"
#include "ui/face_cache.h"

// The pixels of a picture: colour 'ground' everywhere, and in its top row
// bit k of 'mark' (k < 16) as colour 7 (set) or 0 at x = 2k, 2k + 1.
inline std::vector<uint8_t> MarkedPixels(int w, int h, int ground, uint32_t mark) {
    std::vector<uint8_t> pixels(static_cast<size_t>(w * h), static_cast<uint8_t>(ground));
    for (int k = 0; k < 16 && 2 * k + 1 < w; ++k) {
        const uint8_t v = (mark >> k) & 1 ? 7 : 0;
        pixels[static_cast<size_t>(2 * k)] = pixels[static_cast<size_t>(2 * k + 1)] = v;
    }
    return pixels;
}

// The pixels in the stored form of the game's pictures of 3 or 4 planes.
inline std::vector<uint8_t> Planes(int w, int h, const std::vector<uint8_t>& pixels, int planes) {
    Picture picture(w, h);
    picture.pixels = pixels;
    return ToPlanar(picture, planes);
}
inline std::vector<uint8_t> ThreePlanes(int w, int h, const std::vector<uint8_t>& pixels) {
    return Planes(w, h, pixels, 3);
}

// Face n of a face file: ground colour n % 6 + 1, the mark n plus 0x4000 in
// the edited faces' file and 0x2000 more for a second version of a face.
inline std::vector<uint8_t> FaceRecord(int n, bool edited, bool secondVersion = false) {
    const uint32_t mark = static_cast<uint32_t>(n) | (edited ? 0x4000u : 0u) | (secondVersion ? 0x2000u : 0u);
    return ThreePlanes(FaceWidth, FaceHeight, MarkedPixels(FaceWidth, FaceHeight, n % 6 + 1, mark));
}

class PictureFileTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        previous_ = std::filesystem::current_path();
        char pattern[] = "/tmp/osk_ui_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        std::filesystem::current_path(folder_);
        if (!PackMem.IsAllocated()) {
            ASSERT_EQ(PackMem.Allocate(PackMemSize, 1), 1);
        }
    }
    void TearDown() override {
        CloseFaceFiles();
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
        CanvasTest::TearDown();
    }

    // Both face files with faces 0..count - 1.
    static void WriteFaceFiles(int count) {
        for (const bool edited : {false, true}) {
            std::vector<uint8_t> file;
            for (int n = 0; n < count; ++n) {
                const std::vector<uint8_t> face = FaceRecord(n, edited);
                file.insert(file.end(), face.begin(), face.end());
            }
            ASSERT_TRUE(WriteDataFile(edited ? "KAODATAP.Q7" : "KAODATA.Q7", file));
        }
    }
    // Writes a record over the open face file in place, as a change the
    // cache knows nothing of.
    static void OverwriteFace(int n, bool edited, const std::vector<uint8_t>& record) {
        std::fstream file(edited ? "KAODATAP.Q7" : "KAODATA.Q7", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(n) * FaceRecordSize);
        file.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
    }
    // Stills 0..count - 1, still n of ground colour n % 7 + 1 marked n.
    static void WriteStills(int count) {
        CompressedArchiveWriter writer;
        for (int n = 0; n < count; ++n)
            writer.AddEntry(ThreePlanes(EventStillWidth, EventStillHeight,
                                        MarkedPixels(EventStillWidth, EventStillHeight, n % 7 + 1, n)));
        ASSERT_TRUE(WriteDataFile("ESTL.Q7", writer.Build()));
    }
    // Item pictures 0..count - 1, picture n of colour n % 15 + 1 marked n.
    static void WriteItems(int count) {
        std::vector<uint8_t> file;
        for (int n = 0; n < count; ++n) {
            const std::vector<uint8_t> picture =
                Planes(ItemPictureSize, ItemPictureSize, MarkedPixels(ItemPictureSize, ItemPictureSize, n % 15 + 1, n), 4);
            file.insert(file.end(), picture.begin(), picture.end());
        }
        ASSERT_TRUE(WriteDataFile("ITEM.Q7", file));
    }

    static Canvas CanvasAt(int x, int y, int w, int h) {
        Canvas canvas;
        canvas.Init();
        canvas.SetArea(x, y, w, h);
        return canvas;
    }
    // The mark read back from the screen at (x, y): a pixel shown as colour
    // 7 or 15 is a set bit.
    static uint32_t MarkAt(int x, int y) {
        uint32_t mark = 0;
        for (int k = 0; k < 16; ++k) {
            const int shown = At(x + 2 * k, y) - 16;
            if (shown == 7 || shown == 15) mark |= 1u << k;
        }
        return mark;
    }

    std::filesystem::path previous_;
    std::filesystem::path folder_;
};
