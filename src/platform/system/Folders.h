// The folders that the application works in.
#pragma once

#include <QString>

namespace tavelo {

struct Folders {
    QString application; ///< What was installed with the program. Its "assets" folder is here.
    QString storage;     ///< Private: the books and every user's data.
    QString config;      ///< Private, and apart from the storage so that no user's folder can clash with its files.
    QString documents;   ///< Where file dialogs start.

    /// The desktop's places for the running application.
    static Folders standard();
};

} // namespace tavelo
