/*
 * Reads scene source line by line into one in-memory scene per scene number, checking each line
 * against the state left by those before it, then encodes the scenes in number order to one binary
 * entry each. Two pointers carry the context: a scene line sets the current scene and clears the
 * current actor, an actor line sets the actor, and an instruction appends one five-byte slot to
 * that actor's program. The first broken rule ends the parse with a message. Encoding waits for
 * the end of the source, since only then is it known which programs were left unfinished.
 */
#include "tools/anim_scene_source.h"

#include <algorithm>
#include <array>
#include <set>
#include <sstream>

#include "ui/command_animation_tables.h"

namespace {

using Bytes = std::vector<uint8_t>;
// 1000 bytes of program at five bytes an instruction give 200 slots.
constexpr int Actors = 20, Slots = kAnimProgramSize / 5;

// The defaults stand for fields the actor line leaves out; Encode also writes the default variant
// and ticks for an absent actor. inLoop and ended serve the parser's checks only and are not
// encoded.
struct Actor {
    bool present = false;
    int x = 0, y = 0, variant = 0, ticks = 6;
    // Byte 0 of a slot is the instruction code, bytes 1 to 4 hold its operands and stay zero where
    // unused.
    std::vector<std::array<uint8_t, 5>> program;
    bool inLoop = false;
    bool ended = false;
};

struct Scene {
    bool written = false;
    int layout = 0, set = 0;
    std::array<Actor, Actors> actors;
    // Shared by all actors of the scene, so two actors cannot emit the same cue either.
    std::set<int> cues;
};

// Low byte first, negatives in two's complement: -2 becomes FE FF.
void PutWord(Bytes& out, size_t at, int value) {
    out[at] = static_cast<uint8_t>(value & 0xFF);
    out[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

bool Within(long v, long lo, long hi) { return v >= lo && v <= hi; }

// Kind and variant must match in the same pair; the kind being there in another variant is not
// enough.
bool InSet(int set, int kind, int variant) {
    const auto& pairs = AnimSpriteSets(set);
    return std::any_of(pairs.begin(), pairs.end(),
                       [&](const AnimSpritePair& p) { return p.kind == kind && p.variant == variant; });
}

// Entry layout: the header, 20 actor records, then one 1000-byte block per actor up to the last
// present one, whose block is cut to the length of its program. With actors 0 and 2 present and 7
// slots in actor 2's program, that is 28 + 800 + 2 * 1000 + 35 = 2863 bytes. A scene without
// actors is the zeroed header alone.
Bytes Encode(const Scene& s) {
    Bytes entry(kAnimSceneHeaderSize, 0);
    bool any = std::any_of(s.actors.begin(), s.actors.end(), [](const Actor& a) { return a.present; });
    if (!any) return entry;
    PutWord(entry, 0, s.layout);
    PutWord(entry, 2, s.set);
    PutWord(entry, 4, 1);
    entry.resize(kAnimSceneHeaderSize + Actors * kAnimActorRecordSize, 0);
    // Cannot stay -1: the early return above has ruled out a scene with no present actor.
    int last = -1;
    for (int i = 0; i < Actors; ++i) {
        const Actor& a = s.actors[static_cast<size_t>(i)];
        const size_t at = kAnimSceneHeaderSize + static_cast<size_t>(i) * kAnimActorRecordSize;
        // x, y, variant, ticks, program counter, wake, loop mark, loop count,
        // kind, image; then 20 bytes kept at zero.
        PutWord(entry, at, a.present ? a.x : 0x7FFF);
        PutWord(entry, at + 2, a.present ? a.y : 0x7FFF);
        PutWord(entry, at + 4, a.variant);
        PutWord(entry, at + 6, a.ticks);
        PutWord(entry, at + 12, 0xFFFF);
        if (a.present) last = i;
    }
    const size_t programs = entry.size();
    entry.resize(programs + static_cast<size_t>(last) * kAnimProgramSize +
                     s.actors[static_cast<size_t>(last)].program.size() * 5,
                 0);
    // Absent actors below the last keep a block of zeros, so the block of actor i can be found at
    // i * 1000. The zeros after a shorter program read as code 0, end.
    for (int i = 0; i <= last; ++i) {
        const auto& program = s.actors[static_cast<size_t>(i)].program;
        for (size_t k = 0; k < program.size(); ++k) {
            std::copy(program[k].begin(), program[k].end(),
                      entry.begin() + static_cast<long>(programs + static_cast<size_t>(i) * kAnimProgramSize + 5 * k));
        }
    }
    return entry;
}

}  // namespace

// On false, only error is meaningful: entries may be untouched or partly filled.
bool AnimSceneEntries(const std::string& source, std::vector<Bytes>& entries, std::string& error) {
    // Sized once and never resized, so the scene and actor pointers below stay valid.
    std::vector<Scene> scenes(kAnimSceneCount);
    Scene* scene = nullptr;
    Actor* actor = nullptr;
    std::istringstream lines(source);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        error = "scenes line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(lines, line)) {
        ++number;
        // Without a '#', find gives npos and substr keeps the whole line. Blank and comment lines
        // are skipped but still counted, which keeps the reported line numbers right.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string op;
        if (!(words >> op)) continue;
        std::vector<long> n;
        std::vector<std::string> names;
        for (std::string w; words >> w;) {
            char* end = nullptr;
            const long v = std::strtol(w.c_str(), &end, 10);
            // A word that is not wholly a decimal number counts as a name. Numbers and names go to
            // separate lists, each in source order: "actor 3 x 10 y 20" gives n = 3, 10, 20 and
            // names = x, y.
            if (*end) {
                names.push_back(w);
            } else {
                n.push_back(v);
            }
        }
        if (op == "scene") {
            // scene N layout L set S [like M]: M's actors and programs in
            // another place.
            const bool like = names == std::vector<std::string>{"layout", "set", "like"};
            if (n.size() != (like ? 4u : 3u) || (!like && names != std::vector<std::string>{"layout", "set"}))
                return fail("scene N layout L set S [like M]");
            if (!Within(n[0], 0, kAnimSceneCount - 1)) return fail("a scene number is 0..50");
            if (!Within(n[1], 0, kAnimLayoutCount - 1) || !Within(n[2], 0, kAnimSpriteSetCount - 1))
                return fail("a layout is 0..8 and a sprite set 0..14");
            scene = &scenes[static_cast<size_t>(n[0])];
            if (scene->written) return fail("scene " + std::to_string(n[0]) + " is written twice");
            if (like) {
                // The current scene is not marked written until further down, so a scene cannot be
                // like itself.
                if (!Within(n[3], 0, kAnimSceneCount - 1) || !scenes[static_cast<size_t>(n[3])].written)
                    return fail("a scene is like one written before it");
                *scene = scenes[static_cast<size_t>(n[3])];
            }
            // The copy brought along M's layout and set, so this line's own values must be stored
            // after it. M's cues and present actors stay: later lines may add actors M lacks, but
            // not rewrite its actors or reuse its cues.
            scene->written = true;
            scene->layout = static_cast<int>(n[1]);
            scene->set = static_cast<int>(n[2]);
            // Copied steps were checked against M's sprite set and must be checked again for this
            // one. A scene without "like" has no actors yet, so the loop finds nothing.
            for (const Actor& a : scene->actors) {
                for (const auto& slot : a.program) {
                    if (slot[0] == 3 && !InSet(scene->set, slot[3], a.variant)) {
                        return fail("sprite set " + std::to_string(scene->set) + " holds no kind " +
                                    std::to_string(slot[3]) + " of variant " + std::to_string(a.variant));
                    }
                }
            }
            // An instruction must not run on into an actor of the previous scene.
            actor = nullptr;
            continue;
        }
        if (!scene) return fail("an actor or instruction outside a scene");
        if (op == "actor") {
            if (n.empty() || !Within(n[0], 0, Actors - 1) || n.size() != names.size() + 1) return fail("actor A [name value]...");
            actor = &scene->actors[static_cast<size_t>(n[0])];
            if (actor->present) return fail("actor " + std::to_string(n[0]) + " is written twice");
            actor->present = true;
            // n[0] is the actor number, so the value of names[i] is n[i + 1].
            for (size_t i = 0; i < names.size(); ++i) {
                const long v = n[i + 1];
                if (names[i] == "variant" && Within(v, 0, kAnimVariants - 1)) actor->variant = static_cast<int>(v);
                else if (names[i] == "x" && Within(v, -32768, 32767)) actor->x = static_cast<int>(v);
                else if (names[i] == "y" && Within(v, -32768, 32767)) actor->y = static_cast<int>(v);
                else if (names[i] == "ticks" && Within(v, 0, 255)) actor->ticks = static_cast<int>(v);
                else return fail("unknown or out-of-range actor field " + names[i]);
            }
            continue;
        }
        if (!actor) return fail("an instruction before its actor");
        if (!names.empty()) return fail("an instruction takes numbers");
        if (actor->ended) return fail("an instruction after the actor's end");
        std::array<uint8_t, 5> slot{};
        auto word = [&](int at, long v) {
            slot[static_cast<size_t>(at)] = static_cast<uint8_t>(v & 0xFF);
            slot[static_cast<size_t>(at) + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
        };
        // Source word, code stored in byte 0, and how many numbers must follow. The count is
        // checked before the switch, so the cases can index n freely.
        const struct { const char* name; uint8_t code; size_t args; } Forms[] = {
            {"end", 0, 0}, {"start", 1, 2}, {"step", 3, 4}, {"position", 4, 2}, {"ticks", 5, 1},
            {"emit", 6, 1}, {"nop", 7, 0}, {"loop", 8, 1}, {"endloop", 9, 0}};
        const auto form = std::find_if(std::begin(Forms), std::end(Forms), [&](const auto& f) { return op == f.name; });
        if (form == std::end(Forms)) return fail("unknown instruction " + op);
        if (n.size() != form->args) return fail(op + " takes " + std::to_string(form->args) + " numbers");
        slot[0] = form->code;
        switch (form->code) {
        case 1:
            // Anywhere later it would send the program back to its start
            // for ever.
            if (!actor->program.empty()) return fail("start is the first instruction of a program");
            if (!Within(n[0], 0, 255) || !Within(n[1], 0, 65535)) return fail("start T W: T 0..255, W 0..65535");
            slot[1] = static_cast<uint8_t>(n[0]);
            word(2, n[1]);
            break;
        case 3: {
            if (!Within(n[0], -128, 127) || !Within(n[1], -128, 127)) return fail("a step moves -128..127");
            if (!Within(n[2], 0, kAnimFrameKinds - 1) || !Within(n[3], 0, 255)) return fail("a step shows kind 0..65");
            const int kind = static_cast<int>(n[2]);
            if (n[3] >= AnimKindImages(kind)) return fail("kind " + std::to_string(kind) + " has fewer images");
            // Uses the actor's variant, which is settled by now because the actor line comes
            // before its instructions.
            if (!InSet(scene->set, kind, actor->variant)) {
                return fail("sprite set " + std::to_string(scene->set) + " holds no kind " + std::to_string(kind) +
                            " of variant " + std::to_string(actor->variant));
            }
            // Moves are stored with 128 added to fit an unsigned byte: -128 becomes 0, no move
            // 128, and 127 becomes 255.
            slot[1] = static_cast<uint8_t>(n[0] + 128);
            slot[2] = static_cast<uint8_t>(n[1] + 128);
            slot[3] = static_cast<uint8_t>(kind);
            slot[4] = static_cast<uint8_t>(n[3]);
            break;
        }
        case 4:
            if (!Within(n[0], -32768, 32767) || !Within(n[1], -32768, 32767)) return fail("a position is 16-bit");
            word(1, n[0]);
            word(3, n[1]);
            break;
        case 5:
            if (!Within(n[0], 0, 255)) return fail("ticks 0..255");
            slot[1] = static_cast<uint8_t>(n[0]);
            break;
        case 6:
            if (!Within(n[0], 0, 253)) return fail("a cue is 0..253");
            if (actor->inLoop) return fail("a cue inside a loop would be emitted more than once");
            // insert reports false in second when the value was already there.
            if (!scene->cues.insert(static_cast<int>(n[0])).second)
                return fail("cue " + std::to_string(n[0]) + " is emitted twice in the scene");
            slot[1] = static_cast<uint8_t>(n[0]);
            break;
        case 8:
            if (actor->inLoop) return fail("loops do not nest");
            if (!Within(n[0], 1, 65535)) return fail("a loop runs 1..65535 times");
            actor->inLoop = true;
            word(1, n[0]);
            break;
        case 9:
            if (!actor->inLoop) return fail("endloop without loop");
            actor->inLoop = false;
            break;
        // An end inside an open loop is accepted here, but inLoop stays set and the final check
        // refuses the program.
        case 0: actor->ended = true; break;
        default: break;
        }
        // Tested before the push, so the 200th instruction fits and the 201st fails. The closing
        // end takes a slot too.
        if (actor->program.size() >= Slots) return fail("a program holds at most 200 instructions");
        actor->program.push_back(slot);
    }
    entries.clear();
    for (int i = 0; i < kAnimSceneCount; ++i) {
        const Scene& s = scenes[static_cast<size_t>(i)];
        for (int a = 0; a < Actors; ++a) {
            const Actor& actor = s.actors[static_cast<size_t>(a)];
            // Covers a missing end and a loop still open at the end. No single source line is to
            // blame, so the message names scene and actor instead.
            if (actor.present && (!actor.ended || actor.inLoop)) {
                error = "scene " + std::to_string(i) + " actor " + std::to_string(a) + " does not end its program";
                return false;
            }
        }
        entries.push_back(Encode(s));
    }
    return true;
}
