// The protocols of PC^2 (the ICPC regionals' judge): its own validator
// interface and its CLICS one.
//
//   check --judge=pc2 <input> <output> <answer> <result file>
//   check --judge=pc2clics <input> <answer> <feedback dir> < <output>
//
// The PC2 interface: PC^2 ignores the exit code and reads the result file,
// one XML element, <result outcome="..." security="<result file>">, whose
// security attribute must be the result file's name as PC^2 passed it and
// whose text it shows as the details.  The outcome is "accepted" (PC^2's
// Yes) or the name of one of PC^2's default judgements: "No - Wrong Answer"
// for a wrong answer and partial credit (PC^2 has no scores), "No - Output
// Format Error" for a presentation error, "No - Other - Contact Staff" for a
// failure, which also exits with 1.  The file is
//   <?xml version="1.0"?>
//   <result outcome="accepted" security="NAME">the message line</result>
// with the message line (judge_message.h, UTF-8, the XML declaration's
// default) without its LF, and &, <, > and " written as entities.  A result
// file that cannot be written is the failure "Невозможно создать файл с
// результатом проверки <name>", on the standard error, exit 1.
//
// The CLICS interface is the Kattis protocol (report_kattis.h) without its
// flags and scores: partial credit is a wrong answer whatever P.  PC^2 takes
// a bare exit 43 for its judgement #2 ("No - Run-time Error" by default), so
// every verdict but a failure also writes its judgement's name and LF to
// judgement.txt in the feedback directory: "accepted", "No - Wrong Answer",
// "No - Output Format Error", as above.  A failure exits with 1 (PC^2:
// Undetermined) and writes no judgement.
#pragma once

#include "judges/protocol.h"
#include "judges/report.h"

Delivery deliverPc2(const Report& report, const RunSettings& settings, const Output& output);

Delivery deliverPc2Clics(const Report& report, const RunSettings& settings,
                         const Output& output);
