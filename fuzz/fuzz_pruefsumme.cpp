// The program update's checksum file "kbupdate.sha256", as the server sends it.
#include "fuzz_support.h"

#include "update/program_update.h"

#include <cstdlib>

using namespace kb;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Vorbereiten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    const Result<QByteArray> summe = PruefsummeLesen(bytes);
    if (!summe)
        return 0;
    // A checksum is 64 lower-case hex digits and reads back as itself.
    if (summe->size() != 64 || *summe != summe->toLower() || PruefsummeLesen(*summe).wert() != *summe)
        std::abort();
    if (QByteArray::fromHex(*summe).toHex() != *summe)
        std::abort();
    return 0;
}
