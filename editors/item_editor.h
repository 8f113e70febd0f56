// The item editor of the start menu: the user-made items 32..99 made,
// changed and deleted on one item's edit buffers, with their picture and
// ability pickers, and saved in the user-made item file that new games
// read.
//
// Declared here:
//   ItemEditState, ItemEdit, ItemPictureLists, ItemPictureCount,
//   RunItemEditor, SaveCustomItems, ResetItemEdit, RandomItemPicture,
//   SetDefaultItemEffect, SetItemEffect, EffectRank, EffectField,
//   FindFreeItemSlot, ListUserItems, StartNewItem, RunItemEditForm,
//   RunPicturePicker, RunSkillPicker, PicturePickerColumns, PickerPlace
//
// "A:NIDATA.Q7" is replaced whole (host::ReplaceFileSafely): a crash or a
// full disk at any point leaves the old file or the whole new one, and a
// save that fails is told and keeps the edits.
#pragma once

#include <cstdint>

#include "data/item_table.h"
#include "editors/data_editor.h"

struct ItemEditState {
    ItemRec record{};
    ItemDefRec definition{};
    int slot = kNoItem;     // the item being edited
    bool modified = false;  // stored or deleted since the last save
    EditorPlace formPlace, skillPlace;
};
ItemEditState& ItemEdit();

// The pictures each kind may use, and their count.
const uint8_t* ItemPictureLists(int kind);
int ItemPictureCount(int kind);
// The picture picker's columns for the kind (its rows follow the count).
int PicturePickerColumns(int kind);

// 1 when the editor ran; 0 when the item file is missing (told).
int RunItemEditor();
// 1 when the file was replaced with items 32..99; 0 when it is missing
// or could not be replaced (the old file whole).
int SaveCustomItems();

void ResetItemEdit();
int RandomItemPicture(int kind);
void SetDefaultItemEffect();
// field 0 power, 1 the intelligence divisor, 2 the politics divisor; the
// value drawn for the rank (0 S .. 4 D) by the kind's rules.
void SetItemEffect(int field, int rank);
// The field that carries the edited effect (-1 none) and its rank.
int EffectField();
int EffectRank();

// The lowest item 32..99 that does not exist; 255 when none.
int FindFreeItemSlot();
// The existing items 32..99, ended by 255; their count.
int ListUserItems(uint32_t* list);
// A kind chosen and the buffers begun for it; 0 when cancelled.
int StartNewItem();
// 1 confirmed, 0 left.
int RunItemEditForm();
void RunPicturePicker();
void RunSkillPicker();
