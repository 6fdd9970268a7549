#pragma once
// A design window, without its widget: the surface data it owns, its selection, its mouse and
// keyboard state, its page geometry (strip, borders, paddings) and its menus. It is the design
// surface the zones see (TSurfaceConception); the widget side (designer/qt/FenetreIntegreeQt.h)
// derives from it and implements the few widget operations declared pure here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "designer/MenusFenetre.h"
#include "designer/SelectionCadres.h"
#include "designer/ServicesSurface.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"

class TGestImagesFond;
class TStructureQRB;
class TListeTabStrings;
class TParamValeurInspecteur;
class TObjetADeplacer;
class TTableauZoneType;

// Mouse buttons and key codes the window's handlers receive (independent of the toolkit).
enum class BoutonSouris { Gauche, Droit, Milieu };
namespace touche {
constexpr int Gauche = 0x25, Haut = 0x26, Droite = 0x27, Bas = 0x28, Suppr = 0x2E;
}

// Pointer shapes a window or a selection frame asks for.
enum class FormeCurseur { Defaut, DiagonaleNOSE, DiagonaleNESO, Verticale, Horizontale, Croix, Main };

class TFenetreIntegree : public TSurfaceConception {
public:
    // `services` (the zone registry, the user's choices) serve the window for its whole life.
    explicit TFenetreIntegree(const TServicesSurface& services);
    // Frees the selection, the rubber band, the zones of the surface (and so their controls) and
    // the background pictures, then detaches the window from the form that owns it.
    ~TFenetreIntegree() override;
    TFenetreIntegree(const TFenetreIntegree&) = delete;
    TFenetreIntegree& operator=(const TFenetreIntegree&) = delete;

    // The zone registry and the choice services the window was opened with.
    const TServicesSurface& DonneServices() const { return services_; }

    // ----- data, geometry (window) -----
    TStructFenetreIntegree* DonneStructure() override { return &Donnees; }
    const TStructFenetreIntegree* DonneStructure() const override { return &Donnees; }
    const TRegistreZones& DonneRegistre() const override { return services_.Registre; }
    int DonneHauteurUtile() const override;
    int DonneLargeurBandeGauche() const override { return LargeurBande; }
    int DonneLargeurPanneauGauche() const override { return LargeurPanneauGauche; }
    int DonneHauteurPanneauHaut() const override { return HauteurPanneauHaut; }
    plat::ContextePeripherique DonneCanevas() const override { return Canevas; }
    // Marks the open QRB through the dossier manager (nothing without one).
    void MarqueModifie(bool modifie) override;
    void FixeCouleurFond(std::int32_t /*couleur*/) override {}
    void FinChargement() { EnChargement = false; }
    bool EstImpression() const;
    // Sets the height to a content height plus the top and bottom paddings and border widths
    // (the inverse of DonneHauteurUtile).
    void AjusteHauteur(int hauteurContenu);
    // Store the four paddings; the four border widths (sizing the border panels, and the
    // zone-line offsets LargeurPanneauGauche, HauteurPanneauHaut, HauteurPanneauBas); the four
    // border colours (colouring the border panels).
    void AffecteMarges(int gauche, int haut, int droite, int bas);
    void AffecteBordures(int gauche, int haut, int droite, int bas);
    void AffecteCouleursBordures(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);
    std::uint16_t DonneTypeZoneACreer() const { return TypeZoneACreer; }
    void AnnuleTypeZoneACreer() { TypeZoneACreer = 0; }
    // Widget side of the window: resize; restack the structure view below this window; size and
    // colour the border panels from the fields; post message 111 (open the properties of
    // ZoneCourante once the current event has returned, `nouveau` 1 for a zone just created).
    virtual void FixeTaille(int /*largeur*/, int /*hauteur*/) {}
    virtual void RedisposeVue() {}
    virtual void DimensionnePanneauxBordures() {}
    virtual void ColorePanneauxBordures() {}
    virtual void PosteOuvreProprietes(int /*nouveau*/) {}

