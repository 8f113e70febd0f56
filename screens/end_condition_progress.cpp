/*
 * Measures how far rulers have come towards the active end conditions and shows it in two windows.
 * EndConditionValue is the base: percent, rank and the ranking order derive from it, and the score
 * builds on the percent. The rank and both windows' entry points rely on EndConditionRulers, which
 * has to be filled before a window paints. Each window maps the five condition kinds to packed
 * rows when it is created and uses that map for its buttons, painting and closing.
 */
#include "screens/end_condition_progress.h"

#include <algorithm>
#include <iterator>

#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "baselib/platform_help.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/formation_services.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "screens/end_condition_texts.h"
#include "screens/target_list.h"
#include "ui/dialog_result.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/rendered_format.h"
#include "ui/play_area.h"

uint32_t EndConditionRulers[22] = {255};

namespace {

constexpr int kCloseId = 1001;
constexpr int kFirstKindId = 100;
constexpr int kProgressHelpContext = 6200;
constexpr int kRowTextMessage = 52043;
constexpr int kRankingTitleMessage = 52048;
constexpr int kYearsLeftMessage = 52016;
constexpr int kNoSound = 0xFFFF;
constexpr int kCentred = 0xFFFF;
constexpr int kStateBox = 134, kStateLabel = 15;
constexpr int kToggleBox = 35206, kToggleLabel = 3840;
// The items whose holding adds to the item score; the first counts twice.
constexpr int kRewardedItems[4] = {11, 5, 10, 11};

const char* const kRankingLabels[kEndConditionKinds] = {RankingOfficersLabel, RankingCitiesLabel, RankingItemsLabel,
                                                        RankingFormationsLabel, RankingFameLabel};

int64_t PercentOf(int64_t x, int64_t p) { return x * p / 100; }

// Gives 0 when the formation service is not set or there is no officer; only the returned count is
// used, so no list buffer is passed.
int KnownFormations(int officer) {
    const auto list = GetFormationServices().listKnown;
    return list != nullptr && !IsNoOfficer(officer) ? list(officer, nullptr) : 0;
}

int RulerOfficerOf(int ruler) { return IsNoRuler(ruler) ? 0xFFFF : GetRulerOfficer(ruler); }

// Packs the active kinds into consecutive rows and marks the others 255. With kinds 0 and 3
// active, rows becomes 0, 255, 255, 1, 255 and the result is 2.
int ActiveKinds(int rows[kEndConditionKinds]) {
    int n = 0;
    for (int k = 0; k < kEndConditionKinds; ++k) rows[k] = TestEndCondition(1 << k) ? n++ : 255;
    return n;
}

// An item counts when any officer serving the ruler owns it, not just the ruler in person.
bool HeldByRuler(int item, int ruler) {
    if (!IsItemInTable(item) || !ItemExists(item)) return false;
    const int owner = GetItemOwner(item);
    return !IsNoOfficer(owner) && GetOfficerRuler(owner) == ruler;
}

// Adds the distances of the three pairs among the ruler's target cities. A pair counts only if the
// ruler owns both cities, and at most 10, so the sum cannot pass 30.
int TargetCitySpread(int ruler) {
    int spread = 0;
    for (int a = 0; a < 3; ++a) {
        for (int b = a + 1; b < 3; ++b) {
            const int ca = GetTargetCity(ruler, a), cb = GetTargetCity(ruler, b);
            if (GetCityRuler(ca) != ruler || GetCityRuler(cb) != ruler) continue;
            spread += std::min(GetCityDistance(ca, cb, AnyRoute), 10);
        }
    }
    return spread;
}

}  // namespace

int FillEndConditionRulers() {
    // Filling with 255 first guarantees an end mark after the listed rulers, which
    // EndConditionRank stops at.
    std::fill(std::begin(EndConditionRulers), std::end(EndConditionRulers), 255u);
    return ListRulers(0, EndConditionRulers);
}

