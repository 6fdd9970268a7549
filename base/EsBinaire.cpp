/*
 * Reads and writes one named file through two optional block caches, and replaces its content by
 * way of a temporary file. Ouvre picks the handle and attaches the caches; Lit and Ecrit use a
 * cache when there is one, and the caches call back LitBrut and EcritBrut for the system
 * transfers. mode_ holds the state, 0 being closed: transfers need an open file, while Cree,
 * Supprime, CopieVers and DeplaceVers need a closed one. A refused write stays in echecEcriture_
 * until the next opening, and closing uses it to decide whether the temporary file replaces the
 * old one.
 */
#include "base/EsBinaire.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

// ---- caches ----

TEsCache::TEsCache(uint16_t taille)
    : taille_(taille)
{
    if (taille_ != 0)
        tampon_.reset(new char[taille_]);
}

// Serves the held bytes first, then refills the cache or bypasses it. With a 4096-byte cache
// holding 100 bytes and 5000 asked, 100 are copied and the other 4900, more than the cache size,
// are read straight into the caller's buffer by one system call, whose count may be short.
int64_t TEsCacheLecture::Lit(void* tampon, size_t nombre)
{
    char* sortie = static_cast<char*>(tampon);
    size_t copies = 0;
    while (copies < nombre) {
        if (contenu_ > 0) {
            size_t n = std::min<size_t>(contenu_, nombre - copies);
            std::memcpy(sortie + copies, tampon_.get() + curseur_, n);
            curseur_ = static_cast<uint16_t>(curseur_ + n);
            contenu_ = static_cast<uint16_t>(contenu_ - n);
            copies += n;
            continue;
        }
        if (nombre - copies > taille_) {
            int64_t lu = fichier_->LitBrut(sortie + copies, nombre - copies);
            return static_cast<int64_t>(copies) + std::max<int64_t>(lu, 0);
        }
        curseur_ = 0;
        int64_t lu = fichier_->LitBrut(tampon_.get(), taille_);
        // The count alone cannot tell a failed read from the end of the file; LitBrut leaves the
        // code of the failure in the file's erreur_.
        if (lu <= 0) {
            Reinitialise();
            break;
        }
        contenu_ = static_cast<uint16_t>(lu);
    }
    return static_cast<int64_t>(copies);
}

TEsCacheEcriture::~TEsCacheEcriture()
{
    if (fichier_)
        Vidange();
}

bool TEsCacheEcriture::Vidange()
{
    if (contenu_ == 0 || !fichier_) {
        Reinitialise();
        return true;
    }
    int64_t ecrit = fichier_->EcritBrut(tampon_.get(), contenu_);
    bool ok = ecrit == contenu_;
    // Emptied even after a refusal: the bytes are dropped, not tried again, and the failure lives
    // on in the file's echecEcriture_.
    Reinitialise();
    return ok;
}

int64_t TEsCacheEcriture::Ecrit(const void* tampon, size_t nombre)
{
    if (nombre == 0)
        return 0;
    // Held bytes must go out before a block that does not fit beside them, to keep the order of
    // the file. With 4000 held and 200 more, 4200 exceeds 4096, so the 4000 are written and the
    // 200 start an empty cache.
    if (static_cast<size_t>(contenu_) + nombre > taille_ && !Vidange())
        return -1;
    if (nombre > taille_)
        return fichier_->EcritBrut(tampon, nombre);
    std::memcpy(tampon_.get() + curseur_, tampon, nombre);
    curseur_ = static_cast<uint16_t>(curseur_ + nombre);
    contenu_ = static_cast<uint16_t>(contenu_ + nombre);
    return static_cast<int64_t>(nombre);
}

// ---- TEsBinaire ----

TEsBinaire::TEsBinaire(std::string_view chemin)
    : nom_(chemin)
{
}

TEsBinaire::~TEsBinaire()
{
    if (mode_ != 0)
        TEsBinaire::Ferme();
    // A Cree that no opening followed takes effect here.
    TermineCreation();
    cacheLecture_.reset();
    // The cache's own destructor runs later, with the members, and would flush through this object
    // if it were still attached.
    if (cacheEcriture_)
        cacheEcriture_->AttacheFichier(nullptr);
}

