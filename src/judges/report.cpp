/*
 * Builds failure reports in the chosen language; the one for an unwritable file goes through
 * failureReport, so both carry code 5, which kindOf takes for a failure.
 */
#include "judges/report.h"

#include "text/cp866.h"
#include "text/language.h"

Report failureReport(const Text& comment, Language language) {
  return Report{5, cp866("ОШИБКА", "FAIL").in(language), comment, console::Colour::LightRed};
}

Report unwritableFileReport(StringView path, Language language) {
  return failureReport(
      Text(cp866("Невозможно создать файл с результатом проверки ", "Cannot write the result file ")
               .in(language)) +
          utf8ToCp866(path),
      language);
}
