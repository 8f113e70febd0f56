// The help: the file's reader against its writer and damaged images, a
// topic in its window, scrolled and closed (data/help-topic.png,
// data/help-topic-end.png), the topic search (data/help-search.png), and
// the built help holding a topic for every context the game pushes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/headless.h"
#include "tools/data_file_output.h"
#include "tools/help_file_writer.h"
#include "ui/help_file.h"
#include "ui/help_window.h"
#include "window_fixture.h"

namespace {

std::string Sjis(const char* utf8) { return host::Utf8ToSjis(utf8); }

// A topic of n numbered lines.
HelpTopic LongTopic(uint32_t context, int n) {
    HelpTopic topic{context, Sjis("長い解説"), ""};
    for (int i = 1; i <= n; ++i) {
        if (i > 1) topic.text += '\n';
        topic.text += Sjis("第") + std::to_string(i) + Sjis("行の解説。");
    }
    return topic;
}

class HelpTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        UseWindowMem(2 * 640 * 480);
        host::headless::SetShotFolder(folder_.string());
        Canvas screen;
        screen.Init();
        screen.Clear(1);
        const std::vector<HelpTopic> topics = {
            {380, Sjis("遊び方のあらまし"), Sjis("天下の統一を目指す。")},
            {390, Sjis("タイトル画面"), Sjis("始め方を選ぶ。\n\n一覧から選ぶ。")},
            LongTopic(1300, 20),
        };
        ASSERT_TRUE(WriteDataFile("Q7MDW95.HLP", WriteHelpFile(topics)));
        ReloadHelpTopics();
    }
    void TearDown() override {
        std::filesystem::remove("Q7MDW95.HLP");
        ReloadHelpTopics();
        WindowTest::TearDown();
    }
    void ExpectShot(const std::string& name) {
        host::headless::FrameShot shot;
        ASSERT_TRUE(host::headless::ReadPng((folder_ / name).string(), shot)) << name;
        ExpectShotMatchesPng(shot, std::string(OSK_TEST_DATA) + "/" + name);
    }
};

