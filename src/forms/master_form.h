#pragma once

#include "forms/list_form.h"
#include "records/master_record.h"
#include "records/widened.h"

#include <array>

namespace tamvo {

/// A labelled text box and the property behind it.
template <class Master>
struct MasterField {
    int index; ///< of the label and the box in their arrays
    const char* caption;
    Box label;
    Box box;
    Shows<Master> shows;
    Feeds<Master> feeds;
};

/// All that one basic-data window has of its own, for master records of the class `Master`. The fields, the check box
/// and the buttons lie inside the frame.
template <class Master>
struct MasterWindow {
    const char* name;
    const char* caption;
    Extent clientArea;
    RecordSource<Master> source;
    const char* listFormat; ///< its columns show the first fields
    Box list;
    Box frame;
    std::vector<MasterField<Master>> fields; ///< in the order of their setters; 新增 puts the focus in the first
    Box disabledCheck;
    std::array<Box, 3> buttons; ///< 新增 "Command(0)", 删除 "Command(2)", 保存 "Command(3)"
    QStringList tabOrder;
};

/// The list-and-edit window of one kind of master record.
class MasterForm : public ListForm {
    Q_OBJECT

protected:
    template <class Master>
    explicit MasterForm(const MasterWindow<Master>& window) : MasterForm(Widened<MasterWindow<MasterRecord>>(window))
    {}

private:
    explicit MasterForm(const MasterWindow<MasterRecord>& window);

    void Form_Load() override { LoadGrid(); }
    void AddClicked();
    void SaveClicked();

    QStringList ListCells(const Record& record) const override;
    QStringList ChangedCells() const override;
    void ClearFields() override;
    void RecordToFields() override;
    void FieldsToRecord() override;

    struct Field {
        TextBox* box;
        Shows<MasterRecord> shows;
        Feeds<MasterRecord> feeds;
    };

    std::vector<Field> mFields;
    QCheckBox* mDisabled;
};

} // namespace tamvo
