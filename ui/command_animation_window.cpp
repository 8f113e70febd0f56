/*
 * Plays a scripted scene of moving figures in a modal window and lets the caller talk over it.
 * CreateCommandAnimation sets CurrentAnimation and runs Setup, which fills the shared memory
 * blocks in a fixed order: script, window and layer, frame tables, background with masks, sprites.
 * RunCommandAnimation then ticks StepActors, which runs each active actor's program up to the
 * current clock and draws every third tick, until a script emits a cue or the scene ends. A cue
 * leaves the window open for the next call; the end restores the borrowed memory and deletes the
 * window, and with it the actor array the caller holds.
 */
#include "ui/command_animation_window.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "baselib/draw.h"
#include "baselib/named_blocks.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "media/display_kind.h"
#include "media/frame_pacing.h"
#include "media/input_waits.h"
#include "media/planar_blit.h"
#include "media/planar_image.h"
#include "media/sound_effect.h"
#include "media/swap_memory.h"
#include "ui/command_animation_tables.h"
#include "ui/window_image_store.h"

CommandAnimationWindow* CurrentAnimation = nullptr;

namespace {

// A script entry is the header, then 20 records of 40 bytes, so the programs begin at 28 + 800 =
// 828.
constexpr uint32_t ScriptHeaderSize = 28, ActorRecordSize = 40, ProgramsAt = 28 + 20 * ActorRecordSize;
// 20 x 1000 = 20000 bytes, which stays below the frame tables at 0x8000 of the same work block.
constexpr uint32_t ProgramsSize = CommandAnimationWindow::kActors * CommandAnimationWindow::kProgramBytes;
// Also the most a background picture may take: LoadBackground reads it into the bytes before this
// offset and puts the masks behind it.
constexpr uint32_t MaskArea = 55000;          // in PCMMem: the pieces' masks
// Lies behind the copy of the background that LoadBackground keeps at the start of PackMem, and
// leaves 5000 bytes before the mask.
constexpr uint32_t ActorImageAt = 55000;      // in PackMem: the actor picture
constexpr uint32_t ActorMaskAt = 60000;       // in PackMem: its occlusion mask
constexpr uint32_t BlockSaveSize = 0xFFFF;    // what is kept of MGMem and of WindowMem (400 lines)
// The grid's row length. The 66 kinds fill columns 0..65; the last four stay 0xFFFF.
constexpr int GridColumns = 70;

// Low byte first, whatever the alignment: the bytes 34 12 give 0x1234.
uint16_t Word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// The piece covers an actor whose bottom row lies above the line from
// (start, y0) to (end, y1), between start and end; or always.
bool PieceCovers(const AnimLayoutPiece& piece, int x, int y, int w, int h) {
    // Rectangles that only touch at an edge do not overlap.
    if (x >= piece.x + piece.w || x + w <= piece.x || y >= piece.y + piece.h || y + h <= piece.y) return false;
    if (piece.depthStart == kAnimPieceAlways) return true;
    const int start = piece.x + piece.depthStart, end = piece.x + piece.depthEnd;
    // Only the figure's left edge is tested against the span. Equal ends have no slope and would
    // divide by zero below.
    if (x < start || x > end || end == start) return false;
    // With y0 = 100 at the start and y1 = 120 forty pixels further, a figure ten pixels in meets
    // the line at 100 + 10 x 20 / 40 = 105. If it is 48 high, it is covered at y = 57 (bottom row
    // 104) but not at y = 58.
    const int line = piece.y + piece.depthY0 + (x - start) * (piece.depthY1 - piece.depthY0) / (end - start);
    return y + h - 1 < line;
}

}  // namespace

CommandAnimationWindow::~CommandAnimationWindow() {
    // Another window may have become the current one, and its pointer must stay.
    if (CurrentAnimation == this) CurrentAnimation = nullptr;
}

