#pragma once

class QComboBox;
class QString;

namespace tamvo::Public {

/// Lists the first column of a query in a combo box, whose text stays empty. Each item keeps the value of
/// `identityColumn` as its data, unless that name is empty.
void FillCombo(QComboBox& combo, const QString& query, const QString& identityColumn);

} // namespace tamvo::Public
