#include "judges/judge_message.h"

#include <cstring>

#include "text/cp866.h"

std::size_t cutAtCharacter(StringView text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  std::size_t size = limit;
  // Back off over continuation bytes to the start of the cut character.
  while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
  return size;
}

JudgeMessage::JudgeMessage(const Report& report) {
  // Two texts of at most 255 characters, each at most three bytes long.
  char whole[2 * kScreenBytesPerChar * Text::kCapacity + 2];
  std::size_t size = toGlyphsUtf8(report.description, whole);
  if (!report.comment.empty()) {
    whole[size++] = ':';
    whole[size++] = ' ';
    size += toGlyphsUtf8(report.comment, whole + size);
  }
  size_ = cutAtCharacter(StringView(whole, size), kMessageLimit - 1);
  std::memcpy(bytes_, whole, size_);
  bytes_[size_++] = '\n';
}

StringView JudgeMessage::cutTo(std::size_t limit) const {
  const StringView text(bytes_, size_ - 1);
  return text.substr(0, cutAtCharacter(text, limit - 1));
}
