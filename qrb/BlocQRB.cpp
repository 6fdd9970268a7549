// Operations on one block: settings, child blocks, forms and direct parameters.
#include <algorithm>

#include "dossier/ParamGeneraux.h"
#include "qrb/OutilsQRB.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

using namespace qrbint;

namespace {

// The direct parameter that is occurrence n of the key, as an index of Enfants; -1 when none.
int IndiceParametre(const TListeElementsQRB& enfants, std::string_view cle, int n)
{
    // Only parameters with this key are counted, while the result is a position among all the
    // children. With children block, A, B, A, key A and n = 1 the answer is 3. A negative n
    // matches nothing and gives -1.
    int compteur = 0;
    for (size_t i = 0; i < enfants.size(); ++i) {
        const TParametreType1QRB* p = CommeElement<TParametreType1QRB>(enfants[i]);
        if (p && p->Cle == cle) {
            if (compteur == n)
                return static_cast<int>(i);
            ++compteur;
        }
    }
    return -1;
}

// A key of the block's tpl_config children (as TStructureQRB::LitConfig reads it).
const TParametreType1QRB* ParametreConfig(const TtplBlocQRB& b, std::string_view cle)
{
    // Only direct tpl_config children are searched. When a first one lacks the key the search goes
    // on in the next, so the first match in child order wins.
    for (const auto& e : b.Enfants) {
        const TtplBlocQRB* config = CommeElement<TtplBlocQRB>(e);
        if (!config || config->Nom != "tpl_config")
            continue;
        for (const auto& f : config->Enfants)
            if (const TParametreType1QRB* p = CommeElement<TParametreType1QRB>(f); p && p->Cle == cle)
                return p;
    }
    return nullptr;
}

// The "TypeTraitement" of a block read from its tpl_config; -1 when absent. A value that is no
// whole number is read as -1 too, so that a damaged file still loads and saves.
int TypeTraitementDe(const TtplBlocQRB& b)
{
    const TParametreType1QRB* p = ParametreConfig(b, "TypeTraitement");
    if (!p)
        return -1;
    return LitTypeTraitement(p->Valeur).value_or(-1);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Settings of the block

std::string TtplBlocQRB::DonneNomCle() const
{
    // An absent key and an empty value both come back as an empty string.
    const TParametreType1QRB* p = ParametreConfig(*this, "NomCle");
    return p ? p->Valeur : std::string();
}

int TtplBlocQRB::DonneTypeTraitement() const
{
    return TypeTraitementDe(*this);
}

// The block's own non-empty class wins; otherwise the default for its treatment type is taken from
// the general settings.
std::string TtplBlocQRB::DonneClasseCSSPrincipale() const
{
    if (const TParametreType1QRB* p = ParametreConfig(*this, "ClasseCSSPrincipale"); p && !p->Valeur.empty())
        return p->Valeur;
    // "1" holds when there is no current structure or it has no "TypePanneau". The presence flag
    // matters: a key that is present but empty replaces the "1".
    std::string panneau = "1";
    if (StructureQRBCourante) {
        bool present = false;
        std::string v = StructureQRBCourante->LitGeneral("TypePanneau", &present);
        if (present)
            panneau = v;
    }
    if (!ParamGeneraux)
        return {};
    const TParamGeneraux& g = *ParamGeneraux;
    switch (DonneTypeTraitement()) {
    case TRAITEMENT_LISTE_STANDARD: return g.ClasseCSSDefautListeStandard;
    case TRAITEMENT_LISTE_AVANCEE: return g.ClasseCSSDefautListeAvancee;
    case TRAITEMENT_FORMULAIRE_STANDARD: return g.ClasseCSSDefautFormulaireStandard;
    case TRAITEMENT_FORMULAIRE_MULTI_LIGNES: return g.ClasseCSSDefautFormulaireMultiLignes;
    // Only the fixed form depends on the panel: "3" gives the left panel's class, while "1", an
    // empty text or an unlisted value gives the plain fixed form's.
    case TRAITEMENT_FORMULAIRE_FIXE:
        if (panneau == "2") return g.ClasseCSSDefautPanneauHaut;
        if (panneau == "3") return g.ClasseCSSDefautPanneauGauche;
        if (panneau == "4") return g.ClasseCSSDefautPanneauDroit;
        if (panneau == "5") return g.ClasseCSSDefautPageAcces;
        return g.ClasseCSSDefautFormulaireFixe;
    // Reached among others with -1, the type of a block that has none or an unreadable one.
    default: return {};
    }
}

std::string TtplBlocQRB::DonneNomFichierExterne() const
{
    return Nom == "tpl_qrb_externe" ? LitParametre("NomFichier", 0) : std::string();
}

void TtplBlocQRB::EcritNomFichierExterne(std::string_view nomFichier)
{
    // On a block of another kind the call does nothing and gives no sign of it. The empty last
    // argument makes EcritParametre write the ordinary value, not the UTF-8 one.
    if (Nom == "tpl_qrb_externe")
        EcritParametre("NomFichier", nomFichier, 0, {});
}

bool TtplBlocQRB::EstClasseurOngletsTraitement()
{
    const TtplBlocQRB* racine = DonneRacine();
    return Nom == "tpl_classeur_onglets" && racine && racine->Nom == "tpl_traitement";
}

bool TtplBlocQRB::EstOngletTraitement()
{
    const TtplBlocQRB* racine = DonneRacine();
    return Nom == "tpl_onglet" && racine && racine->Nom == "tpl_traitement";
}

// ---------------------------------------------------------------------------------------------
// Child blocks

bool TtplBlocQRB::ContientBloc(std::string_view noms) const
{
    // Names are separated by semicolons here but by commas in InsereBlocApres. One match among the
    // direct children is enough.
    std::vector<std::string> liste;
    Decoupe(noms, ';', liste);
    for (const auto& e : Enfants) {
        const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e);
        if (!b)
            continue;
        for (const auto& n : liste)
            if (b->Nom == n)
                return true;
    }
    return false;
}

// Returns the first block of that name, among the direct children or through the whole subtree, or
// null. The block still belongs to the tree, so the pointer dies with it.
TtplBlocQRB* TtplBlocQRB::ChercheBloc(std::string_view nom, bool enfantsDirects) const
{
    if (enfantsDirects) {
        for (const auto& e : Enfants)
            if (TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e); b && b->Nom == nom)
                return b;
        return nullptr;
    }
    TtplBlocQRB* trouve = nullptr;
    // The callback answers true as soon as a block is found, which tells the walk to stop at the
    // first match.
    ParcoursPrefixe(*this, [&](TGeneriqueQRB* e) {
        if (e->Type == QRB_BLOC && CommeElement<TtplBlocQRB>(e)->Nom == nom)
            trouve = CommeElement<TtplBlocQRB>(e);
        return trouve != nullptr;
    });
    return trouve;
}

