// Files on Windows: raw bytes, shared access, directories and devices.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/file.h"
#include "support/bytes.h"
#include "support/temp_dir.h"

namespace {

std::string readAll(file::Handle handle) {
  std::string content;
  unsigned char buffer[64];
  long n;
  while ((n = file::readSome(handle, buffer, sizeof buffer)) > 0) {
    content.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
  }
  EXPECT_EQ(n, 0);
  return content;
}

std::wstring wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// No newline translation and no end at a byte 26, both ways.
TEST(WindowsFiles, BytesAreReadAndWrittenRaw) {
  TempDir dir;
  const std::string name = dir.file("raw.txt");
  const std::string bytes("1\r\n2\n3\r\x1A 4\r\r\n\0", 14);
  ASSERT_TRUE(file::writeWhole(name.c_str(), bytes));
  EXPECT_EQ(printable(readFile(name)), printable(bytes));
  const file::Handle h = file::openForReading(name.c_str()).handle;
  ASSERT_NE(h, file::kNoFile);
  EXPECT_EQ(printable(readAll(h)), printable(bytes));
  file::close(h);
}

// A judge may still hold the output file open for writing, or the result
// file open for reading, while the checker runs.
TEST(WindowsFiles, FilesHeldOpenByOthersAreSharedBothWays) {
  TempDir dir;
  const std::string name = dir.write("held.txt", "20\r\n");
  const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE;
  const HANDLE writer =
      ::CreateFileW(wide(name).c_str(), GENERIC_WRITE, share, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  const file::Handle h = file::openForReading(name.c_str()).handle;
  ASSERT_NE(h, file::kNoFile);
  EXPECT_EQ(readAll(h), "20\r\n");
  file::close(h);
  ::CloseHandle(writer);

  const HANDLE reader =
      ::CreateFileW(wide(name).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(file::writeWhole(name.c_str(), "ok\r\n"));
  ::CloseHandle(reader);
  EXPECT_EQ(readFile(name), "ok\r\n");
}

// As on POSIX: a directory opens and its first read fails; it cannot be
// written.  NUL takes anything.
TEST(WindowsFiles, DirectoriesAndDevices) {
  TempDir dir;
  const file::Handle h = file::openForReading(dir.path().c_str()).handle;
  ASSERT_NE(h, file::kNoFile);
  unsigned char buffer[16];
  EXPECT_EQ(file::readSome(h, buffer, sizeof buffer), -1);
  file::close(h);
  EXPECT_FALSE(file::writeWhole(dir.path().c_str(), "x"));
  EXPECT_TRUE(file::writeWhole("NUL", "x"));
}

// Only a file that is not there is missing; Windows reports a path through a
// file as a path not found, so that is missing too.
TEST(WindowsFiles, MissingFiles) {
  TempDir dir;
  dir.write("file.txt", "x");
  for (const std::string& name : {dir.file("missing.txt"), dir.file("no-dir/x.txt"),
                                  dir.file("file.txt") + "\\x.txt", std::string()}) {
    const file::Opened opened = file::openForReading(name.c_str());
    EXPECT_EQ(opened.handle, file::kNoFile) << name;
    EXPECT_TRUE(opened.missing) << name;
  }
}

}  // namespace
