/*
 * Turns a run into a verdict by comparing three values: the jury's maximum, the claimed value and
 * the value of the contestant's expression. A beginCheck overload stores the first two in the
 * Check and starts the token reader, parseExpression consumes the expression, and endCheck weighs
 * the results. A test in endCheck that fails ends the run, so later tests rely on the earlier ones
 * and their order matters.
 */
#include "checker/main_flow.h"

#include "checker/comparison.h"
#include "checker/parser.h"
#include "checker/tokens.h"
#include "reals/decimal.h"
#include "run/read_stream.h"
#include "run/verdict.h"
#include "text/cp866.h"
#include "text/language.h"

namespace {

// A sound expression worth more than the jury's maximum proves the answer
// file wrong, not the contestant.
constexpr auto kBetterThanJury =
    cp866Constant("Ответ участника лучше ответа жюри! Проверьте файл ответа.",
                  "The contestant's answer is better than the jury's! Check the answer file.");

}  // namespace

void beginCheck(Check& check) {
  Run& run = check.run;
  check.juryMaximum = run.answerStream.readReal();
  check.claimedValue = run.outputStream.readReal();
  // The claimed value must be read before this call, since startExpression takes its first token
  // from the same output stream.
  startExpression(check, run.inputStream.readString(),
                  differs(check.juryMaximum, check.claimedValue));
}

// Consumes a line of the input stream, which the three-argument beginCheck does not read again.
const GivenExpression& readGivenLine(Check& check) {
  return checkGivenExpression(check, check.run.inputStream.readString());
}

void beginCheck(Check& check, const GivenExpression& givenLine, Extended juryMaximum) {
  check.juryMaximum = juryMaximum;
  check.claimedValue = check.run.outputStream.readReal();
  startExpression(check, givenLine, differs(check.juryMaximum, check.claimedValue));
}

void endCheck(Check& check, Extended v) {
  Run& run = check.run;
  const Extended jury = check.juryMaximum;
  const Extended claimed = check.claimedValue;
  if (!givenMatched(check)) {
    expressionError(check, cp866("Ваше выражение уже кончилось, а исходное - нет!",
                                 "Your expression has ended, but the given one has not!"));
  }
  // parseExpression stops at a token that cannot continue the outermost level: after "2+3*4)"
  // every item is matched but Close is still current.
  if (check.tokenKind != End) {
    expressionError(check,
                    cp866("Странное у вас выражение. Уже все посчитано, но еще не кончилось!",
                          "A strange expression. Everything is computed, but it has not ended!"));
  }
  // Whatever value was claimed.
  if (differs(jury, v) && v > jury) run.quit(Fail, kBetterThanJury);
  const Text s = realToText(v);
  if (differs(jury, claimed) && !differs(jury, v)) {
    run.quit(PartiallyCorrect, cp866("Выражение правильное! А его значение указано неверно!",
                                     "The expression is right! But its value is stated wrongly!"));
  }
  if (differs(claimed, v)) {
    expressionError(
        check,
        run.say(cp866(
            "Облом! Выданное в первой строке значение не совпадает со значением выражения ",
            "No luck! The value on the first line differs from the value of the expression ")) +
            s);
  }
  if (differs(jury, claimed)) {
    // The expression is sound and worth what was claimed.
    if (claimed > jury) run.quit(Fail, kBetterThanJury);
    // Here the expression is worth its claim, but the claim is below the maximum, as with 14
    // claimed and computed against 20.
    run.quit(WrongAnswer, cp866("Э-э, батенька! Это не максимум!", "That is not the maximum!"));
  }
  run.quit(Ok, Text());
}

void runChecker(Run& run) {
  Check check(run);
  beginCheck(check);
  endCheck(check, parseExpression(check));
}
