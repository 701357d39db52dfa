#pragma once

#include "forms/document_form.h"

namespace tamvo {

/// 采购订单: purchase orders.
class frmCgPod : public DocumentForm {
    Q_OBJECT

public:
    frmCgPod();
};

/// 采购收货单: purchase receipt notes.
class frmCgShd : public DocumentForm {
    Q_OBJECT

public:
    frmCgShd();
};

/// 采购退货单: purchase return notes.
class frmCgThd : public DocumentForm {
    Q_OBJECT

public:
    frmCgThd();
};

} // namespace tamvo
