#include "screens/target_list.h"

#include <algorithm>

#include "baselib/draw.h"
#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "baselib/platform_help.h"
#include "data/city_table.h"
#include "data/end_condition_targets.h"
#include "data/entity_queries.h"
#include "data/formation_services.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "screens/end_condition_texts.h"
#include "screens/info_window_texts.h"
#include "ui/dialog_result.h"
#include "ui/play_area.h"

uint32_t TargetItems[kItemCount + 1] = {255};

namespace {

constexpr int kCloseId = 1001, kPreviousId = 100, kNextId = 101;
constexpr int kBattleRecordHelpContext = 6360;
constexpr int kServingColour = 10, kPlainColour = 15, kKnownFill = 13;
constexpr int kPerPage = 20;
constexpr uint32_t kOfficersInPlay = 0x4DF;

int EvenRows(int n) { return (std::min(n, kPerPage) + 1) / 2 * 2; }

void SetUpCloseButton(TextButton& button, int x) {
    button.Init();
    button.InitBounds(kCloseId, x, 16, 20, 20);
    button.label = CloseLabel;
    button.boxColour = 10;
    button.labelColour = 15;
}

void FillTargetItems(int ruler) {
    int n = 0;
    for (int item = 0; item < kItemCount; ++item)
        if (ItemExists(item) && TestTargetItem(ruler, item)) TargetItems[n++] = static_cast<uint32_t>(item);
    TargetItems[n] = 255;
}

bool ServesRuler(int officer, int ruler) { return !IsNoOfficer(officer) && GetOfficerRuler(officer) == ruler; }

int RankAmong(const uint32_t* list, int n, int (*value)(int), int officer) {
    const int mine = value(officer);
    int rank = 1;
    for (int i = 0; i < n; ++i) rank += value(static_cast<int>(list[i])) > mine;
    return rank;
}

}  // namespace

Point TargetListSize(int kind) {
    switch (kind) {
    case 0: return Point(272, 10 * EvenRows(GetTargetOfficerCount()) + 104);
    case 1: return Point(272, 144);
    case 2: return Point(336, 10 * EvenRows(GetTargetItemCount()) + 104);
    case 3: return Point(224, 136);
    default: return Point(240, 80);
    }
}

int TargetListWindow::LastPage() const { return GetTargetItemCount() / kPerPage; }

void TargetListWindow::Create(int r, int k) {
    ruler = r;
    listKind = std::clamp(k, 0, 4);
    page = 0;
    const Point size = TargetListSize(listKind);
    const Rect area = PlayArea();
    CreateModal(0, ((640 - size.x) / 2 + area.x) / 8 * 8, area.y + (400 - size.y) / 2, size.x, size.y);
    SetUpCloseButton(closeButton, size.x - 36);
    AddChild(&closeButton);
    paged = listKind == 2 && GetTargetItemCount() > kPerPage;
    if (paged) {
        previousButton.InitBounds(kPreviousId, size.x - 116, 16, 40, 20, 41664, 42064, 0x9EC0);
        nextButton.InitBounds(kNextId, size.x - 76, 16, 40, 20, 41664, 42064, 0x98C0);
        AddChild(&previousButton);
        AddChild(&nextButton);
    }
    if (listKind == 2) FillTargetItems(ruler);
    Open();
}

int TargetListWindow::Close() {
    const int closed = GameWindow::Close();
    RemoveChild(&closeButton);
    if (paged) {
        RemoveChild(&previousButton);
        RemoveChild(&nextButton);
    }
    return closed;
}

void TargetListWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    if (event.id == kCloseId) {
        EndWait();
    } else if (paged && (event.id == kPreviousId || event.id == kNextId)) {
        const int pages = LastPage() + 1;
        const int turned = event.id == kPreviousId ? (page + pages - 1) % pages : (page + 1) % pages;
        if (turned != page) {
            page = turned;
            canvas.Select();
            DrawItemPage();
        }
    } else if (event.id == id) {
        DragWithMouse();
    }
}

void TargetListWindow::DrawItemPage() {
    Canvas& c = canvas;
    c.FillBackground(16, 48, rect.w - 32, rect.h - 64, 9, 5, 0);
    for (int i = 0; i < kPerPage; ++i) {
        const int entry = kPerPage * page + i;
        if (entry > kItemCount || TargetItems[entry] == 255) break;
        const int item = static_cast<int>(TargetItems[entry]);
        c.SetColor(ServesRuler(GetItemOwner(item), ruler) ? kServingColour : kPlainColour);
        c.PrintfAt(i % 2 == 0 ? 16 : 160, 48 + 20 * (i / 2), TargetItemRowFormat, entry + 1, GetItemName(item));
    }
    c.SetColor(kServingColour);
    c.PutTextAt(16, rect.h - 36, OwnedItemsNote);
}

