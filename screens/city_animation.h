// The short animations played over a city of the strategic map: a revolt,
// a sabotage, a war. The map is centred on the city first, and the pixels
// under the animation are exactly as before when it ends.
//
// Declared here:
//   CityAnimationKind, PlayCityAnimation
#pragma once

enum CityAnimationKind : int { AnimRevolt = 0, AnimSabotage = 1, AnimWar = 2 };

void PlayCityAnimation(int city, int kind);
