#pragma once
// The base of every screen zone: the settings all zone types share, the zone's design control,
// the common part of its zone line, its smartphone numbering and its style resolution.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "base/ChainesUTF8.h"
#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "zones/ParamValeurInspecteur.h"

class TAdvControle;
class TStructFenetreIntegree;
class TSurfaceConception;
class TtplBlocQRB;
class TChampBDD;
class TObjetADeplacer;
struct TLigneMembre;

// A font as the zones set it up (the widget side turns it into its own font).
struct TPoliceZone {
    std::string Nom = "Arial";
    std::int32_t Taille = 11;   // points
    bool Gras = false;
    bool Italique = false;
    bool Souligne = false;
    bool Barre = false;
    std::int32_t Couleur = 0;   // Windows colour
};

// Windows colours: red in the low byte, then green, then blue; system colours have 0xFF in the
// high byte and their index in the low byte.
inline constexpr std::int32_t CouleurRGB(int r, int v, int b)
{
    return (r & 0xFF) | ((v & 0xFF) << 8) | ((b & 0xFF) << 16);
}
inline constexpr std::int32_t CouleurBlanche = 0xFFFFFF;
inline constexpr std::int32_t CouleurSysteme(int indice)
{
    return static_cast<std::int32_t>(0xFF000000u | static_cast<std::uint32_t>(indice & 0xFF));
}

// CSS colour text to a Windows colour ("#rrggbb", a few names, system colour names, rgb(),
// rgba()); white for an empty or unknown text.
std::int32_t ConvertitCouleurCSS(const std::string& texte);
// "r-g-b" (decimal) to a Windows colour, each part reduced to its low eight bits.
std::int32_t ConvertitCouleurTexte(const std::string& texte);

// True when the dossier's theme version date sorts before "2015-01-01" (an empty one does):
// input and combo-box controls are then drawn the old way.
bool ThemeAncienStyle();


class TTableauZoneType {
public:
    TTableauZoneType(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy of a source zone (without control, owner component, millimetres or field list).
    explicit TTableauZoneType(const TTableauZoneType& source);
    TTableauZoneType& operator=(const TTableauZoneType&) = delete;
    virtual ~TTableauZoneType();

    // Opens the zone's inspector on the common rows (identifier, class, general and position
    // rows) and applies them when accepted; true when accepted.
    virtual bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone);
    // Appends the indentation, "[Type=" and the common items (no closing "]").
    virtual void EcritLigneZone(std::string& texte, const std::string& indentation);
    // Moves the control; sizes are outer sizes, -1 for a move only.
    virtual void Positionne(int gauche, int haut, int largeur, int hauteur);
    // The base hides the control of a system zone.
    virtual void ActualiseControle(bool rafraichir);

    std::uint16_t DonneType() const { return CodeType; }
    TAdvControle* DonneControle() const { return Controle; }
    // Called by the control's destructor only.
    void DetacheControle() { Controle = nullptr; }
    // Links zone and control both ways (the zone owns the control from now on).
    void AttacheControle(TAdvControle* controle);
    // Places the zone on `proprietaire`: remembers the window and attaches the control its zone
    // registry makes at that rectangle (none when the type has no control factory).
    void PoseControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    void DonneMotCleType(std::string& texte) const;
    void SupprimeFormulesEtStyles();
    void MarqueMobile(bool actif, bool garderLigne);
    static void CalculeLigneMobileMax(const TStructFenetreIntegree* surface, std::int32_t& maximum);
    std::string DonneNomChamp() const;
    std::string DonneTypeChamp(const TChampBDD* champ) const;

    // Common inspector rows. Rows are read back by their captions (zones/Textes.h).
    // Appends the "Identifiant" row, which carries the zone's type code, the options of the
    // identifier wizard and the private virtual field, then a separator; gives the row.
    TParamValeurInspecteur* AjouteLigneIdentifiant(TListeLignesInspecteur& lignes, bool obligatoire,
                                                   bool sansChampBDD, bool sansIdLibre, bool avecChampVirtuelPrive);
    // Appends the CSS class row (the class, marked when a style is defined on the identifier in
    // the theme's custom style sheet); gives the row.
    TParamValeurInspecteur* AjouteLigneClasseCSS(TListeLignesInspecteur& lignes, const std::string& element,
                                                 const std::string& cleBuilder);
    // Appends the general rows (tool tips, input indicators, flags, formulas and styles), unless
    // left out, and the position rows.
    void AjouteLignesGenerales(TListeLignesInspecteur& lignes, bool neutraliser, bool sansPartieGenerale);
    // Reads the rows of the captions above back into the zone (its formula, style and format
    // entries follow a renamed zone); other rows are left to the zone class.
    void AppliqueLignesGenerales(const TListeLignesInspecteur& lignes, TObjetADeplacer* cadre);
    // The caption → member table of the plain general rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresGeneraux();

