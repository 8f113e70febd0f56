/*
 * Turns the text of a score into a time-ordered list of MIDI events and a length in samples. Parse
 * first reads all the lines, keeping instruments, sections and the form, with each part's music
 * only split into tokens. It then walks the form: for each entry ReadPart writes out the repeats
 * and makes notes in ticks, which the section's tempo turns into sample positions. Channel set-up
 * stays ahead of the sorted notes. An error anywhere throws Fail, which ParseMusicScore alone
 * catches and turns into a message.
 */
#include "tools/music/music_score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace {

// Fine enough that the plain note values and their triplets are whole ticks, down to 40 for a
// triplet of the shortest. ReadDuration's table is written out for 480, so the two change
// together.
constexpr int TicksPerQuarter = 480;
// Counted from 0. Parse gives it to every drum instrument and skips it when handing channels to
// the others.
constexpr int DrumChannel = 9;

// The drums of the percussion channel, by the letter a part writes them with.
struct DrumKey {
    char letter;
    uint8_t key;
};
// Letters must be capitals, as ReadPart looks here only for those, and must differ, as the first
// match wins.
constexpr DrumKey DrumKeys[] = {
    {'B', 35},  // deep bass drum
    {'K', 36},  // bass drum
    {'R', 37},  // rim
    {'S', 38},  // snare
    {'P', 39},  // hand clap
    {'L', 41},  // low floor tom
    {'F', 43},  // high floor tom
    {'H', 42},  // closed hi-hat
    {'O', 46},  // open hi-hat
    {'M', 47},  // low-mid tom
    {'T', 50},  // high tom
    {'C', 49},  // crash cymbal
    {'Y', 51},  // ride cymbal
    {'X', 52},  // Chinese cymbal
    {'J', 54},  // tambourine
    {'Z', 55},  // splash cymbal
    {'D', 57},  // second crash cymbal
    {'W', 76},  // high wood block
    {'V', 77},  // low wood block
    {'N', 80},  // muted triangle
    {'Q', 81},  // open triangle
};

// What one instrument line declares. The defaults hold for settings the line leaves out; program
// is the kit when drums is set.
struct Instrument {
    std::string name;
    uint8_t channel = 0;
    bool drums = false;
    int program = 0;
    int volume = 100, pan = 64, reverb = 40, chorus = 0;
};

// Each token keeps its source line, so that an error found after the repeats are written out still
// points at the text.
struct Token {
    std::string text;
    int line = 0;
};

// instrument is an index, not a pointer, because the list of instruments may still grow after a
// part is read.
struct Part {
    size_t instrument = 0;
    std::vector<Token> tokens;
};

// tempo is the section's own or a copy of the piece's; line is where the section was opened, for
// errors about it as a whole.
struct Section {
    double tempo = 0;
    int line = 0;
    std::vector<Part> parts;
};

// One sounding note of a part, in ticks from the start of its section.
struct Note {
    // start and length may still be changed by later tokens: a tie lengthens the note it began.
    int64_t start = 0, length = 0;
    int key = 0;
    // Fractional, since a hairpin spreads values between two dynamics; Parse rounds it. The accent
    // is kept apart so that a hairpin cannot overwrite it.
    double velocity = 0;
    bool accent = false;
};

struct Fail {
    int line;
    std::string what;
};

// Takes the mark without its '!'; -1 means there is no such mark.
int DynamicVelocity(const std::string& mark) {
    static const std::map<std::string, int> Levels = {
        {"ppp", 28}, {"pp", 40}, {"p", 54}, {"mp", 68}, {"mf", 82}, {"f", 98}, {"ff", 112}, {"fff", 124}};
    auto it = Levels.find(mark);
    return it == Levels.end() ? -1 : it->second;
}

