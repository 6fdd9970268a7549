// The QRB document: life, files, lookups and settings blocks.
#include <cstdio>
#include <new>
#include <utility>
#include <vector>

#include "base/Chaines.h"
#include "base/Identifiants.h"
#include "dossier/DossierOuvert.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamLangues.h"
#include "platform/Fichiers.h"
#include "platform/Nombres.h"
#include "platform/Services.h"
#include "qrb/OutilsQRB.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

using namespace qrbint;

// Loads a document's text into a tree of items, searches and edits that tree, and writes it back
// in the dossier's character set. A load empties the tree, then hands the text to the parser; a
// save runs the items' writers into a sink that converts line by line and swaps translation
// placeholders for their texts. Several lookups share one walk whose visitor chooses which blocks
// are entered, so their reach differs from one to the next. Settings are parameters of tpl_general
// or tpl_config blocks, created on first write. Item pointers handed out by the lookups still
// belong to the tree and dangle after Vide or a new load.
TStructureQRB* StructureQRBCourante = nullptr;

// Defined with the items: the document whose translation list serves while writing.
TStructureQRB* DocumentTraductions(TStructureQRB* document);
void FixeDocumentEnEcriture(TStructureQRB* document);

namespace {

// The sink splits on this exact pair, so a lone CR or LF stays inside its line.
constexpr std::string_view CRLF = "\r\n";

// An empty name means the dossier's own character set. Otherwise only the exact spelling counts:
// "UTF-8" gives true, "utf-8" is read as 8-bit.
bool EstUtf8(std::string_view encodage)
{
    return encodage.empty() ? DossierUTF8() : encodage == "UTF-8";
}

// The placeholders of one written line replaced by their texts, left to right; an inserted text
// is not searched again, and placeholder words that name no text of the list stay as they are.
// Texts of non-standard languages are UTF-8 in both kinds of dossier, so 8-bit files get their
// UTF-8 bytes too: nothing of them is lost, and an 8-bit read keeps them.
void ResoutMarqueurs(std::string& contenu, size_t debut, const TStructureQRB& traductions)
{
    // The line is copied out because contenu is cut back to debut and the result is rebuilt in its
    // place.
    const std::string ligne = contenu.substr(debut);
    contenu.resize(debut);
    // d is the start of what has not been copied yet. Each turn copies up to a placeholder and
    // moves d past it, and the append after the loop takes the rest.
    size_t d = 0;
    for (;;) {
        const size_t p = ligne.find(DebutIdLangueUTF8, d);
        if (p == std::string::npos)
            break;
        const size_t f = ligne.find(FinIdLangueUTF8, p + DebutIdLangueUTF8.size());
        // An opening mark with no closing mark is ordinary text: the last append copies it with
        // the rest of the line.
        if (f == std::string::npos)
            break;
        const std::string id = ligne.substr(p + DebutIdLangueUTF8.size(), f - p - DebutIdLangueUTF8.size());
        auto it = traductions.Traductions.find(id);
        if (it == traductions.Traductions.end()) {
            // The words of a placeholder within a text of the file: kept as they stand.
            contenu.append(ligne, d, p + DebutIdLangueUTF8.size() - d);
            // The search resumes right after the opening mark, not after the closing one, so a
            // real placeholder further on is still found. With "(" and ")" as marks, "(x(7)" first
            // gives the unknown id "x(7"; the next turn finds "7".
            d = p + DebutIdLangueUTF8.size();
            continue;
        }
        contenu.append(ligne, d, p - d);
        contenu += it->second;
        d = f + FinIdLangueUTF8.size();
        // The item after a text ending in "\" must not read as an escaped comma.
        if (d < ligne.size() && ligne[d] == ',') {
            AjouteVirguleItem(contenu);
            // The separator was handled by the call above, so the line's own comma is skipped
            // rather than copied a second time.
            ++d;
        }
    }
    contenu.append(ligne, d, std::string::npos);
}

// The containers that the lookups see through: an item inside them is found as if it stood beside
// them.
bool EstOnglets(const std::string& nom)
{
    return nom == "tpl_classeur_onglets" || nom == "tpl_onglet";
}

// What a walk of the items does with the one it visits.
enum class Pas { Suivant, Descend, Trouve };

// Items visited by the walks of this thread.
thread_local std::uint64_t gElementsParcourus = 0;

// Pre-order walk of the items of a list without recursion: `visite(e)` says whether to go on with
// the next item, to walk the items of block `e` first, or to stop at `e`. Empty slots are
// skipped. The item stopped at, else null.
template <typename Visite>
TGeneriqueQRB* ParcoursListe(const TListeElementsQRB& elements, Visite&& visite)
{
    // Each entry is a list and the index of its next item. The nesting depth therefore costs heap
    // memory, not call stack.
    std::vector<std::pair<const TListeElementsQRB*, size_t>> pile{{&elements, 0}};
    while (!pile.empty()) {
        auto& [liste, i] = pile.back();
        if (i >= liste->size()) {
            pile.pop_back();
            continue;
        }
        // The index advances before the visit, so when a block's items are done its parent list
        // resumes at the following item. liste and i refer into the stack: they must not be used
        // after emplace_back, which may move its entries.
        TGeneriqueQRB* e = (*liste)[i++].get();
        if (!e)
            continue;
        ++gElementsParcourus;
        switch (visite(e)) {
        case Pas::Trouve:
            return e;
        case Pas::Descend:
            // Descend on an item that is not a block acts as Suivant, so a visitor need not check
            // before asking for it.
            if (const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e))
                pile.emplace_back(&b->Enfants, 0);
            break;
        case Pas::Suivant:
            break;
        }
    }
    return nullptr;
}

