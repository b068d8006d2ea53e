#include "plan/terms/range_band.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/radio/channel.hpp"
#include "core/report/matrix_report.hpp"
#include "plan/terms/typed_frequency.hpp"

namespace delartal::plan {
namespace {

// The divider of the index-th frequency, the calculation's own, or the
// lowest or highest of all where the calculation has none: below 64 MHz
// every divider lies under 0, from 1024 MHz on above 9999.
std::int64_t divider_at(const DecimalRange& range, std::uint64_t index, std::int32_t ver) {
  // A range's values are plain decimals, which always read.
  const float f = read_typed_frequency(range_value(range, index).view()).value().value;
  if (const std::optional<std::int32_t> n = calculated_divider(f, ver)) return *n;
  return f < 64.0F ? std::numeric_limits<std::int64_t>::min()
                   : std::numeric_limits<std::int64_t>::max();
}

// Where the first index whose divider is `divider` or more should stand, by
// the channels' arithmetic: only where to start looking, since the
// calculation's own single-precision steps decide where each half step falls.
std::uint64_t guess_reaching(const DecimalRange& range, std::int64_t divider, std::int32_t ver) {
  // A divider's frequencies start half a step, 62.5 ten-thousandths of a
  // MHz, below its channel.
  const double start_units =
      static_cast<double>(channel_units(0, ver)) + 125.0 * static_cast<double>(divider) - 62.5;
  const double start = start_units * std::pow(10.0, range.scale - 4);
  const double index =
      std::ceil((start - static_cast<double>(range.start)) / static_cast<double>(range.step));
  const std::uint64_t last = range_size(range) - 1;
  if (!(index > 0)) return 0;
  return index >= static_cast<double>(last) ? last : static_cast<std::uint64_t>(index);
}

// The first index whose divider is `divider` or more; the range's size when
// there is none. From the guess the calculation's answers bracket the place,
// galloping, and then halve it: a few reads where the guess is near.
std::uint64_t first_reaching(const DecimalRange& range, std::int64_t divider, std::int32_t ver) {
  const std::uint64_t size = range_size(range);
  const std::uint64_t guess = guess_reaching(range, divider, ver);
  std::uint64_t below = 0;        // every index before it falls short
  std::uint64_t reaching = size;  // it reaches, or lies past the end
  if (divider_at(range, guess, ver) >= divider) {
    reaching = guess;
    for (std::uint64_t step = 1; reaching > 0; step *= 2) {
      const std::uint64_t probe = reaching > step ? reaching - step : 0;
      if (divider_at(range, probe, ver) < divider) {
        below = probe + 1;
        break;
      }
      reaching = probe;
    }
  } else {
    below = guess + 1;
    for (std::uint64_t step = 1; below < size; step *= 2) {
      const std::uint64_t probe = std::min(below + step - 1, size - 1);
      if (divider_at(range, probe, ver) >= divider) {
        reaching = probe;
        break;
      }
      below = probe + 1;
    }
  }
  while (below < reaching) {
    const std::uint64_t middle = below + (reaching - below) / 2;
    if (divider_at(range, middle, ver) >= divider) {
      reaching = middle;
    } else {
      below = middle + 1;
    }
  }
  return reaching;
}

}  // namespace

IndexSpan band_span(const DecimalRange& range, std::int32_t ver) {
  return {first_reaching(range, 0, ver), first_reaching(range, largest_divider + 1, ver)};
}

}  // namespace delartal::plan
