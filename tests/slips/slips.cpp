// Slips in a window's table that must not compile. Built with SLIP=n, the file holds slip n in place of the working
// line beside it; built without, it compiles with the tests, so that each slip differs from working code in one line.
// The build finds each slip by its line "#if SLIP == n" or "#elif SLIP == n", so a new one needs only its own number;
// it stops at any other test of SLIP, which would leave a slip untested.
#include "basicdata/kh.h"
#include "forms/document_window.h"
#include "forms/master_form.h"
#include "inventory/kc_bfd.h"
#include "inventory/kc_pdd.h"
#include "records/binding.h"
#include "sales/xs_fhd.h"
#include "windows/figure_cells.h"

#include <memory>
#include <vector>

#ifndef SLIP
#define SLIP 0
#endif

namespace tamvo::slips {

using enum Typing;

std::vector<LineColumn<KcBfd>> ScrapColumns()
{
    return
    {
#if SLIP == 1 // another family's getter
        {"KCBFDQTY", &KcPdd::KcPddQty2, {&KcBfd::SetKcBfdQty, ScrappedQtyIsNoNumber}, OnLine},
#elif SLIP == 2 // another family's setter
        {"KCBFDQTY", &KcBfd::KcBfdQty, {&KcPdd::SetKcPddQty2, ScrappedQtyIsNoNumber}, OnLine},
#elif SLIP == 3 // the header's getter in a line's column
        {"KCBFDQTY", &KcBfdh::KcBfdhDocno, {&KcBfd::SetKcBfdQty, ScrappedQtyIsNoNumber}, OnLine},
#elif SLIP == 9 // a figure's setter without the refusal of a text that is no number
        {"KCBFDQTY", &KcBfd::KcBfdQty, &KcBfd::SetKcBfdQty, OnLine},
#else
        {"KCBFDQTY", &KcBfd::KcBfdQty, {&KcBfd::SetKcBfdQty, ScrappedQtyIsNoNumber}, OnLine},
#endif
#if SLIP == 4 // a getter whose result no cell can show
            {"KCBFD_HWBFRCMC", &KcBfd::HwBfrc, &KcBfd::SetKcBfd_HwBfrcMc, OnLine},
#else
            {"KCBFD_HWBFRCMC", &KcBfd::ReasonName, &KcBfd::SetKcBfd_HwBfrcMc, OnLine},
#endif
    };
}

HeaderField<KcBfdh> ScrapNumber()
{
#if SLIP == 5 // another family's header
    return {"报废单号:", "KCBFDHDOCNO", &KcPddh::KcPddhDocno, &KcBfdh::SetKcBfdhDocno};
#else
    return {"报废单号:", "KCBFDHDOCNO", &KcBfdh::KcBfdhDocno, &KcBfdh::SetKcBfdhDocno};
#endif
}

RecordSource<KcBfdh> ScrapNotes()
{
#if SLIP == 6 // another family's collection
    return AllOf<KcPddhs>();
#else
    return AllOf<KcBfdhs>();
#endif
}

MasterField<Kh> CustomerCode()
{
#if SLIP == 7 // a setter whose argument no box can give
    return {0, "客户代码:", {270, 330, 945, 195}, {1320, 270, 3375, 330}, &Kh::KhCode, &Kh::SetKhType};
#else
    return {0, "客户代码:", {270, 330, 945, 195}, {1320, 270, 3375, 330}, &Kh::KhCode, &Kh::SetKhCode};
#endif
}

RecordSource<Kh> Customers()
{
#if SLIP == 8 // another class's kind
    return KindOf<Khs>("KHTYPE=1", &XsFhdh::SetXsFhdhType, 1);
#else
    return KindOf<Khs>("KHTYPE=1", &Kh::SetKhType, 1);
#endif
}

/// What a window does with a line that the clerk has typed: the line joins its note, and only the note's save, which
/// first compares the stored note, writes it.
void EnterLine(XsFhdh& note)
{
    const auto line = std::make_shared<XsFhd>();
    line->SetXsFhdh(note);
#if SLIP == 10 // a line saved as it joins its note
    note.XsFhds().Add(line, 1);
#elif SLIP == 11 // the same through the collection that the shared form knows
    note.Lines().Add(line, 1);
#elif SLIP == 12 // the same through the base of every collection
    static_cast<Collection&>(note.Lines()).Add(line, 1);
#elif SLIP == 13 // a line saved by itself
    line->Save();
#elif SLIP == 14 // the lines saved without their note
    note.Lines().Save(note);
#else
    note.XsFhds().Add(line);
#endif
}

} // namespace tamvo::slips
