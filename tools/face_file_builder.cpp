/*
 * Builds one of the face files from a list that gives each face number a role, with the cast and
 * its signature looks as further sources. The roles are read completely before any face is drawn.
 * Each face is then drawn in number order, compared with all those accepted before it and redrawn
 * with another variant if it is too like one of them. Accepted faces are packed as three-plane
 * records, and preview sheets are written at the end. The first error stops the build with a
 * message.
 */
#include "tools/face_file_builder.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <map>
#include <sstream>

#include "tools/cast_source.h"
#include "tools/face_generator.h"
#include "tools/picture_preview.h"
#include "tools/user_glyph_text.h"
#include "tools/planar_writer.h"

namespace {

// The numbers run from first to first + count - 1: the entries below cover 0 to 782 twice, then
// 783 to 1164.
struct FaceFileShape {
    const char* name;
    int first, count;
};
// Every face number the game can draw from each file.
constexpr FaceFileShape FaceFiles[] = {
    {"KAODATA.Q7", 0, 783},
    {"KAODATAP.Q7", 0, 783},
    {"KAOEX.Q7", 783, 382},
};

// Leaves role untouched when the word is unknown.
bool ParseRole(const std::string& word, FaceRole& role) {
    static const struct {
        const char* name;
        FaceRole role;
    } roles[] = {
        {"person", FaceRole::Person},   {"male", FaceRole::Male},           {"female", FaceRole::Female},
        {"sage", FaceRole::Sage},       {"court", FaceRole::Court},         {"noble", FaceRole::Noble},
        {"townsman", FaceRole::Townsman}, {"townswoman", FaceRole::Townswoman}, {"envoy", FaceRole::Envoy},
        {"soldier", FaceRole::Soldier},
    };
    for (const auto& r : roles)
        if (word == r.name) {
            role = r.role;
            return true;
        }
    return false;
}

// The years the campaigns are played in, first to last.
constexpr int kFirstPlayedYear = 184, kLastPlayedYear = 265;

// The age players mostly meet a person at: the middle of the years he can
// be met in play, from his sixteenth year (or the first campaign) to his
// death (or the last years played).
int MeetingAge(const CastPerson& p) {
    // Born 160 and died 220, a person is met from 184 to 220; the middle is 202 and the age 42.
    const int first = std::max(p.born + 16, kFirstPlayedYear), last = std::min(p.died, kLastPlayedYear);
    // No played year fits someone who died before 184 or before turning sixteen. The age at death
    // is used then, but 25 at most: 150 to 180 gives 25, 220 to 230 gives 10.
    if (first > last) return std::min(p.died - p.born, 25);
    return (first + last) / 2 - p.born;
}

// The signature looks: "NUMBER NAME WORDS", the name as the cast writes it.
bool ParseLooks(const std::string& text, const std::string& file, const Cast& cast, std::map<int, FaceLook>& looks,
                std::string& error) {
    // Fills looks by person number. The name in each line guards against a wrong number, as it
    // must be that of the cast's person.
    std::istringstream in(text);
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        // Without a # find returns npos, and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        int person = -1;
        std::string name;
        // Lines that do not begin with a number, blank and comment lines among them, are passed
        // over.
        if (!(words >> person)) continue;
        const std::string where = file + ":" + std::to_string(lineNumber) + ": ";
        std::string rest;
        std::getline(words >> name, rest);
        std::string sjis;
        // The range is tested before cast.Person is asked for that number. The name is converted
        // first because the cast keeps it in the game's own text encoding.
        if (person < 0 || person >= kCastSize || !Utf8ToGameText(name, sjis) || sjis != cast.Person(person).name) {
            error = where + "a look is: NUMBER NAME WORDS, the name that of the cast's person";
            return false;
        }
        // Must come before looks[person] below, which creates the entry.
        if (looks.count(person)) {
            error = where + "person " + std::to_string(person) + " has a look already";
            return false;
        }
        std::string why;
        if (!ParseFaceLook(rest, looks[person], why)) {
            error = where + why;
            return false;
        }
    }
    return true;
}