    // Styles.
    void DonneClassesCSSParentes(std::string& classeSurface, std::string& classeEcran) const;
    void AppliqueStyleCSS(const std::string& element, const std::string& cleBuilder, TPoliceZone* police,
                          bool sansPolice, const std::string* classe);
    bool AppliqueFonte(TPoliceZone* police) const;

    // Applies a position and an outer size chosen in the inspector: through the selection frame
    // when the zone has one, else on its control (a new zone has no frame yet).
    void AppliqueGeometrie(TObjetADeplacer* cadre, int gauche, int haut, int largeur, int hauteur);

    // The window that holds the zone's control (its surface's window), null when none.
    TSurfaceConception* DonneFenetre() const;
    // True when the zone's document is a print layout.
    bool EstImpression() const;
    // Stores the control's rectangle in millimetres (left edge less the window's strip).
    void MemoriseRectangleMm(int gauche, int haut, int largeur, int hauteur);

    std::uint16_t CodeType = 0;
    std::string ElementHTML = "div";
    TStructFenetreIntegree* DonneesSurface;
    TAdvControle* Controle = nullptr;
    TSurfaceConception* ComposantProprietaire = nullptr;   // the window the control sits on; not owned
    std::string Id;
    std::string ClasseCSS;
    std::string IdContainer;
    std::string RequeteVirtuellePrivee;
    std::string TypeRequeteVirtuellePrivee;
    std::unique_ptr<TListeStrings> ValeurVirtuellePrivee;
    std::unique_ptr<TListeStrings> BulleAide;
    std::unique_ptr<TListeStringsUTF8> BulleAideUTF8;
    std::unique_ptr<TListeStrings> IndicateurSaisie;
    std::unique_ptr<TListeStringsUTF8> IndicateurSaisieUTF8;
    std::string MasqueSaisie;
    std::string NomCleLien;
    std::string NomCleAide;
    std::string NomCleCombo;
    std::string ShortCut;
    bool Invisible = false;
    bool Systeme = false;
    bool CaracteresHtmlNeutralisesOk = false;
    bool ColonneFusionnee = false;
    std::int32_t MargeHaut = 0, MargeGauche = 0, MargeDroite = 0, MargeBas = 0;
    std::int32_t LargeurBordureHaut = 0, LargeurBordureGauche = 0, LargeurBordureDroite = 0, LargeurBordureBas = 0;
    std::int32_t CouleurBordureHaut = 0, CouleurBordureGauche = 0, CouleurBordureDroite = 0, CouleurBordureBas = 0;
    std::int32_t AlignementCSS = 1;
    std::int32_t Largeur = 0, Hauteur = 0;
    std::uint16_t AlignementSpecifique = 4;
    bool InhiberSiFormulaireNON = false;
    bool ZoneFixeSiScrollingHorizontal = false;
    std::string Fonte;
    std::string CouleurFond;
    std::string CouleurTexte;
    bool MultiLignes = false;
    bool PoliceOk = false;
    bool CouleurFondOk = false;
    bool CouleurTexteOk = false;
    std::string CouleurBordures;
    bool CouleurBorduresOk = false;
    bool BordureHaut = false, BordureBas = false, BordureGauche = false, BordureDroite = false;
    std::int32_t AncrageHorizontal = 1;
    std::int32_t AncrageVertical = 1;
    float GaucheMm = 0, HautMm = 0, LargeurMm = 0, HauteurMm = 0;
    TtplBlocQRB* BlocProprietaire;
    std::int32_t TypeTraitement = 0;
    std::unique_ptr<TListeTabStrings> ListeChampsFormules;
    std::int32_t LargeurMinimale = 10, HauteurMinimale = 10;
    bool MobileOk = false;
    std::int32_t Col = 0;
    std::int32_t Row = -1;
    std::int32_t ColonneMobileTravail = 0, LigneMobileTravail = -1;

protected:
    // Marks the zone's document modified, through its window (nothing without one).
    void MarqueModifie() const;
    // Creates the zone's control on `proprietaire` through the zone registry, attaches it and
    // shows the smartphone marker of a mobile zone; the control, or null when none was made.
    TAdvControle* CreeControleInscrit(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);

private:
    void LitTypeTraitement();
};
