// Text that an input method commits reaches the game as Shift-JIS character
// messages; what the game cannot hold never arrives.
#include <gtest/gtest.h>

#include <string>

#include "host/host_message_queue.h"
#include "host/host_text.h"

namespace {

std::string Chars(CHostMessageQueue* q) {
  std::string out;
  HostMessage m;
  while (q->Pop(&m)) {
    EXPECT_EQ(m.message, WM_CHAR);
    out += static_cast<char>(m.wParam);
  }
  return out;
}

TEST(CommittedText, ArrivesAsShiftJisBytes) {
  const struct {
    const char* utf8;
    const char* sjis;
  } rows[] = {
      {"A", "A"},
      {"\xE3\x81\x82", "\x82\xA0"},                 // あ
      {"\xE5\xB1\xB1\xE7\x94\xB0", "\x8E\x52\x93\x63"},  // 山田
      {"\xEF\xBD\xB1", "\xB1"},                     // half-width katakana a
      {"a\xF0\x9F\x98\x80" "b", "ab"},              // an emoji has no form: dropped
      {"\xE4\xB8\x82", ""},                          // a CJK character outside JIS
      {"x\ny\tz\x7F", "xyz"},                        // control characters
      {"\xC2\x85q", "q"},                            // a C1 control
      {"\xE3\x81", ""},                              // cut UTF-8
      {"\xFF" "c", "c"},                             // broken UTF-8
  };
  for (const auto& r : rows) {
    CHostMessageQueue q;
    q.Text(r.utf8);
    EXPECT_EQ(Chars(&q), std::string(r.sjis)) << r.utf8;
    EXPECT_EQ(HostCommittedTextToSjis(r.utf8), std::string(r.sjis)) << r.utf8;
  }
}

}  // namespace
