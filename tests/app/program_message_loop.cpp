// The program's own sources are linked only into the program; the tests
// compile each of them in through a file like this one.
#include "app/message_loop.cpp"
