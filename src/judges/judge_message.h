// The one-line message that the judges' protocols show.
//
// The description, then ": " and the comment when there is one, as UTF-8
// with every control byte (CR and LF included) and 0x7F shown as the glyph a
// text screen draws for it: bytes quoted from a contestant's file never reach
// a web page or a log raw, and the message stays one line.  The line, with its
// final LF, holds at most kMessageLimit bytes (what DOMjudge shows), cut at a
// character boundary.
#pragma once

#include <cstddef>

#include "judges/report.h"
#include "platform/string_view.h"

constexpr std::size_t kMessageLimit = 2000;

class JudgeMessage {
 public:
  explicit JudgeMessage(const Report& report);

  // The line with its final LF.
  StringView line() const { return {bytes_, size_}; }

  // The line without its LF, cut at a character boundary so that it and an
  // LF hold at most `limit` bytes (1 or more): for a judge that keeps fewer
  // bytes than kMessageLimit.
  StringView cutTo(std::size_t limit) const;

 private:
  char bytes_[kMessageLimit];
  std::size_t size_ = 0;
};

// The length of the longest prefix of the UTF-8 `text` that holds at most
// `limit` bytes and ends at a character boundary (never inside a sequence).
std::size_t cutAtCharacter(StringView text, std::size_t limit);
