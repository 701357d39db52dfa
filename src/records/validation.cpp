#include "records/validation.h"

#include "base/app_error.h"
#include "base/text.h"
#include "session/session.h"

#include <stdexcept>

namespace tamvo {

void SetUnique(QString& field, const QString& text, const UniqueText& rule)
{
    if (Required(text, rule.whenBlank) != field && !JxcDb::gConn->Execute(rule.query, {text}).Eof())
        throw AppError(rule.whenTaken);
    field = text;
}

int OneOf(int value, int first, int second, const char* message)
{
    // The program gives these values itself, from a check box or a window's kind, never from typing.
    if (value != first && value != second)
        throw std::logic_error(message);
    return value;
}

} // namespace tamvo