// A face as three bit planes of 80 words, for counting the pixels two faces
// differ in.
struct FaceBits {
    uint64_t planes[3][FaceWidth * FaceHeight / 64];
};
// Pixel i goes to bit i % 64 of word i / 64 in each plane. Only the low three bits of a colour are
// kept, which is enough to tell apart the colours 8 to 15. The picture may not have more than
// FaceWidth * FaceHeight pixels, the room in the planes.
FaceBits BitsOf(const Picture& face) {
    FaceBits bits{};
    for (size_t i = 0; i < face.pixels.size(); ++i)
        for (int p = 0; p < 3; ++p)
            if ((face.pixels[i] >> p) & 1) bits.planes[p][i / 64] |= uint64_t{1} << (i % 64);
    return bits;
}
// The planes' differences are joined by OR before counting, so a pixel counts once however many
// planes differ: colours 9 and 14 differ in all three low bits and add 1.
int PixelsApart(const FaceBits& a, const FaceBits& b) {
    int n = 0;
    for (size_t w = 0; w < std::size(a.planes[0]); ++w)
        n += std::popcount((a.planes[0][w] ^ b.planes[0][w]) | (a.planes[1][w] ^ b.planes[1][w]) |
                           (a.planes[2][w] ^ b.planes[2][w]));
    return n;
}
// Two faces must differ in a tenth of their pixels at least.
constexpr int kLeastPixelsApart = FaceWidth * FaceHeight / 10;
// Variants 0 to 23 are tried before the build gives up on a face.
constexpr int kRedraws = 24;

// What a player would notice of a cast face against its person: a woman
// drawn as a man, the young grey or the old black-haired, a look not kept.
std::string CheckCastFace(const CastPerson& p, const FacePerson& person, const FaceTraits& t) {
    // Returns an empty string when nothing is wrong, otherwise the message for the first rule
    // broken.
    const std::string who = "face " + std::to_string(p.number) + ": ";
    if (t.female != p.female) return who + "the face is not of the person's sex";
    if (p.female && t.beard) return who + "a woman with a beard";
    // A hair colour named in the look lifts both hair rules. From 45 to 59 either stage is
    // accepted.
    if (!person.look || person.look->hair < 0) {
        if (t.age < 45 && t.stage == 2) return who + "grey or white hair before the age of 45";
        if (t.age >= 60 && t.stage != 2) return who + "black hair at 60 or more";
    }
    if (!p.female && t.age < 20 && t.beard && (!person.look || person.look->beard < 0)) return who + "a beard before 20";
    if (person.look && person.look->beard >= 0 && t.beard != person.look->beard) return who + "the look's beard is not drawn";
    return "";
}

}  // namespace

