// A wrong solution: the right maximum (the model solution's dynamic
// programming), but the given expression printed as it is, without the
// parentheses that reach it: partial credit wherever they are needed.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

struct Best {
  long double value;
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
    long double v = std::strtold(numbers[i].c_str(), nullptr);
    hi[i][i] = lo[i][i] = {v, -1, true, true};
  }
  for (int length = 2; length <= n; ++length) {
    for (int i = 0; i + length - 1 < n; ++i) {
      const int j = i + length - 1;
      bool first = true;
      for (int k = i; k < j; ++k) {
        for (int a = 0; a < 2; ++a) {
          for (int b = 0; b < 2; ++b) {
            const long double l = a ? hi[i][k].value : lo[i][k].value;
            const long double r = b ? hi[k + 1][j].value : lo[k + 1][j].value;
            const long double v = operators[k] == '+' ? l + r : operators[k] == '-' ? l - r : l * r;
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
  (void)writer;
  std::string flat;
  for (int i = 0; i < n; ++i) flat += (i ? std::string(1, operators[i - 1]) : "") + numbers[i];
  std::printf("%.21Lg\n%s\n", hi[0][n - 1].value, flat.c_str());
}
