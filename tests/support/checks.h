#pragma once

#include "base/app_error.h"

#include <QStringList>
#include <gmock/gmock.h>

#include <ostream>
#include <vector>

// These let a failed expectation show its texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << "{\"" << texts.join("\", \"").toStdString() << "\"}";
}

namespace tamvo::test {

/// Rows of texts, as a query or a grid gives them.
using Table = std::vector<QStringList>;

/// The message with which the action is refused; empty if it succeeds. Any other error is a fault, which passes on
/// and fails the test.
template <class Action>
QString Refusal(Action action)
{
    try {
        action();
        return {};
    } catch (const AppError& refusal) {
        return refusal.what();
    }
}

} // namespace tamvo::test