    // ----- widget operations (the Qt side implements them) -----
    virtual void Place(int gauche, int haut) = 0;
    virtual bool EstVisible() const = 0;
    virtual void FixeVisible(bool visible) = 0;
    // Repaints the window (the left strip follows the active flag).
    virtual void Repeint() {}

    // ----- selection frames and their application to zones -----
    // Applies every selection frame (AppliqueCadre, `depuisMm` non-zero: from the zones'
    // millimetres) and clears its drag record; with `liberer` also hides the buttons of selected
    // containers and HTML texts, clears the selections inside selected containers, frees the
    // frames and empties the selection.
    void EffaceSelection(bool liberer, int depuisMm) override;
    // Keeps the frame inside the usable area (in a print layout also inside the page's usable
    // millimetres), converts between its pixels and the zone's millimetres (from the zone's
    // millimetres with `depuisMm`, else from the frame's pixels) and places the zone there;
    // marks the QRB modified when the zone's box changed. Nothing without a frame.
    void AppliqueCadre(TObjetADeplacer* cadre, bool depuisMm);
    // Pointer shape over the window (nothing without a widget).
    virtual void FixeCurseur(FormeCurseur /*forme*/) {}
    // The selection frames, in selection order.
    const std::vector<TObjetADeplacer*>& DonneSelection() const { return selection_.Cadres(); }
    // Selects the zone with a frame over its control's box, or at that box; returns the frame.
    TObjetADeplacer* Selectionne(TTableauZoneType* zone);
    TObjetADeplacer* Selectionne(TTableauZoneType* zone, int gauche, int haut, int largeur, int hauteur);
    // Takes the frame off the selection without applying it.
    void Deselectionne(const TObjetADeplacer* cadre);
    // The rubber band of a drag selection in progress, null when none.
    const TObjetADeplacer* DonneElastique() const { return elastique_.get(); }

    // ----- mouse and keyboard -----
    // Buttons and Shift held during a mouse move.
    struct EtatSouris {
        bool Shift = false;
        bool Gauche = false;
        bool Droit = false;
    };
    // The popup menu a right click on the window shows.
    enum class MenuSurface { Palette, Zone, Zones };

    // Press at (x, y): activates the window, creates the pending zone type, selects the zone hit
    // (Shift toggles it), starts a move, a resize by grip, an edge drag or a rubber band, and
    // chooses the popup menu.
    void FormMouseDown(BoutonSouris bouton, bool shift, int x, int y);
    // Grows the rubber band (right and down only), drags an edge, lets the frames follow the
    // pointer or hit-tests them, shows the zone bubble and the pointer shape.
    void FormMouseMove(const EtatSouris& etat, int x, int y);
    // Turns the rubber band into a selection, commits an edge drag (window height or width into
    // the screen's settings, sibling windows) or applies the moved frames.
    void FormMouseUp(BoutonSouris bouton, bool shift, int x, int y);
    // Opens the current zone's properties after the click (message 111), else the properties of
    // the form, or of the screen for a fixed form; nothing on an inner window.
    void FormDblClick();
    // Hides the bubble and forgets the zone under the pointer.
    void FormMouseLeave();
    // The zone under (x, y): the last of the list, system zones skipped, whose control box moved up
    // by the vertical scroll position contains it (a line counts 5 pixels thick); null when none.
    TTableauZoneType* ZoneSousPointeur(int x, int y) const;
    // "Accès aux objets" of the current container zone: opens it to the mouse.
    void BtnClickObjetCadre() override;
    // "Paramétrage" of the current HTML-text zone: edits its text in the HTML editor.
    void BtnClickObjetTexteHTML() override;
    // Delete and arrow keys on the selection (`shift`: held at the key press); other keys do nothing.
    void TraiteTouche(int touche, bool shift);

    // Widget side of the mouse handling; nothing by default.
    // A top-level window becomes the structure view's active window.
    virtual void DevientActive() {}
    // Lets the application process its pending events.
    virtual void TraiteEvenementsEnAttente() {}
    // The bubble with the two lines, its corner 15 pixels right of and below the window point;
    // hides the bubble when shown.
    virtual void MontreBulle(const std::string& /*ligne1*/, const std::string& /*ligne2*/, int /*x*/, int /*y*/) {}
    virtual void MasqueBulle() {}
    // The modal HTML editor over an HTML-text zone's text; true when the text changed.
    virtual bool EditeTexteZoneHTML(TTableauZoneType& /*zone*/) { return false; }

