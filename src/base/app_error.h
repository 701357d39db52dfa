#pragma once

#include <QString>

#include <stdexcept>
#include <utility>

namespace tamvo {

/// A refusal: what the operator typed, the record that was asked for, or the file or server is wrong. Its text is the
/// message for the operator. A mistake of the program is any other exception, which the operator is told is a fault.
class AppError : public std::runtime_error {
public:
    static constexpr unsigned Number = 0x80040001;

    explicit AppError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

/// A refusal whose cause lies outside the program and what was typed, such as a server that has gone or a file that
/// cannot be written: the operator reads the text, and whoever looks into it finds the cause in the words of the part
/// that failed, in the one line that the refusal leaves where it is shown.
class OutsideCause : public AppError {
public:
    OutsideCause(const QString& text, QString cause) : AppError(text), mCause(std::move(cause)) {}
    const QString& Cause() const { return mCause; }

private:
    QString mCause;
};

} // namespace tamvo