// The blocks named `nom` of the lists and of their tab sets and tabs, in order, each given to
// `arrete(b)` until it says true: the block it stopped at, else null.
template <typename Arrete>
TtplBlocQRB* ParcoursBlocs(const TListeElementsQRB& elements, std::string_view nom, Arrete&& arrete)
{
    return CommeElement<TtplBlocQRB>(ParcoursListe(elements, [&](TGeneriqueQRB* e) {
        TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e);
        if (!b)
            return Pas::Suivant;
        // A block with the name sought is given to arrete but not entered, even when it is a tab
        // set: one of the same name nested inside it is not reported.
        if (b->Nom == nom)
            return arrete(b) ? Pas::Trouve : Pas::Suivant;
        return EstOnglets(b->Nom) ? Pas::Descend : Pas::Suivant;
    }));
}

// The forms of the lists and of their tab sets, tabs and templates, in order, each given to
// `arrete(f)` until it says true: the form it stopped at, else null.
template <typename Arrete>
TFormulaireQRB* ParcoursFormulaires(const TListeElementsQRB& elements, Arrete&& arrete)
{
    return CommeElement<TFormulaireQRB>(ParcoursListe(elements, [&](TGeneriqueQRB* e) {
        if (e->Type == QRB_FORMULAIRE)
            return arrete(CommeElement<TFormulaireQRB>(e)) ? Pas::Trouve : Pas::Suivant;
        const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e);
        return b && (EstOnglets(b->Nom) || b->Nom == "tpl_template") ? Pas::Descend : Pas::Suivant;
    }));
}

