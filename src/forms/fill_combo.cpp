#include "forms/fill_combo.h"

#include "session/session.h"

#include <QComboBox>

namespace tamvo::Public {

void FillCombo(QComboBox& combo, const QString& query, const QString& identityColumn)
{
    combo.clear();
    const auto chooseNothing = qScopeGuard([&combo] { combo.setCurrentIndex(-1); });
    for (Rows rows = JxcDb::gConn->Execute(query); !rows.Eof(); rows.MoveNext()) {
        combo.addItem(rows.Field(0).Text(),
                      identityColumn.isEmpty() ? QVariant() : QVariant(rows.Field(identityColumn).Integer()));
    }
}

} // namespace tamvo::Public
