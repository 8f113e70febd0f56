/*
 * Lets the player make, remake, edit and delete items in the user range, working on the one shared
 * edit state that ItemEdit holds. RunItemEditor loads the item file, then loops: the menu window
 * closes with a choice, and the matching routine runs until the player stops. Making and changing
 * fill the edit record and definition, open the form on them, and store them in the edited slot
 * only when the form is confirmed, so the slot must be set beforehand. The file itself changes
 * only when SaveCustomItems writes the whole range out of the item tables.
 */
#include "editors/item_editor.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include "baselib/file.h"
#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "baselib/platform_help.h"
#include "baselib/random.h"
#include "data/custom_files.h"
#include "editors/editor_texts.h"
#include "editors/name_pad.h"
#include "editors/registry_state.h"
#include "host/host.h"
#include "media/input_waits.h"
#include "screens/battle_texts.h"
#include "screens/item_list.h"
#include "ui/dialog_result.h"
#include "ui/event_still.h"
#include "ui/game_window.h"
#include "ui/list_menu.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/text_button.h"

namespace {

constexpr int kMenuId = 570, kFormId = 571;
constexpr int kMenuTitle = 13047;
constexpr int kLeaveQuestion = 13066, kSaveQuestion = 13067, kAllSlotsUsed = 13068, kNoUserItem = 13069,
              kDeleteQuestion = 13072, kRemakeQuestion = 13073, kMoreNew = 13074, kMoreChanges = 13075,
              kSaved = 13076, kEmptyName = 13077, kSaveFailed = 13070, kChangeTitle = 13064,
              kDeleteTitle = 13065, kHorseNote = 13082, kMedicalNote = 13081, kSealNote = 13083;
constexpr int kMenuButton = 100, kSaveButton = 101, kNewButton = 102, kChangeButton = 103, kDeleteButton = 104;
constexpr int kNameButton = 100, kEffectButton = 101, kAbilityButton = 102, kPictureButton = 103, kDecide = 200,
              kQuit = 201;
constexpr uint32_t kItemColumns = 58;

// The four picture lists share no number and together use 0 to 47 except 32. Their lengths are
// repeated as literals in ItemPictureCount, so a list that changes size needs its count changed
// too.
constexpr uint8_t BookPictures[15] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 40, 41, 42};
constexpr uint8_t WeaponPictures[22] = {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                        23, 24, 25, 26, 33, 34, 35, 36, 37, 38, 39};
constexpr uint8_t HorsePictures[7] = {27, 28, 29, 30, 43, 44, 45};
constexpr uint8_t SealPictures[3] = {31, 46, 47};

// The item editor's menu.
class ItemEditorMenu : public GameWindow {
public:
    // Close runs while the buttons still exist, since members are destroyed after the destructor
    // body; the window was given pointers to them.
    ~ItemEditorMenu() override { Close(); }
    void Start();
    int Close() override;
    int OnRightClick(PanelEvent& event) override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;

private:
    void Leave();
    std::array<TextButton, 5> buttons_;
};

void ItemEditorMenu::Start() {
    const Point origin = GameScreenOrigin();
    CreateModal(kMenuId, origin.x + 200, origin.y + 144, 240, 112);
    // Labels and places follow the order of the ids, because button b gets the id kMenuButton + b.
    const char* labels[5] = {ItemMenuLabel, ItemSaveLabel, ItemNewLabel, ItemChangeLabel, ItemDeleteLabel};
    constexpr int places[5][4] = {{184, 8, 48, 24}, {136, 8, 48, 24}, {136, 36, 96, 20}, {136, 60, 96, 20},
                                  {136, 84, 96, 20}};
    for (int b = 0; b < 5; ++b) {
        TextButton& button = buttons_[static_cast<size_t>(b)];
        button.InitBounds(kMenuButton + b, places[b][0], places[b][1], places[b][2], places[b][3]);
        button.label = labels[b];
        button.boxColour = b < 2 ? 135 : 134;
        button.labelColour = 15;
        AddChild(&button);
    }
    GameWindow::Open();
}

