// What every step of the generator needs: one kind of failure, whole files, JPEG and parallel work.
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <stdexcept>
#include <vector>

namespace tavelo::sample {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

QByteArray readFile(const QString& path);

/// Makes the folders on the way.
void writeFile(const QString& path, const QByteArray& bytes);

QByteArray encodeImage(const QImage& image, const char* format = "JPEG");

using Job = std::function<void()>;

/// Runs the jobs on all cores, then throws what the earliest failed one threw.
void runTogether(const std::vector<Job>& jobs);

} // namespace tavelo::sample