    MenuSurface MenuPopup = MenuSurface::Palette;   // popup menu of the next right click
    bool CocheSmartphone = false;                   // check mark of the one-zone menu's fourth item

    // ----- page geometry and style -----
    // The four border strips of a top-level window.
    enum class CoteBordure { Haut, Bas, Gauche, Droite };
    // Sizes and colours the window as its page will look. Print layout: the page format less its
    // margins (background blocks take the page height too), the form's background colour, one-pixel
    // strips for the form's borders. Screen: the configured width, background, paddings and
    // borders of the form's style sheet class. With `classeModifiee` (screens) every zone refreshes
    // its control afterwards. Marks nothing modified and leaves the selection alone. A page
    // setting or a fixed form's height that is not a whole number shows an error and stops there.
    void AppliqueStylePage(bool classeModifiee);
    // Places the border strips and the background-picture area from the window's size, strip
    // width and border widths.
    void PlaceBordures();
    // Widget side: puts one border strip at that box (nothing when the window has no strips).
    virtual void PlaceBordure(CoteBordure /*cote*/, int /*gauche*/, int /*haut*/, int /*largeur*/,
                              int /*hauteur*/) {}
    // Widget side: sends the background-picture tiles behind the window's other children.
    virtual void EmpileImagesFond() {}

    // ----- menus -----
    // Builds the tool palette (by panel kind), the one-zone menu and the several-zone menu; the
    // palette becomes the popup menu (MenuPopup). Menus built before are destroyed first.
    void CreeMenusContextuels();
    // The command of a menu item's tag (palette tools 1000-1034, the commands of
    // commande_zone): the one door of the menus' commands, which marks the QRB modified when the
    // command changed it. The Delete key goes through it too.
    void PopupMenuItemsClick(int tag);
    // Alignment, equal size and creation order dialogs; true when closed with OK; the widget side runs them.
    virtual bool OuvreDlgAlignement() { return false; }
    virtual bool OuvreDlgRetaillage() { return false; }
    virtual bool OuvreFenOrdreCreationObjet() { return false; }
    // Widget side: brings a zone's control to the front (with a container's access button) or
    // sends it to the back.
    virtual void EmpileControle(TTableauZoneType* /*zone*/, bool /*devant*/) {}

    // The menu a right click shows (MenuPopup), the one-zone menu's fourth item checked after
    // CocheSmartphone; builds the menus when they are not built yet.
    TMenuSurgissant* DonneMenuPopup();
    // One of the three popup menus as built; null before CreeMenusContextuels.
    const TMenuSurgissant* DonneMenu(MenuSurface menu) const { return Menu(menu); }