int EndConditionValue(int ruler, int kind) {
    switch (kind) {
    case 0: return CountHeldTargetOfficers(ruler);
    case 1: return CountOwnedTargetCities(ruler);
    case 2: return CountHeldTargetItems(ruler);
    // The first known formation is not counted; the floor of 0 covers a ruler who knows none or
    // has no officer.
    case 3: return std::max(0, KnownFormations(RulerOfficerOf(ruler)) - 1);
    case 4: return IsNoOfficer(RulerOfficerOf(ruler)) ? 0 : GetOfficerFame(RulerOfficerOf(ruler));
    default: return 0;
    }
}

// Rounds down and has no upper cap. Three formations of 12 give 25; fame is divided by 100, so
// 4550 gives 45.
int EndConditionPercent(int ruler, int kind) {
    const int64_t value = EndConditionValue(ruler, kind);
    int64_t whole = 1;
    switch (kind) {
    case 0: whole = GetTargetOfficerCount(); break;
    case 1: whole = 3; break;
    case 2: whole = GetTargetItemCount(); break;
    case 3: whole = 12; break;
    case 4: return static_cast<int>(value / 100);
    default: return 0;
    }
    // A target count of 0 yields 0 percent instead of a division by zero.
    return whole > 0 ? static_cast<int>(value * 100 / whole) : 0;
}

// Tied rulers share a place: values 5, 5 and 3 rank 1, 1 and 3. The ruler may be in the list too,
// as his own value is never greater than itself.
int EndConditionRank(int ruler, int kind) {
    const int mine = EndConditionValue(ruler, kind);
    int rank = 1;
    for (int i = 0; i < 21 && EndConditionRulers[i] != 255; ++i)
        rank += EndConditionValue(static_cast<int>(EndConditionRulers[i]), kind) > mine;
    return rank;
}

// The score is the percent plus a bonus for the months left of an allowance, plus an extra per
// kind. Most extras are scaled by the percent. Example for kind 3: 50 percent, three conditions,
// difficulty 1 and month count 100 give base 72 and allowance 172, so 72 months remain and add 36.
// Intelligence 60 adds half of 10, for 91 in all.
int EndConditionScore(int ruler, int kind) {
    const int64_t p = EndConditionPercent(ruler, kind);
    const int64_t months = GetMonthCount();
    // More active conditions, counted up to five, and a higher difficulty value both lengthen the
    // allowance.
    const int64_t base = (std::min(CountEndConditions(), 5) + 6) * (GetDifficulty() + 3) * 2;
    const int lord = RulerOfficerOf(ruler);
    // Once the allowance is used up the bonus stays at 0 and does not turn into a penalty.
    const auto timeBonus = [&](int64_t allowance) { return PercentOf(std::max<int64_t>(0, allowance - months), p); };
    int64_t s = p;
    switch (kind) {
    case 0: {
        uint32_t officers[kOfficerCount + 2];
        const int n = ListRulerOfficers(0x1F, ruler, officers);
        int sages = 0;
        for (int i = 0; i < n; ++i) sages += IsOfficerSage(static_cast<int>(officers[i]));
        // The 10 points per sage are added whole, not scaled by the percent as the time bonus is.
        s += timeBonus(base + 4 * GetTargetOfficerCount() + 88) + 10 * sages;
        break;
    }
    case 1: s += timeBonus(base + 2 * TargetCitySpread(ruler) + 100); break;
    case 2: {
        int special = 0;
        for (int item : kRewardedItems) special += HeldByRuler(item, ruler);
        int seals = 0;
        for (int item = 0; item < kItemCount; ++item) {
            // Stricter than HeldByRuler: a seal counts only if the ruler himself owns it and it is
            // among his target items.
            if (ItemExists(item) && GetItemKind(item) == ItemSeal && !IsNoOfficer(lord) && GetItemOwner(item) == lord &&
                TestTargetItem(ruler, item))
                ++seals;
        }
        s += timeBonus(3 * GetTargetItemCount() + base + 90) + PercentOf(10 * (special + seals), p);
        break;
    }
    case 3:
        // The lower the ruler's intelligence, the larger the extra, up to 25 before scaling; kind
        // 4 does the same with his war figure.
        s += timeBonus(base + 100) + PercentOf(std::max(0, 100 - GetOfficerIntelligence(lord)) / 4, p);
        break;
    case 4: s += timeBonus(base + 64) + PercentOf(std::max(0, 100 - GetOfficerWar(lord)) / 4, p); break;
    default: return 0;
    }
    return static_cast<int>(std::clamp<int64_t>(s, 0, 200));
}

