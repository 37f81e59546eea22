#include "text/language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/bytes.h"

namespace {

TEST(Language, MessagesFollowTheLanguageAsked) {
  constexpr auto message = cp866("Бред в выражении", "Nonsense in the expression");
  EXPECT_EQ(Text(message.in(Language::English)).view(), "Nonsense in the expression");
  EXPECT_EQ(Text(message.in(Language::Russian)).view(), CP("Бред в выражении"));
}

// The constant of C++14, where cp866(...) is none: both texts, converted.
TEST(Language, ConstantMessagesHoldBothTexts) {
  constexpr auto message = cp866Constant("Бред в выражении", "Nonsense in the expression");
  static_assert(StringView(message.english) == "Nonsense in the expression", "the English text");
  static_assert(StringView(message.russian) == StringView(cp866Constant("Бред в выражении")),
                "the Russian text as cp866 converts it");
  EXPECT_EQ(Text(message.in(Language::English)).view(), "Nonsense in the expression");
  EXPECT_EQ(Text(message.in(Language::Russian)).view(), CP("Бред в выражении"));
}

// --- Every message has its English text -------------------------------------

// A string literal of the product's sources and what stands around it.
struct Literal {
  std::string file;
  int line = 0;
  std::string text;            // as written, escapes undone for \" and \\ only
  bool firstOfCp866 = false;   // cp866( "..."
  bool secondOfCp866 = false;  // cp866("...", "..."
};

bool isAscii(const std::string& s) {
  for (const unsigned char c : s) {
    if (c >= 0x80) return false;
  }
  return true;
}

// The string literals of one C++ source, outside comments and character
// literals, with the identifier and punctuation before them.
std::vector<Literal> literalsOf(const std::string& file, const std::string& code) {
  std::vector<Literal> found;
  std::vector<std::string> tokens;  // identifiers, punctuation, "\"" for a literal
  int line = 1;
  for (std::size_t i = 0; i < code.size();) {
    const char c = code[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (code.compare(i, 2, "//") == 0) {
      while (i < code.size() && code[i] != '\n') ++i;
    } else if (code.compare(i, 2, "/*") == 0) {
      const std::size_t end = code.find("*/", i + 2);
      for (; i < end + 2 && i < code.size(); ++i) line += code[i] == '\n';
    } else if (c == '"' || c == '\'') {
      Literal literal{file, line, "", false, false};
      for (++i; i < code.size() && code[i] != c; ++i) {
        if (code[i] == '\\') ++i;
        literal.text += code[i];
      }
      ++i;
      if (c == '\'') continue;
      const auto n = tokens.size();
      // cp866(...), or cp866Constant(...) where a constant needs the value
      const auto converts = [&](std::size_t k) {
        return tokens[k] == "cp866" || tokens[k] == "cp866Constant";
      };
      literal.firstOfCp866 = n >= 2 && tokens[n - 1] == "(" && converts(n - 2);
      literal.secondOfCp866 = n >= 4 && tokens[n - 1] == "," && tokens[n - 2] == "\"" &&
                              tokens[n - 3] == "(" && converts(n - 4);
      tokens.push_back("\"");
      found.push_back(literal);
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      std::string word;
      while (i < code.size() &&
             (std::isalnum(static_cast<unsigned char>(code[i])) || code[i] == '_')) {
        word += code[i++];
      }
      tokens.push_back(word);
    } else {
      if (!std::isspace(static_cast<unsigned char>(c))) tokens.push_back(std::string(1, c));
      ++i;
    }
  }
  return found;
}

// Every Russian text of the product is the first argument of cp866 and has an
// English text as its second; the same Russian text has the same English text
// wherever it is used.
TEST(Language, EveryMessageHasAnEnglishText) {
  const std::filesystem::path root = CHECK_SOURCE_DIR;
  if (!std::filesystem::is_directory(root)) GTEST_SKIP() << "no sources at " << root;
  std::vector<Literal> literals;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    if (name.ends_with("_test.cpp")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream code;
    code << in.rdbuf();
    for (const Literal& l : literalsOf(entry.path().string(), code.str())) literals.push_back(l);
  }
  std::map<std::string, std::string> english;  // Russian -> English
  int messages = 0;
  for (std::size_t i = 0; i < literals.size(); ++i) {
    const Literal& l = literals[i];
    if (isAscii(l.text)) continue;
    const std::string where = l.file + ":" + std::to_string(l.line) + ": \"" + l.text + "\"";
    ASSERT_TRUE(l.firstOfCp866) << where << ": a Russian text outside cp866(\"...\", \"...\")";
    ASSERT_TRUE(i + 1 < literals.size() && literals[i + 1].secondOfCp866)
        << where << ": no English text; write it as cp866(\"" << l.text << "\", \"English\")";
    const std::string& en = literals[i + 1].text;
    EXPECT_TRUE(isAscii(en)) << where;
    const auto [known, inserted] = english.emplace(l.text, en);
    EXPECT_EQ(known->second, en) << where << ": another English text elsewhere";
    ++messages;
  }
  EXPECT_GT(messages, 0) << "no messages found under " << root;
}

}  // namespace
