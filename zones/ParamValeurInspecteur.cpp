/*
 * Creates inspector rows and finds them again by caption. Each builder goes through Ajoute,
 * directly or by way of AjouteLigneInspecteur, then fills the fields that set its kind of row
 * apart. The pointer returned lets the caller set further fields, while the list keeps ownership.
 */
#include "zones/ParamValeurInspecteur.h"

#include "base/ListeStrings.h"

// Defined here because destroying the unique_ptr needs the full TListeStrings type, which the
// header merely declares.
TIdentifiantLigne::TIdentifiantLigne() = default;
TIdentifiantLigne::~TIdentifiantLigne() = default;

TParamValeurInspecteur::TParamValeurInspecteur() = default;
TParamValeurInspecteur::~TParamValeurInspecteur() = default;

namespace {

TParamValeurInspecteur* Ajoute(TListeLignesInspecteur& liste)
{
    liste.push_back(std::make_unique<TParamValeurInspecteur>());
    // The row lives on the heap, so this pointer survives later growth of the vector. It dangles
    // once the list drops the row.
    return liste.back().get();
}

// The fields shared by the text, combo and UTF-8 rows.
void FixeObligation(TParamValeurInspecteur& l, bool obligatoire, TTexteLigne message, TTexteLigne condition)
{
    // TTexteLigne is just a view. Assigning it to the row's strings copies the characters, so the
    // caller's texts need not outlive the call.
    l.Obligatoire = obligatoire;
    l.MessageObligatoire = message.texte;
    l.LibelleCondition = condition.texte;
}

} // namespace

TParamValeurInspecteur* AjouteLigneInspecteur(TListeLignesInspecteur& liste, TTexteLigne libelle,
                                              TTexteLigne valeur, bool obligatoire,
                                              TTexteLigne message, TTexteLigne libelleCondition)
{
    TParamValeurInspecteur* l = Ajoute(liste);
    l->Libelle = libelle.texte;
    l->Valeur = valeur.texte;
    FixeObligation(*l, obligatoire, message, libelleCondition);
    return l;
}

TParamValeurInspecteur* AjouteComboInspecteur(TListeLignesInspecteur& liste, TTexteLigne libelle,
                                              TTexteLigne valeur, TTexteLigne choix, bool modifiable,
                                              bool obligatoire, TTexteLigne message,
                                              TTexteLigne libelleCondition)
{
    // A combo is a text row with choices added, so its value also sits in Valeur and is not
    // checked against the choices here.
    TParamValeurInspecteur* l = AjouteLigneInspecteur(liste, libelle, valeur, obligatoire, message, libelleCondition);
    l->EstCombo = true;
    l->ListeValeurs = choix.texte;
    l->ComboModifiable = modifiable;
    return l;
}

TParamValeurInspecteur* AjouteTypeInspecteur(TListeLignesInspecteur& liste, TTexteLigne libelle,
                                             TTexteLigne valeur, TTexteLigne typeEditeur,
                                             TTexteLigne repertoire, bool obligatoire,
                                             TTexteLigne message, TtplBlocQRB* blocQRB,
                                             TTexteLigne jointures)
{
    // No condition caption is passed, so LibelleCondition stays empty for these rows.
    TParamValeurInspecteur* l = AjouteLigneInspecteur(liste, libelle, valeur, obligatoire, message);
    l->TypeEditeur = typeEditeur.texte;
    l->AvecEditeur = true;
    l->Repertoire = repertoire.texte;
    l->BlocQRB = blocQRB;
    l->Jointures = jointures.texte;
    return l;
}

TParamValeurInspecteur* AjouteLigneUTF8Inspecteur(TListeLignesInspecteur& liste, TTexteLigne libelle,
                                                  TTexteLigne valeurUTF8, bool obligatoire,
                                                  TTexteLigne message, TTexteLigne libelleCondition)
{
    TParamValeurInspecteur* l = Ajoute(liste);
    l->Libelle = libelle.texte;
    l->ValeurUTF8 = valeurUTF8.texte;
    // This flag makes DonneValeur return ValeurUTF8. Valeur stays empty in such a row, so code
    // reading it directly would miss the text.
    l->EstUTF8 = true;
    FixeObligation(*l, obligatoire, message, libelleCondition);
    return l;
}

TParamValeurInspecteur* AjouteSectionInspecteur(TListeLignesInspecteur& liste, TTexteLigne titre)
{
    TParamValeurInspecteur* l = Ajoute(liste);
    l->TypeLigne = TParamValeurInspecteur::LigneSection;
    // The title does not go into Libelle, so ChercheLigneInspecteur cannot find a section by its
    // title.
    l->TitreSection = titre.texte;
    return l;
}

TParamValeurInspecteur* AjouteSeparateurInspecteur(TListeLignesInspecteur& liste)
{
    TParamValeurInspecteur* l = Ajoute(liste);
    l->TypeLigne = TParamValeurInspecteur::LigneSeparateur;
    return l;
}

TParamValeurInspecteur* ChercheLigneInspecteur(const TListeLignesInspecteur& liste, std::string_view libelle)
{
    // Null entries are skipped, and with duplicate captions the first row wins. An empty caption
    // matches the first row without one, such as a section or separator.
    for (const auto& l : liste)
        if (l && l->Libelle == libelle)
            return l.get();
    return nullptr;
}

bool LibelleCommencePar(const TParamValeurInspecteur& ligne, std::string_view prefixe)
{
    // substr stops at the end of a short caption, which then compares unequal. An empty prefix
    // matches every row.
    return std::string_view(ligne.Libelle).substr(0, prefixe.size()) == prefixe;
}
