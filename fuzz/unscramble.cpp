// Unscrambles a package file with the key of the build, from the first argument to the second.
#include "filesystem/Encrypt.h"
#include "utils/BuildSettings.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    using namespace tavelo;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCRAMBLED PLAIN\n", argv[0]);
        return 2;
    }
    const Result<QByteArray> scrambled = files::read(QString::fromLocal8Bit(argv[1]));
    if (!scrambled)
        return 1;
    return files::write(QString::fromLocal8Bit(argv[2]),
                        Encrypt::decodeByteArray(*scrambled, BuildSettings::configured().encryptionKey))
               ? 0
               : 1;
}
