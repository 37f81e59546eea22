/*
 * Splits a sound line in one pass into numbers and operators; each number goes to `values` and
 * `texts` together, so equal indexes mean the same number.
 */
#include "jury/given_items.h"

#include "platform/optional.h"
#include "platform/string_view.h"
#include "reals/decimal.h"

Extended givenValue(StringView text) {
  const auto value = textToReal(text);
  // Text that textToReal refuses counts as 0.
  return value ? *value : Extended(0);
}

GivenItems readGivenItems(StringView line) {
  GivenItems items;
  forEachGivenItem(
      line,
      [&items](StringView text) {
        items.values.push_back(givenValue(text));
        items.texts.push_back(text.str());
      },
      [&items](char c) { items.operators += c; });
  return items;
}