uint8_t* CommandAnimationWindow::Work(uint32_t offset) const {
    // Offsets count from workOffset. The test covers only the byte at offset; the room for whole
    // tables is checked once, in LoadScript.
    if (!workBlock || offset >= static_cast<uint32_t>(workBlock->size) - static_cast<uint32_t>(workOffset)) return nullptr;
    return BlockPointer(*workBlock, static_cast<uint32_t>(workOffset) + offset);
}

uint32_t CommandAnimationWindow::WindowMemSaved() const {
    // All of it below the sprite area.
    return std::min<uint32_t>(spriteArea, static_cast<uint32_t>(WindowMem.size));
}

int CommandAnimationWindow::FrameNumber(int kind, int variant) const { return AnimFrameNumber(kind, variant); }

uint16_t CommandAnimationWindow::GridAt(int variant, int kind) const {
    // 0xFFFF is also past the end of frameSlots, so a hidden variant or an unknown kind ends as
    // "not loaded" in FrameSlot without a test of its own.
    if (variant < 0 || variant >= kAnimVariants || kind < 0 || kind >= GridColumns) return 0xFFFF;
    const uint8_t* p = Work(kFrameTableOffset + static_cast<uint32_t>(2 * (variant * GridColumns + kind)));
    return p ? Word(p) : 0xFFFF;
}

void CommandAnimationWindow::SetGridAt(int variant, int kind, uint16_t value) {
    if (variant < 0 || variant >= kAnimVariants || kind < 0 || kind >= GridColumns) return;
    if (uint8_t* p = Work(kFrameTableOffset + static_cast<uint32_t>(2 * (variant * GridColumns + kind)))) {
        p[0] = static_cast<uint8_t>(value);
        p[1] = static_cast<uint8_t>(value >> 8);
    }
}

void CommandAnimationWindow::FillGrid(uint16_t value) {
    for (int v = 0; v < kAnimVariants; ++v) {
        for (int k = 0; k < GridColumns; ++k) SetGridAt(v, k, value);
    }
}

// The frame offsets follow the grid and a spare table of the same size.
uint16_t CommandAnimationWindow::FrameOffsetAt(int slot) const {
    // The grid has 10 x 70 words, 1400 bytes, so the offsets begin 2800 bytes after it. They are
    // kept in units of four bytes, which lets 16 bits reach almost 256 KB.
    const uint8_t* p = Work(kFrameTableOffset + 2 * 1400 + static_cast<uint32_t>(2 * slot));
    return p && slot >= 0 ? Word(p) : 0;
}

void CommandAnimationWindow::SetFrameOffset(int slot, uint16_t value) {
    if (uint8_t* p = slot >= 0 ? Work(kFrameTableOffset + 2 * 1400 + static_cast<uint32_t>(2 * slot)) : nullptr) {
        p[0] = static_cast<uint8_t>(value);
        p[1] = static_cast<uint8_t>(value >> 8);
    }
}

// Has to run before LoadSpriteSet, which indexes frameSlots by frame number and does not size it.
void CommandAnimationWindow::BuildFrameTables() {
    FillGrid(0xFFFF);
    for (int k = 0; k < kAnimFrameKinds; ++k) {
        for (int v = 0; v < kAnimVariants; ++v) {
            const int f = AnimFrameNumber(k, v);
            if (f >= 0) SetGridAt(v, k, static_cast<uint16_t>(f));
        }
    }
    frameSlots.assign(kAnimFrameCount + 1, 0xFFFF);
}

// The lookup goes from (kind, variant) through the grid to a frame number, and from there to the
// frame's position in the loaded set.
int CommandAnimationWindow::FrameSlot(int kind, int variant) const {
    const uint16_t f = GridAt(variant, kind);
    return f < frameSlots.size() ? frameSlots[f] : 0xFFFF;
}

int CommandAnimationWindow::FrameAddress(int kind, int variant) const {
    const int slot = FrameSlot(kind, variant);
    // -1 and not 0 for a missing frame, since the first loaded frame lies at address 0. A stored
    // offset of 192 means byte 768.
    return slot == 0xFFFF ? -1 : FrameOffsetAt(slot) * 4;
}

