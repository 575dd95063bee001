// Writes a book as the package that the reader downloads.
#pragma once

#include "sample/Book.h"

#include <QSize>

namespace tavelo::sample {

/// Page images are `imageSize` large; an empty size leaves them and their thumbnails out.
void writePackage(const Book& book, const QString& folder, const QByteArray& key, QSize imageSize);

} // namespace tavelo::sample
