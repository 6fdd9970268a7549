// libFuzzer target of the QRB reader and writer. The first byte picks the dossier's character
// set; the rest is a QRB file. Reading never fails, and reading and writing again settles on
// the fixed layout within a few rounds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dossier/ParamGeneraux.h"
#include "dossier/ParamLangues.h"
#include "qrb/StructQRB.h"

namespace {

std::string Tour(const std::string& entree)
{
    TStructureQRB d;
    d.ChargeTexte(entree);
    std::string sortie;
    d.DonneContenuFichier(sortie);
    return sortie;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static TParamGeneraux generaux;
    static TParamLangues langues;
    ParamGeneraux = &generaux;
    ParamLangues = &langues;
    generaux.CharSet = (data[0] & 1) ? "UTF-8" : "ISO-8859-15";
    // Each round that changes the text drops what the fixed layout cannot hold (such as block
    // names that read back as another kind of line); the text must settle within a few rounds.
    std::string texte(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string suivant = Tour(texte);
    for (int tour = 0; suivant != texte; ++tour) {
        if (tour == 6) {
            std::fprintf(stderr, "layout not stable:\n--- avant\n%s\n--- apres\n%s\n", texte.c_str(), suivant.c_str());
            std::abort();
        }
        texte = std::move(suivant);
        suivant = Tour(texte);
    }
    return 0;
}
