#pragma once

class QSqlDatabase;

namespace tamvo {

/// Teaches an open SQLite connection the collation that orders Chinese names by their pinyin, and other text without
/// regard to letter case, as a Chinese server collation does.
void AddPinyinCollation(const QSqlDatabase& database);

} // namespace tamvo
