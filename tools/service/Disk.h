// The service's only ways to its two folders. What goes wrong is thrown as a Failure.
#pragma once

#include <QJsonDocument>
#include <QString>

namespace tavelo::service::disk {

/// A missing file gives a null document. A damaged one fails, so that it is never mistaken for empty and overwritten.
QJsonDocument readJson(const QString& path);

/// After a failure or a crash the old file is still whole. Missing folders are made.
void write(const QString& path, const QByteArray& bytes);

/// The path of an existing file in `folder`. One that lies outside, be it through ".." or a link, is not found.
QString fileInside(const QString& folder, const QString& relativePath);

bool haveSameContent(const QString& path, const QString& otherPath);

} // namespace tavelo::service::disk
