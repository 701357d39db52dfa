#pragma once

#include "forms/master_form.h"

namespace tamvo {

/// 货物资料: goods.
class frmHwbm : public MasterForm {
    Q_OBJECT

public:
    frmHwbm();
};

/// 仓库资料: warehouses.
class frmHwCk : public MasterForm {
    Q_OBJECT

public:
    frmHwCk();
};

/// 货物盘点差异原因: reasons for count differences.
class frmHwPdRc : public MasterForm {
    Q_OBJECT

public:
    frmHwPdRc();
};

/// 货物报废原因: reasons for scrapping.
class frmHwBfrc : public MasterForm {
    Q_OBJECT

public:
    frmHwBfrc();
};

/// 销售客户: customers.
class frmXsKh : public MasterForm {
    Q_OBJECT

public:
    frmXsKh();
};

/// 采购供应商: suppliers.
class frmCgGys : public MasterForm {
    Q_OBJECT

public:
    frmCgGys();
};

} // namespace tamvo