// Uses the start of PackMem as a read buffer, so it must come before LoadBackground, which
// overwrites it. What is needed later is copied to the header, the actors and the work block.
bool CommandAnimationWindow::LoadScript(int scene) {
    uint8_t* entry = BlockPointer(PackMem, 0);
    uint8_t* programs = Work(0);
    // The work block must hold the programs, both grids and 181 offsets: 32768 + 2800 + 362 =
    // 35930 bytes from workOffset on.
    if (!entry || !programs || workBlock->size - workOffset < kFrameTableOffset + 2 * 1400 + 2 * (kAnimFrameCount + 1))
        return false;
    IndexedArchive scripts;
    int size = 0;
    if (scripts.Open("A:CANMD.Q7", 0)) size = scripts.ReadEntry(static_cast<uint32_t>(scene), std::span<uint8_t>(entry, PackMem.size));
    scripts.Close();
    // Opcode 0 ends an actor, so program bytes the entry does not supply act as an end.
    std::memset(programs, 0, kFrameTableOffset);
    std::memset(header, 0, sizeof header);
    std::memcpy(header, entry, std::min<size_t>(static_cast<size_t>(size), sizeof header));
    // An entry too short for all the records counts as having no actors. One of exactly 828 bytes
    // has actors whose programs end at once.
    const bool follow = size >= static_cast<int>(ProgramsAt) && Word(header + 4) != 0;
    if (follow) {
        for (int i = 0; i < kActors; ++i) {
            const uint8_t* r = entry + ScriptHeaderSize + static_cast<uint32_t>(i) * ActorRecordSize;
            AnimActor& a = actors[i];
            a.x = static_cast<int16_t>(Word(r));
            a.y = static_cast<int16_t>(Word(r + 2));
            a.variant = Word(r + 4);
            a.ticksPerStep = Word(r + 6);
            // CreateCommandAnimation overwrites the program counter, wake time and ticks after
            // Setup, so the values read for these three do not survive into the run.
            a.programCounter = Word(r + 8);
            a.wakeTime = Word(r + 10);
            a.loopMark = Word(r + 12);
            a.loopCount = Word(r + 14);
            a.frameKind = Word(r + 16);
            a.image = Word(r + 18);
        }
        // The programs: what the entry holds of them, the rest ends.
        const uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(size) - ProgramsAt, ProgramsSize);
        std::memcpy(programs, entry + ProgramsAt, n);
    } else {
        // Without actors the layout and the sprite set fall back to 0 as well.
        std::memset(header, 0, 4);
        for (AnimActor& a : actors) {
            a.Reset();
            a.x = 0x7FFF;
        }
    }
    // A layout or set the tables do not have is the first.
    if (Word(header) >= kAnimLayoutCount) std::memset(header, 0, 2);
    if (Word(header + 2) >= kAnimSpriteSetCount) std::memset(header + 2, 0, 2);
    return true;
}

