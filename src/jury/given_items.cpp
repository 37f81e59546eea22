#include "jury/given_items.h"

#include "reals/decimal.h"

GivenItems readGivenItems(std::string_view line) {
  GivenItems items;
  std::string number;
  const auto flush = [&] {
    if (number.empty()) return;
    const Optional<Extended> value = textToReal(number);
    items.values.push_back(value ? *value : Extended(0));
    items.texts.push_back(number);
    number.clear();
  };
  for (const char c : line) {
    if (c == '+' || c == '-' || c == '*') {
      flush();
      items.operators += c;
    } else if (c != ' ') {
      number += c;
    } else {
      flush();
    }
  }
  flush();
  return items;
}