// Forms standing directly in the list are appended in order; for a block, its own
// RecenseFormulaires decides what to add. Nothing already in liste is removed.
void RecenseFormulairesListe(const TListeElementsQRB& elements, std::vector<TFormulaireQRB*>& liste)
{
    for (const auto& e : elements) {
        if (!e)
            continue;
        if (e->Type == QRB_FORMULAIRE)
            liste.push_back(CommeElement<TFormulaireQRB>(e));
        else if (const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e))
            b->RecenseFormulaires(liste);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Life

TStructureQRB::TStructureQRB() : Visionneur(this) {}

// The global pointer is cleared only when it designates this document, so destroying another one
// leaves the current document in place.
TStructureQRB::~TStructureQRB()
{
    Vide();
    if (StructureQRBCourante == this)
        StructureQRBCourante = nullptr;
}

// Items and viewer are emptied together, because the viewer keeps what was drawn and selected from
// those items. NomFichier, Impression and Traductions are left as they are.
void TStructureQRB::Vide()
{
    Elements.clear();
    Visionneur.Vide();
}

void TVisionneurStructQRB::Vide()
{
    ObjetsDessines.clear();
    Selection = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Files

bool TStructureQRB::ChargeFichier(const std::string& chemin, std::string_view encodage)
{
    // The document is emptied and renamed before the read, so after a failure it is empty, carries
    // the new name and has Impression off. An empty path fails without touching the disk.
    Vide();
    Impression = false;
    NomFichier = chemin;
    std::optional<std::string> contenu = chemin.empty() ? std::nullopt : plat::LitFichierEntier(chemin);
    if (!contenu)
        return false;
    return ChargeTexte(std::move(*contenu), encodage);
}

// The text is taken by value and moved on to the reader, so a caller that moves its string in
// avoids a copy of the whole file.
bool TStructureQRB::ChargeTexte(std::string contenu, std::string_view encodage)
{
    Vide();
    Impression = false;
    // A file saved by a text editor may begin with a UTF-8 byte-order mark: it is no text.
    if (contenu.compare(0, 3, "\xEF\xBB\xBF") == 0)
        contenu.erase(0, 3);
    TLecteurQRB lecteur(std::move(contenu));
    AnalyseBloc(this, lecteur, Elements, {}, nullptr, EstUtf8(encodage));
    bool trouve = false;
    // This can only be read after the parse, since the flag is itself a parameter of the
    // document's tpl_general block.
    const std::string impression = LitGeneral("Impression", &trouve);
    // Only the first character counts: "1" and "10" turn it on, "0", "" and a missing key leave it
    // off.
    Impression = trouve && !impression.empty() && impression[0] == '1';
    return true;
}

// With no dossier open there is no folder to resolve the name against: the document is left empty
// and nameless. Otherwise the file is read in the dossier's character set, as the empty encoding
// asks.
bool TStructureQRB::ChargeFichierConfig(const std::string& nomRelatif)
{
    if (!DossierOuvert) {
        Vide();
        NomFichier.clear();
        return false;
    }
    std::string chemin = JoinChemin(DossierOuvert->DonneRepDossier(), "system\\config\\" + nomRelatif);
    // nomRelatif may come with forward slashes, the form DonneNomRelatif returns.
    chemin = Remplace(chemin, "/", "\\");
    return ChargeFichier(chemin, {});
}

// Termine is reached only if every item was written, and its own failure makes the whole call
// fail.
bool TStructureQRB::Serialise(std::string& texte)
{
    TSortieQRB sortie(texte);
    return Serialise(sortie) && sortie.Termine();
}

bool TStructureQRB::Serialise(TSortieQRB& sortie)
{
    // The sink is checked after each item as well, because a writer may return true although the
    // sink has failed. Null slots are skipped, and texte may hold a partial result when false is
    // returned.
    for (auto& e : Elements)
        if (e && (!e->Ecrit(sortie) || sortie.EnEchec()))
            return false;
    return true;
}

namespace {

constexpr std::string_view MarqueOrdre = "\xEF\xBB\xBF";

// The sink of a save: the 8-bit lines of the writers, in the dossier's character set with the
// placeholders of UTF-8 texts resolved, appended to a string or written to a file.
class TSortieFichierQRB : public TSortieQRB {
public:
    static constexpr size_t Seuil = 64 * 1024;

    // The destination is chaine when it is not null, else the descriptor fd. The translations and
    // the string are borrowed and must outlive the sink; the descriptor is not closed here.
    TSortieFichierQRB(bool utf8, const TStructureQRB& traductions, std::string* chaine, int fd)
        : TSortieQRB(Seuil), utf8_(utf8), traductions_(traductions), chaine_(chaine), fd_(fd)
    {
    }

protected:
    // Converts one delivered piece of text, line by line. A placeholder is resolved only if it
    // lies whole within one line of one piece.
    bool Livre(std::string_view texte) override
    {
        // An 8-bit text with no placeholder needs no change and is written straight from the
        // caller's buffer.
        if (!utf8_ && texte.find(DebutIdLangueUTF8) == std::string_view::npos)
            return EcritDebut(texte);
        converti_.clear();
        size_t d = 0;
        while (d < texte.size()) {
            const size_t f = texte.find(CRLF, d);
            const std::string_view ligne = texte.substr(d, f == std::string_view::npos ? std::string_view::npos : f - d);
            const size_t debut = converti_.size();
            if (utf8_) {
                // The replacement must come before the conversion: in UTF-8 that single byte
                // becomes two, and the pattern would no longer match.
                if (Contient(ligne, "'\xA4'"))
                    AjouteAnsiEnUtf8(Remplace(ligne, "'\xA4'", "'%INHIBE%'"), converti_);
                else
                    AjouteAnsiEnUtf8(ligne, converti_);
            } else {
                converti_.append(ligne);
            }
            // Only the line just added is searched. Starting from zero would search again the
            // texts inserted in earlier lines, which must stay as they are.
            if (converti_.find(DebutIdLangueUTF8, debut) != std::string::npos)
                ResoutMarqueurs(converti_, debut, traductions_);
            // A last part without a line end gets none, so the next piece carries on the same
            // line.
            if (f == std::string_view::npos)
                break;
            converti_ += CRLF;
            d = f + CRLF.size();
        }
        return EcritDebut(converti_);
    }

private:
    // A text that begins with the bytes of a byte-order mark gets one more: the reader skips
    // one, and reads the first line as it was.
    bool EcritDebut(std::string_view texte)
    {
        // The flag falls at the first delivery, so the mark can be doubled only at the very start
        // of the output and not at the start of a later piece.
        if (debut_) {
            debut_ = false;
            if (texte.substr(0, MarqueOrdre.size()) == MarqueOrdre && !Ecrit(MarqueOrdre))
                return false;
        }
        return Ecrit(texte);
    }

    bool Ecrit(std::string_view texte)
    {
        if (chaine_) {
            chaine_->append(texte);
            return true;
        }
        // A short write counts as a failure: 65536 bytes asked and 4096 written gives false, with
        // no attempt at the remainder.
        return plat::EcritBrut(fd_, texte.data(), texte.size()) == static_cast<int64_t>(texte.size());
    }

    bool utf8_;
    const TStructureQRB& traductions_;
    std::string* chaine_;
    int fd_;
    // Kept between deliveries so that its memory is reused.
    std::string converti_;
    bool debut_ = true;
};

// Writes the document into the sink of a save: the text of its items split at every CR LF,
// each part written as a line (so a non-empty text ends with one empty line more).
bool EcritDocument(TStructureQRB& document, std::string* chaine, int fd)
{
    plat::Service<TServicesSurfaceQRB>().VideDoublons();
    // The destructor resets the writing document on every way out, including a std::bad_alloc that
    // the callers catch. It puts back null, not the previous value, so one save must not run
    // inside another.
    struct Ecriture {
        explicit Ecriture(TStructureQRB* d) { FixeDocumentEnEcriture(d); }
        ~Ecriture() { FixeDocumentEnEcriture(nullptr); }
    } ecriture(&document);
    const bool utf8 = DossierUTF8();
    // The sink holds the list by reference because items add translations while they are being
    // written; EcritTextesUTF8 stores into the list of this same DocumentTraductions, so the ids
    // it has just made are found.
    TSortieFichierQRB sortie(utf8, *DocumentTraductions(&document), chaine, fd);
    if (!document.Serialise(sortie))
        return false;
    if (sortie.Total() > 0)
        sortie += CRLF;
    return sortie.Termine();
}

} // namespace

// The caller gets the whole text or an empty string: a failed write or a lack of memory clears
// what had been appended.
bool TStructureQRB::DonneContenuFichier(std::string& contenu)
{
    contenu.clear();
    try {
        if (EcritDocument(*this, &contenu, -1))
            return true;
    } catch (const std::bad_alloc&) {
    }
    contenu.clear();
    return false;
}

bool TStructureQRB::EnregistreFichier()
{
    if (NomFichier.empty())
        return false;
    try {
        // Abandoned (the old file left whole) unless validated.
        plat::FichierTemporaire fichier(NomFichier);
        if (fichier.Descripteur() < 0)
            return false;
        // The order matters: Valide runs only once the whole text has been written, so a failure
        // part way does not replace the existing file.
        return EcritDocument(*this, nullptr, fichier.Descripteur()) && fichier.Valide();
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Both paths are brought to backslashes before the prefix is removed, then the result goes to
// forward slashes. With dossier "C:/D", the file "C:\D\system\config\a\b" gives "a/b". A file
// outside that folder keeps its full path.
std::string TStructureQRB::DonneNomRelatif() const
{
    std::string rep = DossierOuvert ? DossierOuvert->DonneRepDossier() : std::string();
    rep = Remplace(rep, "/", "\\");
    if (!rep.empty() && rep.back() != '\\')
        rep += '\\';
    std::string nom = Remplace(NomFichier, "/", "\\");
    if (!rep.empty())
        nom = RemplaceTout(nom, rep + "system\\config\\", "", true);
    return Remplace(nom, "\\", "/");
}

// ---------------------------------------------------------------------------------------------
// Lookups

TParametreType1QRB* TStructureQRB::TrouveParametre(std::string_view chemin, std::string_view cle,
                                                   const std::string* valeur,
                                                   const TListeElementsQRB* elements) const
{
    // A null list means the top level of the document. The recursive calls below pass the children
    // of the block they enter.
    const TListeElementsQRB& liste = elements ? *elements : Elements;
    if (chemin.empty()) {
        for (const auto& e : liste) {
            if (!e || e->Type != QRB_PARAMETRE)
                continue;
            auto* p = CommeElement<TParametreType1QRB>(e);
            // A null valeur accepts the first parameter with this key; otherwise the value must
            // match too, and the search goes on past those that differ.
            if (p->Cle == cle && (!valeur || p->Valeur == *valeur))
                return p;
        }
        return nullptr;
    }
    // One name of the path is used per level: "a/b" looks for blocks "a", then "b" among their
    // children, then the key directly inside. The last name leaves an empty rest, which ends the
    // descent.
    const size_t sep = chemin.find('/');
    const std::string_view premier = chemin.substr(0, sep);
    const std::string_view reste = sep == std::string_view::npos ? std::string_view{} : chemin.substr(sep + 1);
    for (const auto& e : liste) {
        const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e);
        if (b && b->Nom == premier)
            if (TParametreType1QRB* p = TrouveParametre(reste, cle, valeur, &b->Enfants))
                return p;
    }
    return nullptr;
}

// n counts from zero in document order, through tab sets and tabs. A negative n matches nothing
// and gives null.
TtplBlocQRB* TStructureQRB::TrouveBloc(std::string_view nom, int n) const
{
    int compteur = 0;
    return ParcoursBlocs(Elements, nom, [&](TtplBlocQRB*) { return compteur++ == n; });
}

std::vector<TtplBlocQRB*> TStructureQRB::ListeBlocs(std::string_view nom) const
{
    std::vector<TtplBlocQRB*> blocs;
    ParcoursBlocs(Elements, nom, [&](TtplBlocQRB* b) {
        blocs.push_back(b);
        return false;
    });
    return blocs;
}

// The count belongs to the calling thread and is not reset here, so the cost of a lookup is the
// difference between two readings on the same thread.
std::uint64_t TStructureQRB::ElementsParcourus()
{
    return gElementsParcourus;
}

TtplBlocQRB* TStructureQRB::TrouveTraitement(std::string_view nomCle, const TListeElementsQRB* elements) const
{
    // LitConfig gives "" for a missing key, so an empty name would match the first processing
    // block that has no NomCle.
    if (nomCle.empty())
        return nullptr;
    return CommeElement<TtplBlocQRB>(ParcoursListe(elements ? *elements : Elements, [&](TGeneriqueQRB* e) {
        const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e);
        if (!b)
            return Pas::Suivant;
        if (b->Nom == "tpl_traitement")
            return LitConfig(b, "NomCle") == nomCle ? Pas::Trouve : Pas::Suivant;
        return EstOnglets(b->Nom) ? Pas::Descend : Pas::Suivant;
    }));
}

TtplBlocQRB* TStructureQRB::TrouveTraitementFormStandard() const
{
    // The current document takes precedence over this one, so the block returned may belong to
    // another document.
    const TStructureQRB* doc = StructureQRBCourante ? StructureQRBCourante : this;
    return ParcoursBlocs(doc->Elements, "tpl_traitement", [](const TtplBlocQRB* b) {
        return b->DonneTypeTraitement() == TRAITEMENT_FORMULAIRE_STANDARD;
    });
}

// Looks only at direct children of bloc, or at the top level when bloc is null. A null nomCle
// accepts the first block of the name. NomCle is read here as a parameter of the block itself,
// whereas TrouveTraitement reads it from tpl_config.
TtplBlocQRB* TStructureQRB::TrouveBlocNomCle(const TtplBlocQRB* bloc, std::string_view nom,
                                             const std::string* nomCle) const
{
    for (const auto& e : bloc ? bloc->Enfants : Elements) {
        TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e);
        if (!b || b->Nom != nom)
            continue;
        if (!nomCle)
            return b;
        for (const auto& f : b->Enfants) {
            if (f && f->Type == QRB_PARAMETRE) {
                auto* p = CommeElement<TParametreType1QRB>(f);
                if (p->Cle == "NomCle" && p->Valeur == *nomCle)
                    return b;
            }
        }
    }
    return nullptr;
}

// Looks at two levels, the top one and its direct children, whatever the names of the blocks in
// between; a deeper block is not seen.
bool TStructureQRB::ContientBloc(std::string_view nom) const
{
    for (const auto& e : Elements) {
        const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e);
        if (!b)
            continue;
        if (b->Nom == nom)
            return true;
        for (const auto& f : b->Enfants) {
            const TtplBlocQRB* c = CommeElement<TtplBlocQRB>(f);
            if (c && c->Nom == nom)
                return true;
        }
    }
    return false;
}