bool CommandAnimationWindow::LoadBackground(int number) {
    layout = number;
    const AnimLayout& l = AnimLayoutTable[static_cast<size_t>(number)];
    uint8_t* pcm = BlockPointer(PCMMem, 0);
    uint8_t* pack = BlockPointer(PackMem, 0);
    if (!pcm || !pack) return false;
    std::memset(pcm, 0, std::min<size_t>(BlockSaveSize, static_cast<size_t>(PCMMem.size)));
    std::memset(pack, 0, std::min<size_t>(BlockSaveSize, static_cast<size_t>(PackMem.size)));
    // Four planes of one bit per pixel make half a byte per pixel: 320 x 200 takes 32000 bytes.
    // Any other size read fails the scene.
    const int bytes = l.width * l.height / 2;
    if (backgrounds.ReadEntry(static_cast<uint32_t>(number), std::span<uint8_t>(pcm, MaskArea)) != bytes) return false;
    // The layer is created over both blocks, PackMem and PCMMem, so each gets the picture.
    std::memcpy(pack, pcm, static_cast<size_t>(bytes));
    uint32_t at = MaskArea;
    for (int k = 0; k < l.pieceCount; ++k) {
        const AnimLayoutPiece& piece = l.pieces[k];
        const int size = backgrounds.ReadEntry(static_cast<uint32_t>(piece.entry),
                                               std::span<uint8_t>(pcm + at, static_cast<size_t>(PCMMem.size) - at));
        // A mask has one bit per pixel: 64 x 40 takes 8 x 40 = 320 bytes.
        if (size != piece.w / 8 * piece.h) return false;
        // Inverted once here, so that DrawActor can use the bits as they are at every drawing.
        for (int i = 0; i < size; ++i) pcm[at + static_cast<uint32_t>(i)] = static_cast<uint8_t>(~pcm[at + static_cast<uint32_t>(i)]);
        maskOffsets[k] = at;
        at += static_cast<uint32_t>(size);
    }
    return true;
}

// Packs the frames of the set one after the other from spriteArea on. A frame that cannot be read
// keeps slot 0xFFFF and its figure is not drawn; this does not fail the scene.
bool CommandAnimationWindow::LoadSpriteSet(int set) {
    currentSet = set;
    std::fill(frameSlots.begin(), frameSlots.end(), 0xFFFF);
    const std::vector<AnimSpritePair>& pairs = AnimSpriteSets(set);
    for (size_t i = 0; i <= pairs.size(); ++i) SetFrameOffset(static_cast<int>(i), 0);
    uint32_t offset = 0;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const int f = AnimFrameNumber(pairs[i].kind, pairs[i].variant);
        const uint32_t room = static_cast<uint32_t>(WindowMem.size) - spriteArea - offset;
        uint8_t* target = BlockPointer(WindowMem, spriteArea + offset);
        // A frame that does not fit what is left of the area, or of the
        // offsets' reach, is not loaded.
        const int size = target && f >= 0 && offset / 4 < 0xFFFF
                             ? sprites.ReadEntry(static_cast<uint32_t>(f), std::span<uint8_t>(target, room))
                             : 0;
        if (size <= 0) continue;
        // The slot is the place in the set's list, so skipped frames leave gaps in the numbering
        // but none in memory.
        frameSlots[static_cast<size_t>(f)] = static_cast<uint16_t>(i);
        SetFrameOffset(static_cast<int>(i), static_cast<uint16_t>(offset / 4));
        // Rounded up to four, as the offsets count in fours: 770 bytes take 772.
        offset += (static_cast<uint32_t>(size) + 3) / 4 * 4;
    }
    spriteBytes = offset;
    return true;
}

