// The share of a test's full score that partial credit is worth, as a jury
// writes it: "0", "1", or "0." and 1 to 9 digits ("0.25").
//
// The share is kept as its digits, an integer over a power of ten, so that
// every score made from it is exact (0.29 of 100 is 29, never 28).  A judge
// without scores ignores it; natively it is never used.
#pragma once

#include <cstdint>

#include "platform/optional.h"
#include "platform/string_view.h"

class PartialScore {
 public:
  // The share 0, written "0".
  constexpr PartialScore() = default;

  // The share written `text`; nothing when `text` is not written as above.
  // The share keeps `text`, which must outlive it.
  static constexpr Optional<PartialScore> parse(StringView text) {
    if (text == "0" || text == "1") return PartialScore(text, text == "1" ? 1 : 0, 1);
    if (text.size() < 3 || text.size() > 11 || !text.startsWith("0.")) return kNone;
    std::uint32_t digits = 0;
    std::uint32_t scale = 1;
    for (const char c : text.substr(2)) {
      if (c < '0' || c > '9') return kNone;
      digits = digits * 10 + static_cast<std::uint32_t>(c - '0');
      scale *= 10;
    }
    return PartialScore(text, digits, scale);
  }

  // As the jury wrote it.
  constexpr StringView text() const { return text_; }

  // The share as a fraction: its digits over the power of ten they are
  // written to ("0.250" is 250 / 1000, "1" is 1 / 1, "0" is 0 / 1).
  constexpr std::uint32_t numerator() const { return digits_; }
  constexpr std::uint32_t denominator() const { return scale_; }

  // Whether the share is more than 0 ("0.000" is 0).
  constexpr bool positive() const { return digits_ != 0; }

  // floor(share x `full`), exactly.  Never fails.
  constexpr std::uint64_t of(std::uint64_t full) const {
    // full = q * scale + r with r < scale <= 10^9, so r * digits < 10^18.
    const std::uint64_t q = full / scale_;
    const std::uint64_t r = full % scale_;
    return q * digits_ + r * digits_ / scale_;
  }

 private:
  constexpr PartialScore(StringView text, std::uint32_t digits, std::uint32_t scale)
      : text_(text), digits_(digits), scale_(scale) {}

  StringView text_ = "0";
  std::uint32_t digits_ = 0;  // the share is digits_ / scale_
  std::uint32_t scale_ = 1;
};
