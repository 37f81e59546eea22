#include "checker/parser.h"

#include <cstdint>
#include <limits>

#include "checker/check.h"
#include "checker/comparison.h"
#include "checker/given_expression.h"
#include "checker/tokens.h"
#include "run/read_stream.h"
#include "text/cp866.h"
#include "text/language.h"

// The rules run as a loop over an explicit stack of parenthesised levels
// instead of recursing.  A level needs its own state (the sum of its terms so
// far, the product of its current term so far) only once it has a factor.
// Each level below the innermost one that has state has read an operator of
// the given expression after its first factor (that is how a level with state
// comes to open another), so there are fewer of them than characters in the
// given expression.  Levels opened that have read nothing yet are kept as a
// count on the level below them; a factor that reaches such a level gives it
// state, and a ")" right after the factor closes it with the factor as its
// value, exactly as the recursion would.
namespace {

struct Level {
  Extended sum;          // the terms so far, combined
  Extended product;      // the factors of the current term so far
  TokenKind sumOp;       // Plus or Minus before the current term; End before the first
  bool inProduct;        // the current term has a factor
  std::uint64_t opened;  // levels opened above this one that have read nothing yet
};

// A level as it starts.  The stack of levels is left uninitialised and each
// level set to this when it is entered: clearing the whole stack would cost
// more than parsing an ordinary expression.
constexpr Level kNewLevel{0, 0, End, false, 0};

// More levels than there are characters in the longest given line.
constexpr int kMaxLevels = static_cast<int>(GivenExpression::kMaxLength) + 3;

constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

}  // namespace

Extended parseExpression(Check& check) {
  ReadStream& output = check.run.outputStream;
  Level levels[kMaxLevels];
  levels[0] = kNewLevel;
  int top = 0;  // levels[top] is the innermost level with state
  for (;;) {
    // factor: at the start of a factor of the current level.
    Extended factor;
    if (check.tokenKind == Open) {
      // "(" opens a level; a run of "(" opens one each.
      levels[top].opened += 1 + output.skipRun('(', kNoLimit - 1 - levels[top].opened);
      nextToken(check);
      continue;
    }
    if (check.tokenKind == Number) {
      factor = check.tokenValue;
      nextToken(check);
    } else if (check.tokenKind == End) {
      expressionError(check,
                      cp866("Все, конечно, хорошо, но вот выражение кончилось раньше времени",
                            "All very well, but the expression ended too early"));
    } else {
      expressionError(check, cp866("Бред в выражении", "Nonsense in the expression"));
    }

    // The factor is complete: fold it into the current level.
    for (;;) {
      Level* level = &levels[top];
      if (level->opened > 0) {
        if (check.tokenKind == Close) {
          // The factor is the whole content of the innermost opened level
          // and of every opened level that is closed right after it.
          --level->opened;
          level->opened -= output.skipRun(')', level->opened);
          nextToken(check);
          continue;
        }
        --level->opened;
        level = &levels[++top];
        *level = kNewLevel;
      }
      // term
      level->product = level->inProduct ? level->product * factor : factor;
      level->inProduct = true;
      if (check.tokenKind == Times) {
        nextToken(check);
        break;
      }
      // expression
      level->inProduct = false;
      if (level->sumOp == Plus) {
        level->sum = level->sum + level->product;
      } else if (level->sumOp == Minus) {
        level->sum = level->sum - level->product;
      } else {
        level->sum = level->product;
      }
      if (check.tokenKind == Plus || check.tokenKind == Minus) {
        level->sumOp = check.tokenKind;
        nextToken(check);
        break;
      }
      if (top == 0) return level->sum;
      // The level's expression is complete: ")" must close it, and its value
      // is a factor of the level around it.
      if (check.tokenKind != Close)
        expressionError(check, cp866("В выражении не согласованы скобки",
                                     "The brackets in the expression do not match"));
      nextToken(check);
      factor = level->sum;
      --top;
    }
  }
}
