#pragma once

#include "base/app_error.h"

#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <exception>
#include <ostream>
#include <string>
#include <string_view>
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

/// The text of the internal fault that the action raises; empty if it succeeds. A refusal passes on and fails the test.
template <class Action>
QString Fault(Action action)
{
    try {
        action();
        return {};
    } catch (const AppError&) {
        throw;
    } catch (const std::exception& fault) {
        return fault.what();
    }
}

/// The failures that the action reports to the running test, kept from failing it: for a step in which the program is
/// expected to meet an internal fault, which it reports so. Keep the step short, as this also keeps its own checks.
template <class Action>
std::vector<std::string> InternalFaults(Action action)
{
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter intercept(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        action();
    }
    std::vector<std::string> texts;
    for (int failure = 0; failure < failures.size(); ++failure)
        texts.emplace_back(failures.GetTestPartResult(failure).message());
    return texts;
}

/// The lines that the action writes in a logging category, as they would go to standard error; they go nowhere else.
template <class Action>
QStringList LoggedLines(const char* category, Action action)
{
    static const char* wanted = nullptr;
    static QStringList* lines = nullptr;
    static QtMessageHandler usual = nullptr;
    QStringList logged;
    wanted = category;
    lines = &logged;
    usual = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (context.category && std::string_view(context.category) == wanted)
            *lines << text;
        else
            usual(type, context, text);
    });
    struct PutBack {
        ~PutBack() { qInstallMessageHandler(usual); }
    } putBack;
    action();
    return logged;
}

/// The text of the error with which the action fails, a refusal or not; empty if it succeeds.
template <class Action>
QString Failure(Action action)
{
    try {
        action();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace tamvo::test