// The floors descend, so the first one reached decides: 140 gives 1, 139 gives 2, and anything
// below 20 gives 5.
int GradeOfScore(int s) {
    static constexpr int kFloors[5] = {180, 140, 100, 60, 20};
    for (int g = 0; g < 5; ++g)
        if (s >= kFloors[g]) return g;
    return 5;
}

const char* GradeText(int grade) {
    static const char* const kGrades[6] = {GradeS, GradeA, GradeB, GradeC, GradeD, GradeE};
    return kGrades[std::clamp(grade, 0, 5)];
}

void EndConditionProgressWindow::Create(int r, int m) {
    ruler = r;
    mode = m;
    total = 0;
    activeCount = ActiveKinds(rows);
    // Three rows of height go to the title and the total or time line; the evaluation needs one
    // more for the elapsed time. Three active conditions give 192, or 224 in mode 1.
    const int h = (activeCount + 3) * 32 + (mode == 1 ? 32 : 0);
    const Rect area = PlayArea();
    CreateModal(0, (area.x + 100) / 8 * 8, area.y + (400 - h) / 2, kWidth, h);
    closeButton.InitBounds(kCloseId, 384, 16, 40, 20, 14752, 15152, false);
    AddChild(&closeButton);
    for (int k = 0; k < kEndConditionKinds; ++k) {
        if (rows[k] == 255) continue;
        TextButton& b = stateButtons[k];
        b.Init();
        // The button sits two pixels above the text line of its row, which PaintContents puts at
        // 32 x (row + 2).
        b.InitBounds(kFirstKindId + k, 382, 62 + 32 * rows[k], 40, 20);
        b.label = StateButtonLabel;
        b.boxColour = kStateBox;
        b.labelColour = kStateLabel;
        AddChild(&b);
    }
    Open();
}

// Runs again from the destructor after an explicit call, so a step added here must bear being
// repeated. It relies on rows being unchanged since Create to remove exactly the buttons that were
// added.
int EndConditionProgressWindow::Close() {
    const int closed = GameWindow::Close();
    RemoveChild(&closeButton);
    for (int k = 0; k < kEndConditionKinds; ++k)
        if (rows[k] != 255) RemoveChild(&stateButtons[k]);
    return closed;
}

void EndConditionProgressWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    if (event.id == kCloseId) {
        EndWait();
    } else if (event.id >= kFirstKindId && event.id < kFirstKindId + kEndConditionKinds) {
        ShowTargetList(ruler, event.id - kFirstKindId);
    } else if (event.id == id) {
        DragWithMouse();
    }
}

