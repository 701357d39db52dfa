#pragma once

#include "forms/function_form.h"
#include "records/binding.h"
#include "ui/grid.h"

namespace tamvo {

/// A window that lists the records of a collection and edits one at a time: what the master form and the document form
/// have in common. Its current record is none, a new one that has no row yet, or the record of the list's current row.
class ListForm : public FunctionForm {
    Q_OBJECT

protected:
    ListForm(const char* name, const char* caption, Extent clientArea, RecordSource<Record> source);

    void PlaceList(int index, Box box, const char* format);
    Grid& List() const { return *mList; }
    Record* Current() const { return mRecord; }

    void LoadGrid();
    /// Makes a new record current and empties the fields.
    void NewRecord();
    /// Makes a new record current and leaves the fields as they are.
    void BeginRecord();
    /// After a refusal the record holds what it held before, and the fields what was typed.
    void SaveRecord();
    void DeleteRecord(const char* question, const char* whenUnsaved);
    /// Gives the current record up, with its row if it has one, and shows the record of the list's current row.
    void RemoveCurrent(int Needdel);
    /// Shows in the list's current row what the current record holds.
    void RefreshCurrentRow();

    virtual QStringList ListCells(const Record& record) const = 0;
    /// The cells of a stored record's row after it was saved.
    virtual QStringList ChangedCells() const { return ListCells(*mRecord); }
    virtual void ClearFields() = 0;
    virtual void RecordToFields() = 0;
    virtual void FieldsToRecord() = 0;

private:
    void GridRowSelected();

    RecordSource<Record> mSource;
    Grid* mList = nullptr;
    Record* mRecord = nullptr;
    std::shared_ptr<Record> mNewRecord; ///< owns the current record until the collection does
};

} // namespace tamvo
