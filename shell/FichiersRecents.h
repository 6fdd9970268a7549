#pragma once
// The QRB files a dossier opened last, most recent first: FichierRecent1 to FichierRecent8 in
// the dossier's own section of the program's settings file. Each value is the file's path
// relative to the dossier's "system\config\" folder, folder names joined by "\". Nothing is
// cached: every call reads or writes the file.
#include <string>
#include <string_view>
#include <vector>

namespace shell {

inline constexpr int NombreFichiersRecents = 8;
// Values are read as into a buffer of 128 characters (127 kept).
inline constexpr size_t TailleTamponFichierRecent = 128;

class TGestionnaireFichiersRecents {
public:
    // `fichierParametres` is a file name looked up in the program folder; `nomDossier` names
    // the section.
    TGestionnaireFichiersRecents(std::string_view fichierParametres, std::string_view nomDossier);

    // FichierRecent1, "" when missing.
    std::string DonneDernierFichier() const;
    // The lines of the list: the values in order, up to the first empty one.
    std::vector<std::string> ChargeListe() const;
    // Makes the file the most recent one: its path made relative to `repDossier`'s
    // "system\config\" (without regard to case) goes first, the other values follow in their
    // order (empty ones included), the eighth dropping off. False when the file cannot be saved.
    bool Ajoute(std::string_view chemin, std::string_view repDossier) const;

    const std::string& Chemin() const { return chemin_; }

private:
    std::string chemin_;
    std::string nomDossier_;
};

// The full path of a line of the list: the dossier folder, "system\config\" and the line.
std::string CheminFichierRecent(std::string_view repDossier, std::string_view ligne);
// The file name part of a line ("sub\ecran.qrb" gives "ecran.qrb").
std::string NomFichierRecent(std::string_view ligne);

} // namespace shell
