// Where the file that a mark names lies. Marks arrive from other users with their explanations, so a reference that
// would lead out of the open book's folder or the user's folder of added files names nothing.
#pragma once

#include <QString>

#include <optional>

namespace tavelo {

/// "|" and a name is a file that the user added, in "files/" of the book's data folder. Any other reference is a file
/// of the book's package: its first character is dropped and the rest follows the book's folder, as in
/// "./files/media/song.mp3". Gives an absolute path, whether or not the file exists.
std::optional<QString> resolveMediaReference(const QString& reference);

/// The same for what only the book itself may bring, such as a quiz, whose movie runs code: a file that the user added
/// or that came with someone's explanation names nothing here.
std::optional<QString> resolveBookReference(const QString& reference);

} // namespace tavelo
