// Every answer belongs to what is on screen: in each of the newer programs that shows its result
// in its window (and in the expression front ends, whose Working window outlives the answer's
// message box), a change to any input (the function, a box, a grid cell, a list, a constant's
// answer, Reorder Rows), and any request that is refused or cancelled, leaves nothing of the
// earlier answer: its lines, its tables, its plot and the buttons that act on it are gone.
// One row per program and input: the problem solved, the change, what must be gone. Played
// headlessly through the scenario player.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tools/formscript/script.h"

namespace {

using Lines = std::vector<std::string>;

// A "show" line and what it prints once the answer is gone.
struct Gone {
    std::string show;
    std::string printed;
};

struct Row {
    const char* program;
    const char* change; // the input changed, as the row is named
    Lines solve;        // from the open window to an answer on screen
    Lines alter;        // the change (or the refused request)
    std::vector<Gone> gone;
};

// --- TANGENT -------------------------------------------------------------------------------

const Lines kTangentSolved{"type Textfx x^2-2", "answer 0", "answer 3", "click cmdFIND"};
const std::vector<Gone> kTangentGone{
    {"show LabelRESULT Text", "LabelRESULT (label): Text=\"\""},
    {"show TableROOTS Rows", "TableROOTS (table): Rows=0"},
    {"show TableWORK Rows", "TableWORK (table): Rows=0"},
};

// --- FIXPOINT ------------------------------------------------------------------------------

const Lines kFixpointSolved{"type Textg1 cos(y)/a", "type Textg2 sin(x)/a+0.5", "answer 2",
                            "click cmdFIND"};
const std::vector<Gone> kFixpointGone{
    {"show LabelRESULT Text", "LabelRESULT (label): Text=\"\""},
    {"show TableWORK Rows", "TableWORK (table): Rows=0"},
};

// --- RKSTEP --------------------------------------------------------------------------------

const Lines kRkstepSolved{"type Textfx y",   "type TextX0 0",   "type TextY0 1",
                          "type TextXEND 1", "type TextN 5000", "click cmdSOLVE"};
const std::vector<Gone> kRkstepGone{
    {"show LabelRESULT Text", "LabelRESULT (label): Text=\"\""},
    {"show TableXY Rows", "TableXY (table): Rows=0"},
    {"show PlotY Series", "PlotY (plot): Series=[]"},
    {"show LabelROWS Text", "LabelROWS (label): Text=\"\""},
    {"show cmdERR Enabled", "cmdERR (button): Enabled=False"},
};

// --- ITERSOL -------------------------------------------------------------------------------

const Lines kItersolSolved{"type Text1(0) 2", "click cmdINPUT",  "type Text1(1) 4",
                           "type Text1(2) 1", "type Text1(3) 1", "type Text1(4) 3",
                           "type Text3(1) 1", "type Text3(2) 2", "click cmdFIND"};
// Rows 1 and 2 swapped are dominant: Find offers Reorder Rows and shows the diverged run.
const Lines kItersolReorderable{"type Text1(0) 2", "click cmdINPUT",  "type Text1(1) 1",
                                "type Text1(2) 5", "type Text1(3) 6", "type Text1(4) 1",
                                "type Text3(1) 7", "type Text3(2) 8", "click cmdFIND"};
const std::vector<Gone> kItersolGone{
    {"show LabelRESULT Text", "LabelRESULT (label): Text=\"\""},
    {"show TableWORK Rows", "TableWORK (table): Rows=0"},
    {"show cmdREORDER Visible", "cmdREORDER (button): Visible=False"},
};

// --- GRAPHER -------------------------------------------------------------------------------

const Lines kGrapherSolved{"type Textfx 1/x", "type TextFROM -1", "type TextTO 1", "click cmdPLOT"};
const std::vector<Gone> kGrapherGone{
    {"show PlotF Series", "PlotF (plot): Series=[]"},
    {"show LabelMSG Text", "LabelMSG (label): Text=\"\""},
};

// --- TAILDIFF ------------------------------------------------------------------------------

const Lines kTaildiffSolved{"type Text1(0) 3", "click cmdINPUT",   "type Text1(1) 1",
                            "type Text1(2) 2", "type Text1(3) 3",  "type Text1(4) 1",
                            "type Text1(5) 8", "type Text1(6) 27", "type Text1(7) 2.5",
                            "click cmdFIND"};
const std::vector<Gone> kTaildiffGone{
    {"show Label4 Visible", "Label4 (label): Visible=False"},
    {"show Label5 Visible", "Label5 (label): Visible=False"},
};

// --- the expression front ends: their answer is a message box, their working outlives it ---

const Lines kAreatrapSolved{"type Textfx x^2", "answer 0",      "answer 3",
                            "answer 6",        "click cmdNEXT", "click cmdWORKING"};
const Lines kArea38Solved{"type Textfx x^2", "answer 0",      "answer 3",
                          "answer 6",        "click cmdNEXT", "click cmdWORKING"};
const Lines kBisectionSolved{"type Textfx x-a", "answer 3",      "answer 0",     "answer 8",
                             "click cmdNEXT",   "engine BISECT", "click cmdRES", "press F2"};
const Lines kAreathirdSolved{"type Textfx x^2", "answer 0",        "answer 3",     "answer 6",
                             "click cmdNEXT",   "engine AREACORE", "click cmdRES", "press F2"};
const std::vector<Gone> kWorkingGone{
    {"show frmWORKING Visible", "frmWORKING: Visible=False"},
    {"show cmdWORKING Enabled", "cmdWORKING (button): Enabled=False"},
};
const std::vector<Gone> kWorkingWindowGone{
    {"show frmWORKING Visible", "frmWORKING: Visible=False"},
};

const Row kRows[] = {
    {"TANGENT", "f(x) typed anew", kTangentSolved, {"type Textfx x^2-9"}, kTangentGone},
    {"TANGENT",
     "f(x) changed, then the ends refused (the issue's case)",
     kTangentSolved,
     {"type Textfx x^2-9", "answer 5", "answer 1", "click cmdFIND"},
     kTangentGone},
    {"TANGENT",
     "the same f(x), the ends refused",
     kTangentSolved,
     {"answer 5", "answer 1", "click cmdFIND"},
     kTangentGone},
    {"TANGENT",
     "the same f(x), the left end cancelled",
     kTangentSolved,
     {"answer cancel", "click cmdFIND"},
     kTangentGone},
    {"TANGENT",
     "f(x) with a syntax error, refused",
     kTangentSolved,
     {"type Textfx x^2-", "click cmdFIND"},
     kTangentGone},
    {"TANGENT",
     "a constant's answer refused",
     kTangentSolved,
     {"type Textfx a*x^2-2", "answer many", "click cmdFIND"},
     kTangentGone},

    {"FIXPOINT", "g1 changed", kFixpointSolved, {"type Textg1 cos(y)/3"}, kFixpointGone},
    {"FIXPOINT",
     "g2 with a syntax error, refused (the issue's case)",
     kFixpointSolved,
     {"type Textg2 sin(x)/a+", "click cmdFIND"},
     kFixpointGone},
    {"FIXPOINT", "the starting x", kFixpointSolved, {"type Textx0 1"}, kFixpointGone},
    {"FIXPOINT", "the starting y", kFixpointSolved, {"type Texty0 1"}, kFixpointGone},
    {"FIXPOINT", "the tolerance", kFixpointSolved, {"type TextTOL 1E-5"}, kFixpointGone},
    {"FIXPOINT", "the iteration limit", kFixpointSolved, {"type TextMAX 5"}, kFixpointGone},
    {"FIXPOINT", "the kind of update", kFixpointSolved, {"select ComboUPDATE 1"}, kFixpointGone},
    {"FIXPOINT",
     "the number of unknowns",
     kFixpointSolved,
     {"select ComboUNKNOWNS 1"},
     kFixpointGone},
    {"FIXPOINT",
     "a new constant's answer cancelled",
     kFixpointSolved,
     {"type Textg1 cos(y)/b", "answer cancel", "click cmdFIND"},
     kFixpointGone},
    {"FIXPOINT",
     "the same equations, a refused tolerance",
     kFixpointSolved,
     {"type TextTOL 2", "click cmdFIND"},
     kFixpointGone},

    {"RKSTEP",
     "f changed, then Error (h/2) (the issue's case)",
     kRkstepSolved,
     {"type Textfx 2*y", "click cmdERR"},
     kRkstepGone},
    {"RKSTEP", "x0", kRkstepSolved, {"type TextX0 0.5"}, kRkstepGone},
    {"RKSTEP", "y0", kRkstepSolved, {"type TextY0 2"}, kRkstepGone},
    {"RKSTEP", "the end x", kRkstepSolved, {"type TextXEND 2"}, kRkstepGone},
    {"RKSTEP", "the step h", kRkstepSolved, {"type TextH 0.5"}, kRkstepGone},
    {"RKSTEP", "the number of steps", kRkstepSolved, {"type TextN 20"}, kRkstepGone},
    {"RKSTEP",
     "a constant's answer cancelled",
     kRkstepSolved,
     {"type Textfx a*y+b", "answer 2", "answer cancel", "click cmdSOLVE"},
     kRkstepGone},
    {"RKSTEP",
     "the same problem, a constant's answer cancelled",
     {"type Textfx a*y", "type TextX0 0", "type TextY0 1", "type TextXEND 1", "type TextN 5000",
      "answer 1", "click cmdSOLVE"},
     {"answer cancel", "click cmdSOLVE"},
     kRkstepGone},

    {"ITERSOL", "a coefficient", kItersolSolved, {"type Text1(2) 2"}, kItersolGone},
    {"ITERSOL", "a right-hand side", kItersolSolved, {"type Text3(1) 5"}, kItersolGone},
    {"ITERSOL", "a starting value", kItersolSolved, {"type Text5(1) 1"}, kItersolGone},
    {"ITERSOL", "the tolerance", kItersolSolved, {"type TextTOL 1E-5"}, kItersolGone},
    {"ITERSOL", "the sweep limit", kItersolSolved, {"type TextMAX 3"}, kItersolGone},
    {"ITERSOL", "a coefficient pasted", kItersolSolved, {"paste Text1(1) 5\\t1"}, kItersolGone},
    {"ITERSOL",
     "Reorder Rows (the diverged run's table)",
     kItersolReorderable,
     {"click cmdREORDER"},
     {{"show TableWORK Rows", "TableWORK (table): Rows=0"},
      {"show cmdREORDER Visible", "cmdREORDER (button): Visible=False"}}},
    {"ITERSOL",
     "a coefficient of an offered order",
     kItersolReorderable,
     {"type Text1(1) 9"},
     kItersolGone},

    {"GRAPHER", "f(x)", kGrapherSolved, {"type Textfx x^2"}, kGrapherGone},
    {"GRAPHER", "the left end", kGrapherSolved, {"type TextFROM -2"}, kGrapherGone},
    {"GRAPHER", "the right end", kGrapherSolved, {"type TextTO 2"}, kGrapherGone},
    {"GRAPHER",
     "the same f(x), a refused range",
     kGrapherSolved,
     {"type TextTO -5", "click cmdPLOT"},
     kGrapherGone},

    {"TAILDIFF", "the x to interpolate at", kTaildiffSolved, {"type Text1(7) 2.75"}, kTaildiffGone},
    {"TAILDIFF", "a y value", kTaildiffSolved, {"type Text1(6) 26"}, kTaildiffGone},

    {"AREATRAP", "f(x)", kAreatrapSolved, {"type Textfx x^3"}, kWorkingGone},
    {"AREATRAP",
     "the same f(x), a limit refused",
     kAreatrapSolved,
     {"answer many", "click cmdNEXT"},
     kWorkingGone},
    {"AREATRAP",
     "the same f(x), the count cancelled",
     kAreatrapSolved,
     {"answer 0", "answer 3", "answer cancel", "click cmdNEXT"},
     kWorkingGone},
    {"AREA38", "f(x)", kArea38Solved, {"type Textfx x^3"}, kWorkingGone},
    {"BISECTION", "f(x)", kBisectionSolved, {"type Textfx x-b"}, kWorkingWindowGone},
    {"BISECTION",
     "the same f(x), sent again",
     kBisectionSolved,
     {"answer 3", "answer 0", "answer 8", "click cmdNEXT"},
     kWorkingWindowGone},
    {"AREATHIRD", "f(x)", kAreathirdSolved, {"type Textfx x^3"}, kWorkingWindowGone},
};

// The row as a failure names it.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.program << ": " << row.change;
}

