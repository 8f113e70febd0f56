/*
 * Shows one item in a modal window and waits until the player closes it. ShowItemWindow picks the
 * window by item number: 0..31 get TreasureItemWindow, which works from fixed item numbers and
 * adds a description, and the rest get ItemWindow, which asks the item table what the item is.
 * Both painters share DrawBonusLine and DrawTactics, and ItemInfoWindow handles opening, dragging
 * and the close button. The officer matters only to the intelligence and politics bonuses.
 */
#include "screens/item_windows.h"

#include <cstring>

#include "baselib/panel_manager.h"
#include "data/item_table.h"
#include "screens/battle_texts.h"
#include "screens/info_window_texts.h"
#include "ui/dialog_result.h"
#include "ui/event_still.h"
#include "ui/message_engine.h"

// Indexed by item number. The messages do not run in item order (item 4 has 18120, item 8 has
// 18118), so the number cannot be computed from the item.
const int TreasureDescriptionMessages[32] = {
    18114, 18115, 18116, 18117, 18120, 18121, 18124, 18125, 18118, 18119, 18122,
    18123, 18131, 18132, 18133, 18134, 18135, 18136, 18138, 18137, 18130, 18140,
    18139, 18141, 18142, 18143, 18144, 18126, 18127, 18128, 18129, 18145,
};

namespace {

constexpr int kCloseId = 256;
constexpr int kTreasureCount = 32;

// Goes by item number, not by kind; the default covers items 12..26.
const char* TreasureKindText(int item) {
    switch (item) {
        case 0: case 1: case 3: case 8: return MilitaryBookKind;
        case 2: case 9: return HistoryBookKind;
        case 4: case 5: return StrangeBookKind;
        case 6: case 7: return MapKind;
        case 10: case 11: return MedicineKind;
        case 27: case 28: case 29: case 30: return HorseKind;
        case 31: return ImperialSealKind;
        default: return WeaponKind;
    }
}

// The array follows the kind numbers 0..4. Other kinds give an empty text here, while ItemKindName
// clamps them.
const char* ItemKindText(int kind) {
    const char* const texts[5] = {BookItemKind, WeaponItemKind, HorseItemKind, MedicalItemKind, SealItemKind};
    return kind >= 0 && kind < 5 ? texts[kind] : "";
}

bool IsHorseTreasure(int item) { return item >= 27 && item <= 30; }
bool IsMedicineTreasure(int item) { return item == 10 || item == 11; }

}  // namespace

void ItemInfoWindow::Create(int o, int i, int windowKind, int w, int h, int closeX) {
    officer = o;
    item = i;
    // Must come before Place, which finds the remembered corner by kind; the default kind would
    // give the officer window's corner.
    kind = windowKind;
    const Point at = Place(w, h);
    CreateModal(0, at.x, at.y, w, h);
    AddCloseButton(closeButton, kCloseId, closeX);
    Open();
}

int ItemInfoWindow::Close() {
    const int closed = GameWindow::Close();
    RemoveChild(&closeButton);
    return closed;
}

void ItemInfoWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    if (event.id == kCloseId)
        EndWait();
    else if (event.id == id)
        DragAndRemember();
}

// Prints one bonus at most, intelligence before politics before power: an item with both
// intelligence and power shows only the intelligence.
void ItemInfoWindow::DrawBonusLine(int x, int y) {
    if (const int intel = GetItemIntelBonus(officer, item); intel != 0)
        canvas.PrintfAt(x, y, IntelBonusFormat, intel);
    else if (const int politics = GetItemPoliticsBonus(officer, item); politics != 0)
        canvas.PrintfAt(x, y, PoliticsBonusFormat, politics);
    else if (const int power = GetItemPower(item); power != 0)
        canvas.PrintfAt(x, y, PowerBonusFormat, power);
}

void ItemInfoWindow::DrawTactics(int x, int y) {
    int shown = 0;
    for (int n = 0; n < kSkillCount; ++n) {
        if (!ItemHasAbility(item, n)) continue;
        // Three names to a row, 40 pixels apart, with rows 20 apart. The fifth ability held (shown
        // = 4) lands at x + 40, y + 20; counting only held abilities leaves no gaps.
        canvas.PutTextAt(x + 40 * (shown % 3), y + 20 * (shown / 3), SkillNames[n]);
        ++shown;
    }
}

void TreasureItemWindow::PaintContents() {
    Canvas& c = canvas;
    c.SetColor(15);
    c.SetTextMode(kCanvasTextTransparent);
    c.FillFramed(0, 0, rect.w, rect.h, 9, 5, 2, 0);
    c.DrawFrame(32, 92, 176, 4, 2);
    c.PutTextAt(96, 12, KindLabel);
    DrawItemPictureAt(c, 8, 8, GetItemPicture(item));
    c.PutTextAt(136, 12, TreasureKindText(item));
    DrawBonusLine(96, 32);
    if (item == 6 || item == 7)
        c.PrintfAt(96, 52, MapCitiesFormat, item == 6 ? ShuMapCities : SouthMapCities);
    else if (IsMedicineTreasure(item))
        c.PutTextAt(96, 52, HealingText);
    else if (IsHorseTreasure(item))
        c.PutTextAt(96, 52, RetreatText);
    else if (item == 31)
        c.PutTextAt(96, 52, TreasureSealText);
    DrawTactics(96, IsMedicineTreasure(item) || IsHorseTreasure(item) ? 72 : 52);
    const char* name = GetItemName(item);
    // Centres the name in 28 columns of 8 pixels starting at x 8, half a column for each byte
    // short: a 10-byte name starts at 8 + 4 * 18 = 80.
    c.PrintfAt(8 + 4 * (28 - static_cast<int>(std::strlen(name))), 100, "%s", name);
    // The description is printed as it stands: no message serves as a format.
    if (item >= 0 && item < kTreasureCount) c.PutTextAt(16, 120, FormatMessage(TreasureDescriptionMessages[item]));
}

void ItemWindow::PaintContents() {
    Canvas& c = canvas;
    c.SetColor(15);
    c.SetTextMode(kCanvasTextTransparent);
    c.FillFramed(0, 0, rect.w, rect.h, 9, 5, 2, 0);
    DrawItemPictureAt(c, 8, 28, GetItemPicture(item));
    c.PutTextAt(112, 8, KindLabel);
    c.PutTextAt(152, 8, ItemKindText(GetItemKind(item)));
    DrawBonusLine(96, 30);
    // Starting at 70 leaves the line at 50 free for the effect text below.
    DrawTactics(96, 70);
    if (IsHorseItem(item))
        c.PutTextAt(96, 50, RetreatText);
    else if (IsMedicalBook(item))
        c.PutTextAt(96, 50, HealingText);
    else if (IsSealItem(item))
        c.PutTextAt(96, 50, SealText);
    c.PrintfAt(8, 8, "%s", GetItemName(item));
}

void ShowItemWindow(int officer, int item) {
    if (item == 255) return;
    if (item >= 0 && item < kTreasureCount) {
        TreasureItemWindow window;
        window.Create(officer, item);
        WaitDialogResult();
        window.Close();
    } else {
        ItemWindow window;
        window.Create(officer, item);
        WaitDialogResult();
        window.Close();
    }
    // EndWait left the flag at 1; lowering it keeps this closing from counting for a later wait.
    DialogResult.done = 0;
}
