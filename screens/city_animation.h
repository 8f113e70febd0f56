// The short animations played over a city of the strategic map: a revolt,
// a sabotage, a war. The map is centred on the city first, and the pixels
// under the animation are exactly as before when it ends.
//
// Declared here:
//   CityAnimationKind, PlayCityAnimation, SetCityAnimationSound
#pragma once

enum CityAnimationKind : int { AnimRevolt = 0, AnimSabotage = 1, AnimWar = 2 };

void PlayCityAnimation(int city, int kind);
// The sound effects the animations start and wait for.
void SetCityAnimationSound(void (*play)(int effect), bool (*playing)());
