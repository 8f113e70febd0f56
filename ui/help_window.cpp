/*
 * Shows one help topic in a modal window with scrolling text, or offers the list of titles again
 * and again until it is cancelled. Both entry functions make sure there is a topic, then run their
 * windows inside OverTheScreen, which keeps the dialog result and drawing state of the screen
 * below. Show splits the text into lines, opens the window and blocks until a handler sets
 * DialogResult.done. The text is drawn from firstLine, which has to agree with bar.position.y:
 * keys set both through ScrollTo, while after a bar event firstLine follows the bar.
 */
#include "ui/help_window.h"

#include <algorithm>

#include "baselib/draw.h"
#include "baselib/keyqueue.h"
#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "baselib/platform_help.h"
#include "baselib/screen.h"
#include "media/input_waits.h"
#include "ui/dialog_result.h"
#include "ui/list_menu.h"
#include "ui/play_area.h"
#include "ui/scroll_parts.h"
#include "ui/scroll_pictures.h"

namespace {

constexpr int kTextLeft = 16, kBarWidth = 16;
// "閉じる"
const char kCloseLabel[] = "\x95\xc2\x82\xb6\x82\xe9";

// The help may be asked for while a help window waits: that one stays alone.
bool HelpShown = false;

// An empty text gives one empty line, and a closing line feed adds an empty last line: "a\nb\n"
// becomes "a", "b" and "".
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

bool IsScrollEvent(int id) { return id >= ScrollDownArrowId && id <= ScrollArrowReleasedId; }

// Runs a help screen over whatever is up: the wait's result and the drawing
// state of the screen below are kept.
template <typename Show>
void OverTheScreen(Show show) {
    HelpShown = true;
    // Both saves are undone below in reverse order, so show has to close the windows it opens
    // before it returns.
    DrawingStateRecord* kept = SaveDrawingState();
    PushDialogResult();
    show();
    PopDialogResult();
    RestoreDrawingState(kept);
    HelpShown = false;
}

// Falls back from the context's own topic to that of BaseHelpContext, then to the first one in the
// file; null only when no topics are loaded.
const HelpTopic* TopicOf(uint32_t context) {
    if (const HelpTopic* topic = FindHelpTopic(context)) return topic;
    if (const HelpTopic* topic = FindHelpTopic(static_cast<uint32_t>(BaseHelpContext))) return topic;
    return HelpTopics().empty() ? nullptr : &HelpTopics().front();
}

const char* TopicTitle(int index) {
    const auto& topics = HelpTopics();
    return index >= 0 && index < static_cast<int>(topics.size()) ? topics[static_cast<size_t>(index)].title.c_str()
                                                                  : "";
}

}  // namespace

// Both controls are members and are destroyed before the base class destructor runs, so they leave
// the child list first.
HelpWindow::~HelpWindow() {
    RemoveChild(&bar);
    RemoveChild(&closeButton);
}

void HelpWindow::Show(const HelpTopic& topic) {
    title = topic.title;
    lines = SplitLines(topic.text);
    firstLine = 0;
    const Rect area = PlayArea();
    const int x = area.x + (area.w - kWidth) / 2;
    // kHeight is 40 + 14 * 20 + 16 = 336, so a play area 400 high leaves 32 pixels above the
    // window; a lower area than the window puts it at the area's top.
    const int y = area.y + std::max(0, (area.h - kHeight) / 2);
    CreateModal(0, x, y, kWidth, kHeight);
    closeButton.InitBounds(kCloseId, kWidth - 80, 10, 64, 20);
    closeButton.label = kCloseLabel;
    closeButton.boxColour = 135;
    closeButton.labelColour = 15;
    closeButton.accessKey = KeyEnter;
    AddChild(&closeButton);
    if (static_cast<int>(lines.size()) > kRows) {
        bar.enabled = 1;
        bar.position = Point(0, 0);
        // The bar counts in lines: a text of 30 lines gives a maximum of 30 and a span of 14, and
        // LastFirstLine is then 16.
        bar.span = Point(0, kRows);
        bar.minimum = Point(0, 0);
        bar.maximum = Point(0, static_cast<int>(lines.size()));
        const ScrollArrowPictures down = StandardArrowPictures(ArrowDown), up = StandardArrowPictures(ArrowUp);
        bar.firstArrow.normalPicture = down.normal;
        bar.firstArrow.pressedPicture = down.pressed;
        bar.secondArrow.normalPicture = up.normal;
        bar.secondArrow.pressedPicture = up.pressed;
        bar.Layout(kWidth - kBarWidth - 8, kTextTop, kBarWidth, kRows * kRowHeight);
        AddChild(&bar);
    }
    // This call opens the window, so the button and the bar are set up and added before it.
    MoveResize(x, y, kWidth, kHeight);
    WaitDialogResult();
    Close();
}

