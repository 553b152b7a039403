// Test entry: boxes and debug lines are recorded, not printed, so that tests
// can look at them; every test program starts in a scratch folder of its own.
#include <gtest/gtest.h>

#include "host/host_dialog.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  HostSetBoxEcho(false);
  return RUN_ALL_TESTS();
}
