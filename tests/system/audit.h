#pragma once

#include <QStringList>

namespace tamvo::test {

/// What an auditor who adds up the documents herself finds wrong in the session's database: a header without lines, a
/// line without a header, or a stock figure that the documents don't explain.
QStringList Audit();

} // namespace tamvo::test
