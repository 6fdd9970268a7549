#pragma once
// What the twenty further zone types (codes 1010-1021, 1024-1031) do alike: which of them show
// an identifier row, the general rows, the smartphone marker and keep a millimetre position;
// the steps of CreeControle and of the copy constructor; the frame of their inspector; the
// conventions of their own rows and zone-line keys; the guard of their refresh.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "zones/MembresInspecteur.h"
#include "zones/ParamValeurInspecteur.h"

class TAdvControle;
class TObjetADeplacer;
class TSurfaceConception;
class TTableauZoneType;
class TtplBlocQRB;

namespace suite {

// How a further type takes part in the common operations.
struct TProfilType {
    std::uint16_t Code;
    bool Inspecteur;   // properties in the object inspector (else a wizard or own editor)
    bool LigneIdentifiant;   // "Identifiant" row
    bool ParametresGeneraux;   // "Paramètres généraux" block (the base also omits it in print
                               // layout and on screens of TypeTraitement 1)
    bool MarqueurMobile;   // smartphone marker on the control when built
    bool PositionMm;   // millimetre position kept when built in a print layout
};

// The profile of a further type; null for any other code.
const TProfilType* DonneProfil(std::uint16_t code);

// CreeControle: keeps the component, creates the type's control through the zone registry,
// attaches it to the zone; then, as the type's profile says, the smartphone marker of a mobile
// zone and, in a print layout, the rectangle in millimetres (left less the window's strip).
// The control, or null when none was made.
TAdvControle* CreeControle(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                           int hauteur);

// The copied control takes the box of the source's control (and a line its orientation).
void CopieControle(TAdvControle& copie, const TAdvControle& source);

// The end of a copy constructor, after the base copy and the own settings: the new identifier
// when not empty, then, on a component, the zone's CreeControle at the rectangle and, with
// `copierBoite`, the box of the source's control.
template <class Z>
void TermineCopie(Z& copie, const Z& source, const std::string& nouvelId, TSurfaceConception* proprietaire, int gauche,
                  int haut, int largeur, int hauteur, bool copierBoite = true)
{
    if (!nouvelId.empty())
        copie.Id = nouvelId;
    if (!proprietaire)
        return;
    copie.CreeControle(proprietaire, gauche, haut, largeur, hauteur);
    if (copierBoite && copie.Controle && source.Controle)
        CopieControle(*copie.Controle, *source.Controle);
}

// The inspector of a further type. Rows: "Identifiant" (mandatory) and its separator where the
// profile has it, `separateursIdentifiant` − 1 more separators, the section "Paramètres
// spécifiques de l'objet", the type's rows, a separator, the base rows (the general block as
// the profile says, the position rows always). On OK: the base rows, then each row in order
// (sections and separators skipped) into its member of `Membres` or, outside the table, through
// `AppliqueLigne`, then `ApresLignes`, then ActualiseControle, then, with `AjusteCadre`, the
// frame takes the control's outer height and width.
struct TInspecteur {
    std::function<void(TListeLignesInspecteur&)> AjouteLignes;
    TMembresInspecteur Membres;   // the type's plain rows
    std::function<void(const TParamValeurInspecteur&)> AppliqueLigne;
    std::function<void()> ApresLignes;
    int SeparateursIdentifiant = 1;
    bool AjusteCadre = true;
    std::string Titre;   // the inspector's caption; empty: the type's display name
};
// True when the user confirmed. Caption: the type's display name.
bool AfficheInspecteur(TTableauZoneType& zone, TObjetADeplacer* cadre, const TInspecteur& inspecteur);

// Own rows.
// A yes/no combo ("Oui;Non"), shown "Oui" when on.
TParamValeurInspecteur* AjouteLigneOuiNon(TListeLignesInspecteur& lignes, std::string_view libelle, bool valeur);
// A colour row ("r-g-b").
TParamValeurInspecteur* AjouteLigneCouleur(TListeLignesInspecteur& lignes, std::string_view libelle,
                                           const std::string& couleur, TtplBlocQRB* bloc);
// A file row starting in `repertoire`, with a filter "label|pattern|…".
TParamValeurInspecteur* AjouteLigneFichier(TListeLignesInspecteur& lignes, std::string_view libelle,
                                           const std::string& valeur, const std::string& repertoire,
                                           std::string_view filtre, TtplBlocQRB* bloc);

// Own zone-line keys: each as ",cle=valeur".
// A flag written only when on, with `oui` ("Oui", or "1" where a type says so).
void AjouteDrapeau(std::string& texte, std::string_view cle, bool valeur, std::string_view oui = "Oui");
// A text written only when not empty, "," "[" "]" as "\," "\[" "\]": a text read from a line
// (where "\," gives ",") then reads back whole, also one the zone's format writes as it stands
// (a colour, a font, a key name), which a comma would otherwise cut.
void AjouteTexte(std::string& texte, std::string_view cle, const std::string& valeur);
// The end of a zone line: "]" and CR LF.
void FermeLigne(std::string& texte);

// The guard of the refreshes that act only on screens other than "Liste standard"
// (TypeTraitement 0) and, unless `impressionAussi`, not in a print layout.
bool RafraichissementPermis(const TTableauZoneType& zone, bool impressionAussi);

} // namespace suite
