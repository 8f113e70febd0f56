// A piece of the game's music as written in assets/music/: a readable score
// (tempo, metre, instruments as General MIDI programs, sections of parts and
// the form that strings the sections together), parsed into the MIDI events
// that the renderer plays, with each event's time in samples.
//
// The notation, one statement a line; a '#' that begins a word starts a comment:
//   title TEXT                  the piece's name, for people
//   tempo N                     quarter notes a minute (a section may set its own)
//   meter N/D                   every bar is checked against it, and every
//                               part of a section must run its whole length
//   ending loop|once            loop: the end leads back to the start
//   loudness DB                 the RMS level to render at, dBFS (default -18)
//   instrument NAME PROGRAM [volume V] [pan P] [reverb R] [chorus C]
//   instrument NAME drums [kit K]   the percussion channel
//   section NAME [tempo N]      the parts that follow belong to this section
//   NAME: TOKENS                notes of instrument NAME in the current section
//   form NAME NAME*2 ...        the order the sections are played in
//
// Tokens of a part (octave and duration carry over to the next note):
//   c d e f g a b  a pitch, then '#' or 'b' (sharp, flat), then an octave
//                  digit (c4 is middle C), then a duration w h q e s t
//                  (whole .. thirty-second), '.' dotted, '3' triplet
//   r              a rest, with a duration
//   A..Z           a drum of the percussion channel (see DrumKeys), with a duration
//   [c4 e g]h      a chord;  {c4 e g}h  the same chord rolled, as a harp or zither plays it
//   ~ ' ^ _        after a note: tied to the next, staccato, accented, held full length
//   !pp .. !fff    dynamics;  !< !>  a hairpin up to the next dynamic
//   ( ... )*N      the tokens between the brackets N times; ( ... ) groups only
//   |              a bar line: each bar must fill the metre exactly
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MidiEvent {
    enum Kind : uint8_t { NoteOff, NoteOn, Control, Program, Bank };
    int64_t sample = 0;  // when, from the start of the piece
    Kind kind = NoteOff;
    uint8_t channel = 0;
    uint8_t a = 0;       // key, controller, program or bank
    uint8_t b = 0;       // velocity or value
};

struct MusicScore {
    std::string title;
    bool loops = true;
    double loudnessDb = -18.0;
    int64_t lengthSamples = 0;       // the written music, without the ring after its last note
    std::vector<MidiEvent> events;   // in time order; set-up events at sample 0 come first
};

// Parses a score at the sample rate given; false with the line and the reason
// in error when the text is not a valid score.
bool ParseMusicScore(const std::string& text, int sampleRate, MusicScore& score, std::string& error);
