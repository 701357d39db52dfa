#pragma once

class QSqlDatabase;

namespace tamvo {

/// Teaches an open SQLite connection the collation that orders Chinese names by their pinyin, and other text first
/// without regard to letter case or width, as PostgreSQL's Chinese collation does. Only the same name is equal to
/// itself.
void AddPinyinCollation(const QSqlDatabase& database);

} // namespace tamvo
