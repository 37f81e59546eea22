#include "judges/report.h"

#include "text/cp866.h"
#include "text/language.h"

Report failureReport(const Text& comment) {
  return Report{5, cp866("ОШИБКА", "FAIL"), comment, console::Colour::LightRed};
}

Report unwritableFileReport(StringView path) {
  return failureReport(Text(cp866("Невозможно создать файл с результатом проверки ",
                                  "Cannot write the result file ")) +
                       utf8ToCp866(path));
}
