#pragma once
// The image zone: a fixed picture of the dossier, a variable picture named by the zone's formula
// (inside a base folder or as a URL), or a picture held in a field of the current table or of
// another table found by a search key.
#include <memory>
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;
class TControleImage;
class TFormulaireQRB;
class TListeTabStrings;

class TZoneTypeHTMLImage : public TTableauZoneType {
public:
    TZoneTypeHTMLImage(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy with its own control on `proprietaire` when one is given (its picture loaded);
    // `nouvelId` replaces the identifier when not empty.
    TZoneTypeHTMLImage(const TZoneTypeHTMLImage& source, TSurfaceConception* proprietaire, int gauche, int haut,
                       int largeur, int hauteur, const std::string& nouvelId);
    ~TZoneTypeHTMLImage() override;
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    // The caption → member table of its plain inspector rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresInspecteur();
    // The registry's model factory.
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    {
        return new TZoneTypeHTMLImage(surface, bloc);
    }

    // Creates the design control through the zone registry (no picture loaded here).
    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    void ActualiseControle(bool rafraichir) override;

    // Rows of an image list column (the simplified list wizard); `entete` for the column's title.
    void AjouteLignesInspecteur(TListeLignesInspecteur& lignes, bool entete);
    void AppliqueLignesInspecteur(const TListeLignesInspecteur& lignes);

    // Loads `Image` from the dossier's system\images folder into the control (empties it when
    // `Image` is empty).
    void ChargeImage();
    // The zone's entry of "tpl_formule_toujours" in the form of its surface; empty without one.
    std::string LitFormule() const;

    std::string AltImg;
    std::string TailleImage = "DEFORMATION";
    std::string Image;
    std::string RepertoireBase;
    std::string ChampImage;
    bool ImageCentreeOk = false;
    std::string ImageAutreTableBdd;
    std::string CleRechercheAutreTableBdd;
    std::string NomChampImageAutresTableBdd;
    std::unique_ptr<TListeTabStrings> ListeChampsTables;
    float CoefZoomSmartphone = 1.0f;

private:
    TControleImage* ControleImage() const;
    std::int32_t CouleurSurface() const;
    TFormulaireQRB* FormulaireSurface() const;
    // The row form of a list screen (the second form under the block); null with fewer forms.
    TFormulaireQRB* FormulaireColonne() const;
    // After the inspector's OK: reloads the picture, sizes a new zone to it (capped by the
    // owner), takes the frame's size for an existing one, refreshes, and gives the frame the
    // control's outer size.
    void AjusteApresInspecteur(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone);
    // Stores the formula of the picture source in `formulaire` (removes the entry when empty).
    void StockeFormule(TFormulaireQRB* formulaire, std::string formule) const;
    // Reads the picture row back: the fixed picture, the variable picture's folder and field,
    // and its formula stored in `formulaire`.
    void AppliqueParametres(const TParamValeurInspecteur& ligne, TFormulaireQRB* formulaire);
};
