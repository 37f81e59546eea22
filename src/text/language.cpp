/*
 * Keeps one program-wide message language, Russian until setLanguage replaces it.
 */
#include "text/language.h"

namespace {
Language language = Language::Russian;
}

void setLanguage(Language chosen) { language = chosen; }

Language activeLanguage() { return language; }
