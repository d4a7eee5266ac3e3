#pragma once

// Timer intervals of the animations. Tests shorten them; the game never changes them.
namespace pace {

int milliseconds(int gameMilliseconds);
// Divides every animation interval by factor (1 = the game's own pace).
void setSpeedUp(int factor);

} // namespace pace