int TtplBlocQRB::DonneIndexBloc(std::string_view nom) const
{
    // Parameters and forms count too, so the result can be used directly as an index into Enfants.
    for (size_t i = 0; i < Enfants.size(); ++i)
        if (const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(Enfants[i]); b && b->Nom == nom)
            return static_cast<int>(i);
    return -1;
}

void TtplBlocQRB::SupprimeBlocs(std::string_view nom)
{
    // Matches are destroyed in place first and the empty slots removed together afterwards, so
    // nothing shifts during the loop. Deeper blocks of that name are left alone unless their
    // parent goes.
    for (auto& e : Enfants)
        if (const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e); b && b->Nom == nom)
            e.reset();
    Enfants.erase(std::remove(Enfants.begin(), Enfants.end(), nullptr), Enfants.end());
}

void TtplBlocQRB::InsereBlocApres(TGeneriqueQRB* element, std::string_view noms)
{
    if (!element)
        return;
    // The block owns the item from here on, so it is freed even if a later step throws. The caller
    // must not delete it.
    std::unique_ptr<TGeneriqueQRB> possede(element);
    std::vector<std::string> liste;
    Decoupe(noms, ',', liste);
    size_t indice = 0;
    // Names are tried in the order given and the first one present decides. With children X, A, B,
    // A, C and names "Z,A,C", Z is absent and the last A is at 3, so the item goes in at 4, before
    // C.
    for (const auto& n : liste) {
        if (!ContientBloc(n))
            continue;
        for (size_t i = 0; i < Enfants.size(); ++i)
            if (const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(Enfants[i]); b && b->Nom == n)
                indice = i;
        break;
    }
    // Just after the last block of the name found, else after the first child; a block without
    // children gets the item as its only child.
    const size_t position = std::min(indice + 1, Enfants.size());
    Enfants.insert(Enfants.begin() + static_cast<std::ptrdiff_t>(position), std::move(possede));
}

