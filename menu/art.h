#pragma once
// The menu's small pictures and pointer images, drawn as shape lists by the program itself.
// Pictures are in twips of the element they fill; pointer images in pixels of a 32 by 32 image.
#include <vector>

#include "forms/control.h"

namespace menu::art {

// An arrow with a blue bead, shared by every entry; its hot spot is the arrow's tip.
std::vector<forms::Shape> entryPointer();
constexpr int kEntryHotX = 1, kEntryHotY = 1;

// A red disc with a white cross, for the Quit entry; its hot spot is the centre.
std::vector<forms::Shape> quitPointer();
constexpr int kQuitHotX = 15, kQuitHotY = 15;

// A round badge with axes and one period of a sine wave, `size` twips across.
std::vector<forms::Shape> sineBadge(double size);

// A matrix sign: a three-by-three grid of beads between brackets, `size` twips across.
std::vector<forms::Shape> matrixMark(double size);

} // namespace menu::art
