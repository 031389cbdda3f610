#pragma once
// The matrix-grid window that the matrix programs share: the size boxes and Take Input, the
// grids of entry boxes (scrolling inside the window when they outgrow it), the field checks of
// Find, the read-only result grid, blocks of cells copied, pasted and kept in CSV files, and
// Exit. Written once; each program gives it its operation. Computes nothing itself
// (matrix/matrixops.h does).
#include <string>

#include "forms/answer.h"
#include "forms/app.h"
#include "forms/controlset.h"
#include "forms/working.h"
#include "linear/double/matrixops.h"

namespace matrix {

enum class Operation { Addition, Multiplication, Inversion };

class frmMatrix : public forms::Form {
  public:
    frmMatrix(forms::App& app, std::string name, const std::string& caption, Operation op);

    // Declared in the tab order of the window. The size rows: Label1(k) names the size that
    // the combo box beside it takes.
    forms::ControlSet<forms::Label> Label1{*this, "Label1"};
    forms::ComboBox ComboROWS{*this, "ComboROWS"};   // rows of A (the order, inverting)
    forms::ComboBox ComboINNER{*this, "ComboINNER"}; // columns of A = rows of B (products)
    forms::ComboBox ComboCOLS{*this, "ComboCOLS"};   // columns of B (sums: of A and B)
    forms::ComboBox ComboOP{*this, "ComboOP"};       // "A + B" or "A - B" (sums)
    forms::Button cmdINPUT{*this, "cmdINPUT"};
    forms::Button cmdFIND{*this, "cmdFIND"};
    forms::Button cmdCHECK{*this, "cmdCHECK"};
    // How the result was computed (F2 too): the entries, or the inverse's elimination steps.
    forms::Button cmdWORKING{*this, "cmdWORKING"};
    forms::Button cmdEXIT{*this, "cmdEXIT"};
    // The grids lie in one picture that scrolls when they are larger than the window.
    forms::Picture picGRID{*this, "picGRID"};
    forms::Label LabelA{*this, "LabelA"};
    forms::Label LabelB{*this, "LabelB"};
    forms::Label LabelR{*this, "LabelR"};
    // Element 0 of each set is the hidden design; element (i - 1) * columns + j is row i,
    // column j. Text1 holds A, Text2 B, Text3 the result (locked).
    forms::ControlSet<forms::TextBox> Text1{*this, "Text1"};
    forms::ControlSet<forms::TextBox> Text2{*this, "Text2"};
    forms::ControlSet<forms::TextBox> Text3{*this, "Text3"};
    // Inverting: the determinant, the condition warning and the Check lines under the grids.
    forms::Label LabelDET{*this, "LabelDET"};
    forms::Label LabelWARN{*this, "LabelWARN"};
    forms::Label LabelCHECK{*this, "LabelCHECK"};

    void Form_Load() override;
    void cmdINPUT_Click();
    void cmdFIND_Click();
    void cmdCHECK_Click();
    void cmdWORKING_Click();
    void ComboOP_Change();
    void cmdEXIT_Click();

    // The sizes accepted by Take Input; 0 before.
    int rowsA() const { return m_; }
    int colsA() const { return n_; }
    int colsB() const { return p_; }

  private:
    struct Grid {
        forms::ControlSet<forms::TextBox>* boxes;
        const char* name; // as the messages name it
        int rows = 0, cols = 0;
    };
    Grid& grid(int g) { return grids_[g - 1]; }
    bool readSize(const forms::ComboBox& box, const std::string& what, int most, int& size);
    void buildGrid(int g, int rows, int cols, double left, double top);
    bool readGrid(int g, Matrix& out);
    void showResult(const Matrix& r);
    // A and B take pasted blocks and CSV files (forms/grid.h).
    void declareInputGrid(int g);
    bool holds(int g, const forms::Control* c);
    // A grid's texts as tab-separated rows; empty while every box is.
    std::string gridText(int g);
    // Sizes the window to the grids' content (scrolling beyond the screen) and `below` more.
    void fitWindow(double contentWidth, double contentHeight, double below);

    Operation op_;
    int m_ = 0, n_ = 0, p_ = 0;
    Grid grids_[3];
    bool haveResult_ = false;
    Matrix lastA_, lastInverse_;
    // The Working window's page for the result shown.
    forms::WorkingPage working_;
    void keepWorking(bool withB, common::StepTable steps);
    double headerHeight_ = 0;
    double designClientWidth_ = 0;
    // The result grid, its lines and Check belong to the entries and the operation shown.
    forms::Answer answer_{*this};
};

class frmMATADD : public frmMatrix {
  public:
    explicit frmMATADD(forms::App& app);
};
class frmMATMUL : public frmMatrix {
  public:
    explicit frmMATMUL(forms::App& app);
};
class frmMATINV : public frmMatrix {
  public:
    explicit frmMATINV(forms::App& app);
};

void startMATADD(forms::App& app);
void startMATMUL(forms::App& app);
void startMATINV(forms::App& app);

} // namespace matrix
