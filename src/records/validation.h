#pragma once

#include <QString>

/// The tests that the validating setters share. A refused value leaves the field as it was.
namespace tamvo {

/// The rule of a code, a name or a document number that no other row may have.
struct UniqueText {
    const char* query; ///< finds the rows that hold the text bound to it
    const char* whenBlank;
    const char* whenTaken;
};

/// The text that the field already holds is accepted without a query. Any other is looked for in every row, the
/// record's own included.
void SetUnique(QString& field, const QString& text, const UniqueText& rule);

/// Returns the value, or raises `message` when it is neither of the two allowed.
int OneOf(int value, int first, int second, const char* message);

} // namespace tamvo
