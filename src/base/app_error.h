#pragma once

#include <QString>

#include <stdexcept>

namespace tamvo {

/// The one kind of error that the program raises. Its text is the message for the operator.
class AppError : public std::runtime_error {
public:
    static constexpr unsigned Number = 0x80040001;

    explicit AppError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

} // namespace tamvo
