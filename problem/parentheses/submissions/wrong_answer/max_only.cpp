// A wrong solution: interval dynamic programming over the largest value of
// every range only, as if a difference or a product were largest when both
// sides are: wrong where a side's smallest value is needed (x - (small),
// (negative) * (negative)).
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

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
  std::vector<std::vector<long double>> hi(n, std::vector<long double>(n));
  std::vector<std::vector<int>> split(n, std::vector<int>(n, -1));
  for (int i = 0; i < n; ++i) hi[i][i] = std::strtold(numbers[i].c_str(), nullptr);
  for (int length = 2; length <= n; ++length) {
    for (int i = 0; i + length - 1 < n; ++i) {
      const int j = i + length - 1;
      for (int k = i; k < j; ++k) {
        const long double l = hi[i][k], r = hi[k + 1][j];
        const long double v = operators[k] == '+' ? l + r : operators[k] == '-' ? l - r : l * r;
        if (split[i][j] < 0 || v > hi[i][j]) {
          hi[i][j] = v;
          split[i][j] = k;
        }
      }
    }
  }
  struct Writer {
    const std::vector<std::string>& numbers;
    const std::string& operators;
    const std::vector<std::vector<int>>& split;
    std::string out;
    void write(int i, int j) {
      if (i == j) {
        out += numbers[i];
        return;
      }
      const int k = split[i][j];
      out += '(';
      write(i, k);
      out += operators[k];
      write(k + 1, j);
      out += ')';
    }
  } writer{numbers, operators, split, ""};
  writer.write(0, n - 1);
  std::printf("%.21Lg\n%s\n", hi[0][n - 1], writer.out.c_str());
}
