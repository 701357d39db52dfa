#pragma once

#include "db/value.h"

namespace tamvo {

/// Hands out the values of a loaded row, in order: `row >> mCode >> mQty`.
class FieldReader {
public:
    explicit FieldReader(const Values& values) : mValues(values) {}

    FieldReader& operator>>(QString& field) { return Take(field, Next().Text()); }
    FieldReader& operator>>(double& field) { return Take(field, Next().Number()); }
    FieldReader& operator>>(int& field) { return Take(field, Next().Integer()); }

private:
    const Value& Next() { return mValues.at(mPosition++); }

    template <class Field>
    FieldReader& Take(Field& field, Field value)
    {
        field = std::move(value);
        return *this;
    }

    const Values& mValues;
    std::size_t mPosition = 0;
};

} // namespace tamvo
