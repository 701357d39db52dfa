/*
 * Scales the grids and frames lying directly in a window by the ratio of its present size to its
 * first recorded size. Two lists shared by all windows hold those first geometries in twips, keyed
 * by object name. The first resize of a window fills them through FirstSize, and later ones only
 * read them.
 */
#include "forms/resize_form.h"

#include "ui/controls.h"
#include "ui/grid.h"

#include <algorithm>

namespace tamvo::Public_ReSizeForm {
namespace {

/// A window's inner size or a control's place and size, in twips. A control's name includes its index.
struct SizeRecord {
    QString Name;
    QString ParentName;
    Box box;
};

std::vector<SizeRecord> FormRecords;
// Entries are only added. A window opened again under the same name therefore finds its old
// entries, and two windows sharing a name would share their 100 %.
std::vector<SizeRecord> ControlRecords;

int Find(const std::vector<SizeRecord>& records, const QWidget& widget, const QString& parentName)
{
    const auto found = std::ranges::find_if(records, [&](const SizeRecord& record) {
        return record.Name == widget.objectName() && record.ParentName == parentName;
    });
    return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

int Add(std::vector<SizeRecord>& records, const QWidget& widget, const QString& parentName)
{
    records.push_back({widget.objectName(),
                       parentName,
                       {ToTwips(widget.x()), ToTwips(widget.y()), ToTwips(widget.width()), ToTwips(widget.height())}});
    return static_cast<int>(records.size()) - 1;
}

QList<QWidget*> GridsAndFrames(const QWidget& form)
{
    // Direct children only: what lies inside a frame moves with it but is not scaled itself.
    QList<QWidget*> controls = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    controls.removeIf([](QWidget* control) { return !dynamic_cast<Grid*>(control) && !dynamic_cast<Frame*>(control); });
    return controls;
}

// clang-format off
int FindForm(const QWidget& form)                                { return Find(FormRecords, form, {}); }
int FindControl(const QWidget& control, const QString& formName) { return Find(ControlRecords, control, formName); }
int AddControl(const QWidget& control, const QString& formName)  { return Add(ControlRecords, control, formName); }
// clang-format on

int AddForm(const QWidget& form)
{
    // Records the controls together with the window, so both belong to the same 100 %. A grid or
    // frame placed after this has no entry, and ResizeControl leaves it alone.
    for (const QWidget* control : GridsAndFrames(form))
        AddControl(*control, form.objectName());
    return Add(FormRecords, form, {});
}

Box FirstSize(const QWidget& form)
{
    const int index = FindForm(form);
    return FormRecords.at(index >= 0 ? index : AddForm(form)).box;
}

int PerWidth(const QWidget& form)
{
    // Integer division drops the fraction: 9000 twips now against 6000 at first gives 150, and
    // 6050 against 6000 gives 100. The lower bound of 1 avoids dividing by a recorded width of 0.
    return ToTwips(form.width()) * 100 / std::max(FirstSize(form).width, 1);
}

int PerHeight(const QWidget& form)
{
    return ToTwips(form.height()) * 100 / std::max(FirstSize(form).height, 1);
}

void ResizeControl(QWidget& control, const QWidget& form)
{
    // The percentages must come before FindControl, because on a window's first resize they are
    // what records its controls.
    const int high = PerHeight(form);
    const int wide = PerWidth(form);
    const int index = FindControl(control, form.objectName());
    if (index < 0)
        return;
    const Box first = ControlRecords.at(index).box;
    // Works from the first geometry, not the present one, so rounding does not build up over many
    // resizes. At 150 % wide, a first left of 200 becomes 300.
    const Box scaled{wide * first.left / 100, high * first.top / 100, wide * first.width / 100,
                     high * first.height / 100};
    control.setGeometry(scaled.Pixels());
}

} // namespace

void ResizeForm(QWidget& form)
{
    for (QWidget* control : GridsAndFrames(form))
        ResizeControl(*control, form);
}

} // namespace tamvo::Public_ReSizeForm
