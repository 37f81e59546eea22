/*
 * Builds the command line's help text in one pass: helpText takes a HelpWriter through the
 * sections in reading order and returns the string it gathered. The section functions choose the
 * wording and the rows, some of them from the tables of judges and tools, so a new row there shows
 * up without a change here. The writer remembers the kind of the last block to place blank lines,
 * and wraps text while it is still code page 866, converting it to UTF-8 piece by piece. The order
 * of calls matters: the title comes first, then the usage section.
 */
#include "jury/help.h"

#include "judges/judges.h"
#include "run/options.h"
#include "text/cp866.h"
#include "text/integer_text.h"

namespace {

#if defined(CHECK_FIXED_JUDGE)
// Tested below with an ordinary `if`, so both branches are compiled in either build and both have
// to stay valid code.
constexpr bool kOneSource = true;
#else
constexpr bool kOneSource = false;
#endif

// Counted in code page 866 characters, so a full line of Russian letters takes more than 79 bytes
// of UTF-8 and is still within the width.
constexpr std::size_t kWidth = 79;
constexpr std::size_t kItemIndent = 2;
// Leaves 79 - 6 = 73 columns for a description's text.
constexpr std::size_t kDescriptionIndent = 6;

// The text as it is written: code page 866 converted to UTF-8, in the shape
// help.h describes.  Blocks (a paragraph, a run of items) are apart by a
// blank line, and a heading from the block before it.
class HelpWriter {
 public:
  explicit HelpWriter(Language language) : language_(language) {}

  Language language() const { return language_; }

  // `text` as the first line, whole.
  void title(StringView text) {
    append(text);
    out_ += '\n';
    last_ = Block::Paragraph;
  }

  // The first line feed makes the blank line, because the block before has already ended its own
  // line. The ":" that marks a heading has to come with `text`; nothing here adds it.
  void heading(StringView text) {
    out_ += '\n';
    append(text);
    out_ += '\n';
    last_ = Block::Heading;
  }

  // `text` wrapped at kWidth.  No line but the last ends with ":", so that
  // none reads as a heading: a word that ends with one and would end a line
  // begins the next.
  void paragraph(StringView text) {
    // Text directly follows a heading; after an item or another paragraph a blank line comes
    // first.
    if (last_ != Block::Heading) out_ += '\n';
    wrapped(text, 0);
    last_ = Block::Paragraph;
  }

  // An item: `first` then `rest` on its line, whole, and its description
  // below it, wrapped.
  void item(StringView first, StringView rest, StringView description) {
    // Items in a row stay together, and the first one after a heading follows it directly. Nothing
    // is put between `first` and `rest`, so a caller who wants a space there has to begin `rest`
    // with it.
    if (last_ == Block::Paragraph) out_ += '\n';
    out_.append(kItemIndent, ' ');
    append(first);
    append(rest);
    out_ += '\n';
    if (!description.empty()) wrapped(description, kDescriptionIndent);
    last_ = Block::Item;
  }

  // Returns a copy; the writer keeps its text.
  std::string take() { return out_; }

 private:
  enum class Block { Heading, Paragraph, Item };

  // Fills lines greedily: a word stays on the current line if it fits together with the space
  // before it. At column 70 a word of 8 ends at 70 + 1 + 8 = 79 and stays, while one of 9 would
  // end at 80 and opens a new line. A word longer than the width stands whole on a line of its
  // own, since a line that is still empty is not broken again.
  void wrapped(StringView text, std::size_t indent) {
    std::size_t column = 0;
    std::size_t at = 0;
    while (at < text.size()) {
      std::size_t end = text.find(' ', at);
      if (end == kNotFound) end = text.size();
      const StringView word = text.substr(at, end - at);
      // The word after this one, to keep a word with a colon off a line's end.
      std::size_t nextEnd = end + 1 < text.size() ? text.find(' ', end + 1) : kNotFound;
      if (nextEnd == kNotFound) nextEnd = text.size();
      // Zero for the last word, which lets the last line end with ":".
      const std::size_t nextSize = end < text.size() ? nextEnd - end - 1 : 0;
      // Indented text cannot be taken for a heading, so this concerns paragraphs alone. At column
      // 60 the word "status:" would end at 60 + 1 + 7 = 68; a next word of 12 would need 68 + 1 +
      // 12 = 81 columns and go to the next line, leaving the colon at the end, so "status:" moves
      // down ahead of it.
      const bool colonEndsLine = indent == 0 && !word.empty() && word[word.size() - 1] == ':' &&
                                 nextSize > 0 && column + 1 + word.size() + 1 + nextSize > kWidth;
      if (column > 0 && (column + 1 + word.size() > kWidth || colonEndsLine)) {
        out_ += '\n';
        column = 0;
      }
      if (column == 0) {
        out_.append(indent, ' ');
        column = indent;
      } else {
        out_ += ' ';
        ++column;
      }
      append(word);
      column += word.size();
      at = end + 1;
    }
    out_ += '\n';
  }

