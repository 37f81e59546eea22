/*
 * Builds random expression lines: randomJuryLine draws a count, a spacing and the operators, takes
 * each operand from number, and starts over when the line grows too long. number is shown the
 * operands already drawn, which lets it repeat one or alter its last digit. The randomness all
 * comes from the caller's generator through below.
 */
#include "support/jury_lines.h"

#include <vector>

namespace {

int below(std::mt19937_64& random, int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }

// A leading zero is barred only when more digits follow, so a single "0" stays possible. A barred
// first digit has lo = 1 and comes from 1 + below(9), that is 1 to 9.
std::string digits(std::mt19937_64& random, int count, bool leadingZeroAllowed) {
  std::string s;
  for (int k = 0; k < count; ++k) {
    const int lo = k == 0 && !leadingZeroAllowed && count > 1 ? 1 : 0;
    s += static_cast<char>('0' + lo + below(random, 10 - lo));
  }
  return s;
}

// While `before` is empty, 4 and 5 fall through to the short number, so the first operand takes
// that form in four draws of eight.
std::string number(std::mt19937_64& random, const std::vector<std::string>& before) {
  switch (below(random, 8)) {
    case 0: {
      static const std::string zeros[] = {"0", "0.0", "000", ".0", "0."};
      return zeros[below(random, 5)];
    }
    case 1:
    case 2:
      return digits(random, 1 + below(random, 30), below(random, 6) == 0);
    case 3: {
      // A decimal: ".5", "5.", "12.345", "007.25".
      std::string whole = digits(random, below(random, 12), true);
      std::string fraction = digits(random, below(random, 12), true);
      // Both halves can come out empty, which would leave a lone point; this makes it ".5".
      if (whole.empty() && fraction.empty()) fraction.push_back('5');
      whole += '.';
      whole += fraction;
      return whole;
    }
    case 4:
      if (!before.empty()) return before[below(random, static_cast<int>(before.size()))];
      [[fallthrough]];
    case 5:
      if (!before.empty()) {
        // The same digits but for the last.
        std::string s = before[below(random, static_cast<int>(before.size()))];
        // Scans back past a final point, so "12." can become "17."; the new digit may equal the
        // old one.
        for (std::size_t k = s.size(); k-- > 0;) {
          if (s[k] >= '0' && s[k] <= '9') {
            s[k] = static_cast<char>('0' + below(random, 10));
            break;
          }
        }
        return s;
      }
      [[fallthrough]];
    default:
      return digits(random, 1 + below(random, 4), false);
  }
}

}  // namespace

std::string randomJuryLine(std::mt19937_64& random, int maxNumbers) {
  for (;;) {
    const int count = 1 + below(random, maxNumbers);
    const bool spaced = below(random, 4) == 0;
    std::vector<std::string> numbers;
    std::string line;
    for (int k = 0; k < count; ++k) {
      if (k > 0) {
        if (spaced) line += ' ';
        line += "+-*"[below(random, 3)];
        if (spaced) line += ' ';
      }
      numbers.push_back(number(random, numbers));
      line += numbers.back();
    }
    if (line.size() <= 255) return line;
  }
}
