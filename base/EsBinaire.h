#pragma once
// TEsBinaire: one named file, created, opened, read and written in blocks through optional
// 4096-byte caches, positioned, measured, copied, moved and deleted. No exceptions: each
// operation returns a flag or a count and keeps a last-error code (DonneErreur):
// 0 none, ErreurAllocation, ErreurFichierFerme, ErreurFichierOuvert, else the system's errno.
//
// Writes are never lost silently: a write the system refuses (a full disk), now or when a
// cache is flushed (Ecrit, Positionne, Ferme), makes that call fail with the system's code,
// and Ferme then returns false too.
// Cree announces a new content: the file is written to a temporary file beside it, renamed
// over it when Ferme succeeds; until then the old file stays whole, and after a failed write
// it stays as it was. (A file that did not exist is created empty at once.) A file opened
// without Cree (to append) is written in place.
// Paths may use "\" (see platform/Fichiers.h). Sharing values are kept but the system takes
// no locks, so Deverrouille has nothing to release.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Fichiers.h"

inline constexpr int32_t ErreurAllocation = 999;
inline constexpr int32_t ErreurFichierFerme = 1000;
inline constexpr int32_t ErreurFichierOuvert = 1001;

inline constexpr uint16_t TailleCacheDefaut = 4096;

class TEsBinaire;

class TEsCache {
public:
    // Allocates the buffer when taille is not 0; no file attached, empty.
    explicit TEsCache(uint16_t taille);
    TEsCache(const TEsCache&) = delete;
    TEsCache& operator=(const TEsCache&) = delete;

    void Reinitialise() { contenu_ = 0; curseur_ = 0; }
    void AttacheFichier(TEsBinaire* fichier) { fichier_ = fichier; }
    uint16_t DonneTaille() const { return taille_; }
    uint16_t DonneContenu() const { return contenu_; }

protected:
    TEsBinaire* fichier_ = nullptr;
    uint16_t taille_;
    uint16_t contenu_ = 0;                  // bytes held
    std::unique_ptr<char[]> tampon_;
    uint16_t curseur_ = 0;                  // next byte to serve or to fill
};

class TEsCacheLecture : public TEsCache {
public:
    using TEsCache::TEsCache;
    // Bytes copied out; a failed system read looks like the end of the file.
    int64_t Lit(void* tampon, size_t nombre);
};

class TEsCacheEcriture : public TEsCache {
public:
    using TEsCache::TEsCache;
    ~TEsCacheEcriture();   // writes out what it holds
    // n, or for a block larger than the cache the bytes written straight; -1 when the
    // system refused a write.
    int64_t Ecrit(const void* tampon, size_t nombre);
    // Writes out the held bytes and empties the cache; false when the system refused them.
    bool Vidange();
};

class TEsBinaire {
public:
    explicit TEsBinaire(std::string_view chemin);
    virtual ~TEsBinaire();
    TEsBinaire(const TEsBinaire&) = delete;
    TEsBinaire& operator=(const TEsBinaire&) = delete;

    // Sizes of the caches created by a later opening (0: none); ignored while open.
    void FixeTailleCacheLecture(uint16_t taille);
    void FixeTailleCacheEcriture(uint16_t taille);

    // A file or folder of that path (with wildcards: anything matching); false for "".
    bool Existe() const;
    // The file becomes empty: see the header comment.
    bool Cree(uint32_t attributs = plat::AttributNormal);
    bool Supprime();
    // Opens the existing file: mode 1 read, 2 write, 3 both; sharing 1 shared (kept only).
    bool Ouvre(uint8_t mode, uint8_t partage = 1);
    virtual bool Ferme();
    // Bytes read, 0 at the end of the file, -1 when not open or when the system read fails.
    int64_t Lit(void* tampon, size_t nombre);
    // Bytes accepted, -1 when not open or refused.
    int64_t Ecrit(const void* tampon, size_t nombre);
    // Origin 0 start, 1 current position, 2 end.
    bool Positionne(int64_t distance, int origine);
    // Size on disk (bytes still in the write cache not counted), or -1.
    int64_t DonneTaille();
    int DonneHandle() const { return handle_; }
    // Copies this closed file over the target's path; unless nouvelleDate, the copy keeps
    // this file's modification time. A failed copy leaves the target as it was.
    bool CopieVers(TEsBinaire& cible, bool nouvelleDate);
    // Moves this closed file to the target's path, replacing an existing target file (rename,
    // or copy and delete across file systems); a failed move leaves both files as they were.
    bool DeplaceVers(TEsBinaire& cible);
    bool Deverrouille(int64_t debut, int64_t nombre);
    bool DeverrouilleTout();

    int32_t DonneErreur() const { return erreur_; }
    const std::string& DonneNom() const { return nom_; }
    uint8_t DonneMode() const { return mode_; }
    bool EstOuvert() const { return mode_ != 0; }
    // Bytes moved by the last system read or write.
    uint32_t DonneTransfert() const { return transfert_; }

protected:
    bool OuvreBrut(uint8_t mode);
    bool FermeBrut();
    int64_t LitBrut(void* tampon, size_t nombre);
    int64_t EcritBrut(const void* tampon, size_t nombre);
    int64_t PositionneBrut(int64_t distance, int origine);

    int32_t erreur_ = 0;

private:
    friend class TEsCacheLecture;
    friend class TEsCacheEcriture;

    // Applies a pending Cree to the file on disk (the new, empty content).
    bool TermineCreation();
    void NoteEchecEcriture(int code);

    int handle_ = -1;
    std::string nom_;
    uint8_t mode_ = 0;
    uint8_t partage_ = 0;
    uint16_t tailleCacheLecture_ = TailleCacheDefaut;
    uint16_t tailleCacheEcriture_ = TailleCacheDefaut;
    std::unique_ptr<TEsCacheLecture> cacheLecture_;
    std::unique_ptr<TEsCacheEcriture> cacheEcriture_;
    uint32_t transfert_ = 0;

    std::unique_ptr<plat::FichierTemporaire> remplacement_;   // pending Cree
    uint32_t attributsCree_ = plat::AttributNormal;
    int echecEcriture_ = 0;   // errno of the first refused write since opening
};
