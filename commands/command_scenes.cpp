/*
 * Starts an animation and dresses its two figures, touching no actor when none begins; the
 * finishing call runs the scene out only while an animation is current.
 */
#include "commands/command_scenes.h"

#include "data/officer_table.h"
#include "ui/command_animation_window.h"

AnimActor* BeginSceneWithActors(int scene, bool skippable, int first, int second) {
    AnimActor* actors = BeginCommandAnimation(scene, skippable);
    if (actors != nullptr) {
        SetActorVariantForOfficer(actors, 0, first);
        if (IsNoOfficer(second))
            actors[1].variant = 0xFFFF;
        else
            SetActorVariantForOfficer(actors, 1, second);
    }
    return actors;
}

void FinishCommandScene() {
    if (CurrentAnimation) RunAnimationUntil(kAnimationEnded);
}