void EndConditionProgressWindow::PaintContents() {
    Canvas& c = canvas;
    c.SetColor(15);
    c.SetTextMode(kCanvasTextTransparent);
    c.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    // Reset on each paint; otherwise a repaint would add the scores to the total a second time.
    total = 0;
    c.PrintfAt(16, 16, ProgressTitleFormat, GetRulerName(ruler));
    c.PutTextAt(272, 32, mode == 1 ? ProgressGradeHeader : ProgressRankHeader);
    for (int k = 0; k < kEndConditionKinds; ++k) {
        const int r = rows[k];
        if (r == 255) continue;
        c.PrintfAt(16, 32 * (r + 2), ProgressRowFormat, r + 1, FormatMessage(kRowTextMessage + k));
        c.FillBackground(296, 32 * (r + 2), 72, 20, 9, 5, 0);
        const int p = EndConditionPercent(ruler, k);
        if (mode == 1) {
            const int s = EndConditionScore(ruler, k);
            total += s;
            c.PrintfAt(296, 32 * (r + 2), ProgressGradeFormat, p, GradeText(GradeOfScore(s)));
        } else {
            c.PrintfAt(296, 32 * (r + 2), ProgressRankFormat, p, EndConditionRank(ruler, k));
        }
    }
    const int m = 32 * (activeCount + 2);
    const int months = GetMonthCount();
    if (mode == 1) {
        c.PutTextAt(96, m, EvaluationTotalLabel);
        // The cap of 1000 equals five conditions at 200 each; the second figure is the most that
        // the active ones can give.
        c.PrintfAt(288, m, EvaluationTotalFormat, static_cast<int>(std::min<int64_t>(total, 1000)), 200 * activeCount);
        c.PrintfAt(16, m + 32, ElapsedFormat, months / 12, months % 12);
    } else {
        // A limit of 10 years with 30 months gone leaves 90 months, shown as 7 years and 6 months.
        // Counted from month 7, the end falls in month 13, which becomes month 1 of the following
        // year. One carry is enough, as the sum cannot pass 12 + 11.
        const int left = std::max(0, 12 * GetTimeLimitYears() - months);
        int year = GetYear() + left / 12;
        int month = GetMonth() + left % 12;
        if (month > 12) {
            month -= 12;
            ++year;
        }
        c.PrintfAt(16, m, RemainingFormat, left / 12, left % 12, year, month);
    }
}

void ShowEndConditionProgress(int ruler, int mode) {
    if (CountEndConditions() == 0) {
        AnnounceFailure(NoEndConditionsText);
        return;
    }
    // The ranks shown in mode 0 read this list, so it is filled before the window is created. With
    // no rulers nothing opens.
    if (FillEndConditionRulers() == 0) return;
    PushHelpContext(kProgressHelpContext);
    {
        // The inner block destroys the window before its help context is popped.
        EndConditionProgressWindow window;
        window.Create(ruler, mode);
        WaitDialogResult();
        window.Close();
    }
    PopHelpContext();
}

void RulerRankingWindow::Create(int n) {
    count = std::clamp(n, 0, 21);
    activeCount = ActiveKinds(rows);
    // Starts with the first active kind; if none is active the search stops at the last kind,
    // within the array.
    selected = 0;
    while (selected < kEndConditionKinds - 1 && rows[selected] == 255) ++selected;
    // The height must hold the longer of the ruler list and the column of kind buttons. A list of
    // more than 12 gets a second column and a wider window instead of more height. Three rulers
    // and five kinds give 5 rows and a height of 192.
    const int b = std::min(std::max(count, activeCount), 12);
    width = count < 13 ? 280 : 472;
    const int h = 20 * b + 92;
    const Rect area = PlayArea();
    CreateModal(0, ((640 - width) / 2 + area.x) / 8 * 8, area.y + (308 - 20 * b) / 2, width, h);
    closeButton.InitBounds(kCloseId, width - 56, 16, 40, 20, 14752, 15152, false);
    AddChild(&closeButton);
    for (int k = 0; k < kEndConditionKinds; ++k) {
        if (rows[k] == 255) continue;
        ToggleTextButton& t = kindButtons[k];
        t.Init();
        t.InitBounds(kFirstKindId + k, width - 72, 76 + 20 * rows[k], 56, 20);
        t.label = kRankingLabels[k];
        t.boxColour = kToggleBox;
        t.labelColour = kToggleLabel;
        if (k == selected) t.state |= PushButtonPressed;
        AddChild(&t);
    }
    Open();
}