Lines joined(const Lines& a, const Lines& b) {
    Lines out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

// Each row in a folder of its own: the engines' rows write their exchange files there, and the
// rows run side by side.
class Answers : public testing::TestWithParam<Row> {
  protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        char tmpl[] = "/tmp/answers-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        folder_ = tmpl;
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

  private:
    std::filesystem::path previous_, folder_;
};

TEST_P(Answers, NoAnswerOutlivesItsInput) {
    const Row& row = GetParam();
    SCOPED_TRACE(std::string(row.program) + ": " + row.change);
    Lines shows;
    for (const Gone& g : row.gone)
        shows.push_back(g.show);
    const Lines open{std::string("open ") + row.program};
    // The answer stands before the change (each line shows something of it)...
    const auto before = formscript::play(joined(joined(open, row.solve), shows));
    // ... and is gone after it.
    const auto after = formscript::play(joined(joined(joined(open, row.solve), row.alter), shows));
    ASSERT_EQ(before.size(), 1 + row.solve.size() + shows.size());
    ASSERT_EQ(after.size(), 1 + row.solve.size() + row.alter.size() + shows.size());
    for (std::size_t i = 0; i < row.gone.size(); ++i) {
        const auto& shown = before[1 + row.solve.size() + i].output;
        ASSERT_EQ(shown.size(), 1u) << row.gone[i].show;
        // A button that acts on the answer is judged after the change only: RKSTEP keeps
        // Error (h/2) off for a run too long to halve, ITERSOL offers Reorder Rows only when
        // it has an order to offer.
        if (row.gone[i].show.find(" cmd") == std::string::npos) {
            EXPECT_NE(shown[0], row.gone[i].printed) << "nothing was shown before the change";
        }
        const auto& left = after[1 + row.solve.size() + row.alter.size() + i].output;
        ASSERT_EQ(left.size(), 1u) << row.gone[i].show;
        EXPECT_EQ(left[0].substr(0, 200), row.gone[i].printed);
    }
}

std::string rowName(const testing::TestParamInfo<Row>& info) {
    std::string name = std::string(info.param.program) + "_" + std::to_string(info.index);
    return name;
}

INSTANTIATE_TEST_SUITE_P(NewerPrograms, Answers, testing::ValuesIn(kRows), rowName);

} // namespace