int ItemEditorMenu::Close() {
    // RunItemEditorMenu closes the window and the destructor calls Close again; the state test
    // keeps that second call from closing a window that is no longer open.
    const int closed = (state & PanelOpen) != 0 ? GameWindow::Close() : 0;
    for (TextButton& b : buttons_) RemoveChild(&b);
    return closed;
}

void ItemEditorMenu::PaintContents() {
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    canvas.SetColor(15);
    canvas.SetTextMode(kCanvasTextTransparent);
    canvas.PutTextAt(8, 10, ItemMenuTitle);
    canvas.PutTextAt(8, 38, ItemMenuHeading);
}

// A save told to the player: saved, or failed with the edits kept.
bool SaveAndTell() {
    if (SaveCustomItems() == 1) {
        ShowMessage(FormatMessage(kSaved), 0xFFFF, 0xFFFF);
        return true;
    }
    ShowMessage(FormatMessage(kSaveFailed), 0xFFFF, 0xFFFF);
    return false;
}

// Reached from the menu button and from a right click. The result 0xFFFF lies outside the choices
// 0 to 2, which is how RunItemEditor knows to end.
void ItemEditorMenu::Leave() {
    WaitButtonsReleased();
    if (ItemEdit().modified && AskYesNo(FormatMessage(kLeaveQuestion)) == 1) SaveAndTell();
    EndDialogWith(0xFFFF);
}

int ItemEditorMenu::OnRightClick(PanelEvent&) {
    Leave();
    return 1;
}

void ItemEditorMenu::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    switch (event.id) {
    case kMenuButton: Leave(); return;
    case kSaveButton:
        // The flag is cleared only after a save that worked, so after a failure Leave still asks
        // about saving.
        if (AskYesNo(FormatMessage(kSaveQuestion)) == 1 && SaveAndTell()) ItemEdit().modified = false;
        return;
    // The ids become RunItemEditor's choices: 102 gives 0 for new, 103 gives 1 for change, 104
    // gives 2 for delete.
    case kNewButton: case kChangeButton: case kDeleteButton: EndDialogWith(event.id - kNewButton); return;
    default: break;
    }
    if (event.id == id) DragWithMouse();
}

int RunItemEditorMenu() {
    ItemEditorMenu menu;
    menu.Start();
    const int result = TakeDialogResult();
    menu.Close();
    return result;
}

// The item form.
class ItemEditForm : public GameWindow {
public:
    ~ItemEditForm() override { Close(); }
    void Start();
    int Close() override;
    // A right click is consumed without ending the form; only kDecide and kQuit end it.
    int OnRightClick(PanelEvent&) override { return 1; }
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;

private:
    void DrawName();
    void DrawEffect();
    void DrawAbilities();
    void DrawPicture();
    void EditName();
    void ChooseEffect();
    std::array<TextButton, 6> buttons_;
};

void ItemEditForm::Start() {
    // OnEvent records the position in formPlace after a drag, so the form keeps its place from one
    // item to the next.
    const Point at = PlaceEditorWindow(ItemEdit().formPlace, 304, 152);
    CreateModal(kFormId, at.x, at.y, 304, 152);
    const char* labels[6] = {ItemNameLabel, ItemEffectLabel, ItemAbilityLabel, ItemPictureLabel, ItemDecideLabel,
                             ItemQuitLabel};
    constexpr int places[6][5] = {{kNameButton, 8, 32, 72, 20},   {kEffectButton, 8, 56, 72, 20},
                                  {kAbilityButton, 8, 80, 72, 20}, {kPictureButton, 224, 124, 64, 20},
                                  {kDecide, 224, 8, 36, 20},       {kQuit, 260, 8, 36, 20}};
    for (int b = 0; b < 6; ++b) {
        TextButton& button = buttons_[static_cast<size_t>(b)];
        button.InitBounds(places[b][0], places[b][1], places[b][2], places[b][3], places[b][4]);
        button.label = labels[b];
        button.boxColour = b < 4 ? 134 : b == 4 ? 12 : 10;
        button.labelColour = 15;
        AddChild(&button);
    }
    GameWindow::Open();
}

