#include "forms/list_form.h"

#include "base/app_error.h"

namespace tamvo {

ListForm::ListForm(const char* name, const char* caption, Extent clientArea, RecordSource<Record> source)
    : FunctionForm(name, caption, clientArea), mSource(std::move(source))
{}

void ListForm::PlaceList(int index, Box box, const char* format)
{
    mList = Place<Grid>(this, "Flex", index, box, format);
    mList->onRowSelected = [this] { GridRowSelected(); };
}

void ListForm::LoadGrid()
{
    mSource.fill();
    mList->Fill([this](std::vector<GridRow>& rows) {
        rows.reserve(mSource.records->Count());
        for (const auto& record : *mSource.records)
            rows.push_back({ListCells(*record), record->Key()});
    });
    mList->Select(1);
    GridRowSelected();
}

void ListForm::GridRowSelected()
{
    const int row = mList->Row();
    mRecord = row > 0 ? &mSource.records->Item(KeyText(mList->RowData(row))) : nullptr;
    mNewRecord.reset();
    if (mRecord)
        RecordToFields();
    else
        ClearFields();
}

void ListForm::NewRecord()
{
    BeginRecord();
    ClearFields();
}

void ListForm::BeginRecord()
{
    mNewRecord = mSource.records->Create();
    mRecord = mNewRecord.get();
}

void ListForm::SaveRecord()
{
    const bool isNew = mRecord->IsNew();
    auto undo = qScopeGuard(mRecord->Checkpoint());
    if (mSource.setKind)
        mSource.setKind(*mRecord);
    FieldsToRecord();
    if (isNew)
        mSource.records->Add(mNewRecord, 1);
    else
        mRecord->Save();
    undo.dismiss();
    mNewRecord.reset();
    if (isNew) {
        mList->AddRow({ListCells(*mRecord), mRecord->Key()});
        mList->Select(mList->LastRow());
    } else {
        RefreshCurrentRow();
    }
}

void ListForm::RefreshCurrentRow()
{
    int col = 0;
    for (const QString& text : ChangedCells())
        mList->SetText(mList->Row(), ++col, text);
}

void ListForm::DeleteRecord(const char* question, const char* whenUnsaved)
{
    if (mList->LastRow() == 0)
        return;
    if (mRecord->IsNew())
        throw AppError(whenUnsaved);
    if (!Confirm(this, question))
        return;
    RemoveCurrent(1);
}

void ListForm::RemoveCurrent(int Needdel)
{
    if (!mRecord->IsNew()) {
        mSource.records->Remove(KeyText(mRecord->Key()), Needdel);
        mList->RemoveRow(mList->Row());
    }
    mList->Select(mList->Row());
    GridRowSelected();
}

} // namespace tamvo