// May return false at several points. Close copes with each of them, because windowMemSaved and
// spilledImages are set only once their save has succeeded.
bool CommandAnimationWindow::Setup(int scene, MemoryBlock* block, int offset, bool canSkip) {
    // Taken before the first possible failure, so that Close has values to restore even when the
    // files do not open.
    savedImageStoreFill = WindowImageStore.fill;
    savedImageStoreLimit = WindowImageStore.limit;
    StopSoundEffect();
    TheSoundEffectPlayer.currentEffect = kNoSoundEffect;
    workBlock = block;
    workOffset = offset;
    skippable = canSkip;
    spriteArea = IsLowResDisplay() ? 0x10000 : 0x20000;
    if (!sprites.Open("A:CANMA.Q7", 0) || !backgrounds.Open("A:CANMB.Q7", 0)) return false;
    if (!LoadScript(scene)) return false;
    const AnimLayout& l = AnimLayoutTable[Word(header)];
    const Rect screen = FullScreenRect();
    // Centres the window and rounds down to a multiple of 8. On a height of 400 a layout of 200
    // gives (400 - 200 - 16) / 16 x 8 = 88, where the exact centre is 92. The picture begins 8
    // further in and so stays on a multiple of 8.
    const int x = (screen.w - l.width - 16) / 16 * 8, y = (screen.h - l.height - 16) / 16 * 8;
    CreateModal(0, x, y, l.width + 16, l.height + 16);
    picture = Rect(x + 8, y + 8, l.width, l.height);
    layer.Init();
    layer.Create(picture.x, picture.y, l.width, l.height, &PackMem, 0, &PCMMem, 0, true);
    layer.refreshInterval = GetDisplayTime();
    BuildFrameTables();
    MoveResize(x, y, l.width + 16, l.height + 16);
    // Read again after the window is created and moved, so that Close restores the fill including
    // any change those calls made.
    savedImageStoreFill = WindowImageStore.fill;
    // The sprites go above the sprite area's start: the saved areas of the
    // windows under the scene that lie there go to the swap region first,
    // and without room there the scene does not open.
    if (savedImageStoreFill > spriteArea) {
        if (!SpillWindowImages(0, savedImageStoreFill)) return false;
        spilledImages = savedImageStoreFill;
    }
    // Windows over the scene start again at the bottom of the store. The bytes they overwrite are
    // copied to TempMem just below.
    WindowImageStore.fill = 0;
    // Windows opened over the scene keep below the sprites.
    WindowImageStore.limit = spriteArea;
    // The part of WindowMem below the sprite area, where the windows opened
    // over the scene are saved.
    windowMemSaved = WindowMem.pointer != nullptr &&
                     TempMem.WriteAt(0, WindowMem.pointer, static_cast<int>(WindowMemSaved())) ==
                         static_cast<int>(WindowMemSaved());
    if (!windowMemSaved) return false;
    if (!LoadBackground(Word(header))) return false;
    LoadSpriteSet(Word(header + 2));
    return true;
}

void CommandAnimationWindow::PaintContents() { canvas.FillFramed(0, 0, canvas.width, canvas.height, 9, 5, 0, 0); }

// Undoes Setup in an order that matters: the lower part of WindowMem, then the spilled images over
// it, then the store's fill. GameWindow::Close comes after these, so it finds the store as it was
// once the window had been created.
int CommandAnimationWindow::Close() {
    frameSlots.clear();
    sprites.Close();
    backgrounds.Close();
    layer.Free();
    // Only what was saved is put back: a scene whose files were missing
    // took nothing.
    if (windowMemSaved) TempMem.ReadAt(0, WindowMem.pointer, static_cast<int>(WindowMemSaved()));
    windowMemSaved = false;
    WindowImageStore.limit = savedImageStoreLimit;
    if (spilledImages != 0) UnspillWindowImages(0, spilledImages);
    spilledImages = 0;
    WindowImageStore.fill = savedImageStoreFill;
    const int result = GameWindow::Close();
    TheSoundEffectPlayer.currentEffect = kNoSoundEffect;
    return result;
}

const uint8_t* CommandAnimationWindow::InstructionAt(int actor, int slot) const {
    // Five zero bytes, a whole instruction, so a caller may read every operand without a further
    // test.
    static const uint8_t end[5] = {};
    // A program counter past the actor's slots reads the end.
    if (actor < 0 || actor >= kActors || slot < 0 || slot >= kSlots) return end;
    const uint8_t* p = Work(static_cast<uint32_t>(actor * kProgramBytes + 5 * slot));
    return p ? p : end;
}

int CommandAnimationWindow::OpcodeAt(int actor, int slot) const {
    // StepAnimationScript and IsActive both ask here, so they agree on when a program has ended.
    const uint8_t opcode = InstructionAt(actor, slot)[0];
    // A start after the first slot would begin the program again for ever:
    // it ends the actor.
    return opcode == 1 && slot != 0 ? 0 : opcode;
}