// Splits a part's text into tokens: brackets and bar lines stand alone even
// when written against a note; a chord in [] or {} with its duration is one.
void Tokenize(const std::string& text, int line, std::vector<Token>& out) {
    // For example "([c4 e]q d)*2|" becomes "(", "[c4 e]q", "d", ")*2" and "|".
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '(' || c == '|') {
            out.push_back({std::string(1, c), line});
            ++i;
        } else {
            size_t end = i;
            if (c == '[' || c == '{') {
                const char close = c == '[' ? ']' : '}';
                end = text.find(close, i);
                // An unclosed chord takes the rest of the line, and ReadPart reports it. A chord
                // therefore cannot run over two lines.
                end = end == std::string::npos ? text.size() : end + 1;
            } else if (c == ')') {
                ++end;
            }
            // Gathers what is written against the token: a duration and marks after a note or
            // chord, or the *N after a closing bracket.
            while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) && text[end] != '(' &&
                   text[end] != ')' && text[end] != '|' && text[end] != '[' && text[end] != '{')
                ++end;
            out.push_back({text.substr(i, end - i), line});
            i = end;
        }
    }
}

// Writes out the ( ... )*N repeats.
std::vector<Token> ExpandRepeats(const std::vector<Token>& tokens, size_t& at, int depth) {
    // at is shared with the recursion: an inner call stops on its closing token and leaves it for
    // the caller to read. "( c ( d )*2 )*3" gives c d d three times, nine tokens.
    std::vector<Token> out;
    while (at < tokens.size()) {
        const Token& t = tokens[at];
        if (t.text == "(") {
            ++at;
            std::vector<Token> inner = ExpandRepeats(tokens, at, depth + 1);
            // The inner call came back because the tokens ran out, not because it met a ).
            if (at >= tokens.size()) throw Fail{t.line, "a ( without its )*N"};
            const std::string& close = tokens[at].text;
            int times = 1;  // a bare ) only groups
            // times is set inside the condition, after the length and the '*' have been tested, so
            // the count is read only from text long enough to hold one.
            if (close.size() > 1 && (close.size() < 3 || close[1] != '*' || (times = std::atoi(close.c_str() + 2)) < 1 || times > 64))
                throw Fail{tokens[at].line, "a repeat closes with )*N, N from 1 to 64: " + close};
            ++at;
            // Tested before anything is copied and at every depth, so nested repeats cannot
            // multiply into a huge list first.
            if (inner.size() * size_t(times) + out.size() > 100000) throw Fail{t.line, "the repeats write out too many notes"};
            for (int k = 0; k < times; ++k) out.insert(out.end(), inner.begin(), inner.end());
        } else if (t.text[0] == ')') {
            if (depth == 0) throw Fail{t.line, "a ) without its ("};
            return out;
        } else {
            out.push_back(t);
            ++at;
        }
    }
    return out;
}

// Reads a duration at text[i..]: a letter, dots, a triplet mark. Keeps the
// last one when none is written.
int64_t ReadDuration(const std::string& text, size_t& i, int64_t& last, int line) {
    // last is per part, so "c4e d" makes both notes eighths.
    if (i >= text.size() || std::string("whqest").find(text[i]) == std::string::npos) return last;
    static const std::map<char, int64_t> Base = {{'w', 1920}, {'h', 960}, {'q', 480}, {'e', 240}, {'s', 120}, {'t', 60}};
    int64_t d = Base.at(text[i++]);
    // Each dot adds half of what the one before it added: q. is 480 + 240 = 720 ticks, q.. is 840.
    int64_t add = d / 2;
    while (i < text.size() && text[i] == '.') {
        d += add;
        add /= 2;
        ++i;
    }
    if (i < text.size() && text[i] == '3') {
        // q3 is 480 * 2 / 3 = 320 ticks, three in the time of two. With three dots a t is 112
        // ticks, and two thirds of that is no whole number.
        if (d * 2 % 3 != 0) throw Fail{line, "that triplet falls between ticks: " + text};
        d = d * 2 / 3;
        ++i;
    }
    // Dots and triplet mark are kept as well, so after c4q3 a plain d also lasts 320 ticks.
    last = d;
    return d;
}

