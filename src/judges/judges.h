// The judges layer: the report of a run and its delivery in the protocol of
// the judge that runs the checker, one row of the table below for each.  It
// knows nothing of the task or of the streams; it uses the text layer
// (messages, code page 866) and the platform (the writes of output.h).
//
// This is the table of judges: one row per protocol (protocol.h), which owns
// all of its judge: its arguments and what it refuses of them, its flags,
// where its jury's answer comes from, its exit codes and its delivery.  The
// start-up, the delivery, the help, the single-file generator
// (tools/single_file.py) and the build and the tests all take their judges
// from here, and the lists that repeat it (the usage lines, the manual
// pages, the judges' pages and the README, the help test's expectations) are
// made from it by tools/judge_lists.py, which the tests hold to them.  A
// judge is added by its row here, its delivery (report_NAME.cpp, unless a
// shared one serves it), its row of tests/e2e/judges_test.cpp, its page
// docs/judges/NAME.md and its packaging module.
#pragma once

#include "judges/protocol.h"
#include "judges/report.h"
#include "judges/report_boca.h"
#include "judges/report_by_exit_code.h"
#include "judges/report_cms.h"
#include "judges/report_dmoj.h"
#include "judges/report_ejudge.h"
#include "judges/report_hustoj.h"
#include "judges/report_judgels.h"
#include "judges/report_kattis.h"
#include "judges/report_lemon.h"
#include "judges/report_native.h"
#include "judges/report_pc2.h"
#include "judges/report_sio2.h"
#include "judges/report_sphere.h"
#include "judges/report_syzoj.h"
#include "judges/report_toph.h"
#include "judges/report_uoj.h"
#include "platform/string_view.h"