// Decides both running and drawing: a figure vanishes when its program ends. A stalled actor stays
// active and keeps the scene from ending by itself.
bool CommandAnimationWindow::IsActive(int i) const {
    const AnimActor& a = actors[i];
    return a.variant != 0xFFFF && a.x != 0x7FFF && OpcodeAt(i, a.programCounter) != 0;
}

// The instruction is fetched through steppedActor, which must be the index of a. StepActors adds
// one to the program counter after each true result, and the jumps below count on that.
bool CommandAnimationWindow::StepAnimationScript(AnimActor& a) {
    const uint8_t* s = InstructionAt(steppedActor, a.programCounter);
    switch (OpcodeAt(steppedActor, a.programCounter)) {
    case 1:
        a.ticksPerStep = s[1];
        a.wakeTime = Word(s + 2);
        // Just outside the upper left corner, by the size of the frame selected last.
        a.x = static_cast<int16_t>(-frameW);
        a.y = static_cast<int16_t>(-frameH);
        a.programCounter = 0;
        return true;
    case 3:
        // Moves are stored with 128 added: 131 goes 3 right, 120 goes 8 left.
        a.x = static_cast<int16_t>(a.x + s[1] - 128);
        a.y = static_cast<int16_t>(a.y + s[2] - 128);
        a.frameKind = s[3];
        a.image = s[4];
        // Apart from the start, only a step moves the wake time. The other instructions take no
        // time and run in the same tick as what follows them.
        a.wakeTime = static_cast<uint16_t>(a.wakeTime + a.ticksPerStep);
        return true;
    case 4:
        a.x = static_cast<int16_t>(Word(s + 1));
        a.y = static_cast<int16_t>(Word(s + 3));
        return true;
    case 5: a.ticksPerStep = s[1]; return true;
    case 6: emitted = s[1]; return true;
    case 7: return true;
    case 8:
        a.loopCount = Word(s + 1);
        // There is one mark per actor, so loops do not nest: an inner start replaces the outer
        // mark.
        a.loopMark = a.programCounter;
        return true;
    case 9:
        // A loop end without its start goes on.
        if (a.loopMark != 0xFFFF && --a.loopCount != 0) {
            // The increment in StepActors leads to the slot after the loop start, so the count is
            // not loaded again.
            a.programCounter = a.loopMark;
        } else {
            a.loopMark = 0xFFFF;
        }
        return true;
    default: return false;  // 0 ends the actor; the others stall it
    }
}

uint16_t CommandAnimationWindow::StepActors(bool draw) {
    bool active = false;
    for (steppedActor = 0; steppedActor < kActors; ++steppedActor) {
        AnimActor& a = actors[steppedActor];
        if (!IsActive(steppedActor)) continue;
        active = true;
        // Runs everything that is due, which can be several instructions in one tick.
        while (clock >= a.wakeTime) {
            if (!StepAnimationScript(a)) break;
            ++a.programCounter;
            if (emitted != kAnimationRunning) {
                const uint16_t value = emitted;
                emitted = kAnimationRunning;
                // Leaves in the middle of a tick without drawing or advancing the clock. The next
                // call repeats the tick from actor 0, but actors already served now wait for a
                // later time, and this one is past its emit. A cue is a single byte, so it cannot
                // equal kAnimationEnded or kAnimationRunning.
                return value;
            }
        }
    }
    if (draw && clock % 3 == 0) DrawActors();
    if (!active) return kAnimationEnded;
    ++clock;
    return kAnimationRunning;
}

// Looks up currentVariant, which the caller has to set first.
void CommandAnimationWindow::SelectFrame(int kind) {
    currentKind = kind;
    if (kind < 0 || kind >= kAnimFrameKinds) {
        // A kind the table does not have: no images, nothing drawn.
        imageCount = 0;
        currentFrame = 0xFFFF;
        return;
    }
    const AnimFrameKind& k = AnimFrameKindTable[static_cast<size_t>(kind)];
    frameW = k.width;
    frameH = k.height;
    imageCount = AnimKindImages(currentKind);
    currentFrame = static_cast<int>(GridAt(currentVariant, kind));
}

