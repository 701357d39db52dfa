#pragma once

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

/// The message with which the action fails; empty if it succeeds.
template <class Action>
QString Refusal(Action action)
{
    try {
        action();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace tamvo::test