int ItemEditForm::Close() {
    const int closed = (state & PanelOpen) != 0 ? GameWindow::Close() : 0;
    for (TextButton& b : buttons_) RemoveChild(&b);
    return closed;
}

void ItemEditForm::PaintContents() {
    const ItemRec& r = ItemEdit().record;
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    canvas.SetTextMode(kCanvasTextTransparent);
    canvas.SetColor(14);
    canvas.PutTextAt(8, 10, ItemKindName(r.kind));
    canvas.SetColor(15);
    // Bit 0 is still clear for a new item, because RunNewItems sets it only after the form is
    // confirmed. The remake path of RunItemChanges sets it before the form opens, to get the
    // changing text.
    canvas.PutTextAt(48, 10, (r.flags & 1) != 0 ? ItemChangingText : ItemCreatingText);
    canvas.PutTextAt(112, 10, ItemProcessText);
    canvas.PutTextAt(12, 128, ItemSpecialText);
    DrawName();
    DrawEffect();
    DrawAbilities();
    DrawPicture();
    const int note = r.kind == ItemHorse ? kHorseNote : r.kind == ItemMedicalBook ? kMedicalNote
                   : r.kind == ItemSeal ? kSealNote : 0;
    canvas.PutTextAt(88, 128, note != 0 ? FormatMessage(note) : ItemNoNoteText);
}

void ItemEditForm::DrawName() {
    // One byte longer than the field and filled with zeros, so a name that takes up the whole
    // field still has an end for PutTextAt.
    char name[sizeof ItemEdit().definition.name + 1] = {};
    std::memcpy(name, ItemEdit().definition.name, sizeof ItemEdit().definition.name);
    canvas.Select();
    GameMouse.Hide();
    // The background is repainted first because the text is drawn transparently; a shorter name
    // would otherwise leave part of the old one showing.
    canvas.FillBackground(88, 34, 96, 16, 9, 5, 0);
    canvas.SetColor(15);
    canvas.SetTextMode(kCanvasTextTransparent);
    canvas.PutTextAt(88, 34, name);
    GameMouse.Show();
}

void ItemEditForm::DrawEffect() {
    canvas.Select();
    GameMouse.Hide();
    canvas.FillBackground(88, 58, 112, 16, 9, 5, 0);
    canvas.SetColor(15);
    canvas.SetTextMode(kCanvasTextTransparent);
    const int field = EffectField(), rank = EffectRank();
    if (field < 0) {
        canvas.PutTextAt(88, 58, ItemNoEffectText);
    } else {
        canvas.PutTextAt(88, 58, ItemEffectLabels[field]);
        canvas.PutTextAt(120, 58, ItemUpText);
        // A divisor of 7 or more would give a rank of 5 or more, which has no letter; the test
        // keeps such a value from indexing past the five ranks.
        if (rank >= 0 && rank < 5) canvas.PutTextAt(136, 58, ItemRankLetters[rank]);
        canvas.PutTextAt(152, 58, ItemRankText);
    }
    GameMouse.Show();
}

void ItemEditForm::DrawAbilities() {
    canvas.Select();
    GameMouse.Hide();
    canvas.FillBackground(88, 82, 112, 40, 9, 5, 0);
    canvas.SetColor(15);
    canvas.SetTextMode(kCanvasTextTransparent);
    int n = 0;
    // Shows the six lowest set bits, three to a row; further ones stay in the record undrawn. The
    // fifth has n = 4, so it lands at x = 88 + 40 = 128 and y = 82 + 24 = 106.
    for (int s = 0; s < kSkillCount && n < 6; ++s) {
        if (((ItemEdit().record.abilities >> s) & 1) == 0) continue;
        canvas.PutTextAt(88 + 40 * (n % 3), 82 + 24 * (n / 3), SkillNames[s]);
        ++n;
    }
    GameMouse.Show();
}

