// Row records of the shape wipes made from inclusive target spans.
#pragma once

#include <cstdint>

// Fills a record of `runs` words (4 or 6) for one row of width W with up
// to two target spans [x1, x2], [x3, x4] (inclusive ends, x1 <= x3): the
// runs alternate source, target, source, ..., start with the source and
// add up to W; spans are cut to the screen, a second span that touches or
// overlaps the first starts one column after it.
void WipeSpansRecord(int32_t* record, int runs, int W, int spans, int x1, int x2, int x3, int x4);
// A record of the given runs as they are.
void WipeRunsRecord(int32_t* record, int runs, int32_t r0, int32_t r1, int32_t r2, int32_t r3, int32_t r4 = 0,
                    int32_t r5 = 0);
