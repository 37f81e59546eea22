/*
 * Splits the contestant's expression into tokens and checks numbers and operators against the
 * given line as they arrive. checkGivenExpression parses the given line, startExpression resets
 * the cursor givenItem and reads the first token, and further nextToken calls leave their result
 * in tokenKind and tokenValue. matchGiven advances the cursor, so once the tokens run out
 * givenMatched can tell whether given items are left over.
 */
#include "checker/tokens.h"

#include "checker/comparison.h"
#include "platform/optional.h"
#include "reals/decimal.h"
#include "run/read_stream.h"
#include "run/verdict.h"
#include "text/cp866.h"
#include "text/language.h"

namespace {

bool isDigitByte(unsigned char c) { return c >= '0' && c <= '9'; }

// The faults of the given line itself: a number that is not one, and
// anything else out of place.
constexpr auto kCheckInput = cp866Constant("Проверьте входной файл!", "Check the input file!");
constexpr auto kCheckInputCarefully =
    cp866Constant("Внимательно проверьте входной файл!", "Check the input file carefully!");

bool isExponentMark(unsigned char c) { return c == 'E' || c == 'e'; }

// Takes characters while they can belong to a number and leaves the stream at the first that
// cannot: "2e+1" is taken whole, but "2+1" stops before the plus. Only textToReal decides whether
// the text is a number, so "4e" is gathered first and then rejected.
void readNumber(Check& check) {
  check.tokenKind = Number;
  Text text;
  unsigned char previous = 0;
  ReadStream& output = check.run.outputStream;
  for (;;) {
    const unsigned char c = output.curChar();
    const bool inNumber = c == '.' || isDigitByte(c) || isExponentMark(c) ||
                          ((c == '+' || c == '-') && isExponentMark(previous));
    if (!inNumber) break;
    text.append(static_cast<char>(c));
    output.nextChar();
    previous = c;
  }
  const auto value = textToReal(text);
  if (!value)
    expressionError(check, cp866("Число в выражениии не является числом. Странно, да?",
                                 "A number in the expression is not a number. Strange, isn't it?"));
  check.tokenValue = *value;
}

template <std::size_t N, std::size_t M>
void expectOperator(Check& check, TokenKind kind, const cp866_detail::Bilingual<N, M>& message) {
  if (check.tokenKind != kind) expressionError(check, message);
}

}  // namespace

const GivenExpression& checkGivenExpression(Check& check, StringView line) {
  check.givenParse.parse(line);
  switch (check.givenParse.fault().kind) {
    case GivenFault::None:
      break;
    case GivenFault::NotANumber:
      // quit does not return, so control does not fall into the next case.
      check.run.quit(Fail, kCheckInput);
    case GivenFault::NumberExpected:
    case GivenFault::OperatorExpected:
      check.run.quit(Fail, kCheckInputCarefully);
  }
  check.givenExpression = check.givenParse.expression();
  return *check.givenExpression;
}

void startExpression(Check& check, const Text& line, bool claimedWrong) {
  startExpression(check, checkGivenExpression(check, line), claimedWrong);
}

void startExpression(Check& check, const GivenExpression& given, bool claimedWrong) {
  check.givenExpression = &given;
  check.givenItem = 0;
  // Set before the first token is read, because a fault in that token already needs it to choose
  // between partial credit and a wrong answer.
  check.valueWrong = claimedWrong;
  nextToken(check);
}

void nextToken(Check& check) {
  ReadStream& output = check.run.outputStream;
  if (output.seekEof()) {
    check.tokenKind = End;
    return;
  }
  const unsigned char c = output.curChar();
  if (isDigitByte(c) || c == '.') {
    readNumber(check);
  } else {
    switch (c) {
      case '+':
        check.tokenKind = Plus;
        break;
      case '*':
        check.tokenKind = Times;
        break;
      case '-':
        check.tokenKind = Minus;
        break;
      case '(':
        check.tokenKind = Open;
        break;
      case ')':
        check.tokenKind = Close;
        break;
      default:
        expressionError(check, cp866("Нечто странное в выражении....",
                                     "Something strange in the expression...."));
    }
    output.nextChar();
  }
  if (isMatched(check.tokenKind)) matchGiven(check);
}

void matchGiven(Check& check) {
  const GivenExpression& given = *check.givenExpression;
  const std::size_t item = check.givenItem;
  if (item == given.items()) {
    expressionError(check, cp866("Ваше выражение длиннее исходного! Бардак!",
                                 "Your expression is longer than the given one! A mess!"));
  }
  ++check.givenItem;
  // Items alternate between numbers and operators, starting with a number. In "2 + 3 * 4" item 3
  // gives k = 1, the operator after the 3, and item 4 gives k = 2, the number 4.
  const std::size_t k = item / 2;
  if (item % 2 == 0) {
    const Extended value = given.value(k);
    // The kind is tested first because an operator token leaves tokenValue as an earlier number
    // set it.
    if (check.tokenKind != Number || differs(value, check.tokenValue)) {
      expressionError(
          check, check.run.say(cp866("Не то число ", "Expected the number ")) + given.text(k) +
                     cp866(" в выражении! Обманываете-с!", " in the expression! Cheating, are we?")
                         .in(check.run.settings.language));
    }
    // The parser then computes with the given number, so 4.000001 written for 4 is accepted
    // without changing the result.
    check.tokenValue = value;
    return;
  }
  switch (given.operatorAfter(k)) {
    case '+':
      return expectOperator(check, Plus,
                            cp866("В исходном выражении +. А у вас что?!",
                                  "The given expression has +. And what have you got?!"));
    case '*':
      return expectOperator(check, Times,
                            cp866("В исходном выражении *. А у вас что?!",
                                  "The given expression has *. And what have you got?!"));
    default:  // '-'
      return expectOperator(check, Minus,
                            cp866("В исходном выражении -. А у вас что?!",
                                  "The given expression has -. And what have you got?!"));
  }
}

// For "2 + 3 * 4", which has 5 items, an expression "2+3" leaves the cursor at 3 and this is
// false.
bool givenMatched(const Check& check) {
  return check.givenItem == check.givenExpression->items();
}
