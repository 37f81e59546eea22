// A wrong solution: every operation in the order written, left to right
// (((a op b) op c) ...).  Wrong where a later operation should come first,
// e.g. 2*3+4*5.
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
  if (numbers.empty()) return 0;
  std::string out(operators.size(), '(');
  out += numbers[0];
  long double value = std::strtold(numbers[0].c_str(), nullptr);
  for (std::size_t i = 0; i < operators.size(); ++i) {
    const long double v = std::strtold(numbers[i + 1].c_str(), nullptr);
    value = operators[i] == '+' ? value + v : operators[i] == '-' ? value - v : value * v;
    out += operators[i] + numbers[i + 1] + ")";
  }
  std::printf("%.21Lg\n%s\n", value, out.c_str());
}
