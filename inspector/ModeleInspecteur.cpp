/*
 * Keeps the edited texts of an inspector's value cells beside the rows they came from. Remplit
 * copies the row values into cellules_, edits and button presses then change the cells, and Valide
 * writes them back to the rows. Cell i belongs to entry i of the caller's list, so that list must
 * not be resized or reordered in between. Spans, editors and colours are worked out from the row's
 * flags at each call, while rows that depend on one another are found by caption.
 */
#include "inspector/ModeleInspecteur.h"

#include <algorithm>

#include "base/Explode.h"
#include "zones/TextesInspecteur.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"

namespace {

constexpr uint32_t Noir = 0x000000;
constexpr uint32_t Blanc = 0xFFFFFF;
constexpr uint32_t GrisLibelles = 0xDAD8D8;   // 218, 216, 216
constexpr uint32_t BleuMarine = 0x000080;

} // namespace

TModeleInspecteur::TModeleInspecteur() = default;
TModeleInspecteur::~TModeleInspecteur() = default;

void TModeleInspecteur::Remplit(TListeLignesInspecteur* liste)
{
    ListeLignes = liste;
    // With a null list the cells stay empty, so NombreLignes gives 0 and the loops do not reach
    // Ligne, which dereferences the list.
    cellules_.clear();
    if (liste) {
        // Done before the cells are built: Ligne dereferences its entry, and a removal afterwards
        // would shift rows against cells.
        std::erase_if(*liste, [](const auto& l) { return !l; });
        cellules_.reserve(liste->size());
        // Rows that hold no value still get an empty cell, which keeps the indices aligned.
        for (const auto& l : *liste)
            cellules_.push_back(l->TypeLigne == TParamValeurInspecteur::LigneValeur ? l->DonneValeur() : std::string());
    }
    MarqueModifieSurOk = true;
}

std::string TModeleInspecteur::CelluleAnsi(int i) const
{
    return Ligne(i).EstUTF8 ? plat::Utf8VersAnsi(cellules_[i]) : cellules_[i];
}

void TModeleInspecteur::FixeCelluleAnsi(int i, std::string_view ansi)
{
    cellules_[i] = Ligne(i).EstUTF8 ? plat::AnsiVersUtf8(ansi) : std::string(ansi);
}

std::vector<std::string> TModeleInspecteur::Choix(int i) const
{
    std::vector<std::string> choix;
    if (Ligne(i).EstCombo)
        TExplodeToArray(Ligne(i).ListeValeurs, ";", &choix);
    return choix;
}

std::optional<TFusionCellules> TModeleInspecteur::Fusion(int i) const
{
    const TParamValeurInspecteur& l = Ligne(i);
    // A row without a value spans caption, value and button columns. A value row without an editor
    // has no button, so its value takes that column too; with an editor nothing is merged.
    if (l.TypeLigne != TParamValeurInspecteur::LigneValeur)
        return TFusionCellules{ColonneLibelle, 3};
    if (!l.AvecEditeur)
        return TFusionCellules{ColonneValeur, 2};
    return std::nullopt;
}

bool TModeleInspecteur::AdvStringGridCanEditCell(int i, int colonne) const
{
    const TParamValeurInspecteur& l = Ligne(i);
    // A value row is either typed into or changed through its button, not both: AvecBouton tests
    // the same flag the other way round.
    return colonne == ColonneValeur && l.TypeLigne == TParamValeurInspecteur::LigneValeur && !l.AvecEditeur;
}

EditeurCellule TModeleInspecteur::AdvStringGridGetEditorType(int i, int colonne) const
{
    if (!AdvStringGridCanEditCell(i, colonne))
        return EditeurCellule::Aucun;
    const TParamValeurInspecteur& l = Ligne(i);
    if (!l.EstCombo)
        return EditeurCellule::Texte;
    return l.ComboModifiable ? EditeurCellule::ComboModifiable : EditeurCellule::ComboListe;
}

bool TModeleInspecteur::AvecBouton(int i) const
{
    const TParamValeurInspecteur& l = Ligne(i);
    return l.TypeLigne == TParamValeurInspecteur::LigneValeur && l.AvecEditeur;
}

