#include "base/input/select_log.h"

#include <cstdio>
#include <cstring>

#include "host/host_clock.h"
#include "host/host_diag_file.h"
#include "host/host_dialog.h"
#include "host/host_text.h"

namespace {

constexpr const char* kLogName = "selectlog.txt";

}  // namespace

CSelectLog::CSelectLog() {
  FILE* f = HostOpenDiagnosticFile(kLogName, "ab");
  if (!f) return;
  HostDateTime t;
  HostLocalTime(&t);
  std::fprintf(f, SjisLiteral("\n%d年 %d月 %d日 %d:%d:%d\n"), t.year, t.month, t.day, t.hour, t.minute, t.second);
  std::fclose(f);
}

int CSelectLog::GetNextSelect(int optionCount) {
  if (finished) return 0;
  if (answered >= length) {
    // A choice the recorded path has not met yet: take its first option.
    // A path as deep as the record can hold ends the walking.
    if (length >= capacity || length >= kCapacity) {
      finished = 1;
      return 0;
    }
    HostDebugOutput("add new selectmax\n");
    select[length] = 0;
    selectMax[length] = optionCount;
    ++length;
    answered = length;
    return 0;
  }
  if (answered == 0) {
    // The first choice of a new walk moves the path on like an odometer.
    while (length > 0 && select[length - 1] + 1 >= selectMax[length - 1]) {
      HostDebugOutput("remove tail\n");
      --length;
    }
    if (length == 0) {
      finished = 1;
      return 0;
    }
    ++select[length - 1];
  }
  return select[answered++];
}

void CSelectLog::WriteLog() {
  char line[1024];
  std::snprintf(line, sizeof line, "\r\nSELECT:");
  size_t used = std::strlen(line);
  for (int i = 0; i < answered && i < length; ++i) {
    char entry[32];
    const int n = std::snprintf(entry, sizeof entry, "-[%d] ", select[i] + 1);
    if (n <= 0 || used + static_cast<size_t>(n) >= sizeof line) break;
    std::memcpy(line + used, entry, static_cast<size_t>(n) + 1);
    used += static_cast<size_t>(n);
  }
  FILE* f = HostOpenDiagnosticFile(kLogName, "ab");
  if (!f) {
    std::fprintf(stderr, "open error:%s\n", kLogName);
    return;
  }
  std::fwrite(line, 1, used, f);
  std::fclose(f);
}
