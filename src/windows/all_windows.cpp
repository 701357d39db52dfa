/*
 * Pairs the tag of each function window with a function that builds it. Filling the table makes no
 * window; each call of an entry makes a new one and hands its ownership to the caller.
 */
#include "windows/all_windows.h"

#include "windows/basic_data_windows.h"
#include "windows/frm_hw_kc_query.h"
#include "windows/inventory_windows.h"
#include "windows/purchasing_windows.h"
#include "windows/sales_windows.h"

namespace tamvo {
namespace {

// Gives each window class a builder with the same signature, returning the base class, so that all
// of them fit in one table.
template <class Window>
std::unique_ptr<FunctionForm> Create()
{
    return std::make_unique<Window>();
}

} // namespace

FunctionWindows AllWindows()
{
    return {
        {"FRMHWBM", Create<frmHwbm>},           {"FRMHWCK", Create<frmHwCk>},   {"FRMHWPDRC", Create<frmHwPdRc>},
        {"FRMHWBFRC", Create<frmHwBfrc>},       {"FRMXSKH", Create<frmXsKh>},   {"FRMCGGYS", Create<frmCgGys>},
        {"FRMXSSOD", Create<frmXsSod>},         {"FRMXSFHD", Create<frmXsFhd>}, {"FRMXSTHD", Create<frmXsThd>},
        {"FRMCGPOD", Create<frmCgPod>},         {"FRMCGSHD", Create<frmCgShd>}, {"FRMCGTHD", Create<frmCgThd>},
        {"FRMKCDBD", Create<frmKcDbd>},         {"FRMKCPDD", Create<frmKcPdd>}, {"FRMKCBFD", Create<frmKcbfd>},
        {"FRMHWKCQUERY", Create<frmHwKcQuery>},
    };
}

} // namespace tamvo
