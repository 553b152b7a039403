// The program's own sources are linked only into the program; the idle
// benchmark runs its start-up object and message loop, compiled in here.
#include "app/check_message.cpp"
#include "app/main_control.cpp"
#include "app/main_window.cpp"
#include "app/message_loop.cpp"