TtplBlocQRB* TStructureQRB::TrouveSousBloc(const TtplBlocQRB* bloc, std::string_view nom, int n) const
{
    if (!bloc)
        return nullptr;
    int compteur = 0;
    for (const auto& e : bloc->Enfants) {
        TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e);
        // The counter moves only on a block of the right name, because && stops before it
        // otherwise. For children x, y, x, asking for "x" with n = 1 gives the third.
        if (b && b->Nom == nom && compteur++ == n)
            return b;
    }
    return nullptr;
}

std::vector<TtplBlocQRB*> TStructureQRB::ListeSousBlocs(const TtplBlocQRB* bloc, std::string_view nom) const
{
    std::vector<TtplBlocQRB*> blocs;
    if (!bloc)
        return blocs;
    for (const auto& e : bloc->Enfants)
        if (TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e); b && b->Nom == nom)
            blocs.push_back(b);
    return blocs;
}

TtplBlocQRB* TStructureQRB::TrouveSousBlocContenant(const TtplBlocQRB* bloc, std::string_view texte, int n) const
{
    if (!bloc)
        return nullptr;
    int compteur = 0;
    for (const auto& e : bloc->Enfants) {
        TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e);
        // The name need only contain the text. An empty text is refused outright and matches no
        // block.
        if (b && !texte.empty() && Contient(b->Nom, texte) && compteur++ == n)
            return b;
    }
    return nullptr;
}

