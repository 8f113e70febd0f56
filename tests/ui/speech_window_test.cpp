// The speech windows on the headless screen: two officers speaking, face
// left and face right, with balloons of one and three lines (compared with a
// committed frame); the balloon's growth; the timed remark; and an event
// still with its message under it.
#include <gtest/gtest.h>

#include <string>

#include "baselib/platform.h"
#include "dialog_fixture.h"
#include "ui/event_still.h"
#include "ui/popup_window.h"
#include "ui/speech_balloon.h"
#include "ui/speech_window.h"

namespace {

using SpeechWindowTest = DialogTest;

TEST(SpeechBalloon, OneAndTwoLinesAreAlikeAndMoreGrowUpwards) {
    EXPECT_EQ(BalloonBodyHeight(1), BalloonBodyHeight(2));
    EXPECT_EQ(BalloonBodyTop(40, 1), 40);
    EXPECT_EQ(BalloonBodyTop(40, 2), 40);
    EXPECT_EQ(BalloonBodyTop(40, 3), 20);
    EXPECT_EQ(BalloonBodyHeight(3), 60);
    EXPECT_EQ(BalloonBodyTop(40, 4), 0);
}

TEST_F(SpeechWindowTest, TwoOfficersSpeakAsShown) {
    OfficerProfile& other = GetOfficerProfileRecord(kSpeaker + 1);
    other = OfficerProfile{};
    const std::string name = Sjis("関羽");
    std::copy(name.begin(), name.end(), other.name);
    other.person = 40;
    PopupWindow upper, lower;
    upper.OpenOfficerSpeechAt(16, 56, kSpeaker, Sjis("殿、ここは守りを固めるべきかと。").c_str(), true);
    lower.OpenOfficerSpeechAt(256, 336, kSpeaker + 1, nullptr, false);
    lower.ShowSpeechText(Sjis("兄者の仇、\n今こそ討たん！\n者ども続け！").c_str());
    ExpectFrameMatchesPng(std::string(OSK_TEST_DATA) + "/speech_windows.png");
    lower.ReplaceSpeechText(Sjis("いざ！").c_str());
    lower.Close();
    upper.Close();
    EXPECT_EQ(WindowImageStore.fill, 0u);
}

TEST_F(SpeechWindowTest, ARemarkLastsThreeUnitsOrUntilAClick) {
    uint64_t start = GetTick();
    ShowOfficerRemark(kSpeaker, Sjis("承知つかまつった。").c_str());
    EXPECT_GE(GetTick() - start, 3u * 3 * 4 * 2);  // 36 tenths of a second
    Script("wait 200\nclick 300 300\n");
    start = GetTick();
    ShowOfficerRemark(kSpeaker, Sjis("承知つかまつった。").c_str());
    EXPECT_LT(GetTick() - start, 10u);
    EXPECT_EQ(WindowImageStore.fill, 0u);
}

TEST_F(SpeechWindowTest, AnEventStillWithItsMessageUnderIt) {
    std::filesystem::copy_file(std::filesystem::path(OSK_DATA_DIR) / "ESTL.Q7", "ESTL.Q7");
    if (!PackMem.IsAllocated()) {
        ASSERT_EQ(PackMem.Allocate(PackMemSize, 1), 1);
    }
    Script("wait 20\nshot event_still.png\nwait 20\nkey Enter\n");
    ShowEventStill(27, Sjis("天下の勇士が集い、武芸大会の幕が上がりました。").c_str(), 0xFFFF, true);
    ExpectShot("event_still.png");
    EXPECT_EQ(WindowImageStore.fill, 0u);
}

}  // namespace