// Reads a pitch (letter, accidentals, optional octave) at text[i..].
int ReadPitch(const std::string& text, size_t& i, int& octave, int line) {
    // Semitones above c, as an octave starts there. The caller must have made sure of a letter
    // from a to g, which is used as the index unchecked.
    static const int Semitone[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    int key = Semitone[text[i++] - 'a'];
    while (i < text.size() && (text[i] == '#' || text[i] == 'b')) key += text[i++] == '#' ? 1 : -1;
    // A written octave stays in force for the following notes through the reference.
    if (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) octave = text[i++] - '0';
    // Octave 4 starts at 60, so f#4 is 5 + 1 + 60 = 66. Accidentals do not move the octave: cb4 is
    // 59.
    key += 12 * (octave + 1);
    if (key < 0 || key > 127) throw Fail{line, "a pitch out of the MIDI range: " + text};
    return key;
}

// What carries over from token to token. ReadPart starts a new one each time, so every pass of a
// section begins at octave 4, with quarters, at the velocity of mf, whatever was played before.
struct PartState {
    int octave = 4;
    int64_t duration = TicksPerQuarter;
    int64_t tick = 0;
    int64_t barStart = 0;
    double velocity = 82;
    // SIZE_MAX means that no hairpin is open.
    size_t hairpinFrom = SIZE_MAX;  // first note under an open hairpin
    int64_t hairpinTick = 0;
    // Indices into the note list, which stay valid while it grows.
    std::vector<size_t> tied;       // notes that the next note of the same key lengthens
};

// The notes of one part, checking every bar against the metre.
std::vector<Note> ReadPart(const Part& part, const Instrument& instrument, int64_t barTicks, int64_t& length) {
    size_t at = 0;
    const std::vector<Token> tokens = ExpandRepeats(part.tokens, at, 0);
    std::vector<Note> notes;
    PartState s;
    int line = part.tokens.empty() ? 0 : part.tokens.front().line;
    for (const Token& token : tokens) {
        const std::string& t = token.text;
        line = token.line;
        if (t == "|") {
            // A bar line closes a full bar, the first one included, so an upbeat has to be filled
            // up with rests. It cannot open a part either: there the bar would hold 0 ticks.
            if (s.tick - s.barStart != barTicks)
                throw Fail{line, instrument.name + ": a bar of " + std::to_string(s.tick - s.barStart) + " ticks, the metre holds " +
                                     std::to_string(barTicks)};
            s.barStart = s.tick;
            continue;
        }
        if (t[0] == '!') {
            const std::string mark = t.substr(1);
            // Both signs do the same; whether the music swells or fades follows from the dynamic
            // that closes the hairpin.
            if (mark == "<" || mark == ">") {
                s.hairpinFrom = notes.size();
                s.hairpinTick = s.tick;
                continue;
            }
            const int v = DynamicVelocity(mark);
            if (v < 0) throw Fail{line, "no such dynamic: " + t};
            // The notes since the hairpin were stored at the old velocity and are now spread in a
            // line towards the new one. From mf to f over 1920 ticks, a note at 960 gets 82 + 16 *
            // 0.5 = 90.
            if (s.hairpinFrom != SIZE_MAX) {
                // At least 1, in case the dynamic follows the hairpin at the same tick and the
                // division would be by zero.
                const double span = std::max<int64_t>(1, s.tick - s.hairpinTick);
                const double from = s.velocity;
                for (size_t k = s.hairpinFrom; k < notes.size(); ++k)
                    notes[k].velocity = from + (v - from) * double(notes[k].start - s.hairpinTick) / span;
                s.hairpinFrom = SIZE_MAX;
            }
            s.velocity = v;
            continue;
        }
        // A note, a drum, a rest or a chord: its keys, then its duration and marks.
        std::vector<int> keys;
        // One position runs through the token: the branches below leave it after the keys,
        // ReadDuration after the duration, and the marks take the rest.
        size_t i = 0;
        bool rolled = false;
        if (t[0] == '[' || t[0] == '{') {
            rolled = t[0] == '{';
            const size_t close = t.find(rolled ? '}' : ']');
            if (close == std::string::npos) throw Fail{line, "an unclosed chord: " + t};
            std::istringstream inner(t.substr(1, close - 1));
            std::string w;
            while (inner >> w) {
                size_t j = 0;
                // Guards ReadPitch, which indexes its table with this letter.
                if (w[0] < 'a' || w[0] > 'g') throw Fail{line, "a chord holds pitches only: " + t};
                // The octave runs on through the chord and beyond it: [c4 e g] lies wholly in
                // octave 4, and so does a plain note after it.
                keys.push_back(ReadPitch(w, j, s.octave, line));
                if (j != w.size()) throw Fail{line, "a chord's notes take no duration: " + t};
            }
            if (keys.empty()) throw Fail{line, "an empty chord"};
            i = close + 1;
        } else if (t[0] >= 'a' && t[0] <= 'g') {
            if (instrument.drums) throw Fail{line, instrument.name + " plays drums, not pitches: " + t};
            keys.push_back(ReadPitch(t, i, s.octave, line));
        } else if (t[0] >= 'A' && t[0] <= 'Z') {
            if (!instrument.drums) throw Fail{line, instrument.name + " plays pitches, not drums: " + t};
            const DrumKey* d = std::find_if(std::begin(DrumKeys), std::end(DrumKeys), [&](const DrumKey& k) { return k.letter == t[0]; });
            if (d == std::end(DrumKeys)) throw Fail{line, "no such drum: " + t};
            keys.push_back(d->key);
            i = 1;
        } else if (t[0] == 'r') {
            // A rest leaves keys empty: no note is added, any tie is dropped, and the time still
            // moves on.
            i = 1;
        } else {
            throw Fail{line, "not a note: " + t};
        }
        const int64_t duration = ReadDuration(t, i, s.duration, line);
        // The marks may stand in any order, as they only set flags. Drums, a held note and a tie
        // keep the full duration even with a staccato. Otherwise a quarter of 480 ticks sounds for
        // 216 when staccato and 442 when plain; a half loses 40 ticks and sounds for 920.
        bool tie = false, staccato = false, accent = false, held = false;
        for (; i < t.size(); ++i) {
            switch (t[i]) {
                case '~': tie = true; break;
                case '\'': staccato = true; break;
                case '^': accent = true; break;
                case '_': held = true; break;
                default: throw Fail{line, "not a note: " + t};
            }
        }
        // A played note lets go a little before the next: a short breath,
        // never more than a twelfth of a beat, so long chords stay joined.
        const int64_t sounding = instrument.drums || held || tie ? duration
                                 : staccato                     ? duration * 45 / 100
                                                                : duration - std::min<int64_t>(duration * 8 / 100, TicksPerQuarter / 12);
        std::vector<size_t> nowTied;
        for (size_t k = 0; k < keys.size(); ++k) {
            // A tied key that comes again lengthens its first note instead of striking anew: c4q~
            // c4q is one note of 480 + 442 = 922 ticks, with the velocity and accent of the first.
            auto prev = std::find_if(s.tied.begin(), s.tied.end(), [&](size_t n) { return notes[n].key == keys[k]; });
            if (prev != s.tied.end()) {
                notes[*prev].length = s.tick + sounding - notes[*prev].start;
                // Still tied, so a chain of ties keeps lengthening the same first note.
                if (tie) nowTied.push_back(*prev);
                continue;
            }
            // A rolled chord starts its keys 36 ticks apart, but none later than half its
            // duration: on a sixteenth of 120 ticks the third key would come at 72 and is held to
            // 60.
            const int64_t offset = rolled ? std::min<int64_t>(int64_t(k) * 36, duration / 2) : 0;
            // The offset is taken off the length, so the keys of a rolled chord stop together. A
            // staccato can leave less than nothing, 54 - 60 on a sixteenth, hence the minimum of 1
            // tick.
            notes.push_back({s.tick + offset, std::max<int64_t>(1, sounding - offset), keys[k], s.velocity, accent});
            if (tie) nowTied.push_back(notes.size() - 1);
        }
        // Replaces the old list, so a tie reaches only to the very next note, chord or rest.
        s.tied = nowTied;
        s.tick += duration;
    }
    if (s.hairpinFrom != SIZE_MAX) throw Fail{line, instrument.name + ": a hairpin needs a dynamic to end on"};
    // The last bar may go without its bar line but must still be full.
    if (s.tick != s.barStart && s.tick - s.barStart != barTicks)
        throw Fail{line, instrument.name + ": the last bar holds " + std::to_string(s.tick - s.barStart) + " ticks"};
    length = s.tick;
    return notes;
}

// A comment starts with a '#' that begins a word; the '#' of a sharp does not.
std::string StripComment(const std::string& line) {
    // "f#4" passes whole, while "f4 # softly" is cut after the space.
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) return line.substr(0, i);
    return line;
}

