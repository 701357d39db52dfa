#pragma once

#include <QVariant>

#include <vector>

namespace tamvo {

/// One value on its way to or from the database. Reading NULL as text or as a number is an error.
class Value {
public:
    Value() = default;
    // Qt would send a string that was never assigned as NULL.
    Value(const QString& text) : mVariant(text.isNull() ? QStringLiteral("") : text) {}
    Value(const char* text) : Value(QString(text)) {}
    Value(double number) : mVariant(number) {}
    Value(int number) : mVariant(number) {}
    Value(qint64 number) : mVariant(number) {}
    explicit Value(QVariant variant) : mVariant(std::move(variant)) {}

    /// Holds a value read from the database in place of the one before, as a result is read row by row.
    void Take(QVariant&& variant) { mVariant.swap(variant); }

    bool IsNull() const { return mVariant.isNull(); }
    QString Text() const;
    double Number() const;
    /// The nearest 32-bit whole number.
    int Integer() const;

    const QVariant& Variant() const { return mVariant; }

    friend bool operator==(const Value&, const Value&) = default;

private:
    const QVariant& NotNull() const;

    QVariant mVariant;
};

using Values = std::vector<Value>;

/// An identity as a query parameter. A server would not use its index on a whole-number column to look for a double.
inline Value IdentityValue(double no)
{
    return static_cast<qint64>(no);
}

} // namespace tamvo
