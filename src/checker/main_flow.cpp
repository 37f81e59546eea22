#include "checker/main_flow.h"

#include "checker/comparison.h"
#include "checker/parser.h"
#include "checker/tokens.h"
#include "reals/decimal.h"
#include "run/read_stream.h"
#include "run/verdict.h"
#include "text/cp866.h"
#include "text/language.h"

Extended juryMaximum = 0;
Extended claimedValue = 0;

void checkExpression(ExpressionParser parse) {
  startExpression(inputStream.readString(), GivenCheck::Whole,
                  differs(juryMaximum, claimedValue));
  const Extended v = parse();
  while (givenExpression.at(givenPos) == ' ') ++givenPos;
  if (givenExpression.at(givenPos) != '$') {
    expressionError(cp866("Ваше выражение уже кончилось, а исходное - нет!",
                          "Your expression has ended, but the given one has not!"));
  }
  if (tokenKind != End) {
    expressionError(cp866("Странное у вас выражение. Уже все посчитано, но еще не кончилось!",
                          "A strange expression. Everything is computed, but it has not ended!"));
  }
  // A complete, sound expression worth more than the jury's maximum proves
  // the answer file wrong, whatever value was claimed.
  if (differs(juryMaximum, v) && v > juryMaximum) {
    quit(Fail, cp866("Ответ участника лучше ответа жюри! Проверьте файл ответа.",
                     "The contestant's answer is better than the jury's! Check the answer file."));
  }
  const Text s = realToText(v);
  if (differs(juryMaximum, claimedValue) && !differs(juryMaximum, v)) {
    quit(PartiallyCorrect, cp866("Выражение правильное! А его значение указано неверно!",
                                 "The expression is right! But its value is stated wrongly!"));
  }
  if (differs(claimedValue, v)) {
    expressionError(
        Text(cp866(
            "Облом! Выданное в первой строке значение не совпадает со значением выражения ",
            "No luck! The value on the first line differs from the value of the expression ")) +
        s);
  }
}

void runChecker(ExpressionParser parse) {
  allowReadPastEnd = true;
  juryMaximum = answerStream.readReal();
  claimedValue = outputStream.readReal();
  checkExpression(parse != nullptr ? parse : parseExpression);
  if (differs(juryMaximum, claimedValue)) {
    // The expression is sound and worth what was claimed: more than the
    // jury's maximum means the jury's answer is wrong, not the contestant.
    if (claimedValue > juryMaximum) {
      quit(Fail,
           cp866("Ответ участника лучше ответа жюри! Проверьте файл ответа.",
                 "The contestant's answer is better than the jury's! Check the answer file."));
    }
    quit(WrongAnswer, cp866("Э-э, батенька! Это не максимум!", "That is not the maximum!"));
  }
  quit(Ok, "");
}
