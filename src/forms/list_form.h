#pragma once

#include "forms/function_form.h"
#include "records/binding.h"
#include "records/listed_record.h"
#include "ui/grid.h"

namespace tamvo {

/// A window that lists the records of a collection and edits one at a time: what the master form and the document form
/// have in common. Its current record is none, a new one that has no row yet, or the record of the list's current row.
class ListForm : public FunctionForm {
    Q_OBJECT

protected:
    ListForm(const char* name, const char* caption, Extent clientArea, RecordSource<ListedRecord> source);

    void PlaceList(int index, Box box, const char* format);
    Grid& List() const { return *mList; }
    ListedRecord* Current() const { return mRecord; }

    void LoadGrid();
    /// Makes a new record current and empties the fields.
    void NewRecord();
    /// Makes a new record current and leaves the fields as they are.
    void BeginRecord();
    /// After a refusal the record holds what it held before, and what the window gave it as it was typed, such as a
    /// count note's warehouse; the fields hold what was typed, until the record is shown again.
    void SaveRecord();
    void DeleteRecord(const char* question, const char* whenUnsaved);
    /// Gives the current record up, with its row if it has one, and shows the record of the list's current row.
    void RemoveCurrent(int Needdel);
    /// Runs a delete of the current record or of a part of it. Where another workstation has deleted the record
    /// already, its row goes too, as after a delete here, and the refusal says so.
    void Deleting(const std::function<void()>& remove);
    /// Shows in the list's current row what was saved.
    void RefreshCurrentRow();

    virtual QStringList ListCells(const Record& record) const = 0;
    /// The cells of a stored record's row after it was saved.
    virtual QStringList ChangedCells() const { return ListCells(*mRecord); }
    virtual void ClearFields() = 0;
    /// Shows the current record. It reads all that it shows before it changes a field, so that where a read fails the
    /// fields still hold what they held.
    virtual void RecordToFields() = 0;
    /// Once the record that the fields show is current: refuses what they could not show of it.
    virtual void RefuseWhatIsNotShown() {}
    virtual void FieldsToRecord() = 0;

private:
    void GridRowSelected();
    void CurrentRowClicked();
    /// Shows the current record, read again where it has moved on, in its row too.
    void ShowCurrent();
    void SetCurrentRow(const QStringList& cells);

    RecordSource<ListedRecord> mSource;
    Grid* mList = nullptr;
    ListedRecord* mRecord = nullptr;
    std::shared_ptr<ListedRecord> mNewRecord; ///< owns the current record until the collection does
    int mShownRow = 0; ///< the list's row that was marked when the record in the fields was shown; 0 for none
};

} // namespace tamvo
