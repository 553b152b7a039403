// The pictures of the demo's castle visit: the heroine selection screen's
// hall, its three ladies (screen-sized, drawn where the carousel puts
// them), the turn and OK buttons and the title plate; the gift choice's
// background, gift buttons and the recommendation tag.
#pragma once

#include <string>

bool PaintSelectArt(const std::string& dir);
