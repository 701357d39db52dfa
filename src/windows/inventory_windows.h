#pragma once

#include "forms/document_form.h"

namespace tamvo {

/// 库存调拨单: stock transfer notes.
struct frmKcDbd : DocumentForm {
    frmKcDbd();
};

/// 库存盘点单: stock count notes.
struct frmKcPdd : DocumentForm {
    frmKcPdd();
};

/// 库存报废单: stock scrap notes.
struct frmKcbfd : DocumentForm {
    frmKcbfd();
};

} // namespace tamvo