// Forms inside tab sets, tabs and templates count towards n, whereas PremierFormulaire sees only
// direct children.
TFormulaireQRB* TStructureQRB::TrouveFormulaire(const TtplBlocQRB* bloc, int n) const
{
    if (!bloc)
        return nullptr;
    int compteur = 0;
    return ParcoursFormulaires(bloc->Enfants, [&](TFormulaireQRB*) { return compteur++ == n; });
}

std::vector<TFormulaireQRB*> TStructureQRB::ListeFormulaires(const TtplBlocQRB* bloc) const
{
    std::vector<TFormulaireQRB*> formulaires;
    if (bloc)
        ParcoursFormulaires(bloc->Enfants, [&](TFormulaireQRB* f) {
            formulaires.push_back(f);
            return false;
        });
    return formulaires;
}

TFormulaireQRB* TStructureQRB::PremierFormulaire(const TtplBlocQRB* bloc) const
{
    if (!bloc)
        return nullptr;
    for (const auto& e : bloc->Enfants)
        if (e && e->Type == QRB_FORMULAIRE)
            return CommeElement<TFormulaireQRB>(e);
    return nullptr;
}

// Keys and values are two parallel lists, so both must be changed at the same index. The first
// equal key wins, and the string returned still belongs to the form.
const std::string* TStructureQRB::LitStyleFormulaire(const TFormulaireQRB* formulaire, std::string_view cle) const
{
    if (!formulaire)
        return nullptr;
    for (int i = 0; i < formulaire->ClesEntete.DonneNombre(); ++i) {
        const std::string* c = formulaire->ClesEntete.DonneChaine(i);
        if (c && *c == cle)
            return formulaire->ValeursEntete.DonneChaine(i);
    }
    return nullptr;
}

