// The movie device of the host: opening, the notices of its plays, and the
// presses on its picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/headless.h"
#include "host/host.h"

namespace {

using host::Message;
using host::MessageId;
namespace hl = host::headless;

const std::string Opening = std::string(OSK_DATA_DIR) + "/movies/OPEN.AVI";

class HostMovie : public testing::Test {
protected:
    void SetUp() override {
        hl::Reset();
        host::CreateMainWindow("test");
    }
    void TearDown() override { host::CloseMovieFile(hl::CurrentMovie().device); }
    // Every message up to the clock's reaching the time.
    std::vector<Message> PumpUntil(uint64_t milliseconds) {
        std::vector<Message> taken;
        Message m;
        while (host::Milliseconds() < milliseconds) {
            if (host::PeekMessage(m) && m.id != MessageId::Paint) taken.push_back(m);
        }
        return taken;
    }
    static std::vector<Message> Notices(const std::vector<Message>& messages) {
        std::vector<Message> notices;
        for (const Message& m : messages) {
            if (m.id == MessageId::MediaNotify) notices.push_back(m);
        }
        return notices;
    }
};

TEST_F(HostMovie, AMissingFileOrOneThatIsNoMovieDoesNotOpen) {
    std::string broken = testing::TempDir() + "/broken.avi";
    std::ofstream(broken) << "RIFF\x10\0\0\0AVI LIST";
    EXPECT_EQ(host::OpenMovieFile(testing::TempDir() + "/missing.avi"), 0);
    EXPECT_EQ(host::OpenMovieFile(broken), 0);
    // Only files: no other kind of address reaches the libraries.
    EXPECT_EQ(host::OpenMovieFile("http://localhost/OPEN.AVI"), 0);
    EXPECT_EQ(hl::CurrentMovie().device, 0);
    EXPECT_TRUE(host::MoviesAvailable());
}

TEST_F(HostMovie, APlayToTheEndIsNoticedOnceAndAStopOrASecondPlayIsToo) {
    host::MovieDevice movie = host::OpenMovieFile(Opening);
    ASSERT_NE(movie, 0);
    int width = 0, height = 0;
    ASSERT_TRUE(host::GetMovieSize(movie, width, height));
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 240);

    uint64_t start = host::Milliseconds();
    ASSERT_TRUE(host::PlayMovieFromStart(movie, false));
    std::vector<Message> notices = Notices(PumpUntil(start + 19900));
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(hl::CurrentMovie().frameIndex, 298);
    notices = Notices(PumpUntil(start + 20100));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].wParam, host::NotifySuccessful);
    EXPECT_EQ(notices[0].lParam, movie);
    EXPECT_FALSE(hl::CurrentMovie().playing);
    EXPECT_EQ(hl::CurrentMovie().frameIndex, 299);
    // Its sound came along: twenty seconds of two channels at the sound rate.
    EXPECT_NEAR(static_cast<double>(hl::MovieSoundPlayed()), 20.0 * 44100 * 2, 44100 * 2 * 0.1);

    // From the start again, then a second play over it, then a stop.
    ASSERT_TRUE(host::PlayMovieFromStart(movie, false));
    EXPECT_EQ(hl::CurrentMovie().frameIndex, 0);
    PumpUntil(host::Milliseconds() + 500);
    ASSERT_TRUE(host::PlayMovieFromStart(movie, true));
    host::StopMovie(movie);
    notices = Notices(PumpUntil(host::Milliseconds() + 10));
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].wParam, host::NotifySuperseded);
    EXPECT_EQ(notices[1].wParam, host::NotifyAborted);
    host::CloseMovieFile(movie);
    EXPECT_FALSE(host::PlayMovieFromStart(movie, false));
}