void TtplBlocQRB::SupprimeEnfant(TGeneriqueQRB* element)
{
    // Erasing destroys the element, so the caller's pointer is dead afterwards. A null or a
    // pointer that is not a direct child changes nothing.
    for (auto it = Enfants.begin(); it != Enfants.end(); ++it) {
        if (it->get() == element && element) {
            Enfants.erase(it);
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Forms under the block

void TtplBlocQRB::RecenseFormulaires(std::vector<TFormulaireQRB*>& liste) const
{
    // Appends to the list without clearing it. The callback always answers false so that the walk
    // covers the whole subtree, and the pointers collected do not own the forms.
    ParcoursPrefixe(*this, [&](TGeneriqueQRB* e) {
        if (e->Type == QRB_FORMULAIRE)
            liste.push_back(CommeElement<TFormulaireQRB>(e));
        return false;
    });
}

int TtplBlocQRB::CompteFormulaires(bool enfantsDirects) const
{
    // Direct children are counted in place; otherwise the whole subtree is gathered and its size
    // taken.
    if (enfantsDirects)
        return static_cast<int>(std::count_if(Enfants.begin(), Enfants.end(),
                                              [](const auto& e) { return e && e->Type == QRB_FORMULAIRE; }));
    std::vector<TFormulaireQRB*> liste;
    RecenseFormulaires(liste);
    return static_cast<int>(liste.size());
}

// ---------------------------------------------------------------------------------------------
// Direct parameters

std::string TtplBlocQRB::LitParametre(std::string_view cle, int n) const
{
    // Only Valeur is read: a text stored through valeurUTF8 is not returned here. A missing
    // occurrence gives an empty string.
    const int i = IndiceParametre(Enfants, cle, n);
    return i < 0 ? std::string() : CommeElement<TParametreType1QRB>(Enfants[static_cast<size_t>(i)])->Valeur;
}

bool TtplBlocQRB::SupprimeParametre(std::string_view cle, int n)
{
    const int i = IndiceParametre(Enfants, cle, n);
    if (i < 0)
        return false;
    // Later occurrences move down by one: after removing 0, the former 1 is the new 0. To remove
    // them all, call with 0 until it returns false.
    Enfants.erase(Enfants.begin() + i);
    return true;
}

void TtplBlocQRB::EcritParametre(std::string_view cle, std::string_view valeur, int n, std::string_view valeurUTF8)
{
    const int i = IndiceParametre(Enfants, cle, n);
    // An existing occurrence has just one of its two texts changed: the UTF-8 one if given, else
    // the ordinary one. The other keeps its former content.
    if (i >= 0) {
        auto* p = CommeElement<TParametreType1QRB>(Enfants[static_cast<size_t>(i)]);
        if (valeurUTF8.empty())
            p->Valeur = valeur;
        else
            p->ValeurUTF8 = valeurUTF8;
        return;
    }
    // The line is composed only for a UTF-8 value, as key, equals sign and value: "Titre" with
    // "été" gives "Titre=été". Otherwise it stays empty.
    std::string ligne;
    if (!valeurUTF8.empty())
        ligne.append(cle).append("=").append(valeurUTF8);
    // The new parameter goes to the end whatever n was: with one occurrence present and n = 5 it
    // becomes occurrence 1, so fill occurrences in rising order.
    Enfants.push_back(std::make_unique<TParametreType1QRB>(cle, Document, valeur, "", this, ligne));
}
