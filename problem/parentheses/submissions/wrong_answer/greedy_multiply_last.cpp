// A wrong solution: the greedy "add and subtract first, multiply last": a
// pair of parentheses around each run of sums and differences, the runs
// multiplied left to right.  Wrong where a difference should take a product
// whole, e.g. 1-2*3-4.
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
  std::string out = "(" + numbers[0];
  long double run = std::strtold(numbers[0].c_str(), nullptr), product = 0;
  bool first = true;
  for (std::size_t i = 0; i < operators.size(); ++i) {
    const long double v = std::strtold(numbers[i + 1].c_str(), nullptr);
    if (operators[i] == '*') {
      product = first ? run : product * run;
      first = false;
      run = v;
      out += ")*(";
    } else {
      run = operators[i] == '+' ? run + v : run - v;
      out += operators[i];
    }
    out += numbers[i + 1];
  }
  product = first ? run : product * run;
  std::printf("%.21Lg\n%s)\n", product, out.c_str());
}