// Works on the kind and variant chosen by SelectFrame. The result lies in PackMem at ActorImageAt
// and lasts only until the next call.
bool CommandAnimationWindow::DrawActor(int image, int x, int y) {
    if (imageCount < 2) return false;
    const int address = FrameAddress(currentKind, currentVariant);
    const uint32_t bytes = static_cast<uint32_t>(frameW * frameH / 2);
    const int half = imageCount / 2;
    // With 16 images, 8 are stored: image 10 is stored image 2, mirrored. At 32 x 48 each image
    // takes 768 bytes.
    const uint32_t at = static_cast<uint32_t>(address) + static_cast<uint32_t>(image % half) * bytes;
    // A frame that is not loaded has address -1; the sign is tested before the offset made from it
    // is used.
    if (address < 0 || at + bytes > spriteBytes) return false;
    const uint8_t* source = BlockPointer(WindowMem, spriteArea + at);
    uint8_t* picture8 = BlockPointer(PackMem, ActorImageAt);
    uint8_t* mask = BlockPointer(PackMem, ActorMaskAt);
    if (!source || !picture8 || !mask) return false;
    if (image < half) {
        std::memcpy(picture8, source, bytes);
    } else {
        MirrorPlanar(source, frameW, frameH, picture8);
    }
    const uint32_t maskBytes = static_cast<uint32_t>(frameW / 8 * frameH);
    std::memset(mask, 0, maskBytes);
    const AnimLayout& l = AnimLayoutTable[static_cast<size_t>(layout)];
    bool covered = false;
    for (int k = 0; k < l.pieceCount; ++k) {
        const AnimLayoutPiece& piece = l.pieces[k];
        if (!PieceCovers(piece, x, y, frameW, frameH)) continue;
        // The figure's corner is given in the piece's own coordinates, so the part of the mask
        // behind the figure is cut out.
        BlitMonoClipped(BlockPointer(PCMMem, maskOffsets[k]), piece.w, piece.h, x - piece.x, y - piece.y, frameW, frameH,
                        mask);
        covered = true;
    }
    if (covered) BlitMaskClipped(picture8, frameW, frameH, 0, 0, frameW, frameH, MaskClear, mask);
    return true;
}

void CommandAnimationWindow::DrawActors() {
    int order[kActors];
    int n = 0;
    for (int i = 0; i < kActors; ++i) {
        if (IsActive(i)) order[n++] = i;
    }
    // Lower figures are drawn over higher ones; equals in actor order.
    std::stable_sort(order, order + n, [this](int a, int b) { return actors[a].y < actors[b].y; });
    for (int j = 0; j < n; ++j) {
        const AnimActor& a = actors[order[j]];
        currentVariant = a.variant;
        SelectFrame(a.frameKind);
        if (DrawActor(a.image, a.x, a.y)) {
            // Has to happen before the next actor is built, as all share one picture buffer.
            layer.PutImage(a.x, a.y, frameW, frameH, true, BlockPointer(PackMem, ActorImageAt));
        }
    }
    // One refresh after all figures, so that they appear together.
    layer.Refresh(false);
}

// The returned array belongs to the window. It is valid until RunCommandAnimation reports the end,
// and the caller may change variants or places in it before running.
AnimActor* CreateCommandAnimation(int scene, MemoryBlock* workBlock, int workOffset, bool skippable) {
    auto* window = new CommandAnimationWindow;
    CurrentAnimation = window;
    if (!window->Setup(scene, workBlock, workOffset, skippable)) {
        // Without its files the scene is one that has ended.
        for (AnimActor& a : window->actors) a.x = 0x7FFF;
    }
    for (AnimActor& a : window->actors) {
        a.programCounter = 0;
        a.wakeTime = 0;
        // Drawing happens every third tick, so with 3 ticks each step is shown once unless the
        // script sets another value.
        a.ticksPerStep = 3;
    }
    return window->actors;
}