void TStructureQRB::RecenseFormulaires(std::vector<TFormulaireQRB*>& liste) const
{
    RecenseFormulairesListe(Elements, liste);
}

// Adds to noms without clearing it. Only direct tpl_contexte children count; one of type "1"
// without a NomCle adds an empty name.
void TStructureQRB::RecenseContextesType1(const TtplBlocQRB* bloc, TListeStrings& noms) const
{
    if (!bloc)
        return;
    for (const auto& e : bloc->Enfants) {
        const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e);
        if (!b || b->Nom != "tpl_contexte" || b->DonneIndexBloc("tpl_config") < 0)
            continue;
        bool trouve = false;
        if (LitConfig(b, "TypeContexte", &trouve) == "1" && trouve)
            noms.Ajoute(LitConfig(b, "NomCle"));
    }
}

bool TStructureQRB::ContientTypeTraitement(std::uint16_t type, const TListeElementsQRB* elements) const
{
    return ParcoursListe(elements ? *elements : Elements, [&](TGeneriqueQRB* e) {
               const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e);
               if (!b)
                   return Pas::Suivant;
               // Unlike the named lookups, this enters every block that does not match, so a
               // processing block nested at any depth is found, even inside another one.
               return b->Nom == "tpl_traitement" && b->DonneTypeTraitement() == type ? Pas::Trouve : Pas::Descend;
           }) != nullptr;
}

