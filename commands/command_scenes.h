// The command animations of the commands that show two officers meeting:
// the scene begun with its two figures dressed as the officers, and run to
// its end once the outcome has been told.
//
// Declared here:
//   BeginSceneWithActors, FinishCommandScene
#pragma once

struct AnimActor;

// The scene with the first officer as actor 0 and the second as actor 1
// (0xFFFF: actor 1 stays out of it); its actors, or none.
AnimActor* BeginSceneWithActors(int scene, bool skippable, int first, int second);
void FinishCommandScene();
