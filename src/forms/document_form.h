#pragma once

#include "documents/document_line.h"
#include "forms/document_window.h"
#include "forms/list_form.h"
#include "ui/date_picker.h"

namespace tamvo {

/// The list-and-edit window of one kind of document: the list, the header's fields and buttons, and the line grid,
/// whose last row is always the empty entry row.
class DocumentForm : public ListForm {
    Q_OBJECT

protected:
    template <class Header>
    explicit DocumentForm(const DocumentWindow<Header>& window)
        : DocumentForm(Widened<DocumentWindow<DocumentHeader>>(window))
    {}

private:
    explicit DocumentForm(DocumentWindow<DocumentHeader> window);

    void PlaceHeader();
    void PlaceLineGrid();

    void Form_Load() override;
    void FinishTyping(QWidget& button) override;
    void Combo_LostFocus();

    void NewDocument();
    void SaveDocument();
    void DeleteLine();

    QStringList ListCells(const Record& record) const override;
    void ClearFields() override;
    void RecordToFields() override;
    void RefuseWhatIsNotShown() override;
    void FieldsToRecord() override;
    std::vector<GridRow> StoredLineRows() const;
    /// Raises the message for a date, with its blanks and invisible characters dropped, that names no day.
    [[noreturn]] void RefuseDate(const QString& text);

    bool GridBeforeEdit(int row, int col) const;
    void ApplyCellEdit(int row, int col);
    void AddLine(int row, int col);
    void Feed(DocumentLine& line, int row, int col) const;
    void ShowFollowers(const DocumentLine& line, int row, int col);

    DocumentHeader& Document() const { return static_cast<DocumentHeader&>(*Current()); }
    /// The line of a row; null for the entry row.
    DocumentLine* LineAt(int row) const;
    const LineColumn<DocumentLine>& Column(int col) const { return mWindow.columns.at(col - 1); }

    DocumentWindow<DocumentHeader> mWindow;
    /// For each column, the numbers of the columns that follow it.
    std::vector<std::vector<int>> mFollowers;
    int mGoodsCol = 0;
    TextBox* mNumber = nullptr;
    DatePicker* mDate = nullptr;
    ComboBox* mCombo = nullptr;
    std::optional<LeaveWatch> mComboWatch;
    Button* mSave = nullptr;
    Grid* mLineGrid = nullptr;
    bool mShowsUnreadableDate = false; ///< the stored date of the document shown names no day
};

} // namespace tamvo
