#pragma once

#include "forms/document_form.h"

namespace tamvo {

/// 销售订单: sales orders.
struct frmXsSod : DocumentForm {
    frmXsSod();
};

/// 销售发货单: sales delivery notes.
struct frmXsFhd : DocumentForm {
    frmXsFhd();
};

/// 销售退货单: sales return notes.
struct frmXsThd : DocumentForm {
    frmXsThd();
};

} // namespace tamvo
