// Writes the sample library that content/library.xml lists:
//
//   library.json            [{id, title, description, editors, pages, versions}]; `pages` is that of the last version
//   banner.jpg              900 x 500
//   books/<id>/cover.jpg    596 x 800, not scrambled, of the last version
//   books/<id>/<version>/   a complete package
#pragma once

#include <QString>

namespace tavelo::sample {

void writeLibrary(const QString& folder, const QByteArray& key);

} // namespace tavelo::sample
