#pragma once
// Conversion of the open dossier from ISO-8859-15 to UTF-8: the two questions, the forced probe
// of the local server, every QRB file of system/config re-read in the old character set and
// written in the new one, config.conf rewritten and the local database converted.
//
// Nothing is left half-done: every QRB file is first written converted under a temporary name;
// config.conf and the database are changed only when all of them are ready; the converted files
// then replace the originals. On a failure the old CharSet and config.conf are put back and the
// temporary files removed.
#include <string>
#include <vector>

class TStructureQRB;

namespace shell {

// What the conversion asks of the design surface and of the window.
class TSurfaceConversion {
public:
    virtual ~TSurfaceConversion() = default;
    // Runs the pending window events (between files).
    virtual void TraiteMessages() {}
    // The document read from `chemin` becomes the current one of the design surface before it
    // is written; Libere() leaves no document current.
    virtual void Presente(TStructureQRB& /*document*/, const std::string& /*chemin*/) {}
    virtual void Libere() {}
};

enum class TResultatConversion {
    Inchangee,       // the target is the dossier's character set
    Refusee,         // a question answered No
    ServeurAbsent,   // the local server does not answer
    EchecQRB,        // a converted file could not be written; nothing changed
    EchecBdd,        // the database step failed; nothing changed on disk
    Faite,
};

struct TBilanConversion {
    TResultatConversion resultat = TResultatConversion::Inchangee;
    std::vector<std::string> convertis;   // full paths of the QRB files rewritten
    std::vector<std::string> ignores;     // files that could not be read, left unchanged
};

// The QRB files below `repQRB` (recursive, "*.qrb" in any case), full paths sorted byte-wise.
std::vector<std::string> FichiersQRB(const std::string& repQRB);

// Converts the open dossier to `cible` ("UTF-8" or "ISO-8859-15"), messages included.
TBilanConversion ConvertitJeuCaracteres(const std::string& cible, TSurfaceConversion& surface);

} // namespace shell
