#pragma once
// The exchange contract between the front ends and their engines, in one place: the names of the
// exchange and result files, the engines' command texts, and both halves of each format (the
// bytes a writer puts in a file and what a reader takes back out of them). Pure text work: opens
// no file and starts nothing (platform/safefile.h does the file work).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/steptable.h"

namespace common::exchange {

// One front end's road: the file it writes, the file its engine answers in (empty: none comes
// back), the command text that starts the engine and the file the engine writes its steps to
// before its answer (empty: none).
struct Road {
    std::string_view exchange;
    std::string_view result;
    std::string_view engine;
    std::string_view steps = {};
};

inline constexpr Road kBisection{"BISEC.txt", "BISECres.txt", "Support\\BISECT.exe",
                                 "BISECsteps.txt"};
inline constexpr Road kSimpson{"AREATHIRD.txt", "AREATHIRDres.txt", "Support\\AREACORE.exe",
                               "AREATHIRDsteps.txt"};
inline constexpr Road kCurveFit{"lsqpoly.txt", "", "Support\\CURVE.exe"};

// The largest exchange file a reader takes: the front ends write a few short lines, so anything
// bigger is not one of ours.
inline constexpr std::size_t kMaxExchangeBytes = 1u << 20;
// A result field is cut here (and marked with kCut): no real answer comes near it, and a message
// box shows no more.
inline constexpr std::size_t kMaxFieldBytes = 64u * 1024;
// What a reader needs of a result file to find a field of kMaxFieldBytes: blanks before it, a
// quote and the byte after the cut.
inline constexpr std::size_t kResultReadBytes = kMaxFieldBytes + 4096;
// The mark of a cut field, in UTF-8 ("…").
inline constexpr std::string_view kCut = "\xE2\x80\xA6";

// Writing: each line in Latin-1 (a character outside it becomes '?') followed by CR LF.
std::string linesBytes(const std::vector<std::string>& utf8Lines);
// Reading: lines end in CR LF, LF or CR alone; bytes are kept as they are (Latin-1). A last line
// without an end counts; an empty text has no lines.
std::vector<std::string> splitLines(std::string_view bytes);

// The engine's half of the result file: the answer as one quoted field and CR LF. Double quotes
// become single quotes and line ends blanks, so the field reads back whole.
std::string resultBytes(std::string_view answer);

// The front end's half: the first field. Blanks and line ends at the start are skipped; a quoted
// field runs to its closing quote (commas and line ends inside belong to it); otherwise to the
// first comma or line end, trailing blanks dropped. Nothing when the bytes hold no field. A field
// longer than kMaxFieldBytes is cut there (cut is then true).
struct Field {
    std::string latin1;
    bool cut = false;
};
std::optional<Field> firstField(std::string_view bytes);
// The field as a window shows it: UTF-8, with kCut after a cut field.
std::string shownField(const Field& field);

// The steps file: a first line "#" and the note, a line of the column names, then one line per
// row, the cells separated by TABs; Latin-1 and CR LF as the exchange files are. The writer thins
// the rows by the suite's rule (common::thinned, which the Working window shows them by too, so
// the window shows the file's rows as they are), keeps kMaxStepColumns columns, and cuts every
// text to kMaxStepCellBytes, the note to kMaxStepNoteBytes (a TAB or line end inside one
// becomes a blank), so the file stays below kMaxStepsBytes whatever the method's step count.
inline constexpr std::size_t kMaxStepRows = kThinnedPast;
inline constexpr std::size_t kMaxStepColumns = 8;
inline constexpr std::size_t kMaxStepCellBytes = 64;
inline constexpr std::size_t kMaxStepNoteBytes = 256;
inline constexpr std::size_t kMaxStepsBytes =
    kMaxStepNoteBytes + 3 + (kMaxStepRows + 1) * (kMaxStepColumns * (kMaxStepCellBytes + 1) + 1);
std::string stepsBytes(const StepTable& table);
// The table back (UTF-8), or nothing when the bytes are no steps file: no "#" line, no columns,
// too many of them, or a row whose cells do not match the columns.
std::optional<StepTable> readSteps(std::string_view bytes);

// The temporary sibling a writer fills before renaming it into place: hidden, named after the
// file and the writer's process id, so that a later run can tell a crashed writer's leftover
// (its process gone) from a write in progress.
std::string tempName(std::string_view file, long pid, std::string_view unique);
// The process id in a temporary sibling's name of `file`, or nothing when `entry` is not one.
std::optional<long> tempOwner(std::string_view entry, std::string_view file);

// The lock file beside an exchange file: held by the front end from Next to Show Result, so two
// windows in one folder never take each other's answers.
std::string lockName(std::string_view exchangeFile);

} // namespace common::exchange
