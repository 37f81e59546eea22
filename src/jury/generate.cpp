#include "jury/generate.h"

namespace {

// splitmix64: a 64-bit state advanced by a fixed odd constant and mixed.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    state_ += 0x9E3779B97F4A7C15u;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  // A number from 0 to n - 1 (n > 0).
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
  // A number from lo to hi.
  std::size_t between(std::size_t lo, std::size_t hi) { return lo + below(hi - lo + 1); }
  // True once in `n` times.
  bool oneIn(std::size_t n) { return below(n) == 0; }

  char digit() { return static_cast<char>('0' + below(10)); }
  char nonZeroDigit() { return static_cast<char>('1' + below(9)); }
  char anyOperator() { return "+-*"[below(3)]; }

  // `count` digits, the first not zero unless count is 1.
  std::string integer(std::size_t count) {
    std::string s(1, count == 1 ? digit() : nonZeroDigit());
    while (s.size() < count) s += digit();
    return s;
  }

 private:
  std::uint64_t state_;
};

// A line of numbers and operators kept within a length.
class Line {
 public:
  explicit Line(std::size_t length, bool spaced = false) : length_(length), spaced_(spaced) {}

  // Adds `number` (first) or `op` and `number`, when that fits; returns
  // whether it did.
  bool add(char op, const std::string& number) {
    const std::size_t gap = spaced_ ? 2 : 0;
    if (text_.empty()) {
      if (number.size() > length_) return false;
      text_ = number;
      return true;
    }
    if (text_.size() + 1 + gap + number.size() > length_) return false;
    if (spaced_) text_ += ' ';
    text_ += op;
    if (spaced_) text_ += ' ';
    text_ += number;
    return true;
  }

  bool empty() const { return text_.empty(); }
  std::size_t room() const {
    const std::size_t gap = spaced_ ? 2 : 0;
    return text_.size() + 1 + gap >= length_ ? 0 : length_ - text_.size() - 1 - gap;
  }
  std::string take() { return text_.empty() ? "0" : text_; }

 private:
  std::size_t length_;
  bool spaced_;
  std::string text_;
};

// Fills a line from `number` and `op` until the next item does not fit (a
// few tries with fresh items, then the shortest item, a single digit).
template <typename Number, typename Operator>
std::string fill(Random& random, Line line, Number number, Operator op) {
  // The first number has no operator before it.
  for (int misses = 0; line.empty() && misses < 4; ++misses) line.add(' ', number());
  if (line.empty()) line.add(' ', std::string(1, random.digit()));
  for (int misses = 0; misses < 4;) {
    // One statement each: the order of a call's arguments is the compiler's.
    const char o = op();
    const std::string n = number();
    if (line.add(o, n)) {
      misses = 0;
    } else {
      ++misses;
    }
  }
  while (line.room() >= 1) {
    const char o = op();
    if (!line.add(o, std::string(1, random.digit()))) break;
  }
  return line.take();
}

// A decimal number in one of the checker's forms: "12.5", ".5", "5.",
// "007.25", "0.001".
std::string decimal(Random& random) {
  const std::size_t whole = random.below(4);
  const std::size_t fraction = random.below(5);
  std::string s;
  if (random.oneIn(6)) s += '0';
  for (std::size_t k = 0; k < whole; ++k) s += random.digit();
  s += '.';
  for (std::size_t k = 0; k < fraction; ++k) s += random.digit();
  if (s == ".") s += random.nonZeroDigit();
  return s;
}

std::string random(std::uint64_t seed, std::size_t length) {
  Random r(seed);
  const std::size_t target = r.between(1, length);
  const bool spaced = r.oneIn(4);
  const std::size_t longest = r.between(1, 6);
  return fill(
      r, Line(target, spaced),
      [&] { return r.oneIn(5) ? decimal(r) : r.integer(r.between(1, longest)); },
      [&] { return r.anyOperator(); });
}

std::string longest(std::uint64_t seed, std::size_t length) {
  Random r(seed);
  return fill(
      r, Line(length), [&] { return std::string(1, r.digit()); }, [&] { return r.anyOperator(); });
}

std::string onlyMinus(std::uint64_t seed, std::size_t length) {
  Random r(seed);
  return fill(
      r, Line(length), [&] { return r.integer(r.between(1, 3)); }, [] { return '-'; });
}

std::string onlyTimes(std::uint64_t seed, std::size_t length) {
  Random r(seed);
  return fill(
      r, Line(length), [&] { return r.oneIn(3) ? decimal(r) : r.integer(r.between(1, 2)); },
      [] { return '*'; });
}

std::string zerosAndOnes(std::uint64_t seed, std::size_t length) {
  Random r(seed);
  return fill(
      r, Line(length), [&] { return std::string(1, r.oneIn(2) ? '0' : '1'); },
      [&] { return r.anyOperator(); });
}

std::string longNumbers(std::uint64_t seed, std::size_t length) {
  Random r(seed);
  return fill(
      r, Line(length), [&] { return r.integer(r.between(15, 40)); },
      [&] { return r.anyOperator(); });
}

