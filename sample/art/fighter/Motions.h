#pragma once

#include "sample/art/fighter/Figure.h"

// The fighter's motions, as key figures. The game cuts from one animation to the next, so each starts and ends in a
// figure that its neighbours share: mostly the guard.
namespace sample::motions {

// Left foot forward, fists up.
Figure Guard();

// Forearms before the face.
Figure Covering();

// Getting about
Motion Idle();
Motion Walk();
Motion Run();
Motion Jump();
Motion Fall();
Motion Land();
Motion HoldPole();
Motion ClimbPole();
Motion Hang();
Motion HangAlong();

// Carrying
Motion PickUp();
Motion CarryIdle();
Motion CarryWalk();
Motion Throw();

// Fighting
Motion Jab();
Motion Cross();
Motion Kick();
Motion Cleave();
Motion Block();
Motion CounterStance();
Motion Counter();
Motion Grab();
Motion GrabAndKnee();
Motion Cast();
Motion Victory();

// Taking blows
Motion HitFront();
Motion HitBack();
Motion HitHigh();
Motion HitBlocking();
Motion KnockDown();
Motion Tumble();
Motion Crash();
Motion Lie();
Motion GetUp();
Motion Grabbed();
Motion Defeat();

}  // namespace sample::motions
