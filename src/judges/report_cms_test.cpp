#include "judges/report_cms.h"

#include <gtest/gtest.h>

#include <string>

#include "support/bytes.h"

namespace {

// Decided per code point of the UTF-8 line: CMS refuses U+0000-U+0008,
// U+000A-U+001F and U+007F-U+00BF; a tab and everything else stays.
TEST(CmsAdminMessage, RefusedCharactersBecomeQuestionMarks) {
  const struct {
    std::string line;
    std::string expected;
  } cases[] = {
      {"ok", "ok"},
      {"a\tb", "a\tb"},
      {std::string("a\0b", 3), "a?b"},
      {"\x01\x08\x0a\x1f\x7f", "?????"},
      {"¶§°·¤\xC2\xA0", "??????"},
      {"\xC2\x80\xC2\xBF\xC3\x80", "??À"},
      {"Ё☺←р", "Ё☺←р"},
      {"WA Неверный ответ: Э-э", "WA Неверный ответ: Э-э"},
  };
  for (const auto& c : cases) {
    char out[64];
    const std::size_t size = withoutCmsRefused(c.line, out);
    EXPECT_EQ(std::string(out, size), c.expected) << printable(c.line);
  }
}

}  // namespace
