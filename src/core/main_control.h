// The start-up object lives with the program entry; the game object reads
// its record through this header.
#pragma once

#include "app/main_control.h"
