// libFuzzer target of the older-format style-sheet parser. The first byte holds the options
// (bit 0: the dossier has the newer theme); the rest is the sheet. Parsing never fails and
// gives the same rules each time; the look-ups run on them.
#include <cstddef>
#include <cstdint>

#include "fuzz/AnalyseCSS.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::VerifieFeuille(data, size, false);
    return 0;
}
