#include "checker/tokens.h"

#include <cstdint>
#include <optional>

#include "checker/comparison.h"
#include "framework/cp866.h"
#include "framework/decimal.h"
#include "framework/read_stream.h"
#include "framework/verdict.h"

GivenExpression givenExpression;
std::size_t givenPos = 1;
TokenKind tokenKind = End;
Extended tokenValue = 0;

void GivenExpression::set(const Text& line) { line_ = line; }

namespace {

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

bool isExponentMark(unsigned char c) { return c == 'E' || c == 'e'; }

// 10^0 to 10^19, every one exact in Extended.
struct PowersOfTen {
  Extended value[20];
  constexpr PowersOfTen() : value() {
    Extended p = 1;
    for (Extended& v : value) {
      v = p;
      p *= 10;
    }
  }
};
constexpr PowersOfTen kPowersOfTen;

}  // namespace

std::optional<Extended> numberValue(std::string_view text) {
  // A plain decimal of at most 19 digits, with at most one point: its digits
  // make an integer below 2^64, exact in Extended, and the power of ten is
  // exact too, so the one rounding of the division gives the correctly
  // rounded value, the same as textToReal's.  Anything else goes there.
  std::uint64_t digits = 0;
  int count = 0;
  int fraction = -1;  // digits after the point; -1 without a point
  for (const char c : text) {
    if (isDigit(static_cast<unsigned char>(c))) {
      if (++count > 19) return textToReal(text);
      digits = digits * 10 + static_cast<unsigned>(c - '0');
      if (fraction >= 0) ++fraction;
    } else if (c == '.' && fraction < 0) {
      fraction = 0;
    } else {
      return textToReal(text);
    }
  }
  if (count == 0) return textToReal(text);
  const auto value = static_cast<Extended>(digits);
  return fraction > 0 ? value / kPowersOfTen.value[fraction] : value;
}

namespace {

void readNumber() {
  tokenKind = Number;
  Text text;
  unsigned char previous = 0;
  for (;;) {
    const unsigned char c = outputStream.curChar();
    const bool inNumber = c == '.' || isDigit(c) || isExponentMark(c) ||
                          ((c == '+' || c == '-') && isExponentMark(previous));
    if (!inNumber) break;
    text.append(static_cast<char>(c));
    outputStream.nextChar();
    previous = c;
  }
  const std::optional<Extended> value = numberValue(text);
  if (!value) expressionError(cp866("Число в выражениии не является числом. Странно, да?"));
  tokenValue = *value;
}

void expectOperator(TokenKind kind, const Text& message) {
  ++givenPos;
  if (tokenKind != kind) expressionError(message);
}

}  // namespace

void nextToken() {
  if (outputStream.seekEof()) {
    tokenKind = End;
    return;
  }
  const unsigned char c = outputStream.curChar();
  if (isDigit(c) || c == '.') {
    readNumber();
  } else {
    switch (c) {
      case '+':
        tokenKind = Plus;
        break;
      case '*':
        tokenKind = Times;
        break;
      case '-':
        tokenKind = Minus;
        break;
      case '(':
        tokenKind = Open;
        break;
      case ')':
        tokenKind = Close;
        break;
      default:
        expressionError(cp866("Нечто странное в выражении...."));
    }
    outputStream.nextChar();
  }
  if (tokenKind <= Minus) matchGiven();
}

void matchGiven() {
  while (givenExpression.at(givenPos) == ' ') ++givenPos;
  const char o = givenExpression.at(givenPos);
  if (isDigit(static_cast<unsigned char>(o)) || o == '.') {
    Text number;
    for (char g = o; isDigit(static_cast<unsigned char>(g)) || g == '.'; g = givenExpression.at(++givenPos)) {
      number.append(g);
    }
    const std::optional<Extended> given = numberValue(number);
    if (!given) quit(Fail, cp866("Проверьте входной файл!"));
    if (tokenKind != Number || differs(*given, tokenValue)) {
      expressionError(Text(cp866("Не то число ")) + number + cp866(" в выражении! Обманываете-с!"));
    }
    tokenValue = *given;
    return;
  }
  switch (o) {
    case '$':
      expressionError(cp866("Ваше выражение длиннее исходного! Бардак!"));
    case '+':
      return expectOperator(Plus, cp866("В исходном выражении +. А у вас что?!"));
    case '*':
      return expectOperator(Times, cp866("В исходном выражении *. А у вас что?!"));
    case '-':
      return expectOperator(Minus, cp866("В исходном выражении -. А у вас что?!"));
    default:
      quit(Fail, cp866("Внимательно проверьте входной файл!"));
  }
}