AnimActor* BeginCommandAnimation(int scene, bool skippable) {
    // The scene uses MGMem as its work block from offset 0. The old contents wait in Temp2Mem
    // until RunCommandAnimation puts them back at the end.
    if (MGMem.pointer) Temp2Mem.WriteAt(0, MGMem.pointer, static_cast<int>(std::min<uint32_t>(BlockSaveSize, static_cast<uint32_t>(MGMem.size))));
    return CreateCommandAnimation(scene, &MGMem, 0, skippable);
}

// Returns at the first cue or at the end, and continues the same scene when called again after a
// cue.
uint16_t RunCommandAnimation(bool draw) {
    CommandAnimationWindow* w = CurrentAnimation;
    if (!w) return kAnimationEnded;
    bool drawing = draw, clicked = false;
    uint16_t result = kAnimationRunning;
    while (result == kAnimationRunning) {
        result = w->StepActors(drawing);
        if (IsAnyButtonDown()) {
            clicked = true;
            if (w->skippable) {
                // A press ends a skippable scene even when this tick emitted a cue; the cue is
                // lost.
                result = kAnimationEnded;
            } else {
                // Otherwise the script runs on undrawn to its next cue.
                drawing = false;
            }
        }
    }
    if (result == kAnimationEnded) {
        // Keeps the press that skipped the scene from reaching whatever reads the buttons next.
        WaitButtonsReleased();
        if (draw && !clicked) WaitDisplayTime(1);
        w->Close();
        delete w;
        CurrentAnimation = nullptr;
        if (MGMem.pointer) Temp2Mem.ReadAt(0, MGMem.pointer, static_cast<int>(std::min<uint32_t>(BlockSaveSize, static_cast<uint32_t>(MGMem.size))));
        return result;
    }
    // After a hurried run the figures are drawn once, where the cue finds them.
    if (draw && !drawing) w->DrawActors();
    return result;
}

// If the script emits, this returns the cue with the scene still open, and the caller has to run
// it on.
uint16_t PlayCommandAnimation(int scene) {
    BeginCommandAnimation(scene, true);
    return RunCommandAnimation(true);
}

uint16_t RunAnimationUntil(uint16_t value) {
    for (;;) {
        const uint16_t result = RunCommandAnimation(true);
        // Other cues are passed over. The end also stops the wait, since a script may never emit
        // the value.
        if (result == value || result == kAnimationEnded) return result;
    }
}

// Plays the scene from the start without drawing, up to the cue. The actors must be those of the
// current scene.
uint16_t FastForwardAnimation(AnimActor* actors, uint16_t value) {
    CommandAnimationWindow* w = CurrentAnimation;
    if (!w || !actors) return kAnimationEnded;
    for (int i = 0; i < CommandAnimationWindow::kActors; ++i) {
        actors[i].programCounter = 0;
        actors[i].wakeTime = 0;
    }
    // Wake times are absolute clock values, so the clock goes back together with them.
    w->clock = 0;
    for (;;) {
        const uint16_t result = RunCommandAnimation(false);
        if (result == value || result == kAnimationEnded) return result;
    }
}

void SetActorVariantForOfficer(AnimActor* actors, int i, int officer) {
    if (!actors || i < 0 || i >= CommandAnimationWindow::kActors) return;
    // War 70 and politics 80 give variant 1; equal values give 0.
    actors[i].variant = GetOfficerWar(officer) < GetOfficerPolitics(officer) ? 1 : 0;
}

void ActorPointInWindow(Point& out, const int16_t* table, int i) {
    const CommandAnimationWindow* w = CurrentAnimation;
    // Point i takes elements 2i and 2i + 1, so i = 2 reads 4 and 5. The table must be long enough;
    // without an open scene the point stays unshifted.
    out = Point(table[2 * i], table[2 * i + 1]);
    if (w) {
        out.x += w->position.x;
        out.y += w->position.y;
    }
}
