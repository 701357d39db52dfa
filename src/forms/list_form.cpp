#include "forms/list_form.h"

#include "base/app_error.h"

namespace tamvo {

ListForm::ListForm(const char* name, const char* caption, Extent clientArea, RecordSource<ListedRecord> source)
    : FunctionForm(name, caption, clientArea), mSource(std::move(source))
{}

void ListForm::PlaceList(int index, Box box, const char* format)
{
    mList = Place<Grid>(this, "Flex", index, box, format);
    mList->onRowSelected = [this] { GridRowSelected(); };
    mList->onCurrentRowClicked = [this] { CurrentRowClicked(); };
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

/// Until the record of the row has been read, the record that the fields show stays current, with its row marked and
/// what was typed: a save would otherwise read one record's fields into another.
void ListForm::GridRowSelected()
{
    const int row = mList->Row();
    ListedRecord* const shown = mRecord;
    // The list's collection holds records of the window's own class.
    mRecord = row > 0 ? &static_cast<ListedRecord&>(mSource.records->Item(KeyText(mList->RowData(row)))) : nullptr;
    if (mRecord) {
        auto stayWithShown = qScopeGuard([this, shown] {
            mRecord = shown;
            mList->Select(mShownRow, std::max(mList->Col(), 1));
        });
        ShowCurrent();
        stayWithShown.dismiss();
    } else {
        ClearFields();
    }
    mNewRecord.reset();
    mShownRow = row;
    if (mRecord)
        RefuseWhatIsNotShown();
}

/// The row already shown: what was typed stays, unless a save of it was refused or the stored record has moved on.
void ListForm::CurrentRowClicked()
{
    if (!mRecord || mRecord->IsNew())
        return;
    const Record::Standing standing = mRecord->Compare();
    if (standing == Record::Standing::Deleted) {
        RemoveCurrent(0);
    } else if (standing == Record::Standing::Changed || mRecord->IsRefused()) {
        ShowCurrent();
        RefuseWhatIsNotShown();
    }
}

void ListForm::ShowCurrent()
{
    ListedRecord& record = *mRecord;
    // Fields that still hold what was typed over a record, or lines, read again would save it over what was read:
    // until they show that, what is stored counts as unknown, which a save refuses as changed elsewhere.
    auto unseen = qScopeGuard([&record] { record.ForgetStored(); });
    if (record.Refresh())
        SetCurrentRow(ListCells(record));
    RecordToFields();
    unseen.dismiss();
}

void ListForm::NewRecord()
{
    BeginRecord();
    ClearFields();
}

void ListForm::BeginRecord()
{
    mNewRecord = std::static_pointer_cast<ListedRecord>(mSource.records->Create());
    mRecord = mNewRecord.get();
}

void ListForm::SaveRecord()
{
    const bool isNew = mRecord->IsNew();
    auto refused = qScopeGuard([this, putBack = mRecord->Checkpoint()] {
        putBack();
        mRecord->SetRefused(true);
    });
    if (mSource.setKind)
        mSource.setKind(*mRecord);
    FieldsToRecord();
    if (isNew)
        mSource.records->Add(mNewRecord, 1);
    else
        mRecord->Save();
    refused.dismiss();
    mRecord->SetRefused(false);
    mNewRecord.reset();
    if (isNew) {
        mList->AddRow({ListCells(*mRecord), mRecord->Key()});
        mList->Select(mList->LastRow());
        mShownRow = mList->LastRow();
    } else {
        RefreshCurrentRow();
    }
}

void ListForm::RefreshCurrentRow()
{
    SetCurrentRow(ChangedCells());
}

void ListForm::SetCurrentRow(const QStringList& cells)
{
    int col = 0;
    for (const QString& text : cells)
        mList->SetText(mList->Row(), ++col, text);
}

void ListForm::DeleteRecord(const char* question, const char* whenUnsaved)
{
    if (mList->LastRow() == 0 || !mRecord)
        return;
    if (mRecord->IsNew())
        throw AppError(whenUnsaved);
    if (!Confirm(this, question))
        return;
    Deleting([this] { RemoveCurrent(1); });
}

void ListForm::Deleting(const std::function<void()>& remove)
{
    try {
        remove();
        if (mRecord)
            mRecord->SetRefused(false);
    } catch (const DeletedElsewhereError&) {
        RemoveCurrent(0);
        throw;
    }
}

/// Where the next record cannot be shown, none is current, and the fields are empty.
void ListForm::RemoveCurrent(int Needdel)
{
    if (!mRecord->IsNew()) {
        mSource.records->Remove(KeyText(mRecord->Key()), Needdel);
        mList->RemoveRow(mList->Row());
    }
    mRecord = nullptr;
    mNewRecord.reset();
    mShownRow = 0;
    ClearFields();
    mList->Select(mList->Row());
    GridRowSelected();
}

} // namespace tamvo