    // ----- zone creation, duplication, moving, deletion -----
    // A new zone of the creation code (zone types 1001-1031; 1022 an embedded SQL list, 1023 a
    // formula field) at the click point, with its default size, settings and identifier, listed
    // on the window and made the current zone; with `ouvrirProprietes` its properties open once
    // the current event has returned (never for an HTML text). Null, and the pending tool
    // cleared, for a code outside the table, a refused container kind or a second multi-user zone.
    TTableauZoneType* CreeZone(std::uint16_t code, int x, int y, bool ouvrirProprietes);
    // CreeZone without properties, then sized to the label text (`libelle`), the database field
    // or identifier (`donnee`) or a picture chosen by the user; its frame is applied (on a screen
    // window smaller than the zone, the zone keeps its size at the left or top limit) and the
    // selection dissolved. Null when nothing was created.
    TTableauZoneType* AjouteZoneDimensionnee(std::uint16_t code, int x, int y, const std::string* donnee,
                                             const std::string* libelle);
    // A zone's place as its zone line gives it (left and top after the strip and the margin
    // panels, content width and height; `bordsL` and `bordsH` pixels of paddings and borders
    // around the content) kept inside the usable area as a zone created here is kept; a print
    // layout, or a screen without a window width, leaves it as it is.
    void GardeDansZoneUtile(int& gauche, int& haut, int& largeur, int& hauteur, int bordsL, int bordsH) const;
    // The prefix followed by the smallest number from 1 that no zone of the screen bears (every
    // form of the window's processing block, containers included).
    std::string NouvelIdentifiant(const std::string& prefixe) const;
    // Copies the zones onto `cible` 5 pixels right of and below their originals, containers with
    // their contents and zones with their entries: with new identifiers (duplication) or with
    // their own (`deplacement`). Multi-user zones are not copied. The selection is not touched.
    // True when a copy was made; the caller marks the QRB modified.
    bool DupliqueZones(TSurfaceConception* source, const std::vector<TTableauZoneType*>& zones, TSurfaceConception* cible,
                       bool deplacement);
    // The containers with an identifier on the surface and, depth first, inside them: their
    // identifiers and their inner surfaces, parallel.
    static void RecenseConteneurs(TSurfaceConception* fenetre, std::vector<std::string>& textes,
                                  std::vector<TSurfaceConception*>& fenetres);
    // Scroll position of the window's own scroll bars (none: 0).
    virtual int DonneDefilementHorizontal() const { return 0; }
    virtual int DonneDefilementVertical() const { return 0; }

    // ----- fields -----
    std::uint16_t TypeZoneACreer = 0;   // zone type the next click creates, 0 without a tool
    std::uint16_t TypeBoutonACreer = 1; // button kind of the next button zone
    bool GlisseBordDroit = false;
    bool GlisseBordBas = false;
    bool BordsMobiles = false;          // bottom and right edges may be dragged
    bool DeplacementEnCours = false;
    bool DoubleClic = false;
    TTableauZoneType* ZoneCourante = nullptr;   // not owned
    TTableauZoneType* ZoneSurvolee = nullptr;   // not owned
    bool EnChargement = true;
    int EpaisseurBordureHaut = 0, EpaisseurBordureBas = 0, EpaisseurBordureGauche = 0, EpaisseurBordureDroite = 0;
    int RetraitHaut = 0, RetraitBas = 0, RetraitGauche = 0, RetraitDroit = 0;
    std::int32_t CouleurBordureHaut = 0, CouleurBordureGauche = 0, CouleurBordureDroite = 0, CouleurBordureBas = 0;
    int LargeurBande = 5;                   // 0 on an inner window
    bool Active = false;
    float HauteurMm = 0.0f;                 // print layout: height in millimetres

    // Offsets of zone positions in zone lines (left and top margin panels) and the bottom
    // margin panel taken off the usable height.
    int LargeurPanneauGauche = 0;
    int HauteurPanneauHaut = 0;
    int HauteurPanneauBas = 0;
    bool Encadree = false;                  // drawn with a one-pixel frame (inner window)
    plat::ContextePeripherique Canevas;     // resolution of the millimetre conversions

    // The background pictures of a top-level window, null on other windows.
    TGestImagesFond* DonneImagesFond() const { return imagesFond_.get(); }

