#include "tools/item_file_builder.h"

#include <sstream>

#include "tools/item_generator.h"
#include "tools/picture_preview.h"
#include "tools/planar_writer.h"

namespace {

enum class Use { Book, Weapon, Horse, Seal, Any };

// What the item editor offers each picture for.
Use UseOfPicture(int n) {
    if (n <= 11 || (n >= 40 && n <= 42)) return Use::Book;
    if ((n >= 12 && n <= 26) || (n >= 33 && n <= 39)) return Use::Weapon;
    if ((n >= 27 && n <= 30) || (n >= 43 && n <= 45)) return Use::Horse;
    if (n == 31 || n == 46 || n == 47) return Use::Seal;
    return Use::Any;
}

// What the built-in items 0..31 are, picture by picture, as their names
// in the item table say: the books, the swords of 倚天 and 青釭, the sky
// halberd, the serpent spear, the green dragon glaive, the ancient sabre,
// the twin swords, the iron rod, the great axe, the seven-star sword, the
// meteor hammer, the two bows, the short halberd, the iron spear, the four
// famous horses and the imperial seal.
constexpr ItemKind BuiltinKinds[32] = {
    ItemKind::MilitaryBook, ItemKind::MilitaryBook, ItemKind::HistoryBook, ItemKind::MilitaryBook,
    ItemKind::StrangeBook,  ItemKind::StrangeBook,  ItemKind::Map,         ItemKind::Map,
    ItemKind::MilitaryBook, ItemKind::HistoryBook,  ItemKind::MedicalBook, ItemKind::MedicalBook,
    ItemKind::Sword,        ItemKind::Sword,        ItemKind::Halberd,     ItemKind::SerpentSpear,
    ItemKind::Glaive,       ItemKind::Sword,        ItemKind::TwinSwords,  ItemKind::Mace,
    ItemKind::Axe,          ItemKind::Sword,        ItemKind::Mace,        ItemKind::Bow,
    ItemKind::Bow,          ItemKind::Halberd,      ItemKind::Spear,       ItemKind::Horse,
    ItemKind::Horse,        ItemKind::Horse,        ItemKind::Horse,       ItemKind::Seal,
};
// The coats of the four famous horses 27..30: the red hare, the white-
// blazed bay, the black shadow and the white lightning.
constexpr const char* FamousCoats[4] = {"red", "bay", "black", "white"};

Use UseOfKind(ItemKind kind) {
    switch (kind) {
    case ItemKind::MilitaryBook:
    case ItemKind::HistoryBook:
    case ItemKind::StrangeBook:
    case ItemKind::Map:
    case ItemKind::MedicalBook:
        return Use::Book;
    case ItemKind::Horse:
        return Use::Horse;
    case ItemKind::Seal:
        return Use::Seal;
    case ItemKind::Mirror:
        return Use::Any;
    default:
        return Use::Weapon;
    }
}

}  // namespace

bool BuildItemPictureFile(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    if (input.sources.size() != 1) {
        error = "the item pictures take one source: the list of pictures";
        return false;
    }
    std::istringstream in(std::string(input.sources[0].begin(), input.sources[0].end()));
    std::string line;
    std::vector<Picture> pictures;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string word, kindName, coatName;
        int number = -1;
        uint32_t seed = 0;
        if (!(words >> word)) continue;
        ItemKind kind{};
        const std::string where = input.sourcePaths[0].filename().string() + ":" + std::to_string(lineNumber) + ": ";
        if (word != "item" || !(words >> number >> kindName >> seed) || !ParseItemKind(kindName, kind)) {
            error = where + "a line is: item NUMBER KIND SEED, and a horse's COAT after it";
            return false;
        }
        int coat = -1;
        if (words >> coatName && (kind != ItemKind::Horse || (coat = HorseCoat(coatName)) < 0)) {
            error = where + "only a horse has a coat, one of red, white, black, grey, bay, dun";
            return false;
        }
        if (number != static_cast<int>(pictures.size())) {
            error = where + "the pictures are numbered from 0 without gaps";
            return false;
        }
        const Use use = UseOfPicture(number);
        if (use != Use::Any && UseOfKind(kind) != use) {
            error = where + "picture " + std::to_string(number) + " is offered for another kind of item than " + kindName;
            return false;
        }
        if (number < 32 && kind != BuiltinKinds[number]) {
            error = where + "picture " + std::to_string(number) + " shows a built-in item of another kind than " + kindName;
            return false;
        }
        if (number >= 27 && number <= 30 && coatName != FamousCoats[number - 27]) {
            error = where + "the famous horse of picture " + std::to_string(number) + " has a " +
                    FamousCoats[number - 27] + " coat";
            return false;
        }
        pictures.push_back(GenerateItemPicture(kind, seed, coat));
    }
    if (pictures.size() != ItemPictureCount) {
        error = "the game uses item pictures 0..47: exactly 48 are needed";
        return false;
    }
    file.clear();
    for (const Picture& p : pictures) {
        const std::vector<uint8_t> planes = ToPlanar(p, 4);
        file.insert(file.end(), planes.begin(), planes.end());
    }
    if (file.size() != static_cast<size_t>(ItemPictureCount) * ItemPictureBytes) {
        error = "the item pictures do not make 153,600 bytes";
        return false;
    }
    std::vector<const Picture*> all;
    for (const Picture& p : pictures) all.push_back(&p);
    if (!WritePreviewSheet(input.previewFolder / "items.png", all, 8, 2)) {
        error = "cannot write the item preview";
        return false;
    }
    return true;
}
