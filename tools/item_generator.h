// The item picture generator: 80 x 80 pictures in the 16 base colours of
// books, scrolls and maps, weapons, horses and seals, drawn from a kind and a
// seed (and a famous horse's coat).
#pragma once

#include <cstdint>
#include <string>

#include "tools/pixel_art.h"

constexpr int ItemPictureSize = 80;
constexpr int ItemPictureBytes = ItemPictureSize * ItemPictureSize / 2;
static_assert(ItemPictureBytes == 3200);

enum class ItemKind {
    MilitaryBook, HistoryBook, StrangeBook, Map, MedicalBook,
    Sword, TwinSwords, Spear, SerpentSpear, Halberd, Glaive, Axe, Mace, Bow, Crossbow,
    Horse, Seal, Mirror,
};

bool ParseItemKind(const std::string& name, ItemKind& kind);
// A horse's coat by its name (red, white, black, grey, bay, dun): the
// colour, or -1 for none of them.
int HorseCoat(const std::string& name);
// 'coat' is a horse's coat colour, -1 to draw it by lot.
Picture GenerateItemPicture(ItemKind kind, uint32_t seed, int coat = -1);