void ItemEditForm::DrawPicture() {
    canvas.Select();
    GameMouse.Hide();
    canvas.FillBackground(216, 36, 80, 80, 9, 5, 0);
    if (ItemEdit().record.picture != kNoItem) DrawItemPictureAt(canvas, 216, 36, ItemEdit().record.picture);
    GameMouse.Show();
}

void ItemEditForm::EditName() {
    NameEntryBuffer& entry = NameEntry();
    const uint8_t* name = ItemEdit().definition.name;
    bool ended = false;
    // Splits the name into six two-byte codes, high byte first: bytes 0xA4 0x40 become 0xA440.
    // After the first zero high byte every later code is 0, so leftover bytes behind the end of
    // the name do not reach the entry buffer.
    for (int k = 0; k < 6; ++k) {
        if (name[2 * k] == 0) ended = true;
        const uint16_t code = ended ? 0 : static_cast<uint16_t>(name[2 * k] << 8 | name[2 * k + 1]);
        entry.name[k] = entry.committedName[k] = code;
    }
    if (EnterItemName() != 1) return;
    uint8_t* out = ItemEdit().definition.name;
    // Zeroed first so that a shorter new name leaves no bytes of the old one behind it.
    std::memset(out, 0, sizeof ItemEdit().definition.name);
    for (int k = 0; k < 6 && entry.name[k] != 0; ++k) {
        out[2 * k] = static_cast<uint8_t>(entry.name[k] >> 8);
        out[2 * k + 1] = static_cast<uint8_t>(entry.name[k] & 0xFF);
    }
    DrawName();
}

// The effect choices of the edited kind: five of its own field, and for
// books five more of intelligence.
const char* EffectChoiceText(int choice) {
    // The result sits in one static buffer that the next call overwrites, so a text must be used
    // before the next one is asked for.
    static char text[16];
    const int kind = ItemEdit().record.kind;
    // This must pick the same field as ChooseEffect does. For a book, choice 7 is label 1 with
    // rank 7 % 5 = 2, and choice 2 is label 2 with that same rank.
    const int label = choice >= 5 ? 1 : (kind == ItemWeapon || kind == ItemHorse) ? 0 : 2;
    char rank[16];
    std::snprintf(rank, sizeof rank, ItemRankChoiceFormat, ItemRankLetters[choice % 5]);
    std::snprintf(text, sizeof text, "%s%s", ItemEffectLabels[label], rank);
    return text;
}

void ItemEditForm::ChooseEffect() {
    const int kind = ItemEdit().record.kind;
    const bool books = kind == ItemBook || kind == ItemMedicalBook;
    const int choice = ChooseFromTextCallback(books ? 10 : 5, EffectChoiceText, true, 10, 96);
    if (choice < 0 || choice >= (books ? 10 : 5)) return;
    // For a book, choice 7 becomes SetItemEffect(1, 2), which stores an intelligence divisor of 4.
    if (choice >= 5) SetItemEffect(1, choice - 5);
    else SetItemEffect(kind == ItemWeapon || kind == ItemHorse ? 0 : 2, choice);
    DrawEffect();
}

void ItemEditForm::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    switch (event.id) {
    case kNameButton: EditName(); return;
    case kEffectButton: ChooseEffect(); return;
    case kAbilityButton: RunSkillPicker(); DrawAbilities(); return;
    case kPictureButton: RunPicturePicker(); DrawPicture(); return;
    case kDecide:
        // An empty name shows the message and keeps the form open, so StoreEditedItem is not
        // reached without a name.
        if (ItemEdit().definition.name[0] == 0) ShowMessage(FormatMessage(kEmptyName), 0xFFFF, 0xFFFF);
        else EndDialogWith(1);
        return;
    case kQuit: EndDialogWith(0); return;
    default: break;
    }
    if (event.id == id && DragWithMouse() != 0) {
        ItemEdit().formPlace.set = true;
        ItemEdit().formPlace.at = position;
    }
}