  // Grows the string to the largest size the conversion can need, lets toScreenUtf8 write in place
  // and cuts the string to the size returned. For an empty `text`, &out_[start] is the address of
  // the terminator, which std::string permits.
  void append(StringView text) {
    const std::size_t start = out_.size();
    out_.resize(start + kScreenBytesPerChar * text.size());
    out_.resize(start + toScreenUtf8(text, &out_[start]));
  }

  Language language_;
  std::string out_;
  // Decides the blank lines, so a new method that writes a block has to set it at its end, as the
  // present ones do.
  Block last_ = Block::Paragraph;
};

// Has to stay the first section with a heading, because the manual page takes its usage lines from
// there. A build with one fixed protocol shows its native line without [OPTIONS], but the line for
// the tools keeps it, as tools take options in that build too.
void usage(HelpWriter& help, const Text& program) {
  help.heading(cp866("Вызов:", "Usage:").in(help.language()));
  if (kOneSource) {
    help.item(program, kNativeJudge.usage, "");
  } else {
    help.item(program, Text(" [OPTIONS]") + kNativeJudge.usage, "");
    help.item(program, " [OPTIONS] --judge=NAME <the judge's arguments>", "");
  }
  help.item(program, " [OPTIONS] <tool> <the tool's arguments>", "");
  help.paragraph(
      cp866("Проверяющая программа читает заданное выражение из первой строки входного файла, "
            "значение и выражение со скобками, выданные участником, из выходного файла и "
            "максимум жюри из файла ответа, и показывает вердикт на консоли (в стандартном "
            "потоке ошибок) или записывает его в файл результата.",
            "The checker reads the given expression from the first line of the input file, "
            "the contestant's value and expression with parentheses from the output file and "
            "the jury's maximum from the answer file, and shows the verdict on the console "
            "(standard error) or writes it into the result file.")
          .in(help.language()));
}

// The accepted values are written out by hand, not taken from the option parser, so a change to
// what an option accepts has to be repeated here in both languages.
void options(HelpWriter& help) {
  const Language language = help.language();
  help.heading(cp866("Параметры:", "Options:").in(language));
  help.item("--lang=ru|en", "",
            cp866("язык сообщений и этого текста: русский (по умолчанию) или английский",
                  "the language of the messages and of this text: Russian (the default) or "
                  "English")
                .in(language));
  help.item("--partial=P", "",
            cp866("доля баллов за тест, которую получает частично верный ответ там, где у "
                  "системы проверки есть баллы: 0 (по умолчанию), 1, или 0. и от 1 до 9 цифр, "
                  "например 0.5",
                  "the share of a test's score that partial credit is worth where the judge has "
                  "scores: 0 (the default), 1, or 0. and 1 to 9 digits, e.g. 0.5")
                .in(language));
  // This build leaves the section here, without --judge=NAME and with a closing paragraph of its
  // own.
  if (kOneSource) {
    help.paragraph(cp866("Параметры стоят перед аргументами инструмента, в любом порядке, каждый "
                         "не больше одного раза; проверка из одного исходного файла их не "
                         "принимает.",
                         "Options stand before a tool's arguments, in any order, each at most "
                         "once; a checker built from one source file takes none when it judges.")
                       .in(language));
    return;
  }
  help.item("--judge=NAME", "",
            cp866("работать по протоколу системы проверки NAME (ниже), а не по собственному",
                  "speak the protocol of the judge NAME (below) instead of the native one")
                .in(language));
  help.paragraph(cp866("Параметры стоят перед аргументами, в любом порядке, каждый не больше "
                       "одного раза.",
                       "Options stand before the arguments, in any order, each at most once.")
                     .in(language));
}

void judges(HelpWriter& help) {
  const Language language = help.language();
  help.heading(cp866("Системы проверки:", "Judges:").in(language));
  for (const JudgeRow& judge : kJudges) {
    // Compared by address, not by name: this works as long as kNativeJudge is itself a row of
    // kJudges. An equal copy kept elsewhere would not match, and the native protocol would be
    // listed as a judge.
    if (&judge == &kNativeJudge) continue;
    std::string description = judge.title.str();
    // Joined without a separator, so the flags' help has to bring its own leading space or
    // punctuation.
    if (judge.flags != nullptr) description += judge.flags->help(language).str();
    help.item(Text(kJudgeOption) + judge.name, judge.usage, description);
  }
  help.paragraph(cp866("С --judge=NAME проверяющая программа выносит те же вердикты по тем же "
                       "правилам, но принимает аргументы системы проверки в её порядке и сообщает "
                       "вердикт так, как требует её протокол.",
                       "With --judge=NAME the checker gives the same verdicts by the same rules, "
                       "but takes the judge's arguments in the judge's order and reports the "
                       "verdict as its protocol asks.")
                     .in(language));
}

void toolList(HelpWriter& help, const Tool* tools, std::size_t count) {
  const Language language = help.language();
  help.heading(cp866("Инструменты жюри:", "The jury's tools:").in(language));
  for (std::size_t k = 0; k < count; ++k) {
    const Tool& tool = tools[k];
    // The help is looked up in the chosen language, so a tool whose help exists in one language
    // alone is missing from the text in the other.
    if (tool.help.in(language).empty()) continue;
    std::string description = tool.help.in(language).str();
    // Takes names and codes from the table of judges. Rows A with codes 1 and 2 and B with 3 and 4
    // would add ": A 1 and 2, B 3 and 4"; `first` chooses the colon over the comma.
    if (tool.afterJudge) {
      // The judges with an input validator, and its exit codes.
      bool first = true;
      for (const JudgeRow& judge : kJudges) {
        if (!judge.validator.exist()) continue;
        description += first ? ": " : ", ";
        first = false;
        description += judge.name.str() + " " + decimalText(judge.validator.valid).view().str() +
                       StringView(cp866(" и ", " and ").in(language)).str() +
                       decimalText(judge.validator.invalid).view().str();
      }
    }
    // The first character of the usage is dropped because here the usage begins the item instead
    // of following a program's name.
    help.item(tool.usage.substr(1), "", description);
  }
  help.paragraph(cp866("Инструмент - первый аргумент, который не параметр; параметры могут "
                       "стоять и после него, перед его аргументами. Каждый инструмент принимает "
                       "--lang, а --validate ещё и --judge=NAME системы с входным валидатором; "
                       "других параметров он не принимает. Ошибка - отказ на "
                       "консоли (ОШИБКА, код 5), кроме входного валидатора системы проверки; "
                       "--validate и --verify завершаются словом ok и кодом 0, когда данные "
                       "верны; остальные пишут в стандартный поток вывода и завершаются кодом 0.",
                       "The tool is the first argument that is no option; options may stand "
                       "after it too, before its arguments. Every tool takes --lang, and "
                       "--validate also --judge=NAME of a judge with an input validator; any "
                       "other option is refused. A fault is a failure "
                       "on the console (FAIL, exit 5), but for a judge's input validator; "
                       "--validate and --verify end with ok and exit 0 when the data hold; the "
                       "others write to standard output and exit 0.")
                     .in(language));
}

// The codes stand here as plain text, apart from the constants the checker exits with, so the two
// have to be changed together.
void exits(HelpWriter& help) {
  const Language language = help.language();
  help.heading(cp866("Коды завершения:", "Exit status:").in(language));
  // Both paragraphs of this section have a word with a colon inside them, "protocol:" and "path:";
  // the colon rule of wrapped() keeps such a word from ending a line and passing for a heading.
  help.paragraph(
      cp866("Собственный протокол: 0 - верно (ok), 1 - неверный ответ (WA), 2 - неверный "
            "формат вывода (PE), 6 - частично верно (PC), 5 - ошибка проверяющей программы или "
            "данных жюри (ОШИБКА). С файлом результата вердикт в файле, а код 0; ошибка всегда "
            "на консоли, с кодом 5.",
            "The native protocol: 0 accepted (ok), 1 wrong answer (WA), 2 presentation error "
            "(PE), 6 partially correct (PC), 5 failure of the checker or of the jury's data "
            "(FAIL). With a result file the verdict is in the file and the exit code 0; a "
            "failure is always on the console, with exit 5.")
          .in(language));
  help.paragraph(cp866("Файл, имя которого совпадает с параметром или инструментом, задаётся с "
                       "путём: ./--solve.",
                       "A file whose name is an option or a tool is given with a path: "
                       "./--solve.")
                     .in(language));
}

void seeAlso(HelpWriter& help) {
  const Language language = help.language();
  help.heading(cp866("См. также:", "See also:").in(language));
  help.paragraph(cp866("README.md и руководства в docs/ исходных текстов: руководство жюри "
                       "(docs/jury.md), пакеты задачи от check-package (docs/packages.md), по "
                       "странице на систему проверки (docs/judges/), числа (docs/numbers.md).",
                       "README.md and the guides in docs/ of the source tree: the jury's guide "
                       "(docs/jury.md), the problem packages by check-package "
                       "(docs/packages.md), a page per judge (docs/judges/), numbers "
                       "(docs/numbers.md).")
                     .in(language));
}

}  // namespace

std::string helpText(const Tool* tools, std::size_t count, const Text& program, Language language) {
  HelpWriter help(language);
  // The title is not wrapped, so it stays on one line whatever the length of `program`. The ": "
  // after the name is part of the literal and has to stay in both languages.
  help.title(program + cp866(": проверяющая программа и инструменты жюри задачи о скобках для "
                             "максимума",
                             ": the checker and the jury's tools of the task of parentheses for "
                             "the maximum")
                           .in(language));
  usage(help, program);
  options(help);
  if (!kOneSource) judges(help);
  toolList(help, tools, count);
  exits(help);
  seeAlso(help);
  return help.take();
}