    // ----- properties -----
    // Appends the rows of the form's own settings and of its context's or report block's
    // settings; `champs` receives the fields offered to the formula rows. With `entete` the rows
    // follow a separator and the section "Paramètre formulaire".
    void ConstruitProprietes(std::vector<std::unique_ptr<TParamValeurInspecteur>>& lignes, TListeTabStrings& champs,
                             bool entete);
    // Writes the rows back by caption, marks the QRB modified and applies the page style again
    // (zones refreshed when the CSS class differs from `classePrecedente`).
    void AppliqueProprietes(const std::vector<std::unique_ptr<TParamValeurInspecteur>>& lignes,
                            const std::string& classePrecedente);
    // The form's properties in the object inspector; true when the user confirmed.
    bool EditeProprietes();

protected:
    // What the widget side calls.
    // After every resize: restacks the windows below this one and marks the QRB modified during
    // an edge drag (not while loading), stretches full-length print lines, re-applies the page
    // style (not while loading).
    void FormResize();
    // Colour of the left strip (Windows colour): green while active, light grey otherwise.
    std::int32_t DonneCouleurBande() const;
    // Sets the model state of a new window (construction): loading, movable edges, inner or
    // top-level (strip width), no paddings or borders, black border colours, button kind 1.
    void InitialiseFenetre(bool bordsMobiles, bool interieure);
    // The document the window shows (its form's), else the current one.
    TStructureQRB* DonneDocument() const;
    // Message 111: edits the properties of ZoneCourante, then selects it again; a new zone
    // (`nouvelle`) whose edit is refused is removed. Ignored while an edit is open.
    void OuvreProprietesZone(bool nouvelle);
    // Gives a top-level window its background pictures.
    void FixeImagesFond(std::unique_ptr<TGestImagesFond> images);

private:
    // The bubble's lines for a zone: identifier and type name; origin and size.
    void TexteBulleZone(const TTableauZoneType& zone, std::string& ligne1, std::string& ligne2) const;
    // Forgets a zone that leaves the window: current and hovered zone, bubble.
    void OublieZone(const TTableauZoneType* zone);
    // Makes the type the zone the next click creates, with the hand pointer.
    void ChoisitTypeZone(std::uint16_t type);
    // The popup menu of that kind (null before the menus are built).
    TMenuSurgissant* Menu(MenuSurface menu) const;
    // Commands of the menus, run by PopupMenuItemsClick: each tells whether it changed the QRB,
    // and marks nothing itself.
    bool ExecuteCommandeZones(int tag);
    // Offers the main form, the tabs and their containers of the screen, and moves the selected
    // zones to the one chosen; "Aucune cible détectée" when there is none.
    bool DeplaceZones();
    // Moves the selected zones to `destination` with their identifiers. A selected container that
    // is the destination or holds it, and a selected multi-user zone, stay where they are.
    bool DeplaceSelectionVers(TSurfaceConception* destination);
    // Deletes the selected zones; unless `deplacement`, after confirmation and with their entries
    // and owned blocks. Empties the selection; true when a zone was taken off.
    bool SupprimeZones(bool deplacement);
    // Copies of the selected zones on this window, with new identifiers.
    bool DupliqueSelection();
    // Inverts the current zone's smartphone flag and numbers or unmarks it; nothing without one.
    bool BasculeModeSmartphone();
    // The first selected zone to the end of the zone list and its control to the front; to the
    // start and to the back; false without a selected zone.
    bool MetAuPremierPlan();
    bool MetALArrierePlan();
    // Mouse handling (FormMouseMove, FormMouseUp).
    // Shows the bubble when the pointer enters another zone; hides it off every zone.
    void AfficheBulleZone(int x, int y);
    // The screen's settings an edge drag changes: a fixed form's `HauteurFenetre`; the form width
    // `LargeurFenetre` (window width less strip, paddings and border widths). True when the value
    // changed.
    bool EcritHauteurFenetre(int hauteur);
    bool EcritLargeurFenetre(int largeurFenetre);

    // What AppliqueCadre does, on a screen, with a frame wider or higher than the usable area:
    // shrinks it (Reduit), or keeps its size and puts it at the left or top limit (Garde).
    enum class TailleHorsZone { Reduit, Garde };
    void AppliqueCadre(TObjetADeplacer* cadre, bool depuisMm, TailleHorsZone taille);
    // The choice for a zone being created: a screen without a window width has no width at run
    // time, so its design window, at its minimum, does not shrink the size just given.
    TailleHorsZone TailleHorsZoneCreation() const;

    bool ProprietesZoneOuvertes = false;   // a zone's properties are being edited
    std::unique_ptr<TMenuSurgissant> MenuPalette;
    std::unique_ptr<TMenuSurgissant> MenuZone;
    std::unique_ptr<TMenuSurgissant> MenuZones;
    const TServicesSurface services_;
    TStructFenetreIntegree Donnees;
    TSelectionCadres selection_{*this};
    std::unique_ptr<TObjetADeplacer> elastique_;
    std::unique_ptr<TGestImagesFond> imagesFond_;
};

// The inner window of a container that received the last mouse press, else null.
extern TFenetreIntegree* FenetreIntegreeCourante;