// A small, fixed spread of velocities, so repeated notes do not sound stamped.
int Humanize(uint32_t n) {
    // Multiplying and shifting scatter neighbouring counts, and the remainder gives -3 to 3. It
    // depends on n alone, so the same score always gives the same velocities.
    n = n * 2654435761u;
    n ^= n >> 15;
    return int(n % 7) - 3;
}

// Works in two passes, so the form may name sections that come later in the text. Instruments,
// however, must be declared before the parts that use them. It fills score as it goes and leaves
// it half done when it throws.
void Parse(const std::string& text, int sampleRate, MusicScore& score) {
    std::vector<Instrument> instruments;
    // A map keeps its entries in place while others are added, which lets current point at one.
    std::map<std::string, Section> sections;
    std::vector<std::pair<std::string, int>> form;
    double tempo = 0;
    int64_t barTicks = 0;
    Section* current = nullptr;
    // Tells a score that says how it ends from one that leaves it out, which score.loops alone
    // cannot.
    bool ending = false;

    std::istringstream lines(text);
    std::string raw;
    for (int line = 1; std::getline(lines, raw); ++line) {
        raw = StripComment(raw);
        std::istringstream words(raw);
        std::string head;
        if (!(words >> head)) continue;
        // Tested before the statement words, so a part's name may also be one of those.
        if (head.back() == ':') {
            const std::string name = head.substr(0, head.size() - 1);
            auto inst = std::find_if(instruments.begin(), instruments.end(), [&](const Instrument& i) { return i.name == name; });
            if (inst == instruments.end()) throw Fail{line, "no such instrument: " + name};
            if (!current) throw Fail{line, "a part outside a section"};
            const size_t index = size_t(inst - instruments.begin());
            // Further lines for the same instrument in a section continue its part: octave,
            // duration and an unfinished bar run on from line to line.
            auto part = std::find_if(current->parts.begin(), current->parts.end(), [&](const Part& p) { return p.instrument == index; });
            if (part == current->parts.end()) {
                current->parts.push_back({index, {}});
                part = current->parts.end() - 1;
            }
            std::string rest;
            std::getline(words, rest);
            Tokenize(rest, line, part->tokens);
        } else if (head == "title") {
            std::getline(words >> std::ws, score.title);
        } else if (head == "tempo") {
            if (!(words >> tempo) || tempo < 20 || tempo > 300) throw Fail{line, "a tempo is 20 to 300 quarters a minute"};
        } else if (head == "meter") {
            std::string m;
            words >> m;
            int num = 0, den = 0;
            if (std::sscanf(m.c_str(), "%d/%d", &num, &den) != 2 || num < 1 || num > 16 || (den != 2 && den != 4 && den != 8))
                throw Fail{line, "a metre is N/2, N/4 or N/8: " + m};
            // With 2, 4 or 8 below, the division leaves no remainder: 3/4 and 6/8 both give 1440
            // ticks.
            barTicks = int64_t(num) * 4 * TicksPerQuarter / den;
        } else if (head == "ending") {
            std::string e;
            words >> e;
            if (e != "loop" && e != "once") throw Fail{line, "a piece ends with loop or once"};
            score.loops = e == "loop";
            ending = true;
        } else if (head == "loudness") {
            if (!(words >> score.loudnessDb) || score.loudnessDb < -30 || score.loudnessDb > -8)
                throw Fail{line, "a loudness is -30 to -8 dBFS"};
        } else if (head == "instrument") {
            Instrument inst;
            std::string program;
            if (!(words >> inst.name >> program)) throw Fail{line, "an instrument has a name and a program"};
            for (const Instrument& other : instruments)
                if (other.name == inst.name) throw Fail{line, "a second instrument called " + inst.name};
            if (program == "drums") {
                inst.drums = true;
                inst.channel = DrumChannel;
            } else {
                inst.program = std::atoi(program.c_str());
                // The digit test also refuses a minus sign and trailing letters, which atoi would
                // let through.
                if (program.find_first_not_of("0123456789") != std::string::npos || inst.program > 127)
                    throw Fail{line, "a program is 0 to 127, or drums"};
                int used = 0;
                for (const Instrument& other : instruments) used += other.drums ? 0 : 1;
                if (used >= 15) throw Fail{line, "more instruments than MIDI channels"};
                // Steps over the drum channel: the ninth pitched instrument gets channel 8, the
                // tenth 10 and the fifteenth 15, the last there is.
                inst.channel = uint8_t(used < DrumChannel ? used : used + 1);
            }
            std::string option;
            int value = 0;
            while (words >> option) {
                if (!(words >> value) || value < 0 || value > 127) throw Fail{line, option + " takes a value 0 to 127"};
                if (option == "volume") inst.volume = value;
                else if (option == "pan") inst.pan = value;
                else if (option == "reverb") inst.reverb = value;
                else if (option == "chorus") inst.chorus = value;
                else if (option == "kit" && inst.drums) inst.program = value;
                else throw Fail{line, "no such instrument setting: " + option};
            }
            // Drum instruments share a channel, and a channel holds one program at a time.
            for (const Instrument& other : instruments)
                if (inst.drums && other.drums && other.program != inst.program) throw Fail{line, "the drums share one kit"};
            instruments.push_back(inst);
        } else if (head == "section") {
            std::string name, word;
            if (!(words >> name)) throw Fail{line, "a section has a name"};
            if (sections.count(name)) throw Fail{line, "a second section called " + name};
            Section s;
            s.line = line;
            s.tempo = tempo;
            if (words >> word) {
                if (word != "tempo" || !(words >> s.tempo) || s.tempo < 20 || s.tempo > 300)
                    throw Fail{line, "a section may set its tempo, 20 to 300"};
            }
            // The parts that follow go into the stored copy, not into s.
            current = &(sections[name] = s);
        } else if (head == "form") {
            std::string word;
            while (words >> word) {
                // "A*2" enters A twice; without a star, substr takes the whole word. Several form
                // lines add up.
                const size_t star = word.find('*');
                const int times = star == std::string::npos ? 1 : std::atoi(word.c_str() + star + 1);
                if (times < 1 || times > 16) throw Fail{line, "a section repeats 1 to 16 times: " + word};
                for (int k = 0; k < times; ++k) form.push_back({word.substr(0, star), line});
            }
        } else {
            throw Fail{line, "not a statement: " + head};
        }
        // Sections copy the tempo when they open, and the metre holds for the whole piece, so a
        // later change would apply to only part of what was read.
        if (head == "tempo" || head == "meter") {
            if (current) throw Fail{line, "set the tempo and metre before the first section"};
        }
    }
    // This also keeps zero out of the divisions below: the tempo cannot follow a section, so with
    // one set here no section was left without.
    if (tempo == 0 || barTicks == 0) throw Fail{0, "a score sets its tempo and metre"};
    if (!ending) throw Fail{0, "a score says how it ends: ending loop or ending once"};
    if (instruments.empty() || form.empty()) throw Fail{0, "a score has instruments and a form"};

    // Set-up of every channel before the first note.
    for (const Instrument& inst : instruments) {
        auto add = [&](MidiEvent::Kind kind, uint8_t a, uint8_t b) { score.events.push_back({0, kind, inst.channel, a, b}); };
        // The bank goes first, because a program change picks its sound from the bank chosen
        // before it.
        add(MidiEvent::Bank, uint8_t(inst.drums ? 128 : 0), 0);
        add(MidiEvent::Program, uint8_t(inst.program), 0);
        add(MidiEvent::Control, 7, uint8_t(inst.volume));
        add(MidiEvent::Control, 10, uint8_t(inst.pan));
        add(MidiEvent::Control, 91, uint8_t(inst.reverb));
        add(MidiEvent::Control, 93, uint8_t(inst.chorus));
    }

    // Kept apart from the set-up, so that sorting cannot move a note at sample 0 ahead of its
    // channel's program.
    std::vector<MidiEvent> notes;
    double startSeconds = 0;
    uint32_t count = 0;
    for (const auto& [name, line] : form) {
        auto found = sections.find(name);
        if (found == sections.end()) throw Fail{line, "no such section: " + name};
        const Section& section = found->second;
        // At tempo 120 a quarter lasts 480 * 60 / (120 * 480) = 0.5 s.
        const double secondsPerTick = 60.0 / (section.tempo * TicksPerQuarter);
        int64_t sectionTicks = 0;
        for (const Part& part : section.parts) {
            const Instrument& inst = instruments[part.instrument];
            int64_t length = 0;
            for (const Note& n : ReadPart(part, inst, barTicks, length)) {
                // An accented fff comes to 124 + 18 and is held to 127. The lower end is 1,
                // because MIDI takes a note-on of velocity 0 for a note-off. The count runs
                // through the whole piece, so a repeated section gets a different spread.
                const int v = std::clamp(int(std::lround(n.velocity)) + (n.accent ? 18 : 0) + Humanize(++count), 1, 127);
                // Each position is rounded from the time since the start of the piece, so rounding
                // errors do not add up.
                const auto at = [&](int64_t tick) { return int64_t(std::llround((startSeconds + tick * secondsPerTick) * sampleRate)); };
                notes.push_back({at(n.start), MidiEvent::NoteOn, inst.channel, uint8_t(n.key), uint8_t(v)});
                notes.push_back({at(n.start + n.length), MidiEvent::NoteOff, inst.channel, uint8_t(n.key), 0});
            }
            // Every part runs the whole section, so a bar left out shows
            // here instead of shifting the part against the others.
            if (sectionTicks != 0 && length != sectionTicks)
                throw Fail{part.tokens.empty() ? section.line : part.tokens.front().line,
                           "section " + name + ": " + inst.name + " has " + std::to_string(length / barTicks) + " bars, the parts before it " +
                               std::to_string(sectionTicks / barTicks)};
            sectionTicks = length;
        }
        if (sectionTicks == 0) throw Fail{section.line, "section " + name + " holds no music"};
        // Time is summed in seconds, not ticks, as sections may differ in tempo.
        startSeconds += sectionTicks * secondsPerTick;
    }
    // Stable order by time, a note's end before a new one at the same moment.
    std::stable_sort(notes.begin(), notes.end(), [](const MidiEvent& a, const MidiEvent& b) {
        // When a held note is followed by the same key, both events fall on one sample; in the
        // other order the note-off would cut the new note short.
        return a.sample != b.sample ? a.sample < b.sample : (a.kind == MidiEvent::NoteOff && b.kind != MidiEvent::NoteOff);
    });
    score.events.insert(score.events.end(), notes.begin(), notes.end());
    // Taken from the written bars, not from the last note-off, so rests at the end count.
    score.lengthSamples = int64_t(std::llround(startSeconds * sampleRate));
}

}  // namespace

bool ParseMusicScore(const std::string& text, int sampleRate, MusicScore& score, std::string& error) {
    // Clears what an earlier parse left, as Parse appends to the events.
    score = MusicScore{};
    try {
        Parse(text, sampleRate, score);
    } catch (const Fail& f) {
        // After a failure, score holds whatever had been read and is not to be used.
        error = (f.line ? "line " + std::to_string(f.line) + ": " : std::string()) + f.what;
        return false;
    }
    return true;
}
