#include "host/host_kana_kanji.h"

#include "host/host_text.h"

#ifdef ZAV_HAVE_ANTHY
#include <anthy/anthy.h>

#include <algorithm>
#include <mutex>

namespace {

// anthy_init may run once in a process; its answer is kept.
bool StartAnthy() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] { ok = anthy_init() == 0; });
  return ok;
}

class CAnthyKanaKanji : public CHostKanaKanji {
 public:
  explicit CAnthyKanaKanji(anthy_context_t context) : context_(context) {
    anthy_context_set_encoding(context_, ANTHY_UTF8_ENCODING);
  }
  ~CAnthyKanaKanji() override { anthy_release_context(context_); }

  std::vector<std::string> Candidates(const std::string& readingSjis) override {
    std::vector<std::string> out;
    const std::string reading = HostSjisToUtf8(readingSjis);
    if (reading.empty() || anthy_set_string(context_, reading.c_str()) != 0) return out;
    auto add = [&](const std::string& utf8) {
      const std::string sjis = HostCommittedTextToSjis(utf8);
      // A candidate with a character that has no Shift-JIS form is not the
      // word the engine meant.
      if (sjis.empty() || HostSjisToUtf8(sjis) != utf8) return;
      if (std::find(out.begin(), out.end(), sjis) == out.end()) out.push_back(sjis);
    };
    // The engine's best reading of the whole text first, segment by segment.
    anthy_conv_stat stat{};
    if (anthy_get_stat(context_, &stat) != 0) return out;
    std::string best;
    for (int s = 0; s < stat.nr_segment; ++s) best += Segment(s, 0);
    add(best);
    // Then the reading as one word: the first segment grown over the rest.
    for (int guard = 0; guard < 64 && stat.nr_segment > 1; ++guard) {
      anthy_resize_segment(context_, 0, 1);
      if (anthy_get_stat(context_, &stat) != 0) return out;
    }
    if (stat.nr_segment == 1) {
      anthy_segment_stat seg{};
      if (anthy_get_segment_stat(context_, 0, &seg) == 0)
        for (int c = 0; c < seg.nr_candidate; ++c) add(Segment(0, c));
    }
    return out;
  }

 private:
  std::string Segment(int segment, int candidate) {
    char buf[512];
    const int n = anthy_get_segment(context_, segment, candidate, buf, sizeof buf);
    if (n < 0) return {};
    return std::string(buf, static_cast<size_t>(std::min<int>(n, sizeof buf - 1)));
  }

  anthy_context_t context_;
};

}  // namespace

std::unique_ptr<CHostKanaKanji> CHostKanaKanji::Create() {
  if (!StartAnthy()) return nullptr;
  anthy_context_t context = anthy_create_context();
  if (!context) return nullptr;
  return std::make_unique<CAnthyKanaKanji>(context);
}

#else

std::unique_ptr<CHostKanaKanji> CHostKanaKanji::Create() { return nullptr; }

#endif
