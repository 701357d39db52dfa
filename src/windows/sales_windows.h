#pragma once

#include "forms/document_form.h"

namespace tamvo {

/// 销售订单: sales orders.
class frmXsSod : public DocumentForm {
    Q_OBJECT

public:
    frmXsSod();
};

/// 销售发货单: sales delivery notes.
class frmXsFhd : public DocumentForm {
    Q_OBJECT

public:
    frmXsFhd();
};

/// 销售退货单: sales return notes.
class frmXsThd : public DocumentForm {
    Q_OBJECT

public:
    frmXsThd();
};

} // namespace tamvo