TAspectCellule TModeleInspecteur::AdvStringGridGetCellColor(int i, int colonne) const
{
    const TParamValeurInspecteur& l = Ligne(i);
    TAspectCellule a;
    // The order of these tests sets priority, later colours replacing earlier ones. A mandatory
    // caption keeps the grey background under navy text; a mandatory section ends white on black
    // but stays bold, since Gras is not reset.
    if (colonne == ColonneLibelle) {
        a.Texte = Noir;
        a.Fond = GrisLibelles;
    }
    if ((colonne == ColonneLibelle || colonne == ColonneValeur) && l.Obligatoire) {
        a.Texte = BleuMarine;
        a.Gras = true;
    }
    if (l.EstSection()) {
        a.Texte = Blanc;
        a.Fond = Noir;
    }
    if (l.EstSeparateur())
        a.Fond = Blanc;
    return a;
}

int TModeleInspecteur::IndiceLibelle(std::string_view libelle) const
{
    // The first match wins, so a later row with the same caption cannot be reached by caption.
    for (int i = 0; i < NombreLignes(); ++i)
        if (Ligne(i).Libelle == libelle)
            return i;
    return -1;
}

std::string TModeleInspecteur::ValeurParLibelle(std::string_view libelle) const
{
    const int i = IndiceLibelle(libelle);
    return i < 0 ? std::string() : CelluleAnsi(i);
}

bool TModeleInspecteur::ExisteLibelle(std::string_view libelle) const
{
    return IndiceLibelle(libelle) >= 0;
}

// Row i holds a link, formula, style or help setting while the identifier row is empty.
bool TModeleInspecteur::DependDeIdentifiantVide(int i) const
{
    namespace Tx = textes::inspecteur;
    const std::string& libelle = Ligne(i).Libelle;
    const bool dependant = libelle == Tx::NomLien || libelle == Tx::FormuleCreation || libelle == Tx::FormuleToujours ||
                           libelle == Tx::StyleCreation || libelle == Tx::StyleToujours || libelle == Tx::NomAide;
    // ValeurParLibelle gives an empty text for a missing row as well, so without the ExisteLibelle
    // test a list with no identifier row would have these settings cleared.
    return dependant && !cellules_[i].empty() && ExisteLibelle(Tx::Identifiant) &&
           ValeurParLibelle(Tx::Identifiant).empty();
}

bool TModeleInspecteur::Valide()
{
    for (int i = 0; i < NombreLignes(); ++i) {
        TParamValeurInspecteur& l = Ligne(i);
        // Clearing comes before the copy, so the row receives the empty text and the mandatory
        // check sees it.
        if (DependDeIdentifiantVide(i))
            cellules_[i].clear();
        if (l.TypeLigne != TParamValeurInspecteur::LigneValeur)
            continue;
        (l.EstUTF8 ? l.ValeurUTF8 : l.Valeur) = cellules_[i];
        if (!l.Obligatoire || !l.DonneValeur().empty())
            continue;
        // The condition is read from the cells, so it sees the current edit even when its row
        // comes later in the list. An empty or missing condition row lifts the obligation.
        if (!l.LibelleCondition.empty() && ValeurParLibelle(l.LibelleCondition).empty())
            continue;
        plat::Messages().Information(textes::inspecteur::TitreControleSaisie, l.MessageObligatoire);
        // The rows up to and including this one have already taken their new values.
        return false;
    }
    return true;
}

bool TModeleInspecteur::AppuiBouton(int i, void* fenetre)
{
    // The range test must come first, because AvecBouton indexes the list unchecked.
    if (i < 0 || i >= NombreLignes() || !AvecBouton(i))
        return false;
    // The editor works on an 8-bit copy, so a press that reports no change leaves the cell's own
    // bytes alone.
    std::string cellule = CelluleAnsi(i);
    if (!AdvStringGridButtonClick(Ligne(i), cellule, *this, fenetre))
        return false;
    FixeCelluleAnsi(i, cellule);
    return true;
}