// The table is a static member of a class template: so it is one object in
// every translation unit (a row has one address everywhere, which the
// start-up and the delivery compare) and a constant, without C++17's inline
// variables.  kJudges, below, names it.
template <class Unused = void>
struct JudgeTable {
  // clang-format off
  static constexpr JudgeRow kJudges[] = {
      {"native", "the native protocol: the console or a result file",
       " <input file> <output file> <answer file> [<result file>]",
       {Argument::Input, Argument::Output, Argument::Answer, Argument::ResultFile}, 3, 4,
       nullptr, nullptr, AnswerSource::File,
       {0, 1, 2, 6, 5}, MessageStream::StandardError, deliverNative, {}, SystemCalls::Any},
      {"kattis", "Kattis and DOMjudge (output validator)",
       " <input> <answer> <feedback dir> < <output>",
       {Argument::Input, Argument::Answer, Argument::FeedbackDirectory}, 3, 3,
       nullptr, &kKattisFlags, AnswerSource::File,
       {42, 43, 43, 43, 1}, MessageStream::StandardError, deliverKattis, {42, 43},
       SystemCalls::Any},
      {"cms", "CMS (checker)",
       " <input> <correct output> <contestant output> [batch|outputonly]",
       {Argument::Input, Argument::Answer, Argument::Output, Argument::TaskType}, 3, 4,
       refusedCmsArgument, nullptr, AnswerSource::File,
       {0, 0, 0, 0, 1}, MessageStream::StandardError, deliverCms, {}, SystemCalls::Any},
      {"ejudge", "ejudge (checker)",
       " <input> <output> <answer> [<info file>]",
       {Argument::Input, Argument::Output, Argument::Answer, Argument::InfoFile}, 3, 4,
       nullptr, nullptr, AnswerSource::File,
       {0, 5, 4, 5, 6}, MessageStream::StandardError, deliverEjudge, {0, 1}, SystemCalls::Any},
      {"polygon", "Polygon, Codeforces and Yandex.Contest (checker)",
       " <input> <output> <answer>",
       {Argument::Input, Argument::Output, Argument::Answer}, 3, 3,
       nullptr, nullptr, AnswerSource::File,
       {0, 1, 2, 1, 3}, MessageStream::StandardOutput, deliverByExitCode, {}, SystemCalls::Any},
      {"dmoj", "DMOJ and VNOJ (bridged checker of type coci)",
       " <input> <output> <answer>",
       {Argument::Input, Argument::Output, Argument::Answer}, 3, 3,
       nullptr, nullptr, AnswerSource::File,
       {0, 1, 2, 1, 3}, MessageStream::StandardOutput, deliverDmoj, {}, SystemCalls::Any},
      {"lemon", "LemonLime, Hydro and LibreOJ (special judge of the lemon type)",
       " <input> <output> <answer> <full score> <score file> <message file>",
       {Argument::Input, Argument::Output, Argument::Answer, Argument::FullScore,
        Argument::ScoreFile, Argument::MessageFile}, 6, 6,
       refusedLemonArgument, nullptr, AnswerSource::File,
       {0, 0, 0, 0, 1}, MessageStream::StandardError, deliverLemon, {}, SystemCalls::Any},
      {"hustoj", "HUSTOJ (special judge spj, or upj for partial credit)",
       " <input> <answer> <user output>",
       {Argument::Input, Argument::Answer, Argument::Output}, 3, 3,
       nullptr, nullptr, AnswerSource::File,
       {0, 1, 2, 1, 1}, MessageStream::StandardError, deliverHustoj, {}, SystemCalls::Any},
      {"qduoj", "QDUOJ (special judge, the jury's answer solved from the input)",
       " <input> <user output>",
       {Argument::Input, Argument::Output}, 2, 2,
       nullptr, nullptr, AnswerSource::SolvedFromInput,
       {0, 1, 1, 1, 3}, MessageStream::StandardError, deliverByExitCode, {},
       SystemCalls::ReadOnlyFiles},
      {"uoj", "UOJ (checker)",
       " <input> <output> <answer>",
       {Argument::Input, Argument::Output, Argument::Answer}, 3, 3,
       nullptr, nullptr, AnswerSource::File,
       {0, 0, 0, 0, 1}, MessageStream::StandardError, deliverUoj, {}, SystemCalls::Any},
      {"judgels", "Judgels and TLX (custom scorer)",
       " <input> <answer> <contestant output>",
       {Argument::Input, Argument::Answer, Argument::Output}, 3, 3,
       nullptr, nullptr, AnswerSource::File,
       {0, 0, 0, 0, 1}, MessageStream::StandardOutput, deliverJudgels, {}, SystemCalls::Any},
      {"boca", "BOCA (compare script)",
       " <team output> <solution output> <input>",
       {Argument::Output, Argument::Answer, Argument::Input}, 3, 3,
       nullptr, nullptr, AnswerSource::File,
       {4, 6, 5, 6, 3}, MessageStream::StandardOutput, deliverBoca, {}, SystemCalls::Any},
      {"sio2", "SIO2 and OIOIOI (checker)",
       " <input> <output> <answer>",
       {Argument::Input, Argument::Output, Argument::Answer}, 3, 3,
       nullptr, nullptr, AnswerSource::File,
       {0, 0, 0, 0, 2}, MessageStream::StandardError, deliverSio2, {}, SystemCalls::Any},
      {"pc2", "PC^2 (validator of the PC2 interface)",
       " <input> <output> <answer> <result file>",
       {Argument::Input, Argument::Output, Argument::Answer, Argument::ResultFile}, 4, 4,
       nullptr, nullptr, AnswerSource::File,
       {0, 0, 0, 0, 1}, MessageStream::StandardError, deliverPc2, {}, SystemCalls::Any},
      {"pc2clics", "PC^2 (validator of the CLICS interface)",
       " <input> <answer> <feedback dir> < <output>",
       {Argument::Input, Argument::Answer, Argument::FeedbackDirectory}, 3, 3,
       nullptr, nullptr, AnswerSource::File,
       {42, 43, 43, 43, 1}, MessageStream::StandardError, deliverPc2Clics, {}, SystemCalls::Any},
      {"syzoj", "SYZOJ 2 and LibreOJ (special judge of the legacy interface)",
       "",
       {}, 0, 0,
       nullptr, nullptr, AnswerSource::File,
       {0, 0, 0, 0, 1}, MessageStream::StandardError, deliverSyzoj, {}, SystemCalls::Any,
       {{Argument::Input, "input"}, {Argument::Output, "user_out"}, {Argument::Answer, "answer"}},
       3},
      {"toph", "Toph (custom checker)",
       "",
       {}, 0, 0,
       nullptr, nullptr, AnswerSource::File,
       {0, 0, 0, 0, 1}, MessageStream::StandardError, deliverToph, {}, SystemCalls::Any,
       {{Argument::Input, "input.txt"}, {Argument::Output, "output.txt"},
        {Argument::Answer, "answer.txt"}},
       3},
      {"sphere", "Sphere Engine and SPOJ (test case judge)",
       " < <input> 3< <output> 4< <answer> [5< <source>] [6> <debug>]",
       {}, 0, 0,
       nullptr, nullptr, AnswerSource::File,
       {0, 1, 1, 1, 2}, MessageStream::StandardError, deliverSphere, {}, SystemCalls::Any,
       {{Argument::Input, "/dev/fd/0"}, {Argument::Output, "/dev/fd/3"},
        {Argument::Answer, "/dev/fd/4"}},
       3, 7},
  };
  // clang-format on
};
template <class Unused>
constexpr JudgeRow JudgeTable<Unused>::kJudges[];

// The table of judges.
static constexpr const auto& kJudges = JudgeTable<>::kJudges;

// The native protocol's row: the one without options.
static constexpr const JudgeRow& kNativeJudge = kJudges[0];

// The index in kJudges of the row named `name`, the native one included; -1
// for any other name.
constexpr int rowIndex(StringView name) {
  for (int i = 0; i < static_cast<int>(sizeof kJudges / sizeof kJudges[0]); ++i) {
    if (kJudges[i].name == name) return i;
  }
  return -1;
}

// The row named `name`, the native one included; nullptr for any other name.
constexpr const JudgeRow* rowNamed(StringView name) {
  const int index = rowIndex(name);
  return index < 0 ? nullptr : &kJudges[index];
}

// The judge named `name` after --judge= ("native" is none: the native
// protocol is the one without options); nullptr for any other name.
constexpr const JudgeRow* judgeNamed(StringView name) {
  const JudgeRow* row = rowNamed(name);
  return row == &kNativeJudge ? nullptr : row;
}

// Delivers `report` the way of the judge of `settings` (nullptr: the native
// protocol), through `output`.  A delivery that cannot be completed (a file
// that cannot be written) becomes a failure, delivered the same judge's way.
Delivery deliver(const Report& report, const RunSettings& settings, const Output& output);