TEST(HelpFile, TheReaderTakesWhatTheWriterWroteAndRefusesDamage) {
    const std::vector<HelpTopic> topics = {{380, "A", "one\ntwo"}, {4270, "BC", ""}};
    const std::vector<uint8_t> file = WriteHelpFile(topics);
    std::vector<HelpTopic> read;
    ASSERT_TRUE(ReadHelpTopics(file.data(), file.size(), read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].context, 4270u);
    EXPECT_EQ(read[0].text, "one\ntwo");
    EXPECT_EQ(read[1].title, "BC");
    struct Damage {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> offsetOutside = file, countTooLarge = file;
    offsetOutside[2 + 12 + 8] = 0xFF;
    countTooLarge[0] = 3;
    const Damage damages[] = {
        {"no count", {}},
        {"the table cut short", std::vector<uint8_t>(file.begin(), file.begin() + 20)},
        {"the last text without its end", std::vector<uint8_t>(file.begin(), file.end() - 1)},
        {"an offset outside", offsetOutside},
        {"more topics than the table holds", countTooLarge},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        EXPECT_FALSE(ReadHelpTopics(d.bytes.data(), d.bytes.size(), read));
        EXPECT_TRUE(read.empty());
    }
}

TEST(HelpFile, TheSourceKeepsEveryRule) {
    std::vector<HelpTopic> topics;
    std::string error;
    ASSERT_TRUE(ParseHelpSource("# c\ntopic 380 題\n一行目\n.\n三行目\ntopic 390 次\n本文\n", topics, error)) << error;
    ASSERT_EQ(topics.size(), 2u);
    EXPECT_EQ(topics[0].text, Sjis("一行目\n\n三行目"));
    const char* const broken[] = {
        "本文だけ\n",
        "topic 380 題\ntopic 380 同じ\n",
        "topic 380 題名があまりにも長すぎて三十バイトを越える\n",
        "topic 380 題\nこの行は六十バイトを越えるほど長く書かれているのでこの窓には入らない\n",
        "topic x 題\n",
    };
    for (const char* source : broken) EXPECT_FALSE(ParseHelpSource(source, topics, error)) << source;
}

// A topic longer than the window: shown from its top with a bar, moved to
// its end by Page Down, closed by Escape; Enter closes as the button does.
TEST_F(HelpTest, ALongTopicScrollsAndClosesByItsKeys) {
    RunScript("wait 50\nshot help-topic.png\nkey PageDown\nwait 50\nshot help-topic-end.png\nkey Escape\n");
    EXPECT_TRUE(ShowHelpTopic(1300));
    EXPECT_TRUE(host::headless::ScriptFinished());
    EXPECT_EQ(GamePanelManager.top, nullptr);
    ExpectShot("help-topic.png");
    ExpectShot("help-topic-end.png");
    RunScript("wait 50\nkey Enter\n");
    EXPECT_TRUE(ShowHelpTopic(390));
    EXPECT_EQ(GamePanelManager.top, nullptr);
}

// A context without a topic of its own shows the program's topic; without
// a help file nothing is shown.
TEST_F(HelpTest, AContextWithoutATopicShowsTheGamesAndNoFileShowsNothing) {
    RunScript("wait 50\nclick 320 240 right\n");
    EXPECT_TRUE(ShowHelpTopic(9999));
    EXPECT_TRUE(host::headless::ScriptFinished());
    std::filesystem::remove("Q7MDW95.HLP");
    ReloadHelpTopics();
    EXPECT_FALSE(ShowHelpTopic(390));
    EXPECT_FALSE(ShowHelpTopicSearch());
}

// The search lists the titles; a chosen topic is shown, and after it the
// list again until it is cancelled.
TEST_F(HelpTest, TheSearchListsTheTopicsAndShowsTheChosenOne) {
    RunScript("wait 50\nshot help-search.png\nkey Down\nkey Down\nkey Enter\nwait 50\nshot help-search-topic.png\n"
              "key Escape\nwait 50\nkey Escape\n");
    EXPECT_TRUE(ShowHelpTopicSearch());
    EXPECT_TRUE(host::headless::ScriptFinished());
    EXPECT_EQ(GamePanelManager.top, nullptr);
    ExpectShot("help-search.png");
    ExpectShot("help-search-topic.png");
}

// Every context the screens push has its own topic in the built help.
TEST(BuiltHelp, EveryContextTheGamePushesHasATopic) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadSourceFile(std::filesystem::path(OSK_DATA_DIR) / "Q7MDW95.HLP", bytes));
    std::vector<HelpTopic> topics;
    ASSERT_TRUE(ReadHelpTopics(bytes.data(), bytes.size(), topics));
    std::vector<uint32_t> contexts = {380, 390, 410, 490, 500, 505, 510, 520, 531, 540, 595, 1300, 1470, 1800,
                                      4270, 4280, 4430, 4500, 4510, 4560, 4660, 6000, 6100, 6300};
    // The groups with items, and their items' contexts.
    for (uint32_t first : {4300u, 4360u, 4580u, 4630u, 4670u, 4740u, 4800u}) contexts.push_back(first);
    for (uint32_t c = 4310; c <= 4350; c += 10) contexts.push_back(c);
    for (uint32_t c = 4370; c <= 4420; c += 10) contexts.push_back(c);
    for (uint32_t c = 4440; c <= 4480; c += 10) contexts.push_back(c);
    for (uint32_t c = 4520; c <= 4550; c += 10) contexts.push_back(c);
    for (uint32_t c = 4590; c <= 4620; c += 10) contexts.push_back(c);
    for (uint32_t c : {4640u, 4650u}) contexts.push_back(c);
    for (uint32_t c = 4680; c <= 4730; c += 10) contexts.push_back(c);
    for (uint32_t c = 4750; c <= 4790; c += 10) contexts.push_back(c);
    for (uint32_t c = 4810; c <= 4840; c += 10) contexts.push_back(c);
    for (uint32_t context : contexts) {
        const bool found = std::any_of(topics.begin(), topics.end(), [&](const HelpTopic& t) { return t.context == context; });
        EXPECT_TRUE(found) << context;
    }
}

}  // namespace
