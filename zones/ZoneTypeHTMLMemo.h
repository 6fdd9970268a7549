#pragma once
// The HTML memo zone: a multi-line rich-text field with its toolbar buttons, the toolbar's
// position, read-only and separate-window flags and, in multi-line forms, a resize height.
#include <cstdint>
#include <memory>
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;
class TStructBoutonsMemoHTML;

class TZoneTypeHTMLMemo : public TTableauZoneType {
public:
    // `nouvelleZone`: drawn by the user (a memo drawn on a multi-line form opens in a separate
    // window); clear for a zone read from a line.
    TZoneTypeHTMLMemo(TStructFenetreIntegree* surface, TtplBlocQRB* bloc, bool nouvelleZone);
    // Copy with its own control on `proprietaire` (no control without one); `nouvelId` replaces
    // the identifier when not empty. The copy keeps the source's toolbar and its position.
    TZoneTypeHTMLMemo(const TZoneTypeHTMLMemo& source, TSurfaceConception* proprietaire, int gauche, int haut,
                      int largeur, int hauteur, const std::string& nouvelId);
    ~TZoneTypeHTMLMemo() override;
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    // The caption → member table of its plain inspector rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresInspecteur();
    // The registry's model factory (a zone read from a line).
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    {
        return new TZoneTypeHTMLMemo(surface, bloc, false);
    }

    // Creates the design control through the zone registry; the toolbar floats.
    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    // Colour, font and box from the style sheets; nothing for a list column or a print layout.
    void ActualiseControle(bool rafraichir) override;

    bool MemoARedimensionner = false;
    std::int32_t MemoHauteurRedimensionnee = 0;
    bool AffichageDansFenetreSeparee = false;
    bool LectureSeule = false;
    std::unique_ptr<TStructBoutonsMemoHTML> BoutonsHTML;
    std::string PositionPaletteMemo;
};
