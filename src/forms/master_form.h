#pragma once

#include "forms/list_form.h"

#include <array>

namespace tamvo {

/// A labelled text box and the property behind it.
struct MasterField {
    int index; ///< of the label and the box in their arrays
    const char* caption;
    Box label;
    Box box;
    Shows shows;
    Feeds feeds;
};

/// All that one basic-data window has of its own. The fields, the check box and the buttons lie inside the frame.
struct MasterWindow {
    const char* name;
    const char* caption;
    Extent clientArea;
    RecordSource source;
    const char* listFormat; ///< its columns show the first fields
    Box list;
    Box frame;
    std::vector<MasterField> fields; ///< in the order of their setters; 新增 puts the focus in the first
    Box disabledCheck;
    std::array<Box, 3> buttons; ///< 新增 "Command(0)", 删除 "Command(2)", 保存 "Command(3)"
    QStringList tabOrder;
};

/// The list-and-edit window of one kind of master record.
class MasterForm : public ListForm {
protected:
    explicit MasterForm(MasterWindow window);

private:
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
        Shows shows;
        Feeds feeds;
    };

    std::vector<Field> mFields;
    QCheckBox* mDisabled;
};

} // namespace tamvo
