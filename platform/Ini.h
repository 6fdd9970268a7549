#pragma once
// INI files with the semantics of the original platform's private-profile functions.
//
// Reading: one key of one section; the value comes back with the spaces and tabs around it
// removed and one pair of matching surrounding quotes (" or ') dropped, cut to
// tailleTampon - 1 bytes like a caller's buffer of that size; a missing file, section or key
// gives the empty text. Section and key names match without regard to case (8-bit letters);
// the first matching section and the first matching key in it are used.
// Writing: a value replaces the one of the key where it stands ("Key=Value", the key keeping
// its spelling in the file); a missing key is added after the last line of its section, a
// missing section at the end of the file, a missing file is created. Writing no value
// (std::nullopt) deletes the key. Lines that are not addressed stay byte for byte; new lines
// end with CR LF; bytes are never converted. A section name with "]", a key with "=" or
// either of them or a value with a line break is refused (false), as they would corrupt
// the file.
// Saving: the whole file is written to a temporary file in the same folder and renamed over
// the original; a failure is reported (false, DerniereErreurFichier()) and the old file stays
// whole.
//
// The free functions load and save the file at each call. For many keys at once (loaders
// clear up to 2000 "Table%d" keys), use FichierIni: load once, read/write/delete in memory,
// Sauve once. FichierIni indexes the names: finding, replacing, adding or deleting one key
// costs about the same whatever the size of its section, so loading, handling every key and
// saving grow linearly with the file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class EcritureGroupee;

// Buffer sizes of the program's readers.
inline constexpr size_t TailleTamponIni = 1024;
inline constexpr size_t TailleTamponIniLong = 60000;

// The blanks the INI layer trims around names and values (space, tab, vertical tab, form feed).
bool EstBlancIni(char c);
std::string_view RogneIni(std::string_view s);

std::string LitCleIni(std::string_view fichier, std::string_view section, std::string_view cle,
                      size_t tailleTampon = TailleTamponIni);
bool EcritCleIni(std::string_view fichier, std::string_view section, std::string_view cle,
                 std::optional<std::string_view> valeur);
bool EffaceCleIni(std::string_view fichier, std::string_view section, std::string_view cle);
// Deletes the keys prefixe + n for n from premier to dernier (decimal, as "%d" writes it).
bool EffaceSerieIni(std::string_view fichier, std::string_view section, std::string_view prefixe,
                    int premier, int dernier);

// Names compared and lines stepped over by the INI layer on this thread so far: a count of
// the work done in looking things up, for tests.
uint64_t ExamensIni();

// One INI file held in memory between its loading and Sauve.
class FichierIni {
public:
    // Loads the file; a missing file reads as empty.
    explicit FichierIni(std::string_view chemin);
    ~FichierIni();
    FichierIni(const FichierIni&) = delete;
    FichierIni& operator=(const FichierIni&) = delete;
    // A moved-from object may only be destroyed or assigned.
    FichierIni(FichierIni&&) noexcept;
    FichierIni& operator=(FichierIni&&) noexcept;

    const std::string& Chemin() const { return chemin_; }
    // Reloads from disk, dropping changes. False (error kept) when the file exists but cannot
    // be read; Sauve then refuses to overwrite it.
    bool Charge();

    std::string Lit(std::string_view section, std::string_view cle,
                    size_t tailleTampon = TailleTamponIni) const;
    bool Contient(std::string_view section, std::string_view cle) const;
    // False when a name or the value is refused (nothing changes).
    bool Ecrit(std::string_view section, std::string_view cle, std::optional<std::string_view> valeur);
    bool Efface(std::string_view section, std::string_view cle) { return Ecrit(section, cle, std::nullopt); }
    // Efface of prefixe + n for n from premier to dernier, in one pass; the number deleted.
    int EffaceSerie(std::string_view section, std::string_view prefixe, int premier, int dernier);

    bool Modifie() const { return modifie_; }
    // Writes the file when it was changed (atomically). False with Erreur() on failure.
    bool Sauve();
    // The same as one of the files of `groupe`: written beside the file, it takes its place with
    // the others (EcritureGroupee::Valide). A file that could not be read refuses the group.
    bool Sauve(EcritureGroupee& groupe);
    int Erreur() const { return erreur_; }
    // The bytes that Sauve writes.
    std::string Contenu() const;
    // The lines of the first section of that name (case ignored), as Contenu() holds them
    // after its header line, without their line ends; views valid until the next change.
    std::vector<std::string_view> LignesSection(std::string_view section) const;

private:
    template <class F>
    void PourChaqueLigneEcrite(F&& ecrit) const;
    bool Enregistre(EcritureGroupee* groupe);
    struct Document;

    std::string chemin_;
    std::unique_ptr<Document> doc_;
    bool modifie_ = false;
    bool lectureEchouee_ = false;
    bool existe_ = false;
    int erreur_ = 0;
};

} // namespace plat
