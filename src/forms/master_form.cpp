/*
 * Builds a basic-data window from its MasterWindow description and carries values between its
 * controls and the current master record. The constructor places the list, the framed fields and
 * the buttons, and ListForm then decides when the overrides run. mFields is shared by them all,
 * and its order matters: list column n shows the same property as field n.
 */
#include "forms/master_form.h"

#include "records/master_record.h"

namespace tamvo {

MasterForm::MasterForm(const MasterWindow<MasterRecord>& window)
    : ListForm(window.name, window.caption, window.clientArea, Widened<RecordSource<ListedRecord>>(window.source))
{
    PlaceList(0, window.list, window.listFormat);
    // ListCells and ChangedCells index mFields by list column, so a format with four columns over
    // three fields would read past the end. It throws here, while the window is being built.
    if (List().LastCol() > std::ssize(window.fields)) {
        throw std::logic_error(QString("%1 lists %2 columns of its %3 fields")
                                   .arg(window.name)
                                   .arg(List().LastCol())
                                   .arg(window.fields.size())
                                   .toStdString());
    }
    List().WidenCol(List().LastCol());

    auto* frame = Place<Frame>(this, "Frame", 0, window.frame);
    for (const auto& field : window.fields) {
        PlaceLabel(frame, field.index, field.label, field.caption);
        mFields.push_back({Place<TextBox>(frame, "Text", field.index, field.box), field.shows, field.feeds});
    }
    mDisabled = Place<QCheckBox>(frame, "Check", 0, window.disabledCheck, "停用");

    const auto& [add, remove, save] = window.buttons;
    PlaceButton(frame, 0, add, "新增(&A)", [this] { AddClicked(); });
    PlaceButton(frame, 2, remove, "删除(&D)",
                [this] { DeleteRecord("您真的要删除吗？", "当前记录尚未保存，不能删除！"); });
    PlaceButton(frame, 3, save, "保存(&S)", [this] { SaveClicked(); });
    SetTabOrder(window.tabOrder);
}

void MasterForm::AddClicked()
{
    NewRecord();
    mFields.front().box->setFocus();
}

void MasterForm::SaveClicked()
{
    // BeginRecord, not NewRecord, which would empty the fields before SaveRecord reads what was
    // typed.
    if (!Current())
        BeginRecord();
    SaveRecord();
}

QStringList MasterForm::ListCells(const Record& record) const
{
    const auto& master = static_cast<const MasterRecord&>(record);
    const int count = List().LastCol();
    QStringList cells;
    cells.reserve(count);
    for (int col = 0; col < count; ++col)
        cells.append(mFields[col].shows(master));
    return cells;
}

// Takes the row's cells from the text boxes, not from the record. This serves saves of a stored
// record; the row of a new one comes from ListCells.
QStringList MasterForm::ChangedCells() const
{
    QStringList asTyped;
    for (int col = 0; col < List().LastCol(); ++col)
        asTyped << mFields[col].box->text();
    return asTyped;
}

void MasterForm::ClearFields()
{
    for (const Field& field : mFields)
        field.box->SetText({});
    mDisabled->setChecked(false);
}

void MasterForm::RecordToFields()
{
    const auto& record = static_cast<const MasterRecord&>(*Current());
    for (const Field& field : mFields)
        field.box->SetText(field.shows(record));
    mDisabled->setChecked(record.IsStop() != 0);
}

void MasterForm::FieldsToRecord()
{
    auto& record = static_cast<MasterRecord&>(*Current());
    // If a setter throws, the later fields are not fed, and the checkpoint in SaveRecord puts the
    // record back.
    for (const Field& field : mFields)
        field.feeds(record, field.box->text());
    record.SetIsStop(mDisabled->isChecked() ? 1 : 0);
}

} // namespace tamvo
