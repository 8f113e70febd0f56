// The help of the game in a window of its own look: a topic's title and
// text, scrolled by its bar or the cursor keys, closed by its button, Enter,
// Escape or a right click; and the topic search, a list of the topics'
// titles from which each chosen topic is shown. The menu's 解説 and
// トピックの検索 open them over whatever screen is up.
//
// Declared here:
//   HelpWindow, ShowHelpTopic, ShowHelpTopicSearch
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/game_window.h"
#include "ui/help_file.h"
#include "ui/scroll_bar.h"
#include "ui/text_button.h"

class HelpWindow : public GameWindow {
public:
    static constexpr int kWidth = 528, kRows = 14, kRowHeight = 20, kTextTop = 40;
    static constexpr int kHeight = kTextTop + kRows * kRowHeight + 16;
    static constexpr int kCloseId = 1000;

    ~HelpWindow() override;
    // Opens the window on the topic and waits until it is closed.
    void Show(const HelpTopic& topic);
    int Close() override;
    int OnRightClick(PanelEvent& event) override;
    int OnKey(PanelEvent& event) override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;
    // Shows the text from line first on (kept inside the text).
    void ScrollTo(int first);

    std::string title;
    std::vector<std::string> lines;
    int firstLine = 0;
    VScrollBar bar;
    TextButton closeButton;

private:
    void DrawText();
    int LastFirstLine() const;
};

// The topic of the context; a context without one shows the topic of the
// program as a whole. False when the help file has no topics.
bool ShowHelpTopic(uint32_t context);
// The list of the topics' titles until it is cancelled, each choice shown.
// False when the help file has no topics.
bool ShowHelpTopicSearch();
