/*
 * Describes six master-data windows as plain data: each constructor fills a MasterWindow, hands it
 * to MasterForm and has no code of its own. Sizes are in twips, so a clientArea of {8445, 4905} is
 * 563 by 327 pixels. A field gives its number, label, label box, text box, getter and setter. The
 * number is the one in the tab order's Text(n), so the two have to change together. Members must
 * be named in the order in which MasterWindow declares them, as C++ demands of designated
 * initializers.
 */
#include "windows/basic_data_windows.h"

#include "basicdata/hw_bfrc.h"
#include "basicdata/hw_ck.h"
#include "basicdata/hw_pd_rc.h"
#include "basicdata/hwbm.h"
#include "basicdata/kh.h"

namespace tamvo {

// clang-format off
frmHwbm::frmHwbm() : MasterForm(MasterWindow<Hwbm>{
    .name = "frmHwbm", .caption = "货物资料", .clientArea = {8445, 4905},
    .source = AllOf<Hwbms>(),
    .listFormat = "|<货物编码|<货物名称", .list = {60, 60, 2775, 4695},
    .frame = {2970, 30, 5355, 3195},
    .fields = {
        {0, "货物编码:", {270,  330, 945, 195}, {1320,  270, 3255, 330}, &Hwbm::HwBmCode, &Hwbm::SetHwBmCode},
        {1, "货物名称:", {270,  765, 975, 195}, {1320,  700, 3255, 330}, &Hwbm::HwBmMc,   &Hwbm::SetHwBmMc},
        {2, "计量单位:", {270, 1185, 945, 195}, {1320, 1130, 1575, 330}, &Hwbm::HwBmDw,   &Hwbm::SetHwBmDw}},
    .disabledCheck = {1290, 1530, 1965, 285},
    .buttons = {{{300, 2400, 1125, 375}, {1620, 2400, 1125, 375}, {2940, 2400, 1125, 375}}},
    .tabOrder = {"Text(0)", "Check(0)", "Text(1)", "Text(2)", "Command(3)", "Command(0)", "Command(2)", "Flex(0)"},
}) {}

// The only field has the number 1, not 0, so the tab order speaks of Text(1). The boxes of the
// field, the check and the buttons count from the frame's corner: a label at 270 from the window's
// edge would lie on the list, which runs from 60 to 2835.
frmHwCk::frmHwCk() : MasterForm(MasterWindow<HwCk>{
    .name = "frmHwCk", .caption = "仓库资料", .clientArea = {8430, 5115},
    .source = AllOf<HwCks>(),
    .listFormat = "|<仓库名称", .list = {60, 60, 2775, 4935},
    .frame = {2940, 60, 5355, 2205},
    .fields = {{1, "仓库名称:", {270, 315, 945, 195}, {1320, 255, 3255, 330}, &HwCk::HwCkMc, &HwCk::SetHwCkMc}},
    .disabledCheck = {1320, 690, 1965, 285},
    .buttons = {{{210, 1530, 1125, 375}, {1530, 1530, 1125, 375}, {2850, 1530, 1125, 375}}},
    .tabOrder = {"Text(1)", "Check(0)", "Command(2)", "Command(0)", "Command(3)", "Flex(0)"},
}) {}

// The longer label pushes the text box to the right: the label ends at 180 + 1575 = 1755, and the
// box runs from 1890 to 5145, still inside the frame's width of 5355. The check starts at 1890 as
// well, to line up with the box.
frmHwPdRc::frmHwPdRc() : MasterForm(MasterWindow<HwPdRc>{
    .name = "frmHwPdRc", .caption = "货物盘点差异原因", .clientArea = {8415, 5070},
    .source = AllOf<HwPdRcs>(),
    .listFormat = "|<盘点差异原因", .list = {30, 60, 2805, 4935},
    .frame = {3000, 30, 5355, 2205},
    .fields = {
        {1, "盘点差异原因名:", {180, 315, 1575, 195}, {1890, 255, 3255, 330}, &HwPdRc::HwPdRcMc, &HwPdRc::SetHwPdRcMc}},
    .disabledCheck = {1890, 810, 1965, 285},
    .buttons = {{{150, 1650, 1125, 375}, {1470, 1650, 1125, 375}, {2790, 1650, 1125, 375}}},
    .tabOrder = {"Text(1)", "Check(0)", "Flex(0)", "Command(2)", "Command(0)", "Command(3)"},
}) {}

// The tab order starts at the check, while the other windows here start at a text box. The Command
// numbers are 0, 2 and 3, so they are not positions in the list of three buttons.
frmHwBfrc::frmHwBfrc() : MasterForm(MasterWindow<HwBfrc>{
    .name = "frmHwBfrc", .caption = "货物报废原因", .clientArea = {8535, 5115},
    .source = AllOf<HwBfRcs>(),
    .listFormat = "|<报废原因", .list = {30, 30, 2895, 5025},
    .frame = {3000, 30, 5355, 2475},
    .fields = {
        {1, "报废原因名:", {180, 375, 1155, 195}, {1470, 315, 3255, 330}, &HwBfrc::HwBfRcMc, &HwBfrc::SetHwBfRcMc}},
    .disabledCheck = {1470, 870, 1965, 285},
    .buttons = {{{150, 1590, 1125, 375}, {1470, 1590, 1125, 375}, {2790, 1590, 1125, 375}}},
    .tabOrder = {"Check(0)", "Text(1)", "Flex(0)", "Command(2)", "Command(0)", "Command(3)"},
}) {}

// The condition KHTYPE=1 and the 1 that goes with SetKhType name the same kind and have to change
// together; frmCgGys uses the same types with 2. The labels differ in width but share a right
// edge: 270 + 945, 630 + 585 and 450 + 765 all make 1215. The tab order runs backwards from
// Text(8) to Text(1) and reaches Text(0) only after the check.
frmXsKh::frmXsKh() : MasterForm(MasterWindow<Kh>{
    .name = "frmXsKh", .caption = "客户资料维护", .clientArea = {8460, 6330},
    .source = KindOf<Khs>("KHTYPE=1", &Kh::SetKhType, 1),
    .listFormat = "|<客户编码|<客户名称", .list = {60, 120, 2775, 6135},
    .frame = {2970, 30, 5355, 6225},
    .fields = {
        {0, "客户代码:", {270,  330, 945, 195}, {1320,  270, 3375, 330}, &Kh::KhCode,    &Kh::SetKhCode},
        {1, "客户全称:", {270,  836, 945, 195}, {1320,  776, 3375, 330}, &Kh::KhMc,      &Kh::SetKhMc},
        {2, "联系电话:", {270, 1342, 945, 195}, {1320, 1282, 3375, 330}, &Kh::KhTel,     &Kh::SetKhTel},
        {3, "传真:",     {630, 1848, 585, 195}, {1320, 1788, 3375, 330}, &Kh::KhFax,     &Kh::SetKhFax},
        {4, "邮箱:",     {630, 2354, 585, 195}, {1320, 2294, 3375, 330}, &Kh::KhEmail,   &Kh::SetKhEmail},
        {5, "网址:",     {630, 2860, 585, 195}, {1320, 2800, 3375, 330}, &Kh::KhWww,     &Kh::SetKhWww},
        {6, "联系地址:", {270, 3366, 945, 195}, {1320, 3306, 3375, 330}, &Kh::KhAdd,     &Kh::SetKhAdd},
        {7, "邮政编码:", {270, 3872, 945, 195}, {1320, 3812, 3375, 330}, &Kh::KhPCode,   &Kh::SetKhPCode},
        {8, "联系人:",   {450, 4380, 765, 195}, {1320, 4320, 3375, 330}, &Kh::KhLinkMan, &Kh::SetKhLinkMan}},
    .disabledCheck = {1350, 4860, 2085, 285},
    .buttons = {{{1230, 5430, 1245, 375}, {2550, 5430, 1245, 375}, {3870, 5430, 1245, 375}}},
    .tabOrder = {"Text(8)", "Text(7)", "Text(6)", "Text(5)", "Text(4)", "Text(3)", "Text(2)", "Text(1)", "Check(0)",
                 "Text(0)", "Flex(0)", "Command(2)", "Command(0)", "Command(3)"},
}) {}

// The getters and setters are the nine of frmXsKh, so a change to one of them reaches both
// windows. Each label lies 60 twips below the top of its text box, as in 757 + 60 = 817, so moving
// a row means changing both boxes. The labels end at 1245 here, which leaves 75 before the text
// boxes at 1320.
frmCgGys::frmCgGys() : MasterForm(MasterWindow<Kh>{
    .name = "frmCgGys", .caption = "供应商资料维护", .clientArea = {8580, 6180},
    .source = KindOf<Khs>("KHTYPE=2", &Kh::SetKhType, 2),
    .listFormat = "|<供应商代码|<供应商名称", .list = {60, 60, 2775, 5985},
    .frame = {2940, 30, 5355, 6015},
    .fields = {
        {0, "供应商代码:", { 90,  330, 1155, 195}, {1320,  270, 3255, 330}, &Kh::KhCode,    &Kh::SetKhCode},
        {1, "供应商全称:", { 90,  817, 1155, 195}, {1320,  757, 3255, 330}, &Kh::KhMc,      &Kh::SetKhMc},
        {2, "联系电话:",   {300, 1304,  945, 195}, {1320, 1244, 3255, 330}, &Kh::KhTel,     &Kh::SetKhTel},
        {3, "传真:",       {720, 1791,  525, 195}, {1320, 1731, 3255, 330}, &Kh::KhFax,     &Kh::SetKhFax},
        {4, "邮箱:",       {720, 2278,  525, 195}, {1320, 2218, 3255, 330}, &Kh::KhEmail,   &Kh::SetKhEmail},
        {5, "网址:",       {720, 2765,  525, 195}, {1320, 2705, 3255, 330}, &Kh::KhWww,     &Kh::SetKhWww},
        {6, "联系地址:",   {300, 3252,  945, 195}, {1320, 3192, 3255, 330}, &Kh::KhAdd,     &Kh::SetKhAdd},
        {7, "邮政编码:",   {300, 3739,  945, 195}, {1320, 3679, 3255, 330}, &Kh::KhPCode,   &Kh::SetKhPCode},
        {8, "联系人:",     {510, 4230,  735, 195}, {1320, 4170, 3255, 330}, &Kh::KhLinkMan, &Kh::SetKhLinkMan}},
    .disabledCheck = {1320, 4680, 1965, 285},
    .buttons = {{{1260, 5310, 1125, 375}, {2580, 5310, 1125, 375}, {3900, 5310, 1125, 375}}},
    .tabOrder = {"Text(0)", "Check(0)", "Text(1)", "Text(2)", "Text(3)", "Text(4)", "Text(5)", "Text(6)", "Text(7)",
                 "Text(8)", "Flex(0)", "Command(3)", "Command(0)", "Command(2)"},
}) {}
// clang-format on

} // namespace tamvo
