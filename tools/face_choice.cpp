// The choice of a face's parts: by lot for the faces beyond the cast, from
// the person (sex, age, style) and his signature look for the cast.
#include <sstream>

#include "tools/cast_source.h"
#include "tools/face_parts.h"

namespace face_parts {

namespace {

// One word of the look file and the number it stands for.
struct Word {
    const char* name;
    int value;
};

// Writes value on a match and leaves it alone otherwise, so a field keeps its earlier content when
// the word is unknown and the caller reports the error.
bool Lookup(const std::string& word, std::initializer_list<Word> words, int& value) {
    for (const Word& w : words)
        if (word == w.name) {
            value = w.value;
            return true;
        }
    return false;
}

// Two pairs of words share a colour: ink and black, slate and grey. At namespace scope the list's
// backing array lives as long as the program, so it can be handed to Lookup at any time.
const std::initializer_list<Word> kColours = {{"blue", Blue}, {"red", Red},  {"green", Green}, {"slate", Slate},
                                              {"tan", Tan},   {"ink", Ink},  {"white", Paper}, {"black", Ink},
                                              {"grey", Slate}};

// The dress and headwear a man of the cast wears by his style.
void DressByStyle(Face& f, char style, SeededRandom& r) {
    // A case that sets no robe colour leaves the one ChooseFace drew before the call. The cases
    // take different numbers of lots, which shifts the lots that follow for the same face.
    switch (style) {
    case 'W':
    case 'C':
    case 'G':
    case 'A': {
        const Headwear heads[] = {Headwear::Helmet, Headwear::Helmet, Headwear::Helmet, Headwear::Topknot,
                                  Headwear::Scarf,  Headwear::Helmet, Headwear::Topknot, Headwear::Wild};
        // Style W draws from all eight entries, of which four are helmets; the other three styles
        // stop at seven and so never get the wild hair at the end.
        f.head = heads[r.Below(style == 'W' ? 8 : 7)];
        f.dress = Dress::Armour;
        break;
    }
    case 'N': {
        const Headwear heads[] = {Headwear::Scarf, Headwear::Helmet, Headwear::Topknot, Headwear::Turban};
        f.head = heads[r.Below(4)];
        f.dress = Dress::Armour;
        break;
    }
    case 'M': {
        // The chiefs of the south: wild hair or a wound cloth, feathers,
        // rings in the ears, a dark skin.
        f.head = r.Below(2) ? Headwear::Wild : Headwear::Turban;
        f.dress = r.Below(2) ? Dress::Plain : Dress::Armour;
        f.feathers = true;
        f.earrings = true;
        f.skin = Tan, f.shade = Red;
        break;
    }
    case 'S':
    case 'T': {
        const Headwear heads[] = {Headwear::Kerchief, Headwear::OfficialHat, Headwear::Topknot, Headwear::Scarf};
        f.head = heads[r.Below(4)];
        f.dress = Dress::Robe;
        break;
    }
    case 'D':
        // Below gives 0 one time in four, so three of four wear the hat; for style R below it is
        // two of three.
        f.head = r.Below(4) ? Headwear::OfficialHat : Headwear::Topknot;
        f.dress = Dress::Robe;
        break;
    case 'R':
        f.head = r.Below(3) ? Headwear::OfficialHat : Headwear::Topknot;
        f.dress = Dress::Robe;
        // The other half keeps the robe colour already drawn.
        f.robe = r.Below(2) ? Red : f.robe;
        break;
    case 'Y':
        // Sorcerers of the Way in yellow cloth.
        f.head = r.Below(2) ? Headwear::Hood : Headwear::Scarf;
        f.dress = Dress::Robe;
        f.robe = Tan;
        break;
    default:
        f.head = r.Below(2) ? Headwear::SageCap : Headwear::Hood;
        f.dress = Dress::Robe;
        f.robe = r.Below(2) ? Slate : Tan;
        break;
    }
}

// The age stage and the hair, beard and brows that go with the age.
void AgeTheFace(Face& f, int years, SeededRandom& r) {
    // Women take no lots here. Their last stage begins at 55, not at 50 as for men, and brings
    // grey hair but never white.
    if (f.female) {
        f.age = years < 35 ? 0 : (years < 55 ? 1 : 2);
        f.hairColour = f.age == 2 ? Slate : Ink;
        f.beard = 0;
        return;
    }
    f.age = years < 28 ? 0 : (years < 50 ? 1 : 2);
    // The hair follows the years and not the stage: a man of 49 has black hair, one of 50 grey and
    // one of 60 white, the last two both at stage 2.
    f.hairColour = years >= 60 ? Paper : (years >= 50 ? Slate : Ink);
    // From 20 to 27 half the men are bare; of the rest one in three gets beard 6 and the others 1
    // or 2. From 28 on a beard drawn earlier is kept, and a bare chin gets one of 1 to 5 in seven
    // cases of ten.
    if (years < 20) f.beard = 0;
    else if (years < 28) f.beard = r.Percent(50) ? 0 : (r.Below(3) == 0 ? 6 : 1 + r.Below(2));
    else if (f.beard == 0 && r.Percent(70)) f.beard = 1 + r.Below(5);
}

// Lays the signature look over the finished choice. A negative number means that the look says
// nothing about that part. Most flags can only add to what was drawn, while the eye patch, the
// bells and the stout build are taken from the look as they are, since no lot sets them.
void ApplyLook(Face& f, const FaceLook& look) {
    if (look.beard >= 0) f.beard = look.beard;
    if (look.hair >= 0) f.hairColour = look.hair;
    if (look.skin >= 0) {
        f.skin = look.skin;
        // The shade must differ from the skin it lies on: fair and red skin are shaded with Tan,
        // and Tan itself with Red.
        f.shade = look.skin == Skin ? Tan : (look.skin == Red ? Tan : Red);
    }
    if (look.head >= 0) f.head = static_cast<Headwear>(look.head);
    if (look.dress >= 0) f.dress = static_cast<Dress>(look.dress);
    if (look.eyes >= 0) f.eyes = look.eyes;
    if (look.brows >= 0) f.brows = look.brows;
    if (look.robe >= 0) {
        f.robe = look.robe;
        // A new robe colour may match the trim, and a changed trim may then match the inner cloth,
        // so the two tests must stay in this order. With robe=tan over a Tan trim and a Paper
        // inner, the trim turns to Paper and the inner to Red.
        if (f.trim == f.robe) f.trim = f.robe == Paper ? Slate : Paper;
        if (f.inner == f.trim) f.inner = f.trim == Paper ? Red : Paper;
    }
    f.largeEars = f.largeEars || look.largeEars;
    f.fan = f.fan || look.fan;
    f.cape = f.cape || look.cape;
    f.feathers = f.feathers || look.feathers;
    f.scar = f.scar || look.scar;
    f.eyePatch = look.eyePatch;
    f.earrings = f.earrings || look.earrings;
    f.bells = look.bells;
    f.stout = look.stout;
    // Stout replaces the drawn measures; 18 is wider than the 14 to 17 that the lots give a man.
    if (f.stout) f.rx = 18, f.ry = 19, f.jaw = 0;
    if (look.beardColour >= 0) f.beardColour = look.beardColour;
    if (look.eyeColour >= 0) f.eyeColour = look.eyeColour;
}

}  // namespace

// Chooses a whole face: first the lots common to all, then what the role or the style fixes, then
// for the cast the age and the look, each step overriding the ones before. person is null for
// faces beyond the cast. years returns the age the face is to be drawn at.
Face ChooseFace(int number, FaceRole role, uint32_t seed, const FacePerson* person, int variant, int& years) {
    // The same number, seed and variant give the same face again. The factors are odd, so for one
    // seed and variant no two numbers start from the same value. All parts come from this one
    // stream: a lot added, removed or moved changes the later choices of the faces that pass
    // through it.
    SeededRandom r(seed ^ (static_cast<uint32_t>(number) * 0x85EBCA6Bu) ^ (static_cast<uint32_t>(variant) * 0x27D4EB2Fu));
    Face f;
    f.female = person ? person->female : role == FaceRole::Female || role == FaceRole::Townswoman;
    // The second lot is drawn only when the first fails, so the stages come out at 35, about 49
    // and about 16 in a hundred (0.65 * 0.75 and 0.65 * 0.25).
    f.age = r.Below(100) < 35 ? 0 : (r.Below(100) < 75 ? 1 : 2);
    const int robes[] = {Blue, Red, Green, Slate, Tan, Ink, Blue, Green};
    f.robe = robes[r.Below(8)];
    const int trims[] = {Paper, Tan, Red, Paper};
    f.trim = trims[r.Below(4)];
    // None of the robe colours in the list above is Paper, so Paper is sure to stand out from the
    // robe here.
    if (f.trim == f.robe) f.trim = Paper;
    f.rx = f.female ? r.Between(13, 15) : r.Between(14, 17);
    f.ry = f.female ? r.Between(17, 18) : r.Between(17, 20);
    f.cx = 32 + r.Between(-1, 1);
    f.cy = 38 + r.Between(0, 2);
    f.jaw = f.female ? 2 : r.Below(3);
    f.eyes = r.Below(5);
    f.brows = r.Below(4);
    f.mouth = r.Below(4);
    // Half the face's width, rounded down, and perhaps one more: rx 15 gives 7 or 8.
    f.eyeGap = f.rx / 2 + r.Between(0, 1);
    f.eyeDrop = r.Between(-1, 1);
    f.background = r.Below(4);
    const int ornaments[] = {Red, Tan, Blue, Green, Paper, Red};
    f.ornament = ornaments[r.Below(6)];
    const int inners[] = {Paper, Paper, Red, Tan};
    f.inner = inners[r.Below(4)];
    if (f.inner == f.trim) f.inner = Paper;
    if (!f.female) {
        // Weathered and dark faces among the men; a deep red face is the
        // signature of the few the tradition gives one.
        const int tone = r.Below(100);
        if (tone < 12) f.skin = Tan, f.shade = Red;
        f.scar = r.Percent(6);
    } else {
        f.shawl = r.Percent(35);
        f.earrings = r.Percent(40);
    }
    f.mole = r.Percent(8);
    f.feathers = r.Percent(25);
    // The fan and the cape are drawn now but applied only after the switch, when the dress they
    // depend on is known.
    const bool fan = r.Percent(12);
    const bool cape = r.Percent(20);
    // A man of stage 0 has a beard in three cases of ten, and then number 1 or 6 (1 + 0 * 5 or 1 +
    // 1 * 5); an older man gets any of 0 to 6. For a woman the first lot is still used up, though
    // the result is 0.
    f.beard = f.female || f.age == 0 ? (r.Percent(30) && !f.female ? 1 + r.Below(2) * 5 : 0) : r.Below(7);

    // Repeated entries are weights: a topknot has three chances in eleven, a turban one.
    const Headwear men[] = {Headwear::Topknot, Headwear::Topknot, Headwear::Topknot, Headwear::OfficialHat,
                            Headwear::OfficialHat, Headwear::Helmet, Headwear::Helmet, Headwear::Scarf,
                            Headwear::Scarf, Headwear::Turban, Headwear::Wild};
    const Headwear women[] = {Headwear::HighBun,   Headwear::TwinBuns,  Headwear::LongHair, Headwear::FlowerBun,
                              Headwear::Ornamented, Headwear::TiltedBun, Headwear::Ribbon,   Headwear::Veil};
    // A woman of the cast leaves the person's role here, because the default case would dress her
    // by DressByStyle, which is made for men.
    if (person && f.female) role = FaceRole::Female;
    switch (role) {
    case FaceRole::Female:
    case FaceRole::Townswoman:
        f.head = women[r.Below(role == FaceRole::Townswoman ? 8 : 7)];
        // The veil is the last of the eight entries, so the Female role cannot draw it. A
        // townswoman wears it by this second lot or by the first: 1/2 + 1/2 * 1/8, nine in
        // sixteen.
        if (role == FaceRole::Townswoman && r.Below(2)) f.head = Headwear::Veil;
        f.dress = role == FaceRole::Townswoman ? Dress::Plain : Dress::Robe;
        // Keeps drawn women out of the last stage. For a woman of the cast AgeTheFace sets the
        // stage again from her years.
        if (f.age == 2 && role == FaceRole::Female) f.age = 1;
        if (person && person->style == 'M') {
            // The southern queen: feathers in her hair and rings in her ears.
            f.feathers = true;
            f.earrings = true;
            f.skin = Tan, f.shade = Red;
        }
        break;
    case FaceRole::Sage:
        f.age = 2;
        f.head = r.Below(2) ? Headwear::SageCap : Headwear::Hood;
        f.beard = r.Below(2) ? 3 : 5;
        f.dress = Dress::Robe;
        f.robe = r.Below(2) ? Slate : Tan;
        break;
    case FaceRole::Court:
        f.age = 1;
        f.head = Headwear::Crown;
        f.dress = Dress::Imperial;
        f.beard = 1;
        f.eyes = 0;
        break;
    case FaceRole::Noble:
        f.age = 2;
        f.head = Headwear::OfficialHat;
        f.dress = Dress::Robe;
        f.robe = Red;
        f.beard = 3;
        break;
    case FaceRole::Townsman:
        f.head = r.Below(2) ? Headwear::StrawHat : Headwear::Scarf;
        f.dress = Dress::Plain;
        f.robe = r.Below(2) ? Tan : Slate;
        break;
    case FaceRole::Envoy:
        f.head = Headwear::OfficialHat;
        f.dress = Dress::Robe;
        f.beard = 2;
        break;
    case FaceRole::Soldier:
        f.age = 0;
        f.head = Headwear::Helmet;
        f.dress = Dress::Armour;
        f.beard = 0;
        break;
    default:
        // A man of the cast is dressed by his style; without a person the lots below decide.
        if (person) {
            DressByStyle(f, person->style, r);
            break;
        }
        f.head = men[r.Below(11)];
        // A helmet always means armour and an official's hat never does; the other heads get
        // armour in 45 of 100. For a turban or wild hair the next line replaces the result by an
        // even lot between plain dress and armour.
        const bool soldier = f.head == Headwear::Helmet || (f.head != Headwear::OfficialHat && r.Percent(45));
        f.dress = soldier ? Dress::Armour : Dress::Robe;
        if (f.head == Headwear::Turban || f.head == Headwear::Wild) f.dress = r.Below(2) ? Dress::Plain : Dress::Armour;
        break;
    }
    // The fan that was drawn is kept only by men in robes without a crown, and among the cast only
    // by styles S and T.
    f.fan = fan && !f.female && f.dress == Dress::Robe && f.head != Headwear::Crown &&
            (!person || person->style == 'S' || person->style == 'T');
    f.cape = cape && f.dress == Dress::Armour;
    f.hairColour = f.age == 2 ? (r.Below(2) ? Paper : Slate) : Ink;
    // The faces beyond the cast are drawn at the age of their stage.
    const int stageYears[] = {24, 40, 62};
    years = stageYears[f.age];
    if (person && person->female && f.dress == Dress::Armour) f.dress = Dress::Robe;
    if (person) {
        // An age in the look wins over the one worked out for the person; 0 or less means that
        // none was given.
        years = person->look && person->look->age > 0 ? person->look->age : person->age;
        // The age goes first and the look second, so that a beard or hair colour asked for by name
        // is not replaced by the age's own.
        AgeTheFace(f, years, r);
        if (person->look) ApplyLook(f, *person->look);
        // The look may have changed the dress after the fan and the cape were settled. A fan the
        // look asks for stays with any dress, but a cape is dropped without armour even if asked
        // for.
        if (f.dress != Dress::Robe && !(person->look && person->look->fan)) f.fan = false;
        if (f.dress != Dress::Armour) f.cape = false;
    }
    // Taken after the age and the look, so that the beard follows the final hair colour unless the
    // look names its own.
    f.beardColour = person && person->look && person->look->beardColour >= 0 ? person->look->beardColour : f.hairColour;
    if (f.female) f.beard = 0;
    return f;
}

}  // namespace face_parts

