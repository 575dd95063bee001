// Writes the sample library that content/library.xml lists: its books with covers of 596 x 800, a banner of 900 x 500
// and its accounts. LibraryWriter.h has the layout of the folder.
#pragma once

#include <QString>

namespace tavelo::sample {

void writeLibrary(const QString& folder, const QByteArray& key);

} // namespace tavelo::sample
