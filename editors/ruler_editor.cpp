/*
 * Lets the player change game data from a menu of rulers, cities and officers, and holds the
 * window for rulers. RunDataEditor loops over the menu, and EditUntilCancelled repeats one kind of
 * choice until its picker is cancelled. For a ruler, RulerEditWindow reads the tables into copy
 * and loaded when it is built; its event handlers then change copy alone and redraw the part
 * concerned. The tables are written by Apply, which EditRulerData calls only when RunEditWindow
 * returns 1, so any other ending drops the edits.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "baselib/formatter.h"
#include "baselib/integer.h"
#include "baselib/keyqueue.h"
#include "baselib/mouse.h"
#include "baselib/platform_help.h"
#include "baselib/panel_manager.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "editors/data_editor.h"
#include "editors/edit_window.h"
#include "editors/editor_texts.h"
#include "editors/name_pad.h"
#include "editors/registry_state.h"
#include "media/input_waits.h"
#include "screens/city_list.h"
#include "screens/officer_table.h"
#include "screens/ruler_list.h"
#include "ui/dialog_result.h"
#include "ui/face_cache.h"
#include "ui/game_window.h"
#include "ui/list_menu.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/number_pad.h"
#include "ui/picture_button.h"
#include "ui/text_button.h"

namespace {

constexpr int kRulerEditorId = 564;
// Start numbers its five buttons kGoldButton + k, so hostility and alliance must stay at 103 and
// 104, right after gold, food and fame points. The ruler buttons take 120..139 when all twenty are
// there.
constexpr int kGoldButton = 100, kHostilityButton = 103, kAllianceButton = 104,
              kWeaponStrip = 150, kFirstRulerButton = 120;
constexpr int kTitle = 13119, kNoCandidate = 13120, kTermTitle = 13121, kTermPrompt = 13122, kBreakTitle = 13123,
              kBreakQuestion = 13124, kHostileTitle = 13125, kHostilePrompt = 13126, kOneRulerPrompt = 13127;
constexpr int kValuePrompt = 13114;
// Bounds the arrays of RulerCopy and the ruler buttons. The picker lists have 22 places, enough
// for twenty rulers and the closing 255.
constexpr int kMaxOthers = 20;
constexpr int kWidth = 552;

// Kept outside the window object, so the place lasts from one ruler's window to the next.
EditorPlace RulerPlace;

// others, months and hostility run in parallel: index j means the same ruler in all three, and
// only 0..count-1 are filled. hostility is what the other ruler feels toward this one, not the
// reverse.
struct RulerCopy {
    int ruler = 0;
    int count = 0;
    std::array<int, kMaxOthers> others{};
    std::array<int, kMaxOthers> months{};
    std::array<int, kMaxOthers> hostility{};
    std::array<int, 3> values{};  // gold, food, fame points
    // Index w stands for weapon number w + 1 in RulerHasWeapon and for the flag 0x40 << w in
    // Apply.
    std::array<bool, 6> weapons{};
};

class RulerEditWindow : public DataEditWindow {
public:
    explicit RulerEditWindow(int ruler);
    ~RulerEditWindow() override;
    void Start();
    int Close() override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;
    void Apply() const;

    RulerCopy copy;
    // The values as first read. Apply compares against them, so nothing after the constructor may
    // change them.
    RulerCopy loaded;

private:
    // Four rulers to a row: 1..4 need 176, 5..8 need 200, and 20 need 176 + 24 * 4 = 272. That is
    // the button top 144, 24 for each row and 8 below. With no other ruler, the heads and rows are
    // left out and 128 is enough.
    int Height() const { return copy.count == 0 ? 128 : 176 + 24 * ((copy.count - 1) / 4); }
    void DrawValue(int k);
    void DrawWeapons();
    void DrawOther(int j);
    void EditValue(int k);
    void EditHostilityOfMany();
    void EditAlliances();
    void EditOneRuler(int j);
    // The other rulers passing test, as a picker list; their count.
    template <typename Test>
    int Candidates(std::array<uint32_t, 22>& list, Test test) const;
    int IndexOf(int ruler) const;

    std::array<TextButton, 5> buttons_;
    std::array<TextButton, kMaxOthers> rulers_;
    TextButton strip_;
};

RulerEditWindow::RulerEditWindow(int ruler) {
    copy.ruler = ruler;
    std::array<uint32_t, 22> list{};
    ListRulersFromRuler(0, ruler, list.data());
    // Stops at the closing 255 or after twenty rulers, whichever comes first, so the arrays of
    // copy cannot overflow.
    for (int i = 0; i < kMaxOthers && list[static_cast<size_t>(i)] != 255; ++i) {
        const int other = static_cast<int>(list[static_cast<size_t>(i)]);
        copy.others[static_cast<size_t>(copy.count)] = other;
        copy.months[static_cast<size_t>(copy.count)] = GetAllianceMonths(ruler, other);
        // The other ruler comes first here, while GetAllianceMonths takes this ruler first. Apply
        // writes back with the same two orders.
        copy.hostility[static_cast<size_t>(copy.count)] = GetHostility(other, ruler);
        ++copy.count;
    }
    copy.values = {GetRulerResource(ruler, 0), GetRulerResource(ruler, 1), GetRulerFamePoints(ruler)};
    for (int w = 0; w < 6; ++w) copy.weapons[static_cast<size_t>(w)] = RulerHasWeapon(ruler, w + 1);
    // Taken last, when copy is complete; from here on every difference between the two is an edit.
    loaded = copy;
}

RulerEditWindow::~RulerEditWindow() { Close(); }

void RulerEditWindow::Start() {
    const int h = Height();
    CreateAt(RulerPlace, kRulerEditorId, kWidth, h, 464);
    const char* const labels[5] = {GoldLabel, FoodLabel, FamePointsLabel, HostilityLabel, AllianceLabel};
    for (int k = 0; k < 5; ++k) {
        TextButton& b = buttons_[static_cast<size_t>(k)];
        // The first three buttons stand below one another at the left, beside the values DrawValue
        // paints 24 apart; the other two stand side by side at x = 256 and 296.
        if (k < 3) b.InitBounds(kGoldButton + k, 128, 8 + 24 * k, 40, 24);
        else b.InitBounds(kGoldButton + k, 256 + 40 * (k - 3), 8, 40, 24);
        b.label = labels[k];
        AddChild(&b);
    }
    for (int j = 0; j < copy.count; ++j) {
        TextButton& b = rulers_[static_cast<size_t>(j)];
        // Ruler 5 is column 1 of row 1: x = 8 + 136 = 144, y = 144 + 24 = 168. DrawOther puts the
        // numbers 80 to the right of the button and 4 lower, so the two formulas must change
        // together.
        b.InitBounds(kFirstRulerButton + j, 8 + 136 * (j % 4), 144 + 24 * (j / 4), 72, 24);
        b.label = GetOfficerNameOrDashes(GetRulerOfficer(copy.others[static_cast<size_t>(j)]));
        AddChild(&b);
    }
    GameWindow::Open();
}

int RulerEditWindow::Close() {
    const int closed = CloseFrame();
    for (TextButton& b : buttons_) RemoveChild(&b);
    // Goes through all twenty buttons, though Start added only copy.count of them.
    for (TextButton& b : rulers_) RemoveChild(&b);
    return closed;
}

void RulerEditWindow::PaintContents() {
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    canvas.SetDialogText();
    canvas.PutTextAt(8, 8, FormatMessage(kTitle));
    const int officer = GetRulerOfficer(copy.ruler);
    DrawOfficerFace(canvas, 472, 40, officer, 1);
    char text[48];
    canvas.SetDialogText();
    FormatText(text, RulerLineFormat, GetOfficerNameOrDashes(officer));
    canvas.PutTextAt(8, 32, text);
    FormatText(text, AdviserLineFormat, GetOfficerNameOrDashes(GetRulerAdviser(copy.ruler)));
    canvas.PutTextAt(8, 56, text);
    canvas.PutTextAt(240, 60, FameFormulaText);
    for (int k = 0; k < 3; ++k) DrawValue(k);
    DrawWeapons();
    // Without other rulers the window is just 128 high, and heads at y = 128 would fall below its
    // edge.
    if (copy.count > 0) {
        canvas.SetDialogText();
        for (int k = 0; k < 4; ++k) canvas.PutTextAt(96 + 136 * k, 128, HostileAllyHeads);
    }
    for (int j = 0; j < copy.count; ++j) DrawOther(j);
}

// Serves the full paint and the repaint after one edit alike, so it selects the canvas itself and
// clears the old number before it writes the new one. The pointer is hidden meanwhile, to keep the
// drawing and the pointer's picture from spoiling each other.
void RulerEditWindow::DrawValue(int k) {
    canvas.Select();
    GameMouse.Hide();
    canvas.FillBackground(176, 12 + 24 * k, 56, 16, 9, 5, 0);
    canvas.SetDialogText();
    char text[16];
    std::snprintf(text, sizeof text, "%7lu", static_cast<unsigned long>(copy.values[static_cast<size_t>(k)]));
    canvas.PutTextAt(176, 12 + 24 * k, text);
    // Fame follows from the fame points, so it is repainted with them. It is worked out from the
    // points in copy, which shows the effect before anything reaches the tables.
    if (k == 2) {
        canvas.FillRect(340, 56, 40, 24, 10);
        std::snprintf(text, sizeof text, "%4u", static_cast<unsigned>(GetRulerFameWithPoints(copy.ruler, copy.values[2])));
        canvas.SetDialogText();
        canvas.PutTextAt(344, 60, text);
    }
    GameMouse.Show();
}

void RulerEditWindow::DrawWeapons() {
    canvas.Select();
    GameMouse.Hide();
    // This fill shows through as the grid: cells are 71 wide but 72 apart, and 433 is 6 * 72 plus
    // the closing line. Cell 2 covers 153..223, with a line at 224.
    canvas.FillRect(8, 96, 433, 25, 0);
    for (int i = 0; i < 6; ++i) {
        const int x = 9 + 72 * i;
        const bool owned = copy.weapons[static_cast<size_t>(i)];
        if (owned) canvas.FillRect(x, 97, 71, 23, 13);
        else canvas.FillBackground(x, 97, 71, 23, 9, 5, 0);
        canvas.SetColor(owned ? 15 : 10);
        canvas.SetTextMode(kCanvasTextTransparent);
        canvas.PutTextAt(x + WeaponNameOffsets[i], 101, WeaponStripNames[i]);
    }
    GameMouse.Show();
}

void RulerEditWindow::DrawOther(int j) {
    canvas.Select();
    GameMouse.Hide();
    const int x = 88 + 136 * (j % 4), y = 148 + 24 * (j / 4);
    canvas.FillBackground(x, y, 48, 16, 9, 5, 0);
    canvas.SetDialogText();
    char text[8];
    std::snprintf(text, sizeof text, "%3u", static_cast<unsigned>(copy.hostility[static_cast<size_t>(j)]));
    canvas.PutTextAt(x, y, text);
    std::snprintf(text, sizeof text, "%2u", static_cast<unsigned>(copy.months[static_cast<size_t>(j)]));
    canvas.PutTextAt(x + 32, y, text);
    GameMouse.Show();
}

// Turns a ruler number, as the pickers give it, into the index used by the arrays of copy; -1 when
// the ruler is not among them.
int RulerEditWindow::IndexOf(int ruler) const {
    for (int j = 0; j < copy.count; ++j)
        if (copy.others[static_cast<size_t>(j)] == ruler) return j;
    return -1;
}

template <typename Test>
int RulerEditWindow::Candidates(std::array<uint32_t, 22>& list, Test test) const {
    // test gets the index j into copy, not a ruler number, while the list receives ruler numbers.
    // At most twenty are written, so the closing 255 fits in the 22 places.
    int n = 0;
    for (int j = 0; j < copy.count; ++j)
        if (test(j)) list[static_cast<size_t>(n++)] = static_cast<uint32_t>(copy.others[static_cast<size_t>(j)]);
    list[static_cast<size_t>(n)] = 255;
    return n;
}

void RulerEditWindow::EditValue(int k) {
    const char* const labels[3] = {GoldLabel, FoodLabel, FamePointsLabel};
    char prompt[96];
    FormatText(prompt, FormatMessage(kValuePrompt), labels[k]);
    uint32_t maximum = 1000;
    // Gold and food are entered in hundreds, so the cap is divided here and the entry multiplied
    // again below: 12 becomes 1,200. An odd amount such as 1,234 stands until an entry replaces
    // it. Fame points are entered as they are, up to 1,000.
    if (k < 2) {
        // strncat adds its end mark beyond the length given, hence the - 1.
        std::strncat(prompt, HundredsUnitText, sizeof prompt - std::strlen(prompt) - 1);
        maximum = static_cast<uint32_t>(GetRulerResourceCap(k) / 100);
    }
    const uint32_t entry = InputNumber(0, maximum, prompt, 0xFFFF, true);
    if (entry == kNumberPadCancelled) return;
    copy.values[static_cast<size_t>(k)] = static_cast<int>(k < 2 ? entry * 100 : entry);
    DrawValue(k);
}

void RulerEditWindow::EditHostilityOfMany() {
    std::array<uint32_t, 22> list{};
    Candidates(list, [](int) { return true; });
    const int marked = PickRulers(copy.ruler, list.data(), 21, 478, 0, FormatMessage(kHostileTitle));
    // A count of 0 or less, or one from 0x8000 up, is taken as no choice, and copy stays as it
    // was.
    if (marked <= 0 || marked >= 0x8000) return;
    const uint32_t value = InputNumber(0, 100, FormatMessage(kHostilePrompt), 0xFFFF, true);
    if (value == kNumberPadCancelled) return;
    // Reads the list as PickRulers leaves it, up to its 255, and gives the one value entered to
    // each ruler in it.
    for (int i = 0; list[static_cast<size_t>(i)] != 255; ++i) {
        const int j = IndexOf(static_cast<int>(list[static_cast<size_t>(i)]));
        if (j < 0) continue;
        copy.hostility[static_cast<size_t>(j)] = static_cast<int>(value);
        DrawOther(j);
    }
}

void RulerEditWindow::EditAlliances() {
    static const char* const items[2] = {AllianceTermItem, AllianceBreakItem};
    const int choice = ChooseFromStrings(2, items, true, 2, 0);
    if (choice != 0 && choice != 1) return;
    const bool term = choice == 0;
    std::array<uint32_t, 22> list{};
    // One test serves both items: for a new term it keeps rulers with months 0, and for a break
    // those with months left, since 0 means no alliance.
    const int n = Candidates(list, [&](int j) { return (copy.months[static_cast<size_t>(j)] == 0) == term; });
    if (n == 0) {
        ShowMessage(FormatMessage(kNoCandidate), 0xFFFF, 0xFFFF);
        return;
    }
    const int marked = PickRulers(copy.ruler, list.data(), 21, 478, 0, FormatMessage(term ? kTermTitle : kBreakTitle));
    if (marked <= 0 || marked >= 0x8000) return;
    // Stays 0 for a break, so the loop at the end can serve both: writing 0 months is what ends an
    // alliance.
    int months = 0;
    if (term) {
        const uint32_t value = InputNumber(3, 60, FormatMessage(kTermPrompt), 0xFFFF, true);
        if (value == kNumberPadCancelled) return;
        months = static_cast<int>(value);
    } else if (AskYesNo(FormatMessage(kBreakQuestion)) == 0) {
        return;
    }
    for (int i = 0; list[static_cast<size_t>(i)] != 255; ++i) {
        const int j = IndexOf(static_cast<int>(list[static_cast<size_t>(i)]));
        if (j < 0) continue;
        copy.months[static_cast<size_t>(j)] = months;
        DrawOther(j);
    }
}

void RulerEditWindow::EditOneRuler(int j) {
    // Lets the click that chose the ruler end first, so that it is not still held down when the
    // list opens under the pointer.
    WaitButtonsReleased();
    const bool allied = copy.months[static_cast<size_t>(j)] != 0;
    static const char* const items[3] = {HostilityItem, MonthsItem, BreakItem};
    Point pointer(0, 0);
    GameMouse.Position(pointer);
    // The third item, the break, is offered only while an alliance runs. The second is there
    // either way: for a ruler without an alliance, entering 3..60 months begins one.
    const int choice = ChooseFromListAt(pointer.x, pointer.y, allied ? 3 : 2, items, true, 3, 0);
    if (choice == 2) {
        copy.months[static_cast<size_t>(j)] = 0;
    } else if (choice == 0 || choice == 1) {
        char prompt[96];
        FormatText(prompt, FormatMessage(kOneRulerPrompt), items[choice]);
        const uint32_t value = choice == 0 ? InputNumber(0, 100, prompt, 0xFFFF, true) : InputNumber(3, 60, prompt, 0xFFFF, true);
        if (value == kNumberPadCancelled) return;
        (choice == 0 ? copy.hostility : copy.months)[static_cast<size_t>(j)] = static_cast<int>(value);
    } else {
        return;
    }
    DrawOther(j);
}

// Buttons are tried first, by id. A click that none of them claims is then measured against the
// weapon strip by pointer position, and what is left over goes to DragAndRemember to move the
// window.
void RulerEditWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    if (event.id >= kGoldButton && event.id < kGoldButton + 3) {
        EditValue(event.id - kGoldButton);
        return;
    }
    // Bounded by copy.count, so the index passed on always names a filled entry.
    if (event.id >= kFirstRulerButton && event.id < kFirstRulerButton + copy.count) {
        EditOneRuler(event.id - kFirstRulerButton);
        return;
    }
    switch (event.id) {
    case kHostilityButton: EditHostilityOfMany(); return;
    case kAllianceButton: EditAlliances(); return;
    default:
        if (EndOnButtons(event)) return;
        break;
    }
    Point pointer(0, 0);
    GameMouse.Position(pointer);
    // Measured from the strip's corner at (8, 96). The test below leaves x in 0..431, so x / 72 is
    // 0..5; x = 150 gives weapon 2.
    const int x = pointer.x - position.x - 8, y = pointer.y - position.y - 96;
    if (x >= 0 && x < 432 && y >= 0 && y < 24) {
        const size_t w = static_cast<size_t>(x / 72);
        copy.weapons[w] = !copy.weapons[w];
        DrawWeapons();
        // Waits for the release, so that one press switches the weapon once.
        WaitButtonsReleased();
        return;
    }
    DragAndRemember(event);
}

// Only what was edited reaches the tables: an unchanged hostility is not
// set again, so the other rulers' main enemies stand as they were.
void RulerEditWindow::Apply() const {
    const int r = copy.ruler;
    if (copy.values[0] != loaded.values[0]) SetRulerGold(r, copy.values[0]);
    if (copy.values[1] != loaded.values[1]) SetRulerFood(r, copy.values[1]);
    if (copy.values[2] != loaded.values[2]) SetRulerFamePoints(r, copy.values[2]);
    for (int w = 0; w < 6; ++w) {
        const size_t i = static_cast<size_t>(w);
        if (copy.weapons[i] == loaded.weapons[i]) continue;
        // Each weapon is one bit, from 0x40 for w = 0 to 0x800 for w = 5. Setting or clearing just
        // that bit leaves the ruler's other flags alone.
        if (copy.weapons[i]) SetRulerFlags(r, 0x40 << w);
        else ClearRulerFlags(r, 0x40 << w);
    }
    for (int j = 0; j < copy.count; ++j) {
        const size_t i = static_cast<size_t>(j);
        // Hostility is written from the other ruler toward r, the direction in which the
        // constructor read it; swapping the two would change r's own feelings instead.
        if (copy.hostility[i] != loaded.hostility[i]) SetHostility(copy.others[i], r, copy.hostility[i]);
        if (copy.months[i] != loaded.months[i]) SetAllianceMonths(r, copy.others[i], copy.months[i]);
    }
}

// The rounds of one choice of the top menu: the picker's flags are 0 the
// first time, 2 after.
template <typename Pick, typename Edit>
void EditUntilCancelled(int helpContext, Pick pick, Edit edit) {
    // The loop is left only through its break, so each push meets its pop. A negative choice means
    // cancelled, and the pick functions turn their own end values into -1 for this.
    PushHelpContext(helpContext);
    for (uint32_t flags = 0;; flags = 2) {
        const int chosen = pick(flags);
        if (chosen < 0) break;
        edit(chosen);
    }
    PopHelpContext();
}

}  // namespace

// A remembered place wins. Otherwise the window is centred in 640 by 400 and moved up to the next
// multiple of 8 from the screen's origin: 552 wide gives x = 44, which becomes 48. max keeps a
// larger window from starting left of or above the origin.
Point PlaceEditorWindow(const EditorPlace& place, int w, int h) {
    if (place.set) return place.at;
    const Point origin = GameScreenOrigin();
    const int x = std::max(0, (640 - w) / 2), y = std::max(0, (400 - h) / 2);
    return Point(origin.x + (x + 7) / 8 * 8, origin.y + (y + 7) / 8 * 8);
}

// Looks at the next key without taking it out of the queue. The count is tested first, because
// with an empty queue the code at readIndex is no waiting key.
bool IsFullKeyWaiting() {
    return GameKeyQueue.count > 0 && GameKeyQueue.codes[GameKeyQueue.readIndex] == kFullKey;
}

void EditRulerData(int ruler) {
        RulerEditWindow window(ruler);
    if (RunEditWindow(window) == 1) window.Apply();
}

void RunDataEditor() {
    static const char* const items[3] = {RulerDataLabel, CityDataLabel, OfficerDataLabel};
    // The menu comes back at the pointer's present place after each kind of editing; any choice
    // outside 0..2 ends the editor.
    for (;;) {
        Point pointer(0, 0);
        GameMouse.Position(pointer);
        const int choice = ChooseFromListAt(pointer.x, pointer.y, 3, items, true, 3, 0);
        switch (choice) {
        case 0:
            // The flags of the later rounds are not used here, as ChooseRuler is given the first
            // listed ruler instead.
            EditUntilCancelled(6310, [](uint32_t) {
                std::array<uint32_t, 22> list{};
                ListRulers(0, list.data());
                const int ruler = ChooseRuler(static_cast<int>(list[0]), list.data(), 30, 0, WhichRulerTitle);
                return ruler == 255 ? -1 : ruler;
            }, EditRulerData);
            break;
        case 1:
            EditUntilCancelled(6320, [](uint32_t flags) {
                std::array<uint32_t, 48> list{};
                ListCities(0x20, list.data());
                const int city = ChooseCity(list.data(), 4054, flags, WhichCityTitle);
                return city == 255 ? -1 : city;
            }, EditCityData);
            break;
        case 2:
            EditUntilCancelled(6330, [](uint32_t flags) {
                std::array<uint32_t, 401> list{};
                ListRulerOfficers(95, 255, list.data());
                const int officer = ChooseOfficer(list.data(), 960, flags, WhichOfficerTitle);
                // Officer numbers run past 255, so 255 is a real officer here and cancelling is
                // 0xFFFF, unlike the ruler and city pickers above.
                return officer == 0xFFFF ? -1 : officer;
            }, [](int officer) { EditOfficerData(officer); });
            break;
        default: return;
        }
    }
}
