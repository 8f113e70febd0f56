#include "ui/scene_commands.h"

#include <algorithm>
#include <cstdint>

#include "baselib/draw.h"
#include "data/game_state.h"
#include "media/frame_pacing.h"
#include "media/music.h"
#include "ui/message_box.h"
#include "ui/message_script.h"
#include "ui/play_area.h"
#include "ui/popup_window.h"
#include "ui/event_still.h"
#include "ui/speech_balloon.h"
#include "ui/speech_window.h"

PopupWindow* SceneWindows[kSceneWindowSlots] = {};

namespace {

constexpr int NoSound = 0xFFFF, Centred = 0xFFFF, StandardPlace = 0xFFFF;
// The balloon area of a speech window, repainted with the dialog look.
constexpr int BalloonX = 80, BalloonY = 8, BalloonW = 280, BalloonH = 96;
constexpr int DialogPatternWord = 9, DialogBackground = 5, SeasonPattern = 0;

int Value() { return static_cast<int>(EvalExpression(nullptr)); }
// Null when the text nests too deep: the command then shows nothing.
const char* Text() { return RenderSubMessage(ReadMessageWord()); }

// A play-area place; the standard place stays as it is.
int AreaX(int x) { return x == StandardPlace ? x : PlayArea().x + x; }
int AreaY(int y) { return y == StandardPlace ? y : PlayArea().y + y; }

// The window in slot s; null for an empty slot or one outside 0..3.
PopupWindow* Slot(int s) { return s >= 0 && s < kSceneWindowSlots ? SceneWindows[s] : nullptr; }

void CloseSlot(int s) {
    PopupWindow* window = Slot(s);
    if (!window) return;
    SceneWindows[s] = nullptr;
    window->Close();
    delete window;
}

// A new window for slot s; a window still in the slot is closed first, so
// that none is left on the screen without a way to close it. Null for a
// slot outside 0..3.
PopupWindow* NewSlot(int s) {
    if (s < 0 || s >= kSceneWindowSlots) return nullptr;
    CloseSlot(s);
    SceneWindows[s] = new PopupWindow;
    return SceneWindows[s];
}

void ClearBalloon(PopupWindow* window) {
    if (window) {
        window->canvas.FillBackground(BalloonX, BalloonY, BalloonW, BalloonH, DialogPatternWord, DialogBackground,
                                      SeasonPattern);
    }
}

void OpenSpeech(int s, int x, int y, int officer) {
    if (PopupWindow* window = NewSlot(s)) window->OpenOfficerSpeechAt(x, y, officer, nullptr, true);
}

void OpenItemPicture(int item) {
    PopupWindow* window = NewSlot(0);
    const Rect screen = FullScreenRect();
    const int x = ((screen.w - 96) / 2 + 7) / 8 * 8;
    const int y = ((screen.h - 96) / 2 + 7) / 8 * 8;
    window->Open(x, y, 96, 96, true, 0);
    DrawItemPicture(window->canvas, item);
}

}  // namespace

void RememberMusic() {
    if (MessageState.rememberedMusic == kNoMusicScene) MessageState.rememberedMusic = TheMusicPlayer.currentScene;
}

void RestoreMusic() {
    PlaySceneMusic(MessageState.rememberedMusic);
    MessageState.rememberedMusic = kNoMusicScene;
}

void RunScriptCommand() {
    switch (ReadMessageByte()) {
    case 1: {
        const int scene = Value();
        RememberMusic();
        PlaySceneMusic(scene);
        break;
    }
    case 2: RestoreMusic(); break;
    case 4:
        // A wait beyond what an int holds is the longest wait.
        WaitDisplayTime(static_cast<int>(std::min<uint32_t>(EvalExpression(nullptr), INT32_MAX)));
        break;
    case 5:
        if (const char* text = Text()) ShowTimedMessage(text, NoSound, 2, Centred);
        break;
    case 6:
        if (const char* text = Text()) ShowMessage(text, NoSound, Centred);
        break;
    case 22: {
        const char* text = Text();
        const int x = Value();
        const int y = Value();
        const int officer = Value();
        if (text) ShowOfficerRemarkAt(AreaX(x), AreaY(y), officer, text);
        break;
    }
    case 23: {
        const char* text = Text();
        const int officer = Value();
        if (text) ShowOfficerRemark(officer, text);
        break;
    }
    case 24: ClearBalloon(Slot(Value())); break;
    case 25: {
        const int s = Value();
        OpenSpeech(s, StandardPlace, StandardPlace, Value());
        break;
    }
    case 26: {
        const int s = Value();
        const int x = Value();
        const int y = Value();
        OpenSpeech(s, AreaX(x), AreaY(y), Value());
        break;
    }
    case 27: {
        const char* text = Text();
        PopupWindow* window = Slot(Value());
        if (text && window) {
            ClearBalloon(window);
            DrawSpeechBalloon(window->canvas, 80, 40, text);
        }
        break;
    }
    case 28: CloseSlot(Value()); break;
    case 29: SetEventFlag(Value()); break;
    case 30: {
        const int still = Value();
        PopupWindow::ShowEventPicture(*NewSlot(2), still);
        break;
    }
    case 31: CloseSlot(2); break;
    case 32: {
        const char* text = Text();
        const int y = Value();
        if (text) ShowTimedMessage(text, NoSound, 2, AreaY(y));
        break;
    }
    case 33: OpenItemPicture(Value()); break;
    case 34: CloseSlot(0); break;
    default: break;
    }
}
