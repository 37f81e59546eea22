#include "checker/tokens.h"

#include "checker/comparison.h"
#include "reals/decimal.h"
#include "run/read_stream.h"
#include "run/verdict.h"
#include "text/cp866.h"
#include "text/language.h"

GivenExpression givenExpression;
std::size_t givenPos = 1;
TokenKind tokenKind = End;
Extended tokenValue = 0;

void GivenExpression::set(const Text& line) { line_ = line; }

namespace {

bool isDigitByte(unsigned char c) { return c >= '0' && c <= '9'; }

bool isGivenNumberChar(char c) { return isDigitByte(static_cast<unsigned char>(c)) || c == '.'; }

// The faults of the given line itself: a number that is not one, and
// anything else out of place.
constexpr auto kCheckInput = cp866("Проверьте входной файл!", "Check the input file!");
constexpr auto kCheckInputCarefully =
    cp866("Внимательно проверьте входной файл!", "Check the input file carefully!");

// The run of digits and "." of the given line from `pos`; `pos` ends past it.
Text givenNumberFrom(std::size_t& pos) {
  Text number;
  for (; isGivenNumberChar(givenExpression.at(pos)); ++pos) number.append(givenExpression.at(pos));
  return number;
}

bool isExponentMark(unsigned char c) { return c == 'E' || c == 'e'; }

void readNumber() {
  tokenKind = Number;
  Text text;
  unsigned char previous = 0;
  for (;;) {
    const unsigned char c = outputStream.curChar();
    const bool inNumber = c == '.' || isDigitByte(c) || isExponentMark(c) ||
                          ((c == '+' || c == '-') && isExponentMark(previous));
    if (!inNumber) break;
    text.append(static_cast<char>(c));
    outputStream.nextChar();
    previous = c;
  }
  const Optional<Extended> value = textToReal(text.view());
  if (!value)
    expressionError(cp866("Число в выражениии не является числом. Странно, да?",
                          "A number in the expression is not a number. Strange, isn't it?"));
  tokenValue = *value;
}

void expectOperator(TokenKind kind, const Text& message) {
  ++givenPos;
  if (tokenKind != kind) expressionError(message);
}

}  // namespace

GivenLineFault findGivenFault() {
  std::size_t pos = 1;
  for (;;) {
    while (givenExpression.at(pos) == ' ') ++pos;
    // The marker "$" stands past the line's end: no number there.
    if (pos > givenExpression.size() || !isGivenNumberChar(givenExpression.at(pos)))
      return {GivenFault::NumberExpected, pos};
    const std::size_t start = pos;
    if (!textToReal(givenNumberFrom(pos).view())) return {GivenFault::NotANumber, start};
    while (givenExpression.at(pos) == ' ') ++pos;
    if (pos > givenExpression.size()) return {};
    const char o = givenExpression.at(pos);
    if (o != '+' && o != '*' && o != '-') return {GivenFault::OperatorExpected, pos};
    ++pos;
  }
}

void checkGivenExpression() {
  switch (findGivenFault().kind) {
    case GivenFault::None:
      return;
    case GivenFault::NotANumber:
      quit(Fail, kCheckInput);
    case GivenFault::NumberExpected:
    case GivenFault::OperatorExpected:
      quit(Fail, kCheckInputCarefully);
  }
}

void startExpression(const Text& line, GivenCheck check, bool claimedWrong) {
  allowReadPastEnd = true;
  givenExpression.set(line);
  if (check == GivenCheck::Whole) checkGivenExpression();
  givenPos = 1;
  valueWrong = claimedWrong;
  nextToken();
}

void nextToken() {
  if (outputStream.seekEof()) {
    tokenKind = End;
    return;
  }
  const unsigned char c = outputStream.curChar();
  if (isDigitByte(c) || c == '.') {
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
        expressionError(
            cp866("Нечто странное в выражении....", "Something strange in the expression...."));
    }
    outputStream.nextChar();
  }
  if (isMatched(tokenKind)) matchGiven();
}

void matchGiven() {
  while (givenExpression.at(givenPos) == ' ') ++givenPos;
  const char o = givenExpression.at(givenPos);
  if (isGivenNumberChar(o)) {
    const Text number = givenNumberFrom(givenPos);
    const Optional<Extended> given = textToReal(number.view());
    if (!given) quit(Fail, kCheckInput);
    if (tokenKind != Number || differs(*given, tokenValue)) {
      expressionError(
          Text(cp866("Не то число ", "Expected the number ")) + number +
          cp866(" в выражении! Обманываете-с!", " in the expression! Cheating, are we?"));
    }
    tokenValue = *given;
    return;
  }
  switch (o) {
    case '$':
      expressionError(cp866("Ваше выражение длиннее исходного! Бардак!",
                            "Your expression is longer than the given one! A mess!"));
    case '+':
      return expectOperator(Plus, cp866("В исходном выражении +. А у вас что?!",
                                        "The given expression has +. And what have you got?!"));
    case '*':
      return expectOperator(Times, cp866("В исходном выражении *. А у вас что?!",
                                         "The given expression has *. And what have you got?!"));
    case '-':
      return expectOperator(Minus, cp866("В исходном выражении -. А у вас что?!",
                                         "The given expression has -. And what have you got?!"));
    default:
      quit(Fail, kCheckInputCarefully);
  }
}