int RulerRankingWindow::Close() {
    const int closed = GameWindow::Close();
    RemoveChild(&closeButton);
    for (int k = 0; k < kEndConditionKinds; ++k)
        if (rows[k] != 255) RemoveChild(&kindButtons[k]);
    return closed;
}

void RulerRankingWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    if (event.id == kCloseId) {
        EndWait();
    } else if (event.id >= kFirstKindId && event.id < kFirstKindId + kEndConditionKinds) {
        const int k = event.id - kFirstKindId;
        // A press on the selected kind changes nothing, so one button stays pressed and there is
        // no state without a selection.
        if (k == selected || rows[k] == 255) return;
        // The buttons and the list are drawn here outside PaintContents, so the window's canvas is
        // selected first.
        canvas.Select();
        kindButtons[selected].state &= ~PushButtonPressed;
        kindButtons[selected].DrawState(0);
        kindButtons[k].state |= PushButtonPressed;
        kindButtons[k].DrawState(0);
        selected = k;
        DrawList();
    } else if (event.id == id) {
        DragWithMouse();
    }
}

void RulerRankingWindow::DrawList() {
    Canvas& c = canvas;
    uint32_t list[22];
    // Sorts a copy, which leaves the shared list in its own order for the other views.
    std::copy(std::begin(EndConditionRulers), std::end(EndConditionRulers), list);
    const int k = selected;
    // Highest value first; rulers with equal values keep their order from the shared list.
    std::stable_sort(list, list + count, [k](uint32_t a, uint32_t b) {
        return EndConditionValue(static_cast<int>(a), k) > EndConditionValue(static_cast<int>(b), k);
    });
    c.SetColor(15);
    c.SetTextMode(kCanvasTextTransparent);
    // Text is drawn transparent, so the old list has to be wiped before another kind is written
    // over it.
    c.FillBackground(16, 76, count < 13 ? 176 : 368, 20 * std::min(count, 12), 9, 5, 0);
    int rank = 0;
    int previous = -1;
    for (int i = 0; i < count; ++i) {
        const int r = static_cast<int>(list[i]);
        const int value = EndConditionValue(r, k);
        // Equal values share a place and the next one skips ahead: 9, 7, 7, 4 gives 1, 2, 2, 4,
        // the same places as EndConditionRank.
        if (i == 0 || value != previous) rank = i + 1;
        previous = value;
        // Twelve rulers fill a column; the thirteenth starts the second one at x 208, back at the
        // top.
        c.PrintfAt(i < 12 ? 16 : 208, 76 + 20 * (i % 12), RankingRowFormat, rank, GetRulerName(r), value);
    }
}

void RulerRankingWindow::PaintContents() {
    Canvas& c = canvas;
    c.SetColor(15);
    c.SetTextMode(kCanvasTextTransparent);
    c.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    c.PutTextAt(16, 16, FormatMessage(kRankingTitleMessage));
    DrawList();
}

// Takes the rulers from EndConditionRulers without filling it, so the caller must do that first
// and pass the number it got.
void ShowRulerRanking(int count) {
    RulerRankingWindow window;
    window.Create(count);
    WaitDialogResult();
    window.Close();
}

void AnnounceRemainingTime() {
    const int months = GetMonthCount();
    if (CountEndConditions() == 0 || months % 12 != 0) return;
    const int n = FillEndConditionRulers();
    if (n == 0) return;
    // Only multiples of 12 get this far, so the division by 12 below is exact: a limit of 5 years
    // at month 24 leaves 36 months, announced as 3 years. At or past the limit nothing is shown.
    const int left = std::max(0, 12 * GetTimeLimitYears() - months);
    if (left == 0) return;
    char text[MessageDefaultOutputSize];
    FormatRenderedMessage(text, sizeof text, [] { return FormatMessage(kYearsLeftMessage); }, left / 12);
    ShowTimedMessage(text, kNoSound, 2, kCentred);
    ShowRulerRanking(n);
}
