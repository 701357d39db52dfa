#include "db/value.h"

#include "base/app_error.h"
#include "base/number_text.h"

#include <cmath>
#include <limits>

namespace tamvo {

QString Value::Text() const
{
    // A loaded row's texts are already strings: sharing one costs less than the general conversion.
    const QVariant& value = NotNull();
    switch (value.typeId()) {
    case QMetaType::QString:
        return *static_cast<const QString*>(value.constData());
    case QMetaType::Double:
        return NumberToText(*static_cast<const double*>(value.constData()));
    default:
        return value.toString();
    }
}

double Value::Number() const
{
    // The drivers' own types first, which need no general conversion.
    const QVariant& value = NotNull();
    if (value.typeId() == QMetaType::Double)
        return *static_cast<const double*>(value.constData());
    if (value.typeId() == QMetaType::LongLong)
        return static_cast<double>(*static_cast<const qlonglong*>(value.constData()));
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber)
        throw AppError("数据库中的值不是数字，无法读取！");
    return number;
}

int Value::Integer() const
{
    const double whole = std::nearbyint(Number());
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
        throw AppError("数值超出范围！");
    return static_cast<int>(whole);
}

const QVariant& Value::NotNull() const
{
    if (IsNull())
        throw AppError("数据库中的值为空，无法读取！");
    return mVariant;
}

} // namespace tamvo
