#pragma once

#include "forms/document_form.h"

namespace tamvo {

/// 采购订单: purchase orders.
struct frmCgPod : DocumentForm {
    frmCgPod();
};

/// 采购收货单: purchase receipt notes.
struct frmCgShd : DocumentForm {
    frmCgShd();
};

/// 采购退货单: purchase return notes.
struct frmCgThd : DocumentForm {
    frmCgThd();
};

} // namespace tamvo
