/*
 * Packs the chart's three tables into the bytes of a slot file and unpacks them again.
 * BuildChartSlotFile copies the caller's record unchanged and appends the packed variables, route
 * bytes and open words; ParseChartSlotFile walks the same order, so the two have to change
 * together. The decoders undo the run marking of the matching encoders and are bounded both by
 * their input and by the table they fill. FrameChartRecord supplies the header for writing and
 * also the pattern that the parser compares against. No state is kept between calls.
 */
#include "modes/chart/chart_slot_codec.h"

#include <cstring>

namespace {

void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put32At(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t Get32(const uint8_t* p) {
  return p[0] | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// Values stand as themselves, a run of zeros as 0 and its length; what does
// not fit the table is dropped. The count of values written.
template <class T>
size_t DecodeZeroRuns(const T* in, size_t n, T* out, size_t count) {
  size_t at = 0;
  for (size_t i = 0; i < n && at < count; ++i) {
    if (in[i] != 0) {
      out[at++] = in[i];
      continue;
    }
    // A zero needs its length after it; a zero that is the last entry has none, so decoding ends
    // there and writes nothing for it.
    if (++i >= n) break;
    // The table's end cuts a run short: with 2 places left, a run of 5 writes 2 zeros. A negative
    // length writes none.
    for (int64_t r = in[i]; r > 0 && at < count; --r) out[at++] = 0;
  }
  return at;
}

}  // namespace

// Zeros are only counted until a nonzero value or the end of the table flushes them: 5, 0, 0, 0, 7
// becomes 5, 0, 3, 7. A single zero takes two entries as well.
std::vector<int32_t> EncodeChartVars(const int32_t* vars, int count) {
  std::vector<int32_t> out;
  int zeros = 0;
  for (int i = 0; i < count; ++i) {
    if (vars[i] == 0) {
      ++zeros;
      continue;
    }
    if (zeros) out.insert(out.end(), {0, zeros});
    zeros = 0;
    out.push_back(vars[i]);
  }
  if (zeros) out.insert(out.end(), {0, zeros});
  return out;
}

// A run's length has to fit one byte, so long runs are split: 300 zeros become 0, 255, 0, 45.
std::vector<uint8_t> EncodeChartRoute(const uint8_t* bytes, size_t count) {
  std::vector<uint8_t> out;
  int zeros = 0;
  for (size_t i = 0; i < count; ++i) {
    if (bytes[i] == 0) {
      // After 254 zeros the next one closes the run as 0, 255.
      if (++zeros == 255) {
        out.insert(out.end(), {0, 255});
        zeros = 0;
      }
      continue;
    }
    if (zeros) out.insert(out.end(), {0, static_cast<uint8_t>(zeros)});
    zeros = 0;
    out.push_back(bytes[i]);
  }
  // The count is at most 254 here, so the cast keeps it, and it is 0 right after a full run, so no
  // empty pair follows.
  if (zeros) out.insert(out.end(), {0, static_cast<uint8_t>(zeros)});
  return out;
}

// Here the folded value is all ones, and zero stands as itself: 0, 0xFFFFFFFF, 0xFFFFFFFF, 4
// becomes 0, -1, 2, 4.
std::vector<int32_t> EncodeChartOpen(const uint32_t* words, size_t count) {
  std::vector<int32_t> out;
  int32_t run = 0;
  for (size_t i = 0; i < count; ++i) {
    if (words[i] == 0xFFFFFFFFu) {
      ++run;
      continue;
    }
    if (run) out.insert(out.end(), {-1, run});
    run = 0;
    out.push_back(static_cast<int32_t>(words[i]));
  }
  if (run) out.insert(out.end(), {-1, run});
  return out;
}

void DecodeChartVars(const int32_t* in, size_t n, int32_t* vars, int count, int* set) {
  // A negative count would turn into a huge size_t, so it is taken as 0.
  const size_t at = DecodeZeroRuns(in, n, vars, count > 0 ? static_cast<size_t>(count) : 0);
  if (set) *set = static_cast<int>(at);
}

void DecodeChartRoute(const uint8_t* in, size_t n, uint8_t* bytes, size_t count) {
  DecodeZeroRuns(in, n, bytes, count);
}

void DecodeChartOpen(const int32_t* in, size_t n, uint32_t* words, size_t count) {
  size_t at = 0;
  for (size_t i = 0; i < n && at < count; ++i) {
    if (in[i] != -1) {
      words[at++] = static_cast<uint32_t>(in[i]);
      continue;
    }
    if (++i >= n) break;
    for (int32_t r = in[i]; r > 0 && at < count; --r) words[at++] = 0xFFFFFFFFu;
  }
}

void FrameChartRecord(uint8_t* record) {
  Put32At(record, static_cast<uint32_t>(kChartRecordSize));
  Put32At(record + 4, 2);
  Put32At(record + 8, 0);
  Put32At(record + 12, 0);
  // The name field is zeroed first, so the ten letters are followed by six zero bytes and all 16
  // can be compared.
  std::memset(record + 16, 0, 16);
  std::memcpy(record + 16, "GAMESTATUS", 10);
}

std::vector<uint8_t> BuildChartSlotFile(const uint8_t* record, const int32_t* vars, const uint8_t* route,
                                        size_t route_count, const uint32_t* open, size_t open_count) {
  std::vector<uint8_t> out(record, record + kChartRecordSize);
  const std::vector<int32_t> v = EncodeChartVars(vars, kChartVarCount);
  // The length counts bytes, not entries: three packed values give 12.
  Put32(out, static_cast<uint32_t>(v.size() * 4));
  for (int32_t x : v) Put32(out, static_cast<uint32_t>(x));
  const std::vector<uint8_t> r = EncodeChartRoute(route, route_count);
  Put32(out, static_cast<uint32_t>(r.size()));
  out.insert(out.end(), r.begin(), r.end());
  const std::vector<int32_t> o = EncodeChartOpen(open, open_count);
  Put32(out, static_cast<uint32_t>(o.size() * 4));
  for (int32_t x : o) Put32(out, static_cast<uint32_t>(x));
  return out;
}

bool ParseChartSlotFile(const uint8_t* data, size_t size, ChartSlotContents* out, std::string* why) {
  auto fail = [&](const char* w) {
    if (why) *why = w;
    return false;
  };
  if (size < kChartRecordSize) return fail("shorter than the game-status record");
  uint8_t frame[32];
  FrameChartRecord(frame);
  // Bytes 8 to 15 are left out of the comparison, so a record with other values there is accepted.
  if (std::memcmp(data, frame, 8) != 0 || std::memcmp(data + 16, frame + 16, 16) != 0)
    return fail("no GAMESTATUS record at the start");
  out->record.assign(data, data + kChartRecordSize);
  size_t at = kChartRecordSize;
  // Each section: its length, bounded by what is left and by the longest
  // packing its table can have (every other entry a one-entry run).
  auto section = [&](size_t max_len, const uint8_t** p, size_t* len) {
    // The position never passes size, so this subtraction cannot wrap.
    if (size - at < 4) return false;
    const uint32_t l = Get32(data + at);
    at += 4;
    // Comparing with the remainder, instead of adding l to the position, cannot overflow however
    // large the stored length is.
    if (l > size - at || l > max_len) return false;
    *p = data + at;
    *len = l;
    at += l;
    return true;
  };
  auto words = [](const uint8_t* p, size_t len) {
    std::vector<int32_t> w(len / 4);
    for (size_t i = 0; i < w.size(); ++i) w[i] = static_cast<int32_t>(Get32(p + 4 * i));
    return w;
  };
  const uint8_t* p = nullptr;
  size_t len = 0;
  if (!section(static_cast<size_t>(kChartVarCount) * 2 * 4, &p, &len)) return fail("variable section cut off or too long");
  // Variables the file does not reach stay 0 here; vars_set tells them apart from zeros the file
  // gives.
  out->vars.assign(kChartVarCount, 0);
  const std::vector<int32_t> v = words(p, len);
  DecodeChartVars(v.data(), v.size(), out->vars.data(), kChartVarCount, &out->vars_set);
  if (!section(out->route.size() * 2 + 2, &p, &len)) return fail("route section cut off or too long");
  DecodeChartRoute(p, len, out->route.data(), out->route.size());
  if (!section(out->open.size() * 2 * 4 + 8, &p, &len)) return fail("open-bit section cut off or too long");
  const std::vector<int32_t> o = words(p, len);
  DecodeChartOpen(o.data(), o.size(), out->open.data(), out->open.size());
  if (at != size) return fail("bytes after the last section");
  return true;
}
