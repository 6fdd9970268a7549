#pragma once
// The check-box zone: a check box with one caption per dossier language.
#include <memory>
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;

class TZoneTypeHTMLCheckBox : public TTableauZoneType {
public:
    // A new zone: both flags off, one empty caption per language.
    TZoneTypeHTMLCheckBox(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy of `source` with its own control on `proprietaire` at that rectangle; `nouvelId`, when
    // not empty, becomes the identifier.
    TZoneTypeHTMLCheckBox(const TZoneTypeHTMLCheckBox& source, TSurfaceConception* proprietaire, int gauche,
                          int haut, int largeur, int hauteur, const std::string& nouvelId);
    ~TZoneTypeHTMLCheckBox() override;
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    // The caption → member table of its plain inspector rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresInspecteur();

    // Model factory of the registry.
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);

    // Creates the zone's control on `proprietaire` (nothing without a window).
    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    void ActualiseControle(bool rafraichir) override;

    bool LectureSeule = false;
    bool MemoriseDerniereSaisieOk = false;
    std::unique_ptr<TListeStrings> Texte;
    std::unique_ptr<TListeStringsUTF8> TexteUTF8;
};
