#pragma once
// What the processing-step property editor keeps during one run of its dialog; shared by its
// row builders (ProprietesTraitementLignes.cpp) and its write-back (ProprietesTraitement.cpp).
#include <string>
#include <string_view>

#include "base/ListeTabStrings.h"
#include "zones/ParamValeurInspecteur.h"
#include "designer/StructListeUnicites.h"

class TFenetreIntegree;
class TStructureQRB;
class TtplBlocQRB;

namespace detail {

struct TEditionTraitement {
    TStructureQRB* Document = nullptr;
    TtplBlocQRB* Bloc = nullptr;          // the tpl_traitement block
    int Type = -1;                        // its TypeTraitement, -1 when absent
    TListeTabStrings ZonesDocument;       // value zones of the document's input forms, sorted
    TListeTabStrings ZonesAppelants;      // callers' zones and variables, sorted
    TListeTabStrings ZonesFiltre;         // callers' zones then the document's (lists, prints)
    TStructListeUnicites Unicites;        // loaded for types 0 and 2
    TListeLignesInspecteur Lignes;
    bool SectionMontree = false;          // a section header was added
    TFenetreIntegree* FenetreFixe = nullptr;   // the single form's window of a fixed form
    std::string ClasseAvant;              // that window's CSS class before the dialog
    TListeTabStrings ChampsFixe;          // field table of the fixed form's rows
};

// An on/off row of a tpl_config key: shown `Actif` when the stored value passes the test, else
// `Inactif`; written `Ecrite` when the value is `Actif` (with `SaufInactif`: when it is not
// `Inactif`), else the key is removed.
enum class TestCle { Egal1, Commence1, Commence0 };
struct TLigneDrapeau {
    std::string_view Libelle;
    const char* Cle;
    std::string_view Choix;
    std::string_view Actif;
    std::string_view Inactif;
    TestCle Test;
    const char* Ecrite;
    bool SaufInactif;
};
// A text row of a tpl_config key, removed when emptied.
struct TLigneTexte {
    std::string_view Libelle;
    const char* Cle;
};
// The row of that caption, null when the caption names none.
const TLigneDrapeau* ChercheDrapeau(std::string_view libelle);
const TLigneTexte* ChercheTexte(std::string_view libelle);

// A value of the block's tpl_config ("" when absent).
std::string LitCle(const TEditionTraitement& e, const char* cle);
// Builds the rows of the block's type into e.Lignes (the fixed form's merged rows included).
void ConstruitLignesTraitement(TEditionTraitement& e);

} // namespace detail
