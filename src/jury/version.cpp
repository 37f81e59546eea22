/*
 * Puts together the version report line by line in one string, passing the translated pieces
 * through a local converter from code page 866 and appending the ASCII pieces as they are.
 */
#include "jury/version.h"

#include "platform/target.h"
#include "reals/extended.h"
#include "text/cp866.h"

std::string versionText(Language language) {
  // Every text here is ASCII or converted from code page 866 to UTF-8.
  const auto utf8 = [](StringView text) {
    // Sized up front at kScreenBytesPerChar bytes for each input character, since the conversion
    // writes straight into this buffer; the resize then cuts it to the count returned, so no
    // padding NULs remain.
    std::string out(kScreenBytesPerChar * text.size(), '\0');
    out.resize(toScreenUtf8(text, &out[0]));
    return out;
  };
  std::string out = "check " + kVersion.str() + "\n";
  out += utf8(kExtendedInHardware
                  ? cp866("Вещественные числа: 80-битные, аппаратные (long double процессора x87)",
                          "Reals: 80-bit extended, in hardware (the x87's long double)")
                        .in(language)
                  : cp866("Вещественные числа: 80-битные, программные (результаты x87 бит в бит)",
                          "Reals: 80-bit extended, in software (the x87's results bit for bit)")
                        .in(language));
  out += "\n";
  // Only the label is converted; the target names are joined on raw, so they must stay ASCII.
  out += utf8(cp866("Платформа: ", "Platform: ").in(language)) + target::kOperatingSystem.str() +
         ", " + target::kProcessor.str() + "\n";
#if defined(CHECK_FIXED_JUDGE)
  // Present only when CHECK_FIXED_JUDGE is defined, so the report has five lines then and four
  // otherwise.
  out +=
      utf8(cp866("Сборка: из одного исходного файла", "Build: from one source file").in(language)) +
      "\n";
#endif
  out += utf8(cp866("Лицензия: MIT (файл LICENSE)", "Licence: MIT (the file LICENSE)").in(language)) +
         "\n";
  return out;
}