// The first processing block decides for the whole page; 100 is the answer when there is none.
int TStructureQRB::DonneTypePage() const
{
    const TtplBlocQRB* b = TrouveBloc("tpl_traitement", 0);
    if (!b)
        return 100;
    return TypePageTraitement(b->DonneTypeTraitement());
}

bool TStructureQRB::EstPageStandard() const
{
    const TtplBlocQRB* b = TrouveBloc("tpl_traitement", 0);
    return b && EstTypePageStandard(b->DonneTypeTraitement());
}

// ---------------------------------------------------------------------------------------------
// Settings blocks

std::string TStructureQRB::LitGeneral(std::string_view cle, bool* trouve) const
{
    // trouve tells a missing key from one whose value is empty, since both return "".
    const TParametreType1QRB* p = TrouveParametre("tpl_general", cle);
    if (trouve)
        *trouve = p != nullptr;
    return p ? p->Valeur : std::string();
}

void TStructureQRB::EcritGeneral(std::string_view cle, std::string_view valeur)
{
    TtplBlocQRB* general = nullptr;
    for (const auto& e : Elements) {
        TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e);
        if (b && b->Nom == "tpl_general") {
            general = b;
            break;
        }
    }
    if (!general) {
        auto nouveau = std::make_unique<TtplBlocQRB>("tpl_general", this, nullptr);
        general = nouveau.get();
        Elements.insert(Elements.begin(), std::move(nouveau));
    }
    // The key is sought in every top-level tpl_general block, so an existing parameter is changed
    // where it stands. Only a new key goes into the first block.
    if (TParametreType1QRB* p = TrouveParametre("tpl_general", cle)) {
        p->Valeur = valeur;
        return;
    }
    general->Enfants.push_back(std::make_unique<TParametreType1QRB>(cle, this, valeur, "", general));
}

bool TStructureQRB::SupprimeGeneral(std::string_view cle)
{
    for (const auto& e : Elements) {
        TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e);
        if (b && b->Nom == "tpl_general")
            return b->SupprimeParametre(cle, 0);
    }
    return false;
}

// A null bloc reads as a missing key, so callers may pass the result of a lookup unchecked.
std::string TStructureQRB::LitConfig(const TtplBlocQRB* bloc, std::string_view cle, bool* trouve) const
{
    const TParametreType1QRB* p = bloc ? TrouveParametre("tpl_config", cle, nullptr, &bloc->Enfants) : nullptr;
    if (trouve)
        *trouve = p != nullptr;
    return p ? p->Valeur : std::string();
}

std::string TStructureQRB::LitConfigUTF8(const TtplBlocQRB* bloc, std::string_view cle, bool* trouve) const
{
    const TParametreType1QRB* p = bloc ? TrouveParametre("tpl_config", cle, nullptr, &bloc->Enfants) : nullptr;
    if (trouve)
        *trouve = p != nullptr;
    return p ? p->ValeurUTF8 : std::string();
}

void TStructureQRB::EcritConfig(TtplBlocQRB* bloc, std::string_view cle, std::string_view valeur)
{
    if (!bloc)
        return;
    TtplBlocQRB* config = bloc->ChercheBloc("tpl_config", true);
    if (!config) {
        // The new settings block goes in front of the block's other items, with bloc as its
        // parent.
        auto nouveau = std::make_unique<TtplBlocQRB>("tpl_config", this, bloc);
        config = nouveau.get();
        bloc->Enfants.insert(bloc->Enfants.begin(), std::move(nouveau));
    }
    for (const auto& e : config->Enfants) {
        if (e && e->Type == QRB_PARAMETRE) {
            auto* p = CommeElement<TParametreType1QRB>(e);
            if (p->Cle == cle) {
                // Only Valeur changes: the parameter keeps its place and its comment.
                p->Valeur = valeur;
                return;
            }
        }
    }
    config->Enfants.push_back(std::make_unique<TParametreType1QRB>(cle, this, valeur, "", config));
}

// ---------------------------------------------------------------------------------------------
// Other

