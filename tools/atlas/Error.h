// The one way in which the tool fails: a message for whoever edits the art, and the place it concerns.
#pragma once

#include <QString>

#include <stdexcept>

namespace tavelo::art {

class Error : public std::runtime_error {
public:
    Error(const QString& place, const QString& message) : std::runtime_error((place + ": " + message).toStdString()) {}
};

} // namespace tavelo::art
