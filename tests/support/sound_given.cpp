/*
 * Treats a null expression from GivenParse as a fault, and otherwise returns a copy that outlives
 * the local parse.
 */
#include "support/sound_given.h"

#include <stdexcept>
#include <string>

GivenExpression soundGiven(std::string_view line) {
  const GivenParse parse{StringView(line)};
  if (parse.expression() == nullptr) {
    throw std::invalid_argument("the given line \"" + std::string(line) + "\" has a fault at " +
                                std::to_string(parse.fault().pos));
  }
  return *parse.expression();
}
