#pragma once

#include "forms/document_form.h"

namespace tamvo {

/// 库存调拨单: stock transfer notes.
class frmKcDbd : public DocumentForm {
    Q_OBJECT

public:
    frmKcDbd();
};

/// 库存盘点单: stock count notes.
class frmKcPdd : public DocumentForm {
    Q_OBJECT

public:
    frmKcPdd();
};

/// 库存报废单: stock scrap notes.
class frmKcbfd : public DocumentForm {
    Q_OBJECT

public:
    frmKcbfd();
};

} // namespace tamvo