void TargetListWindow::PaintContents() {
    Canvas& c = canvas;
    c.SetTextMode(kCanvasTextTransparent);
    c.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    c.SetColor(kPlainColour);
    const int lord = GetRulerOfficer(ruler);
    switch (listKind) {
    case 0: {
        c.PrintfAt(16, 16, TargetOfficersTitleFormat, GetRulerName(ruler));
        int n = 0;
        for (int slot = 0; slot < GetTargetOfficerCount(); ++slot) {
            const int o = GetTargetOfficer(ruler, slot);
            if (IsNoOfficer(o)) continue;
            ++n;
            c.SetColor(ServesRuler(o, ruler) ? kServingColour : kPlainColour);
            c.PrintfAt(n % 2 == 1 ? 16 : 160, 48 + 20 * ((n - 1) / 2), TargetOfficerRowFormat, n, GetOfficerName(o));
        }
        c.SetColor(kServingColour);
        c.PutTextAt(16, rect.h - 36, ServingNote);
        break;
    }
    case 1:
        c.PrintfAt(16, 16, TargetCitiesTitleFormat, GetRulerName(ruler));
        for (int i = 0; i < 3; ++i) {
            const int city = GetTargetCity(ruler, i);
            const int n = i + 1;
            c.SetColor(GetCityRuler(city) == ruler ? kServingColour : kPlainColour);
            c.PrintfAt(n % 2 == 1 ? 16 : 160, 48 + 20 * ((n - 1) / 2), TargetOfficerRowFormat, n, GetCityName(city));
        }
        c.SetColor(kServingColour);
        c.PutTextAt(16, rect.h - 36, OwnedCitiesNote);
        break;
    case 2:
        c.PrintfAt(16, 16, TargetItemsTitleFormat, CountHeldTargetItems(ruler), GetTargetItemCount());
        DrawItemPage();
        break;
    case 3: {
        c.PrintfAt(16, 16, TargetFormationsTitleFormat, GetRulerName(ruler));
        const auto knows = GetFormationServices().knows;
        for (int col = 0; col <= 4; ++col) c.DrawLine(32 + 40 * col, 48, 32 + 40 * col, 48 + 72, kPlainColour);
        for (int row = 0; row <= 3; ++row) c.DrawLine(32, 48 + 24 * row, 32 + 160, 48 + 24 * row, kPlainColour);
        for (int f = 1; f <= 12; ++f) {
            const int col = (f - 1) % 4, row = (f - 1) / 4;
            const bool known = knows != nullptr && !IsNoOfficer(lord) && knows(lord, f) != 0;
            if (known)
                c.FillRect(33 + 40 * col, 49 + 24 * row, 39, 23, kKnownFill);
            else
                c.FillBackground(33 + 40 * col, 49 + 24 * row, 39, 23, 9, 5, 0);
            c.SetColor(known ? kPlainColour : kServingColour);
            c.PutTextAt(36 + 40 * col, 52 + 24 * row, InfoFormationName(f));
        }
        break;
    }
    default:
        c.PrintfAt(16, 48, TargetFameFormat, GetRulerName(ruler), IsNoOfficer(lord) ? 0 : GetOfficerFame(lord));
        break;
    }
}

void ShowTargetList(int ruler, int kind) {
    DrawingStateRecord* drawing = SaveDrawingState();
    {
        TargetListWindow window;
        GameMouse.Hide();
        window.Create(ruler, kind);
        GameMouse.Show();
        WaitDialogResult();
        window.Close();
    }
    RestoreDrawingState(drawing);
    DialogResult.done = 0;
    DialogResult.result = kNoDialogResult;
}

bool BattleRecordWindow::Create(int o) {
    officer = o;
    static uint32_t list[kOfficerCount + 2];
    const int n = ListOfficers(kOfficersInPlay, list);
    if (n == 0 || IsNoOfficer(o)) return false;
    int (*const values[6])(int) = {GetOfficerSorties, GetOfficerWins,          GetOfficerLosses,
                                   GetOfficerCaptures, GetOfficerTimesCaptured, GetOfficerCastlesTaken};
    for (int i = 0; i < 6; ++i) ranks[i] = RankAmong(list, n, values[i], o);
    const Rect area = PlayArea();
    CreateModal(0, (area.x + 21) / 8 * 8, area.y + 16, kWidth, kHeight);
    SetUpCloseButton(closeButton, 268);
    AddChild(&closeButton);
    Open();
    return true;
}

int BattleRecordWindow::Close() {
    const int closed = GameWindow::Close();
    RemoveChild(&closeButton);
    return closed;
}

void BattleRecordWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    if (event.id == kCloseId)
        EndWait();
    else if (event.id == id)
        DragWithMouse();
}

void BattleRecordWindow::PaintContents() {
    Canvas& c = canvas;
    const int o = officer;
    c.SetColor(kPlainColour);
    c.SetTextMode(kCanvasTextTransparent);
    c.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    c.PrintfAt(16, 16, BattleRecordTitleFormat, GetOfficerName(o));
    c.MoveTo(16, 48);
    c.Printf(BattleRecordFormat, GetOfficerSorties(o), ranks[0], GetOfficerCaptures(o), ranks[3], GetOfficerWins(o),
             ranks[1], GetOfficerTimesCaptured(o), ranks[4], GetOfficerLosses(o), ranks[2], GetOfficerCastlesTaken(o),
             ranks[5]);
    c.Printf(DuelRecordFormat, GetOfficerDuelWins(o), GetOfficerDuelLosses(o), GetOfficerDuelDraws(o));
}

void ShowOfficerBattleRecord(int officer) {
    DrawingStateRecord* drawing = SaveDrawingState();
    PushHelpContext(kBattleRecordHelpContext);
    {
        BattleRecordWindow window;
        if (window.Create(officer)) {
            WaitDialogResult();
            window.Close();
        }
    }
    DialogResult.done = 0;
    DialogResult.result = kNoDialogResult;
    PopHelpContext();
    RestoreDrawingState(drawing);
}
