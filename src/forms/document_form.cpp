#include "forms/document_form.h"

#include "base/date_text.h"
#include "forms/fill_combo.h"

namespace tamvo {
namespace {

constexpr const char* UnreadableDate = "无法识别单据日期：";

} // namespace

DocumentForm::DocumentForm(DocumentWindow<DocumentHeader> window)
    : ListForm(window.name, window.caption, window.layout.clientArea,
               Widened<RecordSource<ListedRecord>>(window.source)),
      mWindow(std::move(window))
{
    PlaceList(1, mWindow.layout.list, mWindow.listFormat);
    PlaceHeader();
    PlaceLineGrid();
    QStringList tabOrder = mWindow.layout.tabOrder;
    if (!mCombo)
        tabOrder.removeAll("Combo(0)"); // the layouts share one order, whether or not the window has a combo box
    SetTabOrder(tabOrder);
}

void DocumentForm::PlaceHeader()
{
    auto* frame = Place<Frame>(this, "Frame", 0, mWindow.layout.frame);
    PlaceLabel(frame, 0, {240, 330, 945, 195}, mWindow.number.caption);
    mNumber = Place<TextBox>(frame, "Text", 0, {1440, 270, 2145, 330});
    PlaceLabel(frame, 1, {240, 757, 945, 195}, mWindow.date.caption);
    mDate = Place<DatePicker>(frame, "Dtp", 0, {1440, 712, 2145, 330});
    QStringList listKeys{mWindow.number.key, mWindow.date.key};

    if (const auto& choice = mWindow.choice) {
        PlaceLabel(frame, 2, choice->label, choice->field.caption);
        mCombo = Place<ComboBox>(frame, "Combo", 0, {1440, choice->top, 2145, 330});
        listKeys << choice->field.key;
        if (choice->appliedOnLeaving)
            mComboWatch.emplace(*mCombo, [this] { Combo_LostFocus(); });
    }
    List().SetColKeys(listKeys);

    const auto place = [this](int row) { return Box{8400, mWindow.layout.firstButtonTop + 390 * row, 1515, 345}; };
    PlaceButton(frame, 0, place(0), "新增(&A)", [this] { NewDocument(); });
    PlaceButton(frame, 2, place(1), "删除行(&L)", [this] { DeleteLine(); });
    PlaceButton(frame, 1, place(2), "整单删除(&D)",
                [this] { DeleteRecord("您真的要删除当前整张单据吗？", "当前单据尚未保存，不能删除！"); });
    mSave = PlaceButton(frame, 3, place(3), "保存(&S)", [this] { SaveDocument(); });
}

void DocumentForm::PlaceLineGrid()
{
    mLineGrid = Place<Grid>(this, "Flex", 0, mWindow.layout.lines, mWindow.lineFormat);
    mLineGrid->MakeEditable();
    mLineGrid->onBeforeEdit = [this](int row, int col) { return GridBeforeEdit(row, col); };
    mLineGrid->onAfterEdit = [this](int row, int col) { ApplyCellEdit(row, col); };

    QStringList keys;
    for (const auto& column : mWindow.columns)
        keys << column.key;
    mLineGrid->SetColKeys(keys);
    for (const auto& column : mWindow.columns) {
        mFollowers.emplace_back();
        for (const QString& key : column.followers)
            mFollowers.back().push_back(mLineGrid->ColIndex(key));
    }
    const auto goods = std::ranges::find(mWindow.columns, Typing::AddsLine, &LineColumn<DocumentLine>::typing);
    if (goods == mWindow.columns.end())
        throw std::logic_error(std::string(mWindow.name) + " has no column in which a line is added");
    mGoodsCol = static_cast<int>(goods - mWindow.columns.begin()) + 1;

    mLineGrid->WidenCol(mGoodsCol + 1);        // the goods' name
    mLineGrid->WidenCol(mLineGrid->LastCol()); // the remark
}

void DocumentForm::Form_Load()
{
    ClearFields();
    if (const auto& choice = mWindow.choice)
        Public::FillCombo(*mCombo, choice->query, choice->identityColumn);
    LoadGrid();
}

void DocumentForm::FinishTyping(QWidget& button)
{
    // Only a save takes in the cell that is still being typed. The other buttons drop it, as they drop any unsaved
    // edit.
    if (&button == mSave)
        mLineGrid->EndEdit();
    else
        mLineGrid->CloseEditor();
    if (mComboWatch)
        mComboWatch->LeaveFor(button);
}

void DocumentForm::Combo_LostFocus()
{
    const auto& field = mWindow.choice->field;
    if (Current() && Trim(mCombo->currentText()) != field.shows(Document()))
        field.feeds(Document(), mCombo->currentText());
}

void DocumentForm::NewDocument()
{
    NewRecord();
    mNumber->setFocus();
}

void DocumentForm::SaveDocument()
{
    if (!Current())
        throw AppError("请先新增单据！");
    SaveRecord();
    // What the operator cannot type may be the database's to work out, such as the balance that a count replaced.
    for (int row = 1; row < mLineGrid->LastRow(); ++row) {
        for (int col = 1; col <= mLineGrid->LastCol(); ++col) {
            if (Column(col).typing == Typing::Never)
                mLineGrid->SetText(row, col, Column(col).shows(*LineAt(row)));
        }
    }
}

void DocumentForm::DeleteLine()
{
    const int row = mLineGrid->Row();
    const DocumentLine* line = LineAt(row);
    if (!line || !Confirm(this, "您真的要删除单据当前行吗？"))
        return;

    LineCollection& lines = Document().Lines();
    Deleting([&] { lines.Remove(KeyText(line->Key()), 1); });
    mLineGrid->RemoveRow(row);
    if (lines.Count() == 0)
        RemoveCurrent(0); // the database has deleted the document with its last line
    else if (row == mLineGrid->LastRow() && row > 1)
        mLineGrid->Select(row - 1, mLineGrid->Col());
}

QStringList DocumentForm::ListCells(const Record& record) const
{
    // Each text is moved into the list rather than copied from a temporary list, as a long list makes many rows.
    const auto& document = static_cast<const DocumentHeader&>(record);
    QStringList cells;
    cells.reserve(mWindow.choice ? 3 : 2);
    cells.append(mWindow.number.shows(document));
    cells.append(mWindow.date.shows(document));
    if (mWindow.choice)
        cells.append(mWindow.choice->field.shows(document));
    return cells;
}

void DocumentForm::ClearFields()
{
    mNumber->SetText({});
    mDate->ForgetUnreadable(); // a new document keeps the date shown, unless it is another document's unreadable one
    if (mCombo)
        mCombo->SetText({});
    mLineGrid->SetRows({GridRow()});
    mLineGrid->Select(1, mGoodsCol);
}

void DocumentForm::RecordToFields()
{
    std::vector<GridRow> lines = StoredLineRows();
    QString combo = mCombo ? mWindow.choice->field.shows(Document()) : QString();
    mNumber->SetText(mWindow.number.shows(Document()));
    mShowsUnreadableDate = !mDate->ShowStored(mWindow.date.shows(Document()));
    if (mCombo)
        mCombo->SetText(combo);
    // Through the grid's own filling, which empties it before it takes the rows: replacing the rows in one step took a
    // sixth longer to show a note of a large database.
    mLineGrid->Fill([&lines](std::vector<GridRow>& rows) { rows = std::move(lines); });
    mLineGrid->Select(1, mGoodsCol);
}

void DocumentForm::RefuseWhatIsNotShown()
{
    if (mShowsUnreadableDate)
        RefuseDate(TypedDateText(mDate->text()));
}

/// The lines are read again, as the database holds them, and end in the entry row.
std::vector<GridRow> DocumentForm::StoredLineRows() const
{
    std::vector<GridRow> rows;
    for (const auto& record : Document().ReloadLines()) {
        const auto& line = static_cast<const DocumentLine&>(*record);
        QStringList cells;
        for (const auto& column : mWindow.columns)
            cells << column.shows(line);
        rows.push_back({cells, line.Key()});
    }
    rows.emplace_back();
    return rows;
}

void DocumentForm::FieldsToRecord()
{
    mWindow.number.feeds(Document(), mNumber->text());
    const QDate date = mDate->Value();
    if (!date.isValid())
        RefuseDate(TypedDateText(mDate->text()));
    mWindow.date.feeds(Document(), DateToText(date));
    if (mCombo)
        mWindow.choice->field.feeds(Document(), mCombo->currentText());
    for (int row = 1; row < mLineGrid->LastRow(); ++row) {
        DocumentLine& line = *LineAt(row);
        for (int col = 1; col <= mLineGrid->LastCol(); ++col)
            Feed(line, row, col);
    }
}

/// A blank date is refused by the family's own setter, in its own words.
void DocumentForm::RefuseDate(const QString& text)
{
    if (text.isEmpty())
        mWindow.date.feeds(Document(), text);
    throw AppError(UnreadableDate + text);
}

bool DocumentForm::GridBeforeEdit(int row, int col) const
{
    const Typing typing = Column(col).typing;
    return Current() && typing != Typing::Never && (typing != Typing::OnLine || LineAt(row));
}

void DocumentForm::ApplyCellEdit(int row, int col)
{
    if (DocumentLine* line = LineAt(row)) {
        Feed(*line, row, col);
        ShowFollowers(*line, row, col);
    } else if (Column(col).typing == Typing::AddsLine) {
        AddLine(row, col);
    }
}

/// The line joins the document only when nothing can fail any more.
void DocumentForm::AddLine(int row, int col)
{
    if (Trim(mLineGrid->Text(row, col)).isEmpty())
        return;
    LineCollection& lines = Document().Lines();
    const auto line = std::static_pointer_cast<DocumentLine>(lines.Create());
    line->SetHeader(Document());
    Feed(*line, row, col);
    ShowFollowers(*line, row, col);
    lines.Add(line);
    mLineGrid->SetRowData(row, line->Key());
    mLineGrid->AddRow({});
}

void DocumentForm::Feed(DocumentLine& line, int row, int col) const
{
    if (const auto& feeds = Column(col).feeds)
        feeds(line, mLineGrid->Text(row, col), mWindow.numbers);
}

void DocumentForm::ShowFollowers(const DocumentLine& line, int row, int col)
{
    for (const int follower : mFollowers.at(col - 1))
        mLineGrid->SetText(row, follower, Column(follower).shows(line));
}

DocumentLine* DocumentForm::LineAt(int row) const
{
    if (row < 1 || row == mLineGrid->LastRow())
        return nullptr;
    return &static_cast<DocumentLine&>(Document().Lines().Item(KeyText(mLineGrid->RowData(row))));
}

} // namespace tamvo