void TEsBinaire::FixeTailleCacheLecture(uint16_t taille)
{
    if (mode_ == 0)
        tailleCacheLecture_ = taille;
}

void TEsBinaire::FixeTailleCacheEcriture(uint16_t taille)
{
    if (mode_ == 0)
        tailleCacheEcriture_ = taille;
}

bool TEsBinaire::Existe() const
{
    return !nom_.empty() && plat::Existe(nom_);
}

bool TEsBinaire::TermineCreation()
{
    if (!remplacement_)
        return true;
    bool ok = remplacement_->Valide();
    // Released whatever the result, so a failed replacement is not tried again by a later opening
    // or by the destructor.
    remplacement_.reset();
    if (ok && (attributsCree_ & plat::AttributLectureSeule))
        plat::FixeAttributs(nom_, plat::AttributLectureSeule);
    return ok;
}

void TEsBinaire::NoteEchecEcriture(int code)
{
    // The first refusal wins over later ones. A short write may come with code 0, which would read
    // as no failure, so EIO is stored instead.
    if (echecEcriture_ == 0)
        echecEcriture_ = code != 0 ? code : EIO;
    erreur_ = echecEcriture_;
}

bool TEsBinaire::Cree(uint32_t attributs)
{
    if (mode_ != 0) {
        erreur_ = ErreurFichierOuvert;
        return false;
    }
    erreur_ = 0;
    remplacement_.reset();
    if (plat::EstDossier(nom_) || nom_.empty()) {
        erreur_ = nom_.empty() ? ENOENT : EISDIR;
        return false;
    }
    // The temporary file is made before the empty one below, so a failure here leaves the path as
    // it was.
    auto tmp = std::make_unique<plat::FichierTemporaire>(nom_);
    if (tmp->Descripteur() < 0) {
        erreur_ = plat::DerniereErreurFichier();
        return false;
    }
    if (!plat::InfosFichier(nom_)) {
        int fd = plat::CreeBrut(nom_);
        if (fd < 0) {
            erreur_ = plat::DerniereErreurFichier();
            return false;
        }
        plat::FermeBrut(fd);
    }
    remplacement_ = std::move(tmp);
    attributsCree_ = attributs;
    return true;
}

bool TEsBinaire::Supprime()
{
    if (mode_ != 0) {
        erreur_ = ErreurFichierOuvert;
        return false;
    }
    erreur_ = 0;
    // A pending Cree is dropped first, otherwise the next opening or the destructor would put a
    // file back at this path.
    remplacement_.reset();
    if (!plat::SupprimeFichier(nom_)) {
        erreur_ = plat::DerniereErreurFichier();
        return false;
    }
    return true;
}

bool TEsBinaire::OuvreBrut(uint8_t mode)
{
    // After Cree, writing goes to the temporary file, whose descriptor stays owned by
    // remplacement_. Reading applies the pending Cree below instead, so it sees the new, empty
    // content.
    if (remplacement_ && (mode == 2 || mode == 3)) {
        handle_ = remplacement_->Descripteur();
        return true;
    }
    if (!TermineCreation()) {
        erreur_ = plat::DerniereErreurFichier();
        return false;
    }
    handle_ = plat::OuvreBrut(nom_, mode == 2 || mode == 3 ? mode : 1);
    if (handle_ < 0) {
        erreur_ = plat::DerniereErreurFichier();
        return false;
    }
    return true;
}

