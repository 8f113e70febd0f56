// The faces: which file a face comes from, when the cache spares a read and
// when a face must be read again, and how a face is drawn.
#include <gtest/gtest.h>

#include "picture_files_fixture.h"
#include "ui/canvas.h"
#include "ui/face_cache.h"

namespace {

class FaceCacheTest : public PictureFileTest {
protected:
    void SetUp() override {
        PictureFileTest::SetUp();
        if (!FaceCacheMem.IsAllocated()) {
            ASSERT_EQ(FaceCacheMem.Allocate(FaceCacheMemSize, 1), 1);
        }
        WriteFaceFiles(40);
        ASSERT_TRUE(OpenFaceFiles());
        ResetFaceCache();
        screen_.Init();
    }
    // Draws the face at the screen's origin and reads its mark back.
    uint32_t Drawn(int n, bool edited = true) {
        DrawFace(screen_, 0, 0, n, 0, edited);
        return MarkAt(0, 0);
    }
    static uint32_t Mark(int n, bool edited = true, bool second = false) {
        return static_cast<uint32_t>(n) | (edited ? 0x4000u : 0u) | (second ? 0x2000u : 0u);
    }
    Canvas screen_;
};

TEST_F(FaceCacheTest, KeepsTheBuiltInAndTheEditedFaceOfANumberApart) {
    EXPECT_EQ(Drawn(3, false), Mark(3, false));
    EXPECT_EQ(Drawn(3, true), Mark(3, true));
    EXPECT_EQ(Drawn(3, false), Mark(3, false));
    EXPECT_NE(FaceCache::Find(FaceKey(3, false)), kNoFace);
    EXPECT_NE(FaceCache::Find(FaceKey(3, true)), kNoFace);
}

TEST_F(FaceCacheTest, RereadsOnlyTheFaceThatFellOutOfTheThirtyTwoSlots) {
    for (int n = 1; n <= 33; ++n) EXPECT_EQ(Drawn(n), Mark(n));
    EXPECT_EQ(FaceCache::Find(FaceKey(33, true)), 0u);
    EXPECT_EQ(FaceCache::Find(FaceKey(1, true)), kNoFace);
    EXPECT_EQ(FaceCache::Find(FaceKey(2, true)), 31u);
    // A change on disk shows only where the face is read from the file.
    // Face 1 comes back in the place of face 2, used longest ago.
    OverwriteFace(1, true, FaceRecord(1, true, true));
    OverwriteFace(3, true, FaceRecord(3, true, true));
    EXPECT_EQ(Drawn(1), Mark(1, true, true));
    EXPECT_EQ(FaceCache::Find(FaceKey(2, true)), kNoFace);
    EXPECT_EQ(FaceCache::Find(FaceKey(3, true)), 31u);
    EXPECT_EQ(Drawn(3), Mark(3));
    EXPECT_EQ(FaceCache::Find(FaceKey(3, true)), 0u);
    EXPECT_EQ(FaceCache::Find(FaceKey(1, true)), 1u);
}

TEST_F(FaceCacheTest, TheFaceInTheBufferIsNotLoadedAgainUntilForgotten) {
    EXPECT_EQ(Drawn(5), Mark(5));
    OverwriteFace(5, true, FaceRecord(5, true, true));
    ResetFaceCache();  // what the face editor does after writing
    EXPECT_EQ(Drawn(5), Mark(5, true, true));
    OverwriteFace(5, true, FaceRecord(5, true, false));
    EXPECT_EQ(Drawn(5), Mark(5, true, true));  // still in the buffer
    // A borrower of the buffer makes the next draw fetch it again, here
    // from the cache.
    FaceBuffer[0] = 0;
    ForgetLoadedFace();
    EXPECT_EQ(Drawn(5), Mark(5, true, true));
}

TEST_F(FaceCacheTest, WithoutTheBlockEveryNewFaceIsReadFromItsFile) {
    FaceCacheMem.Free();
    ResetFaceCache();
    EXPECT_EQ(Drawn(3), Mark(3));
    EXPECT_EQ(Drawn(4), Mark(4));
    OverwriteFace(3, true, FaceRecord(3, true, true));
    EXPECT_EQ(Drawn(3), Mark(3, true, true));
    EXPECT_EQ(FaceCache::Find(FaceKey(3, true)), kNoFace);
}

TEST_F(FaceCacheTest, AFaceTheFileDoesNotHoldIsBlank) {
    EXPECT_FALSE(ReadFaceRecord(40, true));
    EXPECT_TRUE(ReadFaceRecord(39, false));
    EXPECT_FALSE(ReadFaceRecord(-1, false));
    DrawFace(screen_, 0, 0, 40, 0, true);
    EXPECT_EQ(At(10, 10), 16 + 8);
    CloseFaceFiles();
    EXPECT_FALSE(ReadFaceRecord(3, true));
}

TEST_F(FaceCacheTest, DrawsBrightOrDimWithOrWithoutTheFrame) {
    DrawFace(screen_, 8, 8, 2, 0, true);  // ground colour 3
    EXPECT_EQ(At(40, 40), 16 + 11);
    EXPECT_EQ(At(4, 4), 16);
    DrawFace(screen_, 8, 8, 2, 3, true);
    EXPECT_EQ(At(40, 40), 16 + 3);
    EXPECT_NE(At(4, 40), 16);  // the frame, 4 pixels around the face
}

}  // namespace