void StoreEditedItem() {
    std::array<uint8_t, kItemRecSize> state{};
    std::array<uint8_t, kItemDefRecSize> definition{};
    EncodeItemRec(ItemEdit().record, state.data());
    EncodeItemDefRec(ItemEdit().definition, definition.data());
    StoreItemFromBuffers(state.data(), definition.data(), ItemEdit().slot);
    ItemEdit().modified = true;
}

// Fills the two edit records but not slot; the caller sets that, or the later store would go to
// the item edited before.
void LoadItemIntoBuffers(int item) {
    std::array<uint8_t, kItemRecSize> state{};
    std::array<uint8_t, kItemDefRecSize> definition{};
    CopyItemToBuffers(item, state.data(), definition.data());
    DecodeItemRec(state.data(), ItemEdit().record);
    DecodeItemDefRec(definition.data(), ItemEdit().definition);
}

void RunNewItems() {
    do {
        // Looked up anew each round, because an item stored in the last round has taken its slot.
        // StartNewItem resets the records but not slot, so the value lasts until the store.
        ItemEdit().slot = FindFreeItemSlot();
        if (ItemEdit().slot == kNoItem) {
            ShowMessage(FormatMessage(kAllSlotsUsed), 0xFFFF, 0xFFFF);
            return;
        }
        if (StartNewItem() == 0) return;
        if (RunItemEditForm() == 1) {
            // RunItemDeletion clears this same bit to remove an item, so it has to be set before
            // the record is stored.
            ItemEdit().record.flags |= 1;
            StoreEditedItem();
        }
    } while (AskYesNo(FormatMessage(kMoreNew)) == 1);
}

void RunItemChanges() {
    // One entry more than there are items, which leaves room for the end mark that ListUserItems
    // writes.
    std::array<uint32_t, kItemCount + 1> list{};
    do {
        if (ListUserItems(list.data()) == 0) {
            ShowMessage(FormatMessage(kNoUserItem), 0xFFFF, 0xFFFF);
            return;
        }
        const int item = ChooseItem(list.data(), kItemColumns, 0, FormatMessage(kChangeTitle));
        if (item < kBuiltinItemCount || item >= kItemCount) return;
        ItemEdit().slot = item;
        char question[256];
        FormatText(question, FormatMessage(kRemakeQuestion), GetItemName(item), ItemKindName(GetItemKind(item)));
        // Yes begins the item again from a newly chosen kind in the same slot; otherwise its
        // present values are loaded. Either way the old item stands until the form is confirmed.
        if (AskYesNo(question) == 1) {
            if (StartNewItem() == 0) return;
            ItemEdit().record.flags |= 1;
        } else {
            LoadItemIntoBuffers(item);
        }
        if (RunItemEditForm() == 1) StoreEditedItem();
    } while (AskYesNo(FormatMessage(kMoreChanges)) == 1);
}

void RunItemDeletion() {
    std::array<uint32_t, kItemCount + 1> list{};
    const int count = ListUserItems(list.data());
    if (count == 0) {
        ShowMessage(FormatMessage(kNoUserItem), 0xFFFF, 0xFFFF);
        return;
    }
    const int marked = SelectItemsByNumber(list.data(), static_cast<uint32_t>(count), kItemColumns, 0x40,
                                           FormatMessage(kDeleteTitle));
    if (marked == 0xFFFF || marked <= 0) return;
    if (AskYesNo(FormatMessage(kDeleteQuestion)) != 1) return;
    // Walks to the end mark rather than counting to marked, so it relies on SelectItemsByNumber
    // leaving just the marked items in the list. The range test keeps built-in items from being
    // cleared.
    for (int k = 0; k < kItemCount && list[static_cast<size_t>(k)] != kNoItem; ++k) {
        const int item = static_cast<int>(list[static_cast<size_t>(k)]);
        if (item >= kBuiltinItemCount && item < kItemCount) ClearItemFlags(item, 1);
    }
    ItemEdit().modified = true;
}

}  // namespace

// One state for the whole program, built on first use. It outlives the windows, which are made
// anew each time, so modified and the window places carry over between them.
ItemEditState& ItemEdit() {
    static ItemEditState state;
    return state;
}