TtplBlocQRB* TStructureQRB::CreeBlocRequete(const TtplBlocQRB* bloc)
{
    // The block is put in no list and has no parent, so the caller owns it and must attach or
    // delete it. With a null bloc it comes back empty.
    auto* requete = new TtplBlocQRB("tpl_requete", this, nullptr);
    if (!bloc)
        return requete;
    for (const auto& e : bloc->Enfants) {
        // Only the direct parameters are copied; sub-blocks, forms and comments of the source are
        // left out.
        if (!e || e->Type != QRB_PARAMETRE)
            continue;
        auto* p = CommeElement<TParametreType1QRB>(e);
        // The copies belong to the new block, so that they are indented under it.
        auto copie = std::make_unique<TParametreType1QRB>(p->Cle, this, "", "", requete);
        copie->Valeur = p->Valeur;
        copie->Commentaire = p->Commentaire;
        requete->Enfants.push_back(std::move(copie));
    }
    return requete;
}

std::string TStructureQRB::NouvelIdTraduction()
{
    // A time stamp and a process-wide counter: never twice the same identifier in one run.
    static unsigned long long compteur = 0;
    return std::string(TIdentifiantFichier().DonneTexte()) + plat::FormateEntier(static_cast<long long>(++compteur));
}

std::string TStructureQRB::AjouteTraduction(std::string texteUTF8)
{
    std::string id = NouvelIdTraduction();
    std::string marqueur;
    marqueur.reserve(DebutIdLangueUTF8.size() + id.size() + FinIdLangueUTF8.size());
    marqueur.append(DebutIdLangueUTF8).append(id).append(FinIdLangueUTF8);
    // The id is moved away here, so the placeholder has to be built before this line. The text
    // stays in this document's list; the caller writes only the placeholder.
    Traductions[std::move(id)] = std::move(texteUTF8);
    return marqueur;
}

// Builds one item per non-empty text and stores them together under a single placeholder. With key
// "T", languages "fr" and "en" and texts "a" and "b", the items are "T|fr=a" and "T|en=b". If
// every text is empty, sortie is not touched.
void TStructureQRB::EcritTextesUTF8(const TListeStringsUTF8& textes, int premier, std::string& sortie,
                                    std::string_view cle)
{
    if (textes.DonneNombre() == 0)
        return;
    std::string resultat;
    for (int i = 0; i < textes.DonneNombre(); ++i) {
        const std::string* t = textes.DonneChaine(i);
        if (!t || t->empty())
            continue;
        if (!resultat.empty())
            AjouteVirguleItem(resultat);
        resultat.append(cle);
        resultat += '|';
        // The language index is premier plus the position in the list, and skipped texts still
        // count: with premier 1, the third text belongs to language 3. With no language settings
        // loaded the code is empty.
        resultat += ParamLangues ? ParamLangues->DonneCode(premier + i) : std::string();
        resultat += '=';
        // Commas separate items and brackets have a meaning of their own in the file, so they are
        // escaped inside a text: "[a,b]" becomes "\[a\,b\]".
        std::string texte = Remplace(*t, ",", "\\,");
        texte = Remplace(texte, "[", "\\[");
        texte = Remplace(texte, "]", "\\]");
        resultat += texte;
    }
    if (resultat.empty())
        return;
    AjouteVirguleItem(sortie);
    sortie += DocumentTraductions(this)->AjouteTraduction(std::move(resultat));
}

// Gives a list, or the document's own when elements is null, a new Document pointer at every depth
// of nested blocks. No item is moved. The visiting order does not matter, as all items receive the
// same value.
TListeElementsQRB* TStructureQRB::ChangeDocument(TStructureQRB* document, TListeElementsQRB* elements)
{
    TListeElementsQRB* liste = elements ? elements : &Elements;
    std::vector<TListeElementsQRB*> pile{liste};
    while (!pile.empty()) {
        TListeElementsQRB* l = pile.back();
        pile.pop_back();
        for (auto& e : *l) {
            if (!e)
                continue;
            e->Document = document;
            if (e->Type == QRB_BLOC)
                pile.push_back(&CommeElement<TtplBlocQRB>(e)->Enfants);
        }
    }
    return liste;
}

// Moves the items of source into cible, keeping their order, and returns how many slots were
// moved. An index below zero means the start, one past the end means the end: [A, B] with [X, Y]
// at 1 gives [A, X, Y, B]. The two lists must be different. The items' Document pointers are not
// updated here; ChangeDocument does that.
int InsereListe(TListeElementsQRB& cible, TListeElementsQRB& source, int indice)
{
    const int n = static_cast<int>(source.size());
    size_t i = indice < 0 ? 0 : std::min(static_cast<size_t>(indice), cible.size());
    for (auto& e : source)
        cible.insert(cible.begin() + static_cast<std::ptrdiff_t>(i++), std::move(e));
    // The loop leaves only emptied pointers behind, so they are removed.
    source.clear();
    return n;
}
