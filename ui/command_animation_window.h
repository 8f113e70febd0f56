// The command animation: a modal window showing a painted place with its
// occluding pieces and up to 20 figures driven by small programs, drawn
// through an off-screen layer. The commands wait for the cues its scripts
// emit to show their messages at the right moment. Only one exists at a
// time.
//
// Declared here:
//   AnimActor, CommandAnimationWindow, CurrentAnimation,
//   BeginCommandAnimation, CreateCommandAnimation, RunCommandAnimation,
//   PlayCommandAnimation, RunAnimationUntil, FastForwardAnimation,
//   SetActorVariantForOfficer, ActorPointInWindow, kAnimationEnded,
//   kAnimationRunning
//
// The files: "A:CANMD.Q7" scene scripts (a 28-byte header: layout, sprite
// set, whether actors follow; 20 actor records of 40 bytes; each actor's
// program of 5-byte instruction slots at 828 + 1000 x actor), "A:CANMA.Q7"
// sprite frames and "A:CANMB.Q7" places and masks (ui/command_animation_tables.h).
// Instructions: 0 end, 1 start (ticks, wake), 3 step (dx + 128, dy + 128,
// kind, image), 4 position (x, y), 5 ticks, 6 emit, 7 nothing, 8 loop start
// (count), 9 loop end; any other stalls the actor.
#pragma once

#include <cstdint>
#include <vector>

#include "media/indexed_archive.h"
#include "ui/game_window.h"
#include "ui/offscreen_layer.h"

constexpr uint16_t kAnimationEnded = 0xFFFE;
constexpr uint16_t kAnimationRunning = 0xFFFF;

struct AnimActor {
    int16_t x = 0x7FFF;  // 0x7FFF: not placed
    int16_t y = 0x7FFF;
    uint16_t variant = 0;  // 0xFFFF: hidden
    uint16_t ticksPerStep = 6;
    uint16_t programCounter = 0;
    uint16_t wakeTime = 0;
    uint16_t loopMark = 0xFFFF;
    uint16_t loopCount = 0;
    uint16_t frameKind = 0;
    uint16_t image = 0;

    void Reset() { *this = AnimActor{}; }
};

class CommandAnimationWindow : public GameWindow {
public:
    static constexpr int kActors = 20;
    static constexpr int kProgramBytes = 1000;
    static constexpr int kSlots = kProgramBytes / 5;
    static constexpr int kFrameTableOffset = 0x8000;

    ~CommandAnimationWindow() override;
    int Close() override;
    void PaintContents() override;

    bool Setup(int scene, MemoryBlock* workBlock, int workOffset, bool skippable);
    bool LoadScript(int scene);
    bool LoadBackground(int layout);
    bool LoadSpriteSet(int set);
    void BuildFrameTables();

    // The frame number of (kind, variant); its slot in the loaded set
    // (0xFFFF when not loaded); its byte offset in the sprite area.
    int FrameNumber(int kind, int variant) const;
    int FrameSlot(int kind, int variant) const;
    int FrameAddress(int kind, int variant) const;
    uint16_t GridAt(int variant, int kind) const;
    void SetGridAt(int variant, int kind, uint16_t value);
    void FillGrid(uint16_t value);
    uint16_t FrameOffsetAt(int slot) const;
    void SetFrameOffset(int slot, uint16_t value);

    // One clock tick: kAnimationRunning, an emitted value, or
    // kAnimationEnded when no actor is active.
    uint16_t StepActors(bool draw);
    // The instruction at the actor's program counter; whether it advances.
    bool StepAnimationScript(AnimActor& actor);
    const uint8_t* InstructionAt(int actor, int slot) const;
    void SelectFrame(int kind);
    // Builds the actor picture of the current frame in PackMem; false when
    // there is nothing to draw.
    bool DrawActor(int image, int x, int y);
    void DrawActors();

    bool skippable = false;
    uint32_t savedImageStoreFill = 0;
    uint32_t savedImageStoreLimit = 0;
    bool windowMemSaved = false;   // the part of WindowMem below the sprites is in TempMem
    uint32_t spilledImages = 0;    // bytes of the store moved to the swap region
    OffscreenLayer layer;
    IndexedArchive sprites;
    IndexedArchive backgrounds;
    MemoryBlock* workBlock = nullptr;
    int workOffset = 0;
    std::vector<uint16_t> frameSlots;
    uint8_t header[28] = {};
    AnimActor actors[kActors];
    int steppedActor = 0;
    Rect picture = Rect(0, 0, 0, 0);
    int currentSet = 0;
    int currentVariant = 0;
    int currentKind = 0;
    int currentFrame = 0;
    int imageCount = 0;
    uint16_t emitted = kAnimationRunning;
    uint16_t clock = 0;
    int frameW = 32, frameH = 48;
    uint32_t spriteArea = 0x20000;
    uint32_t spriteBytes = 0;   // of the loaded set
    int layout = 0;
    uint32_t maskOffsets[2] = {};

private:
    int OpcodeAt(int actor, int slot) const;
    bool IsActive(int i) const;
    uint8_t* Work(uint32_t offset) const;
    uint32_t WindowMemSaved() const;
};

extern CommandAnimationWindow* CurrentAnimation;

AnimActor* BeginCommandAnimation(int scene, bool skippable);
AnimActor* CreateCommandAnimation(int scene, MemoryBlock* workBlock, int workOffset, bool skippable);
uint16_t RunCommandAnimation(bool draw);
uint16_t PlayCommandAnimation(int scene);
uint16_t RunAnimationUntil(uint16_t value);
uint16_t FastForwardAnimation(AnimActor* actors, uint16_t value);
void SetActorVariantForOfficer(AnimActor* actors, int i, int officer);
// The i-th (x, y) of a table of 16-bit pairs, offset by the window's place.
void ActorPointInWindow(Point& out, const int16_t* table, int i);