// Null for an unknown kind, for which ItemPictureCount gives 0; check the count before indexing,
// as RandomItemPicture does.
const uint8_t* ItemPictureLists(int kind) {
    switch (kind) {
    case ItemBook: case ItemMedicalBook: return BookPictures;
    case ItemWeapon: return WeaponPictures;
    case ItemHorse: return HorsePictures;
    case ItemSeal: return SealPictures;
    default: return nullptr;
    }
}

int ItemPictureCount(int kind) {
    switch (kind) {
    case ItemBook: case ItemMedicalBook: return 15;
    case ItemWeapon: return 22;
    case ItemHorse: return 7;
    case ItemSeal: return 3;
    default: return 0;
    }
}

int PicturePickerColumns(int kind) {
    // Indexed by the kind's number, so the order must follow the kind values.
    constexpr int columns[5] = {5, 6, 4, 5, 3};
    return kind >= 0 && kind < 5 ? columns[kind] : 1;
}

// Clears only the two records; slot, modified and the window places stay. The picture needs an
// explicit mark for none because 0 is a real picture number.
void ResetItemEdit() {
    ItemEditState& e = ItemEdit();
    e.record = ItemRec{};
    e.record.owner = kNoOfficer;
    e.record.next = kNoItem;
    e.record.picture = kNoItem;
    e.definition = ItemDefRec{};
}

int RandomItemPicture(int kind) {
    const int count = ItemPictureCount(kind);
    if (count == 0) return kNoItem;
    return ItemPictureLists(kind)[RandomBelow(static_cast<uint32_t>(count))];
}

void SetItemEffect(int field, int rank) {
    ItemDefRec& d = ItemEdit().definition;
    // All three are cleared first, so a single field carries the effect and EffectField can tell
    // which one it is.
    d.power = d.intelDivisor = d.politicsDivisor = 0;
    rank = std::clamp(rank, 0, 4);
    if (field == 0) {
        int value = 0;
        if (ItemEdit().record.kind == ItemHorse) {
            constexpr int horse[3] = {7, 6, 5};
            // Ranks 0 to 2 have the fixed values 7, 6 and 5; rank 3 draws 3 or 4 and rank 4 draws
            // 1 or 2. EffectRank reads back the same bands.
            value = rank < 3 ? horse[rank] : rank == 3 ? RandomBelow(2) + 3 : RandomBelow(2) + 1;
        } else {
            // Each rank owns three values: rank 0 draws 13 to 15 and rank 4 draws 1 to 3. The
            // added 1 keeps the value from being 0, which EffectField would read as no effect.
            value = 12 - 3 * rank + RandomBelow(3) + 1;
        }
        d.power = static_cast<uint8_t>(value);
    } else {
        // The smaller the divisor, the better the rank: rank 0 gives 2 and rank 4 gives 6.
        const uint8_t divisor = static_cast<uint8_t>(std::min(rank + 2, 6));
        (field == 1 ? d.intelDivisor : d.politicsDivisor) = divisor;
    }
}

// Gives each named kind its top rank: EffectRank reads power 15 for a weapon, 7 for a horse and a
// divisor of 2 all as 0. The other fields are not cleared here, so ResetItemEdit must run first,
// as it does in StartNewItem.
void SetDefaultItemEffect() {
    ItemDefRec& d = ItemEdit().definition;
    switch (ItemEdit().record.kind) {
    case ItemWeapon: d.power = 15; break;
    case ItemHorse: d.power = 7; break;
    case ItemSeal: d.politicsDivisor = 2; break;
    case ItemBook: case ItemMedicalBook: (PercentChance(50) ? d.intelDivisor : d.politicsDivisor) = 2; break;
    default: d.power = 1; break;
    }
}

int EffectField() {
    const ItemDefRec& d = ItemEdit().definition;
    return d.power != 0 ? 0 : d.intelDivisor != 0 ? 1 : d.politicsDivisor != 0 ? 2 : -1;
}

