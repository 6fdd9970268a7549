#pragma once
// The database-field zone: the value of one field ("table.field") on a screen, a column of a
// list, or, in a print layout or an advanced list, a computed value (a formula of the form, with
// an optional link formula and barcode).
#include <memory>
#include <string>
#include <vector>

#include "zones/TableauZoneType.h"

class TRegistreZones;
class TChampBDD;
class TFormulaireQRB;
class TStructBoutonsMemoHTML;

class TZoneTypeHTMLChamp : public TTableauZoneType {
public:
    TZoneTypeHTMLChamp(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy of a field zone (the two suggestion lists start empty); `nouvelId` replaces the
    // identifier when not empty. With an owner the copy gets a control at that rectangle with the
    // source control's box; without (the simplified list wizard), none.
    TZoneTypeHTMLChamp(const TZoneTypeHTMLChamp& source, TSurfaceConception* proprietaire, int gauche, int haut,
                       int largeur, int hauteur, const std::string& nouvelId);
    ~TZoneTypeHTMLChamp() override;
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    // The caption → member table of its plain inspector rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresInspecteur();
    // The registry's model factory.
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    {
        return new TZoneTypeHTMLChamp(surface, bloc);
    }

    // Creates the design control through the zone registry, showing the field part of the
    // identifier; never the smartphone marker.
    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    // Print frame and colours in a print layout, styles of the "h2" element on screens; nothing at
    // all on a standard list.
    void ActualiseControle(bool rafraichir) override;

    // Rows of a standard-list column for the simplified list wizard (the column's formulas live
    // in the second form under the block), and their reading back.
    void AjouteLignesInspecteur(TListeLignesInspecteur& lignes);
    void AppliqueLignesInspecteur(const TListeLignesInspecteur& lignes);

    std::unique_ptr<TListeTabStrings> ListeChampsTables;
    std::unique_ptr<TListeTabStrings> ListeFormulesExistantes;
    bool ZoneCalculee = false;
    bool CodeBarre = false;
    std::string OperateurRechercheRapide = "==";
    bool ZoneNonModifiableSaisieSimplifiee = false;
    bool Obligatoire = false;
    std::unique_ptr<TStructBoutonsMemoHTML> BoutonsHTML;
    bool ConversionMemoHtml2BrutOk = false;
    std::string NbCaracteresMemoAffiches = "Auto";
    std::string FmlStyleZone;
    bool LinkHttpOk = false;

private:
    // The field the identifier names in the database description, null when none.
    const TChampBDD* ChampNomme() const;
    // The form of the window the zone sits on, null when none.
    TFormulaireQRB* FormulaireFenetre() const;
    // The form holding a list column's entries: the second form under the block.
    TFormulaireQRB* FormulaireColonne() const;
    // Rows of a print layout or an advanced list.
    void AjouteLignesCalcul(TListeLignesInspecteur& lignes, bool impression);
    void AjouteLignesFormule(TListeLignesInspecteur& lignes, TFormulaireQRB* formulaire);
    // Reads back the rows the zone's inspector and a list column share.
    void AppliqueLigneSaisieSimplifiee(TParamValeurInspecteur& ligne, TFormulaireQRB* formulaire);
    void DimensionneSurLigne(TObjetADeplacer* cadre);
    // Gives the control's label the font and its colour.
    void AffectePoliceLibelle(const TPoliceZone& police);
    void ActualiseImpression();
    void ActualiseEcran();

    // Copies of BoutonsHTML lent to "Paramètre saisie simplifiée" rows until they are read back.
    std::vector<std::unique_ptr<TStructBoutonsMemoHTML>> boutonsLignes_;
};