bool TEsBinaire::Ouvre(uint8_t mode, uint8_t partage)
{
    erreur_ = 0;
    if (mode_ != 0) {
        erreur_ = ErreurFichierOuvert;
        return false;
    }
    if (!OuvreBrut(mode))
        return false;
    // Bit 1 stands for reading and bit 2 for writing, so 3 creates both caches; a mode other than
    // 2 or 3 counts as 1. A cache from an earlier opening is reused with the size it was built
    // with.
    uint8_t effectif = (mode == 2 || mode == 3) ? mode : 1;
    if (!cacheLecture_ && (effectif & 1) && tailleCacheLecture_ != 0)
        cacheLecture_ = std::make_unique<TEsCacheLecture>(tailleCacheLecture_);
    if (!cacheEcriture_ && (effectif & 2) && tailleCacheEcriture_ != 0)
        cacheEcriture_ = std::make_unique<TEsCacheEcriture>(tailleCacheEcriture_);
    for (TEsCache* c : {static_cast<TEsCache*>(cacheLecture_.get()), static_cast<TEsCache*>(cacheEcriture_.get())}) {
        if (c) {
            c->AttacheFichier(this);
            c->Reinitialise();
        }
    }
    mode_ = effectif;
    partage_ = partage;
    echecEcriture_ = 0;
    return true;
}

bool TEsBinaire::FermeBrut()
{
    // The handle is the temporary file's, so it is not closed here: remplacement_ owns it, and is
    // either dropped after a refused write or put in place.
    if (remplacement_ && handle_ == remplacement_->Descripteur()) {
        handle_ = -1;
        if (echecEcriture_ != 0) {
            remplacement_.reset();   // the old file stays whole
            return false;
        }
        if (!TermineCreation()) {
            erreur_ = plat::DerniereErreurFichier();
            return false;
        }
        return true;
    }
    int fd = handle_;
    handle_ = -1;
    if (!plat::FermeBrut(fd)) {
        erreur_ = plat::DerniereErreurFichier();
        return false;
    }
    return true;
}

// The write cache is flushed before FermeBrut for two reasons: it still needs the handle, and a
// refusal at this point must be known before the temporary file replaces the old one. The object
// ends up closed even when the result is false.
bool TEsBinaire::Ferme()
{
    erreur_ = 0;
    if (mode_ == 0) {
        erreur_ = ErreurFichierFerme;
        return false;
    }
    if (cacheLecture_) {
        cacheLecture_->Reinitialise();
        cacheLecture_->AttacheFichier(nullptr);
    }
    if (cacheEcriture_) {
        cacheEcriture_->Vidange();   // a refusal is noted by EcritBrut
        cacheEcriture_->AttacheFichier(nullptr);
    }
    if (partage_ == 1)
        DeverrouilleTout();
    bool ferme = FermeBrut();
    mode_ = 0;
    if (echecEcriture_ != 0) {
        erreur_ = echecEcriture_;
        return false;
    }
    return ferme;
}

int64_t TEsBinaire::LitBrut(void* tampon, size_t nombre)
{
    int64_t lu = plat::LitBrut(handle_, tampon, nombre);
    transfert_ = lu > 0 ? static_cast<uint32_t>(lu) : 0;
    if (lu < 0)
        erreur_ = plat::DerniereErreurFichier();
    return lu;
}

int64_t TEsBinaire::EcritBrut(const void* tampon, size_t nombre)
{
    int64_t ecrit = plat::EcritBrut(handle_, tampon, nombre);
    transfert_ = ecrit > 0 ? static_cast<uint32_t>(ecrit) : 0;
    // A short count is a failure too, even when the system reports some bytes written.
    if (ecrit != static_cast<int64_t>(nombre))
        NoteEchecEcriture(plat::DerniereErreurFichier());
    return ecrit;
}

int64_t TEsBinaire::PositionneBrut(int64_t distance, int origine)
{
    int64_t r = plat::PositionneBrut(handle_, distance, origine);
    if (r < 0)
        erreur_ = plat::DerniereErreurFichier();
    return r;
}

int64_t TEsBinaire::Lit(void* tampon, size_t nombre)
{
    erreur_ = 0;
    if (mode_ == 0) {
        erreur_ = ErreurFichierFerme;
        return -1;
    }
    if (cacheLecture_)
        return cacheLecture_->Lit(tampon, nombre);
    return LitBrut(tampon, nombre);
}

int64_t TEsBinaire::Ecrit(const void* tampon, size_t nombre)
{
    erreur_ = 0;
    if (mode_ == 0) {
        erreur_ = ErreurFichierFerme;
        return -1;
    }
    if (cacheEcriture_)
        return cacheEcriture_->Ecrit(tampon, nombre);
    return EcritBrut(tampon, nombre);
}

