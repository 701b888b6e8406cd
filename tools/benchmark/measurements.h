// The measurements of the game itself. Each opens a real window and reports its figures.
#pragma once

namespace benchmark {

/// Plays all three levels and looks at every view, on a virtual clock, drawing every frame.
void measurePlay();
/// Sits in a room in real time, in the foreground and then out of it.
void measureIdle();
/// Sits in level 1's study, where the fire burns, in real time.
void measureStudy();

}  // namespace benchmark
