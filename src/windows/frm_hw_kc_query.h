#pragma once

#include "db/value.h"
#include "forms/function_form.h"
#include "ui/grid.h"

namespace tamvo {

/// 货物库存查询: the stock of goods in each warehouse. It only reads.
class frmHwKcQuery : public FunctionForm {
    Q_OBJECT

public:
    frmHwKcQuery();

private:
    struct Filter {
        QString conditions;
        Values patterns;
    };

    void Form_Load() override;
    Filter BuildFilter() const;
    void RunQuery();

    TextBox* mCode;
    TextBox* mName;
    ComboBox* mWarehouse;
    Grid* mResult;
};

} // namespace tamvo
