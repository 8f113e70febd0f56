/*
 * Maps effect numbers to files and plays them on the single wave device. currentEffect stays out
 * of range until a first effect has started, and until then the stop and the playing query leave
 * the device alone.
 */
#include "media/sound_effect.h"

#include "baselib/platform.h"
#include "media/audio_switches.h"
#include "media/wave_audio.h"

SoundEffectPlayer TheSoundEffectPlayer;

const char* const SoundEffectFiles[kSoundEffectCount] = {
    "HOUSAKU.wav", "EKIBYOU.wav", "HANRAN.wav",   "STORM.wav",    "INAGO.wav",    "MAPWAR.wav",
    "SEIKOU.wav",  "SIPPAI.wav",  "LEVELUP.wav",  "SAISOKU.wav",  "MUHON.wav",    "KOUSAKU.wav",
    "KAKEI.wav",   "KONRAN.wav",  "KONRAN2.wav",  "SIKI.wav",     "AMAGOI.wav",   "SENBOKU.wav",
    "RAKURAI.wav", "YOUJUTU.wav", "YOUJUT2.wav",  "SUIKEI.wav",   "SUISIN.wav",   "TOUKOU.wav",
    "HANKEI.wav",  "TUJYO.wav",   "ISSEI.wav",    "TOTUGEKI.wav", "YUMIYA.wav",   "HIYA.wav",
    "NUKARUMI.wav", "SYOUKA.wav", "HEISI.wav",    "NANORI.wav",   "UMA.wav",      "GAKIN.wav",
    "KIRARE.wav",  "FON.wav",     "RAKUBA.wav",   "YUMIUCHI.wav", "TANTOU.wav",   "100TUKI.wav",
    "CRITICAL.wav", "DOSHA.wav",  "RAKUSEKI.wav", "KIAI.wav",
};

int PlaySoundEffect(int effect, int loop) {
    if (!AreEffectsSwitchedOn() || effect < 0 || effect >= kSoundEffectCount) return 0;
    // PlayWaveFile refuses a file that is still playing, so the stop must come first for the same
    // effect to start again. A successful stop closes the device and ends the wait at once.
    if (IsSoundEffectPlaying()) {
        StopSoundEffect();
        while (IsWavePlaying()) PumpMessages();
    }
    if (!PlayWaveFile(SoundEffectFiles[effect], loop, 0)) return 0;
    // Recorded only after a successful start; a failed one leaves the earlier number.
    TheSoundEffectPlayer.currentEffect = static_cast<uint16_t>(effect);
    return 1;
}

void PlayEffect(int effect) { PlaySoundEffect(effect); }

void StopSoundEffect() {
    if (TheSoundEffectPlayer.currentEffect < kSoundEffectCount) StopWave();
}

int IsSoundEffectPlaying() {
    return TheSoundEffectPlayer.currentEffect < kSoundEffectCount ? IsWavePlaying() : 0;
}

// Does not look at currentEffect, so it also stops a wave started without an effect number.
void ShutdownSoundEffects() { StopWave(); }
