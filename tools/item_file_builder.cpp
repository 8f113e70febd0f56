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

// The books the built-in items 0..11 are, picture by picture.
constexpr ItemKind BuiltinBooks[12] = {
    ItemKind::MilitaryBook, ItemKind::MilitaryBook, ItemKind::HistoryBook, ItemKind::MilitaryBook,
    ItemKind::StrangeBook,  ItemKind::StrangeBook,  ItemKind::Map,         ItemKind::Map,
    ItemKind::MilitaryBook, ItemKind::HistoryBook,  ItemKind::MedicalBook, ItemKind::MedicalBook,
};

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
        std::string word, kindName;
        int number = -1;
        uint32_t seed = 0;
        if (!(words >> word)) continue;
        ItemKind kind{};
        const std::string where = input.sourcePaths[0].filename().string() + ":" + std::to_string(lineNumber) + ": ";
        if (word != "item" || !(words >> number >> kindName >> seed) || !ParseItemKind(kindName, kind)) {
            error = where + "a line is: item NUMBER KIND SEED";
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
        if (number < 12 && kind != BuiltinBooks[number]) {
            error = where + "picture " + std::to_string(number) + " shows a built-in book of another kind than " + kindName;
            return false;
        }
        pictures.push_back(GenerateItemPicture(kind, seed));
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
