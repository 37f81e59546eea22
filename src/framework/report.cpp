/*
 * Packs a comment into a light red failure report with code 5.
 */
#include "framework/report.h"

#include "framework/language.h"

Report failureReport(const Text& comment) {
  return Report{5, cp866("ОШИБКА", "FAIL"), comment, console::Colour::LightRed};
}