std::string decimals(std::uint64_t seed, std::size_t length) {
  Random r(seed);
  return fill(
      r, Line(length, r.oneIn(3)), [&] { return decimal(r); }, [&] { return r.anyOperator(); });
}

// Products of long runs of nines: the largest magnitudes a line reaches.
std::string largest(std::uint64_t seed, std::size_t length) {
  Random r(seed);
  return fill(
      r, Line(length), [&] { return std::string(r.between(20, 60), '9'); },
      [&] { return r.oneIn(8) ? '+' : '*'; });
}

// Products of tiny decimals: the smallest magnitudes.
std::string smallest(std::uint64_t seed, std::size_t length) {
  Random r(seed);
  return fill(
      r, Line(length),
      [&] {
        std::string n(1, '.');
        n.append(r.between(10, 40), '0');
        n += r.nonZeroDigit();
        return n;
      },
      [&] { return r.oneIn(8) ? '-' : '*'; });
}

// Long numbers that differ only in their last digits, so that differences
// cancel their leading digits.
std::string cancelling(std::uint64_t seed, std::size_t length) {
  Random r(seed);
  const std::string stem = r.integer(r.between(16, 24));
  return fill(
      r, Line(length),
      [&] {
        std::string n = stem;
        n += r.digit();
        n += r.digit();
        return n;
      },
      [&] { return r.oneIn(4) ? '*' : (r.oneIn(2) ? '+' : '-'); });
}

// Small numbers with many "-" and "*", where the best tree multiplies
// differences: greedy and left-to-right evaluations go wrong.
std::string againstGreedy(std::uint64_t seed, std::size_t length) {
  Random r(seed);
  bool times = false;
  return fill(
      r, Line(length),
      [&] { return r.oneIn(6) ? std::string("0.5") : std::string(1, r.nonZeroDigit()); },
      [&] {
        times = !times;
        return times ? '*' : (r.oneIn(4) ? '+' : '-');
      });
}

// a - B * c - D * ... with a < B: the best tree multiplies two negative
// differences, which only the minimum of a range finds.
std::string againstMaxOnly(std::uint64_t seed, std::size_t length) {
  Random r(seed);
  bool small = false;
  bool times = true;
  return fill(
      r, Line(length),
      [&] {
        small = !small;
        return std::string(
            1, small ? static_cast<char>('1' + r.below(3)) : static_cast<char>('6' + r.below(4)));
      },
      [&] {
        times = !times;
        return times ? '*' : '-';
      });
}

// Products of numbers of 10 to 19 digits: past 2^63 at once.
std::string againstInt64(std::uint64_t seed, std::size_t length) {
  Random r(seed);
  return fill(
      r, Line(length), [&] { return r.integer(r.between(10, 19)); },
      [&] { return r.oneIn(5) ? '-' : '*'; });
}

// A - B with A and B of 17 to 19 digits that differ by a few units: the
// difference is exact in the 64-bit significand and lost in a double.
std::string againstDouble(std::uint64_t seed, std::size_t length) {
  Random r(seed);
  std::string b(1, '1');
  b.append(r.between(16, 18), '0');
  for (std::size_t k = 1; k < b.size(); ++k) {
    if (r.oneIn(3)) b[k] = r.digit();
  }
  std::string a = b;
  a.back() = static_cast<char>('1' + r.below(8));
  b.back() = '0';
  Line line(length);
  if (!line.add('-', a) || !line.add('-', b)) return random(seed, length);
  return line.take();
}

}  // namespace

const GeneratorFamily kGeneratorFamilies[] = {
    {"random", "random numbers and operators, of a random length up to LENGTH", random},
    {"longest", "single digits and every operator, as long as the line allows", longest},
    {"minus", "only \"-\"", onlyMinus},
    {"times", "only \"*\", with decimals", onlyTimes},
    {"zeros-ones", "only 0 and 1, every operator", zerosAndOnes},
    {"long-numbers", "numbers of 15 to 40 digits", longNumbers},
    {"decimals", "decimals in every form the checker reads: 12.5, .5, 5., 007.25", decimals},
    {"largest", "products of long runs of nines: the largest magnitudes", largest},
    {"smallest", "products of tiny decimals: the smallest magnitudes", smallest},
    {"cancel", "long numbers equal but for their last digits", cancelling},
    {"anti-greedy", "many - and *, against greedy and left-to-right evaluation", againstGreedy},
    {"anti-max-only", "a-B*c-D*...: the best tree needs the minimum of a range", againstMaxOnly},
    {"anti-int64", "products past 2^63, against 64-bit integers", againstInt64},
    {"anti-double", "A-B of 17 to 19 digits, exact in 80 bits, lost in a double", againstDouble},
};
const std::size_t kGeneratorFamilyCount = sizeof kGeneratorFamilies / sizeof kGeneratorFamilies[0];

const GeneratorFamily* generatorFamily(StringView name) {
  for (const GeneratorFamily& family : kGeneratorFamilies) {
    if (family.name == name) return &family;
  }
  return nullptr;
}