bool TEsBinaire::Positionne(int64_t distance, int origine)
{
    erreur_ = 0;
    if (mode_ == 0) {
        erreur_ = ErreurFichierFerme;
        return false;
    }
    // Bytes read ahead belong to the old position. Held writes must go out before the move, or
    // they would land at the new place; when they are refused, the move is not made.
    if (cacheLecture_)
        cacheLecture_->Reinitialise();
    if (cacheEcriture_ && !cacheEcriture_->Vidange())
        return false;
    return PositionneBrut(distance, origine) >= 0;
}

int64_t TEsBinaire::DonneTaille()
{
    erreur_ = 0;
    if (mode_ == 0) {
        erreur_ = ErreurFichierFerme;
        return -1;
    }
    // The size is found by seeking to the end and coming back. Restoring the position keeps it in
    // step with the bytes the caches hold.
    int64_t ici = PositionneBrut(0, 1);
    if (ici < 0)
        return -1;
    int64_t taille = PositionneBrut(0, 2);
    if (taille < 0 || PositionneBrut(ici, 0) < 0)
        return -1;
    return taille;
}

bool TEsBinaire::CopieVers(TEsBinaire& cible, bool nouvelleDate)
{
    erreur_ = 0;
    if (mode_ != 0 || cible.mode_ != 0) {
        erreur_ = ErreurFichierOuvert;
        return false;
    }
    std::unique_ptr<char[]> bloc(new (std::nothrow) char[4096]);
    if (!bloc) {
        erreur_ = ErreurAllocation;
        return false;
    }
    if (!Ouvre(1, 1))
        return false;
    int64_t date = plat::DateModificationBrut(handle_);
    // On a target without a write cache yet, each block then goes straight to the system, and a
    // refusal shows at the Ecrit that caused it. The target keeps this setting after the copy.
    cible.FixeTailleCacheEcriture(0);
    if (!cible.Cree(plat::AttributNormal) || !cible.Ouvre(3, 2)) {
        int32_t erreur = cible.erreur_;
        Ferme();
        // Assigned after Ferme, which clears erreur_.
        erreur_ = erreur;
        return false;
    }
    bool ok = true;
    for (;;) {
        int64_t lu = Lit(bloc.get(), 4096);
        if (lu < 0) {
            ok = false;
            cible.NoteEchecEcriture(erreur_);   // the target keeps its old content
            break;
        }
        if (lu == 0)
            break;
        if (cible.Ecrit(bloc.get(), static_cast<size_t>(lu)) != lu) {
            ok = false;
            erreur_ = cible.erreur_;
            break;
        }
    }
    // Saved because the closing below resets erreur_. A failure to close the target replaces it
    // only when the loop went well, so the first error is the one reported.
    int32_t erreurLecture = erreur_;
    if (!cible.Ferme() && ok) {
        ok = false;
        erreurLecture = cible.erreur_;
    }
    Ferme();
    erreur_ = ok ? 0 : erreurLecture;
    // The date was read while the source was open, and is set only once the target is closed, when
    // the new content has taken its name.
    if (ok && !nouvelleDate && date >= 0 && !plat::FixeDateModification(cible.nom_, date)) {
        erreur_ = plat::DerniereErreurFichier();
        return false;
    }
    return ok;
}

bool TEsBinaire::DeplaceVers(TEsBinaire& cible)
{
    erreur_ = 0;
    if (mode_ != 0 || cible.mode_ != 0) {
        erreur_ = ErreurFichierOuvert;
        return false;
    }
    // A pending Cree is applied first, so that the new, empty content is what moves. Both objects
    // keep their paths: afterwards it is the target that names the moved file.
    if (!TermineCreation()) {
        erreur_ = plat::DerniereErreurFichier();
        return false;
    }
    // Renamed over the target in one step: a failed move never costs the target.
    if (!plat::Deplace(nom_, cible.nom_, true)) {
        erreur_ = plat::DerniereErreurFichier();
        return false;
    }
    return true;
}

bool TEsBinaire::Deverrouille(int64_t, int64_t)
{
    return true;
}

bool TEsBinaire::DeverrouilleTout()
{
    return true;
}