int EffectRank() {
    const ItemDefRec& d = ItemEdit().definition;
    const int kind = ItemEdit().record.kind;
    // Undoes the draw in SetItemEffect: 13 to 15 give 0, 12 gives 3 / 3 = 1, and 1 gives 14 / 3 =
    // 4. Capping at 15 keeps larger powers from making the rank negative.
    if (kind == ItemWeapon) return (15 - std::min<int>(d.power, 15)) / 3;
    if (kind == ItemHorse) return d.power >= 7 ? 0 : d.power == 6 ? 1 : d.power == 5 ? 2 : d.power >= 3 ? 3 : 4;
    const int divisor = d.politicsDivisor != 0 ? d.politicsDivisor : d.intelDivisor;
    // With no divisor set this also gives 0, the top rank, so EffectField has to be checked first,
    // as DrawEffect does.
    return divisor <= 2 ? 0 : divisor - 2;
}

int FindFreeItemSlot() {
    for (int item = kBuiltinItemCount; item < kItemCount; ++item)
        if (!ItemExists(item)) return item;
    return kNoItem;
}

int ListUserItems(uint32_t* list) {
    int count = 0;
    for (int item = kBuiltinItemCount; item < kItemCount; ++item)
        if (ItemExists(item)) list[count++] = static_cast<uint32_t>(item);
    list[count] = kNoItem;
    return count;
}

int StartNewItem() {
    const char* const kinds[5] = {ItemKindName(0), ItemKindName(1), ItemKindName(2), ItemKindName(3), ItemKindName(4)};
    const int kind = ChooseFromListAt(0xFFFF, 0xFFFF, 5, kinds, true, 5, 72);
    if (kind < 0 || kind > 4) return 0;
    // The reset waits until a kind is chosen, so cancelling leaves the records alone. The kind
    // must be set before SetDefaultItemEffect, which switches on it.
    ResetItemEdit();
    ItemEdit().record.kind = static_cast<uint8_t>(kind);
    ItemEdit().record.picture = static_cast<uint8_t>(RandomItemPicture(kind));
    SetDefaultItemEffect();
    return 1;
}

int RunItemEditForm() {
    ItemEditForm form;
    form.Start();
    const int result = TakeDialogResult();
    form.Close();
    return result == 1 ? 1 : 0;
}

int SaveCustomItems() {
    // A missing file counts as a failed save; it is not created here.
    if (IsDataFileMissing(kCustomItemFileName)) return 0;
    std::vector<uint8_t> image(static_cast<size_t>(kCustomItemFileSize));
    for (int k = 0; k < kCustomItemCount; ++k) {
        const int item = kBuiltinItemCount + k;
        // All item records come first, then all definitions, so the second block starts at
        // kItemRecSize * kCustomItemCount. Unused slots are written too, which keeps each item at
        // a fixed offset.
        EncodeItemRec(ItemTable[item], image.data() + kItemRecSize * k);
        EncodeItemDefRec(ItemDefTable[item], image.data() + kItemRecSize * kCustomItemCount + kItemDefRecSize * k);
    }
    return host::ReplaceFileSafely(DataFilePath(kCustomItemFileName), image.data(), image.size()) ? 1 : 0;
}

int RunItemEditor() {
    if (LoadCustomItems() == 0) return 0;
    // The state outlives the editor, so a flag left set by an earlier run would bring up the save
    // question before anything was edited.
    ItemEdit().modified = false;
    ItemEdit().slot = kNoItem;
    for (;;) {
        const int choice = RunItemEditorMenu();
        constexpr int helps[3] = {6110, 6120, 6130};
        // Tested before helps is indexed and before the help context is pushed, so leaving with
        // 0xFFFF neither reads past the table nor leaves a push without its pop.
        if (choice < 0 || choice > 2) return 1;
        PushHelpContext(helps[choice]);
        if (choice == 0) RunNewItems();
        else if (choice == 1) RunItemChanges();
        else RunItemDeletion();
        PopHelpContext();
    }
}
