// A wrong solution: the model solution's dynamic programming in 64-bit
// integers: the numbers' fractions dropped, and products that pass 2^63 wrap
// around (computed unsigned, so that nothing is undefined).
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

struct Best {
  long long value;
  int split;         // the last operation of the range (-1: a lone number)
  bool leftMax;      // which value of each side gives it
  bool rightMax;
};

int main() {
  std::string line;
  std::getline(std::cin, line);
  std::vector<std::string> numbers;
  std::string operators;
  for (char c : line) {
    if (c == '+' || c == '-' || c == '*') {
      operators += c;
      numbers.emplace_back();
    } else if (c != ' ' && c != '\r') {
      if (numbers.empty()) numbers.emplace_back();
      numbers.back() += c;
    }
  }
  const int n = static_cast<int>(numbers.size());
  if (n == 0) return 0;
  std::vector<std::vector<Best>> hi(n, std::vector<Best>(n)), lo(n, std::vector<Best>(n));
  for (int i = 0; i < n; ++i) {
    unsigned long long u = 0;
    for (char c : numbers[i]) {
      if (c == '.') break;
      u = u * 10 + static_cast<unsigned long long>(c - '0');
    }
    const long long v = static_cast<long long>(u);
    hi[i][i] = lo[i][i] = {v, -1, true, true};
  }
  for (int length = 2; length <= n; ++length) {
    for (int i = 0; i + length - 1 < n; ++i) {
      const int j = i + length - 1;
      bool first = true;
      for (int k = i; k < j; ++k) {
        for (int a = 0; a < 2; ++a) {
          for (int b = 0; b < 2; ++b) {
            const auto l = static_cast<unsigned long long>(a ? hi[i][k].value : lo[i][k].value);
            const auto r = static_cast<unsigned long long>(b ? hi[k + 1][j].value : lo[k + 1][j].value);
            const auto v = static_cast<long long>(operators[k] == '+' ? l + r : operators[k] == '-' ? l - r : l * r);
            if (first || v > hi[i][j].value) hi[i][j] = {v, k, a == 1, b == 1};
            if (first || v < lo[i][j].value) lo[i][j] = {v, k, a == 1, b == 1};
            first = false;
          }
        }
      }
    }
  }
  // The expression of the largest (or smallest) value of a range.
  struct Writer {
    const std::vector<std::string>& numbers;
    const std::string& operators;
    const std::vector<std::vector<Best>>& hi;
    const std::vector<std::vector<Best>>& lo;
    std::string out;
    void write(int i, int j, bool largest) {
      const Best& best = largest ? hi[i][j] : lo[i][j];
      if (best.split < 0) {
        out += numbers[i];
        return;
      }
      out += '(';
      write(i, best.split, best.leftMax);
      out += operators[best.split];
      write(best.split + 1, j, best.rightMax);
      out += ')';
    }
  } writer{numbers, operators, hi, lo, ""};
  writer.write(0, n - 1, true);
  std::printf("%lld\n%s\n", hi[0][n - 1].value, writer.out.c_str());
}
