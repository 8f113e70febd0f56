// The script form of the message sources: conditions, blocks, results,
// assignments, skips and script commands written by name, encoded to the
// byte codes of the game's script interpreter and checked.
//
// Declared here:
//   MessageScriptEncoder
//
// Escapes:
//   {if CONDITION} ... {else} ... {endif}   a block (else optional)
//   {result EXPRESSION}  {skip EXPRESSION}  {let SLOT = EXPRESSION}
//   {music M} {restoremusic} {pause N} {notice MSG} {message MSG}
//   {remarkat MSG X Y OFFICER} {remark MSG OFFICER} {clearballoon SLOT}
//   {speech SLOT OFFICER} {speechat SLOT X Y OFFICER} {say MSG SLOT}
//   {closewindow SLOT} {setflag N} {still N} {closestill} {noticeat MSG Y}
//   {item I} {closeitem}
// MSG is a message number; SLOT a scene window slot 0..3; the others are
// expressions. An expression is operands joined by + - * / % (left to
// right, unsigned); a comparison two expressions joined by = != < > <= >=;
// a condition comparisons joined by & and |. Operands: numbers (0..99999,
// no leading 0), officerN, cityN, rulerN (the entity's number; N as for the
// inserts), officerN.attrK, officerN.city, officerN.ruler, cityN.attrK,
// cityN.ruler, rulerN.gold/food/fame/cities/officer/adviser, resultN,
// callbackN, year, month, season, scenario, and the predicates chance(P),
// random(N), compatibility(A, B), parentchild(A, B), siblings(A, B),
// kin(A, B), troops(A), mainenemy(A, B), hostility(A, B), allied(A, B),
// attackers(), defenders(), person(P), ask(MSG), ownroute(C, D), player(R),
// flag(N), holds(A, I), monthdraw(N), devoted(A), adjacent(C, D), where A
// and B are officerN, C and D cityN, R rulerN.
//
// The checks: blocks balanced; every path of a script (a message with a
// result or a command) ends with a result or a jump, with every scene
// window it opened closed and the music it changed restored; a scene
// window slot is a number 0..3, opened only when empty and closed only when
// open; no byte of the codes can be taken for a block token when a block is
// skipped; no number is read together with what follows it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MessageScriptEncoder {
public:
    MessageScriptEncoder();
    ~MessageScriptEncoder();
    MessageScriptEncoder(const MessageScriptEncoder&) = delete;
    MessageScriptEncoder& operator=(const MessageScriptEncoder&) = delete;

    // Appends the codes of a script escape to bytes. False when inner is
    // no script escape (handled false) or is a faulty one (handled true,
    // with the reason).
    bool Escape(const std::string& inner, std::vector<uint8_t>& bytes, bool& handled, std::string& error);
    // A block token written directly ({if}, {open}, ...) at offset at.
    void NoteRawToken(size_t at);
    // A jump to another message ends the paths that reach it.
    void NoteJump();
    // The messages rendered inside this one: the texts of its commands and
    // questions.
    const std::vector<int>& SubMessages() const;
    // The checks over the whole message, its end token included.
    bool Finish(const std::vector<uint8_t>& bytes, std::string& error);

private:
    struct State;
    std::unique_ptr<State> state_;
};
