// The share of a test's full score that partial credit is worth, as a jury
// writes it: "0", "1", or "0." and 1 to 9 digits ("0.25").
//
// The share is kept as its digits, an integer over a power of ten, so that
// every score made from it is exact (0.29 of 100 is 29, never 28).  A judge
// without scores ignores it; natively it is never used.
//
// A share below 1 is never full marks, in any judge's own arithmetic: a judge
// that floors gets of(), which stays below the full score; a judge that
// rounds what it reads gets keptBelowFull(), the share it still shows below
// full.  Full marks for partial credit come only from the share 1.
#pragma once

#include <cstdint>

#include "platform/optional.h"
#include "platform/string_view.h"
#include "text/integer_text.h"

class PartialScore {
 public:
  // The share 0, written "0".
  constexpr PartialScore() = default;

  // The share written `text`; nothing when `text` is not written as above.
  static constexpr Optional<PartialScore> parse(StringView text) {
    if (text == "0" || text == "1") return PartialScore(text == "1" ? 1 : 0, 1);
    if (text.size() < 3 || text.size() > 2 + kMostDigits || !text.startsWith("0.")) return kNone;
    std::uint32_t digits = 0;
    std::uint32_t scale = 1;
    for (const char c : text.substr(2)) {
      if (c < '0' || c > '9') return kNone;
      digits = digits * 10 + static_cast<std::uint32_t>(c - '0');
      scale *= 10;
    }
    return PartialScore(digits, scale);
  }

  // As the jury wrote it ("0.250" keeps its zero); a share made by
  // keptBelowFull() as written with nine digits.  The text is the share's
  // own: it lives as long as the share.
  constexpr StringView text() const { return StringView(text_, size_); }

  // The share as a fraction: its digits over the power of ten they are
  // written to ("0.250" is 250 / 1000, "1" is 1 / 1, "0" is 0 / 1).
  constexpr std::uint32_t numerator() const { return digits_; }
  constexpr std::uint32_t denominator() const { return scale_; }

  // Whether the share is more than 0 ("0.000" is 0).
  constexpr bool positive() const { return digits_ != 0; }

  // floor(share x `full`), exactly: below `full` (> 0) whenever the share is
  // below 1.  Never fails.
  constexpr std::uint64_t of(std::uint64_t full) const {
    // full = q * scale + r with r < scale <= 10^9, so r * digits < 10^18.
    const std::uint64_t q = full / scale_;
    const std::uint64_t r = full % scale_;
    return q * digits_ + r * digits_ / scale_;
  }

  // The share to write for a judge that rounds it to `places` decimal places
  // (1 to 8), a half up, and gives full marks at 1 (UOJ's floor(100 d +
  // 0.5) rounds to two places): this share, unless it is below 1 and would
  // round to 1, that is at least 1 - 5 x 10^-(places + 1); then the largest
  // share of nine digits that rounds below 1, 1 - 5 x 10^-(places + 1) -
  // 10^-9 (0.994999999 for two places, 0.949999999 for one).  So a share
  // below 1 never shows as full marks, and a larger share never shows less
  // than a smaller one.
  constexpr PartialScore keptBelowFull(int places) const {
    std::uint64_t step = 10;  // 10^(places + 1)
    for (int i = 0; i < places; ++i) step *= 10;
    if (digits_ >= scale_ || std::uint64_t{digits_} * step < (step - 5) * scale_) return *this;
    return PartialScore(static_cast<std::uint32_t>(kNine - 5 * (kNine / step) - 1), kNine);
  }

 private:
  static constexpr int kMostDigits = 9;
  static constexpr std::uint32_t kNine = 1000000000;  // 10^kMostDigits

  // digits / scale, scale a power of ten up to 10^9 (1: the share 0 or 1),
  // written as "0." and its digits to the places of `scale`.
  constexpr PartialScore(std::uint32_t digits, std::uint32_t scale)
      : digits_(digits), scale_(scale) {
    if (scale == 1) {
      text_[0] = digits == 1 ? '1' : '0';
      size_ = 1;
      return;
    }
    text_[0] = '0';
    text_[1] = '.';
    size_ = 2;
    for (std::uint32_t place = scale / 10; place > 0; place /= 10) {
      text_[size_++] = static_cast<char>('0' + digits / place % 10);
    }
  }

  char text_[2 + kMostDigits] = {'0'};
  unsigned char size_ = 1;
  std::uint32_t digits_ = 0;  // the share is digits_ / scale_
  std::uint32_t scale_ = 1;
};

// A test's full score as a judge passes it (lemon's argument, ejudge's
// EJUDGE_MAX_SCORE): 1 to 18 decimal digits; nothing for anything else.
constexpr Optional<std::uint64_t> fullScoreValue(StringView text) {
  return text.size() > 18 ? Optional<std::uint64_t>(kNone) : unsignedValue(text);
}
