#pragma once

#include "forms/master_form.h"

namespace tamvo {

/// 货物资料: goods.
struct frmHwbm : MasterForm {
    frmHwbm();
};

/// 仓库资料: warehouses.
struct frmHwCk : MasterForm {
    frmHwCk();
};

/// 货物盘点差异原因: reasons for count differences.
struct frmHwPdRc : MasterForm {
    frmHwPdRc();
};

/// 货物报废原因: reasons for scrapping.
struct frmHwBfrc : MasterForm {
    frmHwBfrc();
};

/// 销售客户: customers.
struct frmXsKh : MasterForm {
    frmXsKh();
};

/// 采购供应商: suppliers.
struct frmCgGys : MasterForm {
    frmCgGys();
};

} // namespace tamvo