// Reads words parted by blanks: a bare word sets a flag, KEY=VALUE sets a part, and a repeated key
// overwrites the earlier one. An empty text succeeds with the default look. After a failure look
// may be partly filled.
bool ParseFaceLook(const std::string& words, FaceLook& look, std::string& error) {
    using namespace face_parts;
    look = FaceLook{};
    std::istringstream in(words);
    for (std::string word; in >> word;) {
        const size_t eq = word.find('=');
        const std::string key = word.substr(0, eq), value = eq == std::string::npos ? "" : word.substr(eq + 1);
        bool ok = true;
        if (eq == std::string::npos) {
            // The flags and their names are paired by position, so a new flag needs an entry at
            // the same index in both lists.
            bool* flags[] = {&look.largeEars, &look.fan,      &look.cape,     &look.feathers, &look.scar,
                             &look.eyePatch,  &look.earrings, &look.bells,    &look.stout};
            const char* names[] = {"ears", "fan", "cape", "feathers", "scar", "eyepatch", "earrings", "bells", "stout"};
            ok = false;
            for (size_t i = 0; i < std::size(names); ++i)
                if (key == names[i]) *flags[i] = ok = true;
        } else if (key == "beard") {
            // The numbers are those ChooseFace draws by lot, so a named beard and a drawn one mean
            // the same shape; the eyes and brows below work alike.
            ok = Lookup(value, {{"none", 0}, {"moustache", 1}, {"goatee", 2}, {"long", 3}, {"bushy", 4},
                                {"whiskers", 5}, {"stubble", 6}},
                        look.beard);
        } else if (key == "hair") {
            ok = Lookup(value, {{"black", Ink}, {"grey", Slate}, {"white", Paper}}, look.hair);
        } else if (key == "beardcolour") {
            ok = Lookup(value, {{"black", Ink}, {"grey", Slate}, {"white", Paper}, {"red", Red}}, look.beardColour);
        } else if (key == "eyecolour") {
            ok = Lookup(value, {{"green", Green}, {"blue", Blue}}, look.eyeColour);
        } else if (key == "skin") {
            ok = Lookup(value, {{"fair", Skin}, {"red", Red}, {"dark", Tan}}, look.skin);
        } else if (key == "head") {
            // The look keeps the headwear as an int, so that a negative value can stand for no
            // choice; ApplyLook casts it back.
            ok = Lookup(value,
                        {{"topknot", static_cast<int>(Headwear::Topknot)},
                         {"hat", static_cast<int>(Headwear::OfficialHat)},
                         {"helmet", static_cast<int>(Headwear::Helmet)},
                         {"scarf", static_cast<int>(Headwear::Scarf)},
                         {"turban", static_cast<int>(Headwear::Turban)},
                         {"wild", static_cast<int>(Headwear::Wild)},
                         {"kerchief", static_cast<int>(Headwear::Kerchief)},
                         {"hood", static_cast<int>(Headwear::Hood)},
                         {"sagecap", static_cast<int>(Headwear::SageCap)},
                         {"crown", static_cast<int>(Headwear::Crown)}},
                        look.head);
        } else if (key == "dress") {
            ok = Lookup(value,
                        {{"robe", static_cast<int>(Dress::Robe)},
                         {"armour", static_cast<int>(Dress::Armour)},
                         {"plain", static_cast<int>(Dress::Plain)},
                         {"imperial", static_cast<int>(Dress::Imperial)}},
                        look.dress);
        } else if (key == "robe") {
            ok = Lookup(value, kColours, look.robe);
        } else if (key == "eyes") {
            ok = Lookup(value, {{"calm", 0}, {"almond", 1}, {"fierce", 2}, {"narrow", 3}, {"glare", 4}}, look.eyes);
        } else if (key == "brows") {
            ok = Lookup(value, {{"level", 0}, {"mild", 1}, {"angry", 2}, {"arched", 3}}, look.brows);
        } else if (key == "age") {
            ok = ParseInt(value, look.age) && look.age >= 6 && look.age <= 99;
        } else {
            ok = false;
        }
        if (!ok) {
            error = "no look is written " + word;
            return false;
        }
    }
    return true;
}