int HelpWindow::Close() {
    const int closed = GameWindow::Close();
    // Show adds the controls anew, so they are taken out here once the base class has closed the
    // window.
    RemoveChild(&bar);
    RemoveChild(&closeButton);
    return closed;
}

void HelpWindow::PaintContents() {
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 2, 0);
    canvas.SetColors(15, 5);
    canvas.SetTextMode(kCanvasTextTransparent);
    canvas.PutTextAt(kTextLeft, 12, title.c_str());
    DrawText();
}

void HelpWindow::DrawText() {
    canvas.Select();
    DeferScreenUpdate(&canvas, 0);
    const int textWidth = kWidth - kTextLeft - kBarWidth - 16;
    // The text is drawn transparent, so the old lines have to be filled over first. Only the text
    // area is touched; the frame and title stay.
    canvas.FillBackground(kTextLeft, kTextTop, textWidth, kRows * kRowHeight, 9, 5, 0);
    canvas.SetColors(15, 5);
    canvas.SetTextMode(kCanvasTextTransparent);
    for (int k = 0; k < kRows; ++k) {
        const size_t line = static_cast<size_t>(firstLine + k);
        // Leaves the loop, not the method, so that a short text still reaches the closing
        // DeferScreenUpdate.
        if (line >= lines.size()) break;
        canvas.PutTextAt(kTextLeft, kTextTop + 2 + k * kRowHeight, lines[line].c_str());
    }
    DeferScreenUpdate(&canvas, 1);
}

int HelpWindow::LastFirstLine() const { return std::max(0, static_cast<int>(lines.size()) - kRows); }

void HelpWindow::ScrollTo(int first) {
    first = std::clamp(first, 0, LastFirstLine());
    if (first == firstLine) return;
    firstLine = first;
    // Kept equal to firstLine, because OnEvent takes a difference between the two as scrolling by
    // the bar.
    bar.position.y = first;
    GameMouse.Hide();
    DrawText();
    if (bar.enabled && bar.parent == this) bar.Draw();
    GameMouse.Show();
}

// Only ends the wait in Show, which then closes the window itself.
int HelpWindow::OnRightClick(PanelEvent&) {
    DialogResult.done = 1;
    return 1;
}

int HelpWindow::OnKey(PanelEvent& event) {
    switch (event.id) {
    case KeyDown: ScrollTo(firstLine + 1); break;
    case KeyUp: ScrollTo(firstLine - 1); break;
    case KeyPageDown: ScrollTo(firstLine + kRows); break;
    case KeyPageUp: ScrollTo(firstLine - kRows); break;
    default: return GameWindow::OnKey(event);
    }
    // The scrolling is already done, so the event does not go on with the key's id.
    event.id = NoTaker;
    return 1;
}

void HelpWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    if (event.id == kCloseId) {
        DialogResult.done = 1;
    } else if (IsScrollEvent(event.id)) {
        // The bar's position is expected to be up to date when its event arrives. If it equals
        // firstLine nothing moved, and the text is not redrawn.
        if (bar.position.y == firstLine) {
            WaitButtonsReleased();
        } else {
            firstLine = bar.position.y;
            GameMouse.Hide();
            DrawText();
            GameMouse.Show();
        }
    } else if (event.id == id) {
        DragWithMouse();
    }
}

bool ShowHelpTopic(uint32_t context) {
    const HelpTopic* topic = TopicOf(context);
    if (topic == nullptr) return false;
    // Help is already up, so the request counts as answered without a second window.
    if (HelpShown) return true;
    OverTheScreen([topic] {
        HelpWindow window;
        window.Show(*topic);
    });
    return true;
}

bool ShowHelpTopicSearch() {
    const auto& topics = HelpTopics();
    if (topics.empty()) return false;
    if (HelpShown) return true;
    OverTheScreen([&topics] {
        for (;;) {
            const int chosen = ChooseFromTextCallback(static_cast<int>(topics.size()), TopicTitle, true, 10, 0);
            // A cancelled list gives 0xFFFF, which lies beyond the at most 512 topics and ends the
            // loop.
            if (chosen < 0 || chosen >= static_cast<int>(topics.size())) break;
            HelpWindow window;
            window.Show(topics[static_cast<size_t>(chosen)]);
        }
    });
    return true;
}