TEST_F(HostMovie, ADamagedFileStillEndsItsPlayWithANotice) {
    // The opening with runs of its bytes overwritten at a few places, as a
    // bad copy would leave it: it opens or it does not, and a play always ends.
    std::ifstream in(Opening, std::ios::binary);
    std::vector<char> original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(original.size(), 100000u);
    std::string damaged = testing::TempDir() + "/damaged.avi";
    for (size_t at : {size_t{300}, size_t{5000}, original.size() / 2, original.size() - 2000}) {
        std::vector<char> bytes = original;
        for (size_t i = at; i < at + 700 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37);
        std::ofstream(damaged, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        host::MovieDevice movie = host::OpenMovieFile(damaged);
        if (movie == 0) continue;
        ASSERT_TRUE(host::PlayMovieFromStart(movie, false));
        std::vector<Message> notices = Notices(PumpUntil(host::Milliseconds() + 25000));
        ASSERT_EQ(notices.size(), 1u) << "damaged at " << at;
        EXPECT_NE(notices[0].wParam, host::NotifyAborted);
        host::CloseMovieFile(movie);
    }
}

TEST_F(HostMovie, SoundAtARateNoMovieHasPlaysTheMovieSilent) {
    // The opening with the sample rate in its sound stream's format set to a
    // few hertz, or to hundreds of millions: the pictures play to their end
    // and no sound is made of it.
    std::ifstream in(Opening, std::ios::binary);
    std::vector<char> original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string text(original.begin(), original.end());
    size_t format = text.find("strf", text.find("auds"));
    ASSERT_NE(format, std::string::npos);
    std::string odd = testing::TempDir() + "/odd_rate.avi";
    for (uint32_t rate : {1u, 3u, 400000000u}) {
        std::vector<char> bytes = original;
        for (int i = 0; i < 4; ++i) bytes[format + 12 + i] = static_cast<char>(rate >> (8 * i));
        std::ofstream(odd, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        hl::Reset();
        host::CreateMainWindow("test");
        host::MovieDevice movie = host::OpenMovieFile(odd);
        ASSERT_NE(movie, 0) << rate;
        ASSERT_TRUE(host::PlayMovieFromStart(movie, false));
        std::vector<Message> notices = Notices(PumpUntil(host::Milliseconds() + 20100));
        ASSERT_EQ(notices.size(), 1u) << rate;
        EXPECT_EQ(notices[0].wParam, host::NotifySuccessful);
        EXPECT_EQ(hl::MovieSoundPlayed(), 0u) << rate;
        host::CloseMovieFile(movie);
    }
}

TEST_F(HostMovie, APressOnTheMovieComesAsItsWindowsMessageAndItsReleaseIsDropped) {
    host::MovieDevice movie = host::OpenMovieFile(Opening);
    ASSERT_NE(movie, 0);
    host::ShowMovieWindow(movie, true);
    host::PlaceMovieWindow(movie, 160, 120);
    hl::Click(200, 200);  // on the movie
    hl::Click(100, 100);  // beside it
    std::vector<Message> taken = PumpUntil(host::Milliseconds() + 5);
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].id, MessageId::SetCursor);
    EXPECT_EQ(taken[0].wParam, 1u);
    EXPECT_EQ(taken[0].lParam, static_cast<intptr_t>(MessageId::LButtonDown));
    EXPECT_EQ(taken[1].id, MessageId::LButtonDown);
    EXPECT_EQ(taken[2].id, MessageId::LButtonUp);

    // Closed, the movie takes no presses.
    host::CloseMovieFile(movie);
    hl::Click(200, 200);
    taken = PumpUntil(host::Milliseconds() + 5);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].id, MessageId::LButtonDown);
}

TEST_F(HostMovie, TheMessageHookSeesEveryMessageTakenBeforeTheGame) {
    static std::vector<MessageId> seen;
    seen.clear();
    host::SetMessageHook([](const Message& m) { seen.push_back(m.id); });
    hl::PressKey(host::Key::F1);
    hl::Click(5, 5);
    PumpUntil(host::Milliseconds() + 5);
    host::SetMessageHook(nullptr);
    hl::PressKey(host::Key::F2);
    PumpUntil(host::Milliseconds() + 5);
    EXPECT_EQ(seen, (std::vector<MessageId>{MessageId::KeyDown, MessageId::LButtonDown, MessageId::LButtonUp}));
}

}  // namespace
