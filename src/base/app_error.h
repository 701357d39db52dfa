#pragma once

#include <QString>

#include <stdexcept>

namespace tamvo {

/// A refusal: what the operator typed, the record that was asked for, or the file or server is wrong. Its text is the
/// message for the operator. A mistake of the program is any other exception, which the operator is told is a fault.
class AppError : public std::runtime_error {
public:
    static constexpr unsigned Number = 0x80040001;

    explicit AppError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

} // namespace tamvo
