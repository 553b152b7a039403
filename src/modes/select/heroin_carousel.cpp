#include "modes/select/heroin_carousel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "parts/part_math.h"

CarouselPlace CarouselPlaceOf(const CarouselSetup& s, int n, int front, int i, int counter, int direction) {
  CarouselPlace p{};
  if (n < 1) return p;
  const int64_t step = 360 / n;
  const int64_t offset = step * counter / std::max(s.turnFrame, 1) * direction;
  const int64_t slot = ((int64_t{front} + 10 * int64_t{n} - i) % n + n) % n;
  int64_t a = (offset + slot * step + s.deltaAngle + 810) % 360;
  if (a < 0) a += 360;
  p.angle = static_cast<int>(a);
  const double rad = static_cast<double>(a) * 3.14159265358979323846 / 180.0;
  const double sn = std::sin(rad), cs = std::cos(rad);
  p.key = static_cast<int>(std::trunc(sn * 100 + 0.5));
  p.dx = PartInt(static_cast<int64_t>(std::trunc(cs * s.circleX + 0.5)));
  p.dy = PartInt(static_cast<int64_t>(std::trunc((1 - sn) / 2 * s.circleY + 0.5)));
  const double mix = std::trunc((sn + 1) / 2 * (static_cast<double>(s.percent2) - s.percent1));
  p.percent = static_cast<int>(std::clamp(static_cast<double>(s.percent1) + mix, 1.0, 100.0));
  return p;
}

std::vector<int> CarouselDrawOrder(const std::vector<CarouselPlace>& places) {
  std::vector<int> order(places.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  for (size_t p = 0; p < order.size(); ++p)
    for (size_t q = p + 1; q < order.size(); ++q)
      if (places[static_cast<size_t>(order[q])].key < places[static_cast<size_t>(order[p])].key)
        std::swap(order[p], order[q]);
  return order;
}