// The sources are told apart by their position: the roles first, then the cast, then the looks. On
// failure error holds the reason and file may be partly written.
bool BuildFaceFile(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    const FaceFileShape* shape = nullptr;
    for (const FaceFileShape& s : FaceFiles)
        if (input.outputName == s.name) shape = &s;
    if (!shape) {
        error = "no face file is called " + input.outputName;
        return false;
    }
    if (input.sources.empty() || input.sources.size() > 3) {
        error = "a face file takes the face roles, and for the cast's faces the cast and the signature looks";
        return false;
    }
    Cast cast;
    std::map<int, FaceLook> looks;
    // With one source the cast stays empty, and the role person is refused further down.
    if (input.sources.size() >= 2) {
        if (!ParseCast(std::string_view(reinterpret_cast<const char*>(input.sources[1].data()), input.sources[1].size()),
                       cast, error)) {
            error = input.sourcePaths[1].filename().string() + ": " + error;
            return false;
        }
        if (input.sources.size() == 3 &&
            !ParseLooks(std::string(input.sources[2].begin(), input.sources[2].end()),
                        input.sourcePaths[2].filename().string(), cast, looks, error))
            return false;
    }
    uint32_t seed = 0;
    // -1 marks a face without a role, which stops the build when its turn comes.
    std::vector<int> roleOf(static_cast<size_t>(shape->count), -1);
    std::istringstream in(std::string(input.sources[0].begin(), input.sources[0].end()));
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        const std::string where = input.sourcePaths[0].filename().string() + ":" + std::to_string(lineNumber) + ": ";
        // The last seed line counts for all faces, even those listed above it, since drawing
        // starts after the whole list is read. Without one the seed is 0.
        if (word == "seed") {
            if (!(words >> seed)) {
                error = where + "seed NUMBER";
                return false;
            }
            continue;
        }
        int lo = 0, hi = 0;
        std::string roleName;
        FaceRole role{};
        // The tests run from left to right, so the numbers are compared only after they have been
        // read. The limits also keep the index into roleOf in range.
        if (word != "faces" || !(words >> lo >> hi >> roleName) || !ParseRole(roleName, role) || lo > hi ||
            lo < shape->first || hi >= shape->first + shape->count) {
            error = where + "a line is: faces FIRST LAST ROLE, within the file's faces";
            return false;
        }
        // A person's face number is also his number in the cast, so the last one must lie below
        // kCastSize.
        if (role == FaceRole::Person && (cast.persons.empty() || hi >= kCastSize)) {
            error = where + "the faces of persons need the cast as a source and are of its persons";
            return false;
        }
        // A later line overrides an earlier one: faces 0 99 male followed by faces 10 10 sage
        // leaves face 10 a sage.
        for (int n = lo; n <= hi; ++n) roleOf[static_cast<size_t>(n - shape->first)] = static_cast<int>(role);
    }
    file.clear();
    file.reserve(static_cast<size_t>(shape->count) * FaceBytes);
    std::vector<Picture> faces;
    std::vector<FaceBits> bits;
    faces.reserve(static_cast<size_t>(shape->count));
    bits.reserve(static_cast<size_t>(shape->count));
    for (int i = 0; i < shape->count; ++i) {
        const int number = shape->first + i;
        if (roleOf[static_cast<size_t>(i)] < 0) {
            error = "face " + std::to_string(number) + " has no role";
            return false;
        }
        const FaceRole role = static_cast<FaceRole>(roleOf[static_cast<size_t>(i)]);
        FacePerson person;
        const bool ofCast = role == FaceRole::Person;
        if (ofCast) {
            const CastPerson& p = cast.Person(number);
            const auto look = looks.find(number);
            // The person points at the look inside the map, which must not change while the faces
            // are drawn.
            person = FacePerson{p.female, MeetingAge(p), p.style, look == looks.end() ? nullptr : &look->second};
            const std::string wrong = CheckCastFace(p, person, FaceTraitsOf(number, role, seed, &person));
            if (!wrong.empty()) {
                error = wrong;
                return false;
            }
        }
        // A face too like an earlier one is drawn again with other lots.
        int nearest = -1;
        for (int variant = 0; variant < kRedraws; ++variant) {
            Picture face = GenerateFace(number, role, seed, ofCast ? &person : nullptr, variant);
            const FaceBits faceBits = BitsOf(face);
            nearest = -1;
            // Stops at the first earlier face that is too near. If none is, nearest stays -1 and
            // the variant is accepted. As each face is measured against those before it, a change
            // to an early face can alter which variant a later one gets.
            for (size_t j = 0; j < bits.size() && nearest < 0; ++j)
                if (PixelsApart(faceBits, bits[j]) < kLeastPixelsApart) nearest = shape->first + static_cast<int>(j);
            if (nearest < 0) {
                faces.push_back(std::move(face));
                bits.push_back(faceBits);
                break;
            }
        }
        // Still set only when all the variants failed; it then names the face that the last one
        // resembled.
        if (nearest >= 0) {
            error = "face " + std::to_string(number) + " differs from face " + std::to_string(nearest) +
                    " in less than a tenth of its pixels";
            return false;
        }
        // The records hold three planes, so the fourth bit is not stored and must be set in each
        // colour.
        if (!IsBrightened(faces.back())) {
            error = "face " + std::to_string(number) + " has a colour below 8, which three planes cannot hold";
            return false;
        }
        const std::vector<uint8_t> record = ToPlanar(faces.back(), 3);
        file.insert(file.end(), record.begin(), record.end());
    }
    if (file.size() != static_cast<size_t>(shape->count) * FaceBytes) {
        error = "the faces do not make whole records";
        return false;
    }
    // Sheets of 128 faces for looking at.
    const std::string stem = input.outputName.substr(0, input.outputName.find('.'));
    // For 783 faces this makes seven sheets, the last from 768 with 15 faces. The name carries the
    // first face's number in the game, so the file that begins at 783 has sheets 0783, 0911 and
    // 1039.
    for (size_t start = 0; start < faces.size(); start += 128) {
        std::vector<const Picture*> sheet;
        for (size_t i = start; i < faces.size() && i < start + 128; ++i) sheet.push_back(&faces[i]);
        char name[64];
        std::snprintf(name, sizeof name, "%s_%04d.png", stem.c_str(), shape->first + static_cast<int>(start));
        if (!WritePreviewSheet(input.previewFolder / "faces" / name, sheet, 16)) {
            error = "cannot write the preview " + std::string(name);
            return false;
        }
    }
    // A close look at the first faces.
    std::vector<const Picture*> close;
    for (size_t i = 0; i < faces.size() && i < 24; ++i) close.push_back(&faces[i]);
    if (!WritePreviewSheet(input.previewFolder / "faces" / (stem + "_close.png"), close, 8, 3)) {
        error = "cannot write the close preview";
        return false;
    }
    return true;
}
