#pragma once
// The input zone: a one-line entry field bound to a database field (or a memory zone of the
// screen); on print layouts a fillable object of the generated document.
#include <cstdint>
#include <memory>
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;

class TZoneTypeHTMLSaisie : public TTableauZoneType {
public:
    TZoneTypeHTMLSaisie(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy of an input zone with its own settings (the two formula tables start empty); a new
    // identifier when `id` is not empty. The copy gets a control at that rectangle on the owner
    // with the source control's box.
    TZoneTypeHTMLSaisie(const TZoneTypeHTMLSaisie& source, TSurfaceConception* proprietaire, int gauche, int haut,
                        int largeur, int hauteur, const std::string& id);
    ~TZoneTypeHTMLSaisie() override;
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    // The caption → member table of its plain inspector rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresInspecteur();
    // A new input zone (model factory of the zone registry).
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);

    // Creates the design control on the owner; it shows the field part of the identifier.
    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    void ActualiseControle(bool rafraichir) override;

    std::string ConformiteTableAide;
    std::string CaptureAutoTableAide;
    bool Autocompletion = false;
    bool TypeMotPasse = false;
    bool Obligatoire = false;
    bool LectureSeule = false;
    bool MemoriseDerniereSaisieOk = false;
    std::int32_t HauteurZoneSaisie = -1;   // pixels; -1 = not measured
    std::string TypeZone = "A";
    std::string PdfTypeObjet = "Saisie";
    std::string IdPdf;
    bool ValeurInitialeOk = false;
    std::unique_ptr<TListeTabStrings> ListeChampsTables;
    std::unique_ptr<TListeTabStrings> ListeAutresFormules;

private:
    void AjouteLignesImpression(TListeLignesInspecteur& lignes);
    void AjouteLignesEcran(TListeLignesInspecteur& lignes);
    // The fields of the screen's tables and the zones with a private virtual query.
    void RemplitChampsTables();
    // The value zones of the calling steps and the other formulas of the enclosing block.
    void RemplitAutresFormules(TParamValeurInspecteur& ligne);
    // Reads back one row its table leaves out (alignment, initial value).
    void AppliqueLigne(const TParamValeurInspecteur& ligne);
    void DimensionneImpression(TObjetADeplacer* cadre, bool nouvelleZone);
    void DimensionneEcran(TObjetADeplacer* cadre, bool nouvelleZone, const TChampBDD* champ);
    // Applies the zone's font and the "input" style to the control's font.
    void AppliquePolice();
};
