// Mouse and keyboard on a design window: selection by click, Shift-click and rubber band, moves
// and resizes through the selection frames, edge drags, the zone bubble, the zone's properties on
// a double click, and the arrow and Delete keys.
#include <algorithm>
#include <string>
#include <string_view>

#include "base/Nombres.h"
#include "designer/Alignement.h"
#include "designer/FenetreIntegree.h"
#include "designer/ProprietesTraitement.h"
#include "designer/ScriptsObjets.h"
#include "designer/TextesSouris.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/CommeZone.h"
#include "zones/ObjetADeplacer.h"
#include "zones/OutilsLigneZone.h"
#include "zones/TableauZoneType.h"
#include "zones/ZoneTypeHTMLCadre.h"
#include "zones/ZoneTypeHTMLLigne.h"
#include "zones/ZoneTypeTexteHTML.h"

namespace {

namespace tx = textes::souris;

constexpr int DepuisPixels = 0;
constexpr int DepuisMm = 1;
constexpr int MargeBord = 5;        // an edge can be grabbed this close to it
constexpr int EpaisseurLigne = 5;   // a line zone's thickness for the hit test
// Shift+Left and Shift+Up stop here: a size of 6 goes to 5, and 5 stays.
constexpr int TailleMinimaleClavier = 5;

// Left and top belong to the box, right and bottom do not: a box from 10 to 20 holds x = 19 but
// not 20, so two zones side by side do not both answer for one pixel.
struct Boite {
    int Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
    bool Contient(int x, int y) const { return x >= Gauche && x < Droite && y >= Haut && y < Bas; }
    bool Coupe(const Boite& b) const
    {
        // Both axes must overlap by at least one pixel. Boxes 0 to 10 and 10 to 20 merely touch,
        // since 10 < 10 is false, and a band of no width, 50 to 50, meets nothing.
        return std::max(Gauche, b.Gauche) < std::min(Droite, b.Droite) && std::max(Haut, b.Haut) < std::min(Bas, b.Bas);
    }
};

// The box of the zone's design control, in window coordinates.
Boite BoiteControle(const TAdvControle& c)
{
    return {c.DonneGauche(), c.DonneHaut(), c.DonneGauche() + c.DonneLargeur(), c.DonneHaut() + c.DonneHauteur()};
}

const TZoneTypeHTMLLigne* CommeLigne(const TTableauZoneType* z)
{
    return CommeZone<TZoneTypeHTMLLigne>(z);
}

TZoneTypeHTMLCadre* CommeConteneur(TTableauZoneType* z)
{
    return CommeZone<TZoneTypeHTMLCadre>(z);
}

TZoneTypeTexteHTML* CommeTexteHTML(TTableauZoneType* z)
{
    return CommeZone<TZoneTypeTexteHTML>(z);
}

// The zone's frame in the selection; null when it has none.
TObjetADeplacer* CadreDe(const std::vector<TObjetADeplacer*>& selection, const TTableauZoneType* z)
{
    auto cadre = std::find_if(selection.begin(), selection.end(),
                              [z](const TObjetADeplacer* f) { return f->DonneZone() == z; });
    return cadre == selection.end() ? nullptr : *cadre;
}

// The nearest ancestor tab book of an item; null when none.
const TtplBlocQRB* ClasseurDe(const TGeneriqueQRB* element)
{
    // The walk starts at the parent, so an item is not its own tab book. rfind at position 0
    // compares the start of the name, so a name that continues after the prefix matches too.
    for (const TtplBlocQRB* b = element ? element->Parent : nullptr; b; b = b->Parent)
        if (b->Nom.rfind(tx::ClasseurOnglets, 0) == 0)
            return b;
    return nullptr;
}

bool EstFleche(int touche)
{
    return touche == touche::Gauche || touche == touche::Droite || touche == touche::Haut || touche == touche::Bas;
}

// Shift+arrow: the sizes the keys may change, by the zone's kind and the frame's HauteurLibre.
TSensRetaillage SensClavier(const TObjetADeplacer& cadre)
{
    const TTableauZoneType* z = cadre.DonneZone();
    return z ? TaillesModifiables(*z, cadre.HauteurLibre) : TSensRetaillage{};
}

// Raises a flag for the length of a scope and lowers it on each way out, exceptions included. It
// does not restore an earlier value, so two guards must not be nested on the same flag.
class GardeDrapeau {
public:
    explicit GardeDrapeau(bool& d) : d_(d) { d_ = true; }
    ~GardeDrapeau() { d_ = false; }
    GardeDrapeau(const GardeDrapeau&) = delete;
    GardeDrapeau& operator=(const GardeDrapeau&) = delete;

private:
    bool& d_;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Hit test and bubble

TTableauZoneType* TFenetreIntegree::ZoneSousPointeur(int x, int y) const
{
    // The pointer comes in window coordinates while the controls keep unscrolled ones: with a
    // scroll of 100, a control whose top is 300 is tested at 200.
    const int defilement = DonneDefilementVertical();
    TTableauZoneType* touchee = nullptr;
    for (TTableauZoneType* z : Donnees.DonneListeZones()) {
        // System zones and zones without a design control cannot be hit, so a caller may rely on
        // the control of the zone it gets back.
        if (!z || z->Systeme || !z->DonneControle())
            continue;
        Boite b = BoiteControle(*z->DonneControle());
        b.Haut -= defilement;
        b.Bas -= defilement;
        // A line is tested with a fixed thickness, whatever its control measures: a vertical one
        // at left 40 answers from x = 40 to 44.
        if (const TZoneTypeHTMLLigne* l = CommeLigne(z)) {
            if (l->Verticale)
                b.Droite = b.Gauche + EpaisseurLigne;
            else
                b.Bas = b.Haut + EpaisseurLigne;
        }
        // No break here: where zones overlap, the last one in the list wins.
        if (b.Contient(x, y))
            touchee = z;
    }
    return touchee;
}

void TFenetreIntegree::TexteBulleZone(const TTableauZoneType& zone, std::string& ligne1, std::string& ligne2) const
{
    std::string libelle;
    DonneLibelleTypeZone(zone.DonneType(), libelle);
    ligne1 = zone.Id;
    if (!zone.Id.empty())
        ligne1 += tx::SeparateurId;
    ligne1 += libelle;
    if (zone.MobileOk)
        ligne1 += tx::PourSmartphone;

    std::string valeurs[4];
    // Print layouts show the stored millimetres, screens the control's current pixels. The left is
    // counted from the end of the band: a control at 130 with a band of 30 shows 100. A screen
    // zone without a control leaves the four values empty.
    if (EstImpression()) {
        const float mm[4] = {zone.GaucheMm, zone.HautMm, zone.LargeurMm, zone.HauteurMm};
        for (int i = 0; i < 4; ++i)
            valeurs[i] = FormateReel(mm[i], 2) + std::string(tx::Mm);
    } else if (const TAdvControle* c = zone.DonneControle()) {
        const int px[4] = {c->DonneGauche() - LargeurBande, c->DonneHaut(), c->DonneLargeurTotale(),
                           c->DonneHauteurTotale()};
        for (int i = 0; i < 4; ++i)
            valeurs[i] = FormateEntier(px[i]) + std::string(tx::Px);
    }
    ligne2 = std::string(tx::Origine) + valeurs[0] + std::string(tx::Virgule) + valeurs[1] + std::string(tx::Taille) +
             valeurs[2] + std::string(tx::Virgule) + valeurs[3];
}

void TFenetreIntegree::AfficheBulleZone(int x, int y)
{
    // ZoneSurvolee remembers whose bubble is up. While the pointer stays on that zone the text is
    // not rebuilt; a change of zone hides the old bubble first.
    TTableauZoneType* z = ZoneSousPointeur(x, y);
    if (!z) {
        MasqueBulle();
        ZoneSurvolee = nullptr;
        return;
    }
    if (z == ZoneSurvolee)
        return;
    MasqueBulle();
    ZoneSurvolee = z;
    std::string ligne1, ligne2;
    TexteBulleZone(*z, ligne1, ligne2);
    MontreBulle(ligne1, ligne2, x, y);
}

void TFenetreIntegree::FormMouseLeave()
{
    // The zone must be forgotten too: with ZoneSurvolee kept, coming back onto the same zone would
    // return early in AfficheBulleZone and show nothing.
    MasqueBulle();
    ZoneSurvolee = nullptr;
}

void TFenetreIntegree::OublieZone(const TTableauZoneType* zone)
{
    // Drops the window's pointers to a zone that is going away. The addresses are compared and the
    // zone itself is not read.
    if (!zone)
        return;
    if (ZoneCourante == zone)
        ZoneCourante = nullptr;
    if (ZoneSurvolee == zone) {
        MasqueBulle();
        ZoneSurvolee = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Mouse

void TFenetreIntegree::FormMouseDown(BoutonSouris bouton, bool shift, int x, int y)
{
    if (Donnees.EstInterieure) {
        FenetreIntegreeCourante = this;
    } else {
        DevientActive();
        FenetreIntegreeCourante = nullptr;
    }
    // Cleared before the hit test, so that a press on empty ground leaves no zone behind and
    // FormDblClick does not take the zone path.
    ZoneCourante = nullptr;
    ZoneSurvolee = nullptr;

    if (TypeZoneACreer != 0 && !CreeZone(TypeZoneACreer, x, y, true))
        return;

    // TypePoigneeCourante was set by the last FormMouseMove over the frames. A valid handle means
    // that the press grabs the selection, so the hit test is skipped, even if another zone lies
    // under the handle.
    if (bouton == BoutonSouris::Gauche && !DonneSelection().empty() && TypePoigneeCourante >= 0 &&
        TypePoigneeCourante < poignee::NombrePoignees) {
        ZoneCourante = DonneSelection().front()->DonneZone();
        DeplacementEnCours = true;
        return;
    }

    if (TTableauZoneType* z = ZoneSousPointeur(x, y)) {
        ZoneCourante = z;
        DeplacementEnCours = true;
        if (TZoneTypeHTMLCadre* c = CommeConteneur(z))
            c->AfficheBoutonAcces();
        else if (TZoneTypeTexteHTML* t = CommeTexteHTML(z))
            t->AfficheBoutonParametrage();
        TypePoigneeCourante = poignee::Deplacement;
        // Without Shift, a press on an unselected zone replaces the selection, and a press on a
        // selected one keeps it, so that several zones can be dragged together. With Shift, the
        // press adds the zone or takes it out.
        TObjetADeplacer* cadre = CadreDe(DonneSelection(), z);
        if (!cadre) {
            if (!shift)
                EffaceSelection(true, DepuisPixels);
            Selectionne(z);
        } else if (shift) {
            // The frame's geometry is applied before the frame leaves the selection. The drag
            // begun above is then cancelled, or the remaining frames would follow the pointer.
            AppliqueCadre(cadre, false);
            Deselectionne(cadre);
            DeplacementEnCours = false;
            TypePoigneeCourante = poignee::Aucune;
        }
        // The count is taken after the selection has changed: a right click without Shift on a
        // fourth zone, with three others selected, gives the single-zone menu.
        if (bouton == BoutonSouris::Droit) {
            if (DonneSelection().size() < 2) {
                MenuPopup = MenuSurface::Zone;
                CocheSmartphone = z->MobileOk;
            } else {
                MenuPopup = MenuSurface::Zones;
            }
        }
    } else {
        if (!shift)
            EffaceSelection(true, DepuisPixels);
        MenuPopup = MenuSurface::Palette;
        TypePoigneeCourante = poignee::Aucune;
    }

    // The bottom edge is tested first, so the corner changes the height. In a window 400 high the
    // edge starts at y = 395. Print layouts have no movable right edge.
    if (BordsMobiles) {
        if (y >= DonneHauteur() - MargeBord)
            GlisseBordBas = true;
        else if (x >= DonneLargeur() - MargeBord && !EstImpression())
            GlisseBordDroit = true;
    }

    // The band starts when the press began no drag of a zone or an edge. It is a frame without a
    // zone, anchored at the press and of zero size.
    if (bouton == BoutonSouris::Gauche && !DeplacementEnCours && !GlisseBordBas && !GlisseBordDroit) {
        elastique_ = std::make_unique<TObjetADeplacer>(x, y, 0, 0, nullptr, this);
    }
}

void TFenetreIntegree::FormMouseMove(const EtatSouris& etat, int x, int y)
{
    if (elastique_) {
        // FormDblClick raises this flag; the next move drops the band that the double click's
        // press had started instead of stretching it.
        if (DoubleClic) {
            elastique_.reset();
            DoubleClic = false;
            return;
        }
        if (x > elastique_->DonneGauche())
            elastique_->FixeLargeur(x - elastique_->DonneGauche());
        if (y > elastique_->DonneHaut())
            elastique_->FixeHauteur(y - elastique_->DonneHaut());
    }
    // The band has already grown above, since Shift is allowed for it. Handles, edges and bubble
    // are left alone in these three cases.
    if (etat.Droit || etat.Shift || TypeZoneACreer != 0)
        return;
    if (!etat.Gauche) {
        GlisseBordBas = false;
        GlisseBordDroit = false;
    }
    // The page style that every resize re-applies reads the screen's settings: they follow the
    // edge first, so that the window keeps the dragged size.
    if (GlisseBordBas) {
        EcritHauteurFenetre(y);
        FixeTaille(DonneLargeur(), y);
        return;
    }
    if (GlisseBordDroit) {
        EcritLargeurFenetre(x);
        FixeTaille(x, DonneHauteur());
        return;
    }

    AfficheBulleZone(x, y);
    // During a drag every selected frame follows the pointer. Otherwise each frame is asked in
    // turn whether the pointer is on one of its handles; the first hit is kept for the next
    // FormMouseDown, and the return skips the cursor change below.
    for (TObjetADeplacer* f : DonneSelection()) {
        if (DeplacementEnCours) {
            f->Deplace(x, y);
        } else {
            TypePoigneeCourante = f->TestePosition(this, x, y);
            if (TypePoigneeCourante != poignee::Aucune)
                return;
        }
    }

    FormeCurseur forme = FormeCurseur::Defaut;
    if (BordsMobiles) {
        if (y >= DonneHauteur() - MargeBord)
            forme = FormeCurseur::Verticale;
        else if (x >= DonneLargeur() - MargeBord && !EstImpression())
            forme = FormeCurseur::Horizontale;
    }
    FixeCurseur(forme);
}

void TFenetreIntegree::FormMouseUp(BoutonSouris, bool, int, int)
{
    if (elastique_) {
        const Boite bande{elastique_->Gauche, elastique_->Haut, elastique_->Droite, elastique_->Bas};
        for (TTableauZoneType* z : Donnees.DonneListeZones()) {
            if (!z || z->Systeme || !z->DonneControle() || !BoiteControle(*z->DonneControle()).Coupe(bande))
                continue;
            // A zone already selected (Shift kept the selection) keeps its one frame.
            if (!CadreDe(DonneSelection(), z))
                Selectionne(z);
        }
        EffaceSelection(false, DepuisPixels);
        elastique_.reset();
        return;
    }

    // An edge pressed and let go without a move still writes its setting.
    bool ecrit = false;
    if (GlisseBordBas) {
        // The window does not end above its lowest visible zone: dragged to 200 with a zone from
        // 180 to 220, it settles at 220.
        int hauteur = DonneHauteur();
        for (const TTableauZoneType* z : Donnees.DonneListeZones())
            if (z && !z->Invisible && !z->Systeme && z->DonneControle()) {
                const TAdvControle& c = *z->DonneControle();
                hauteur = std::max(hauteur, c.DonneHaut() + c.DonneHauteur());
            }
        ecrit = EcritHauteurFenetre(hauteur);
        FixeTaille(DonneLargeur(), hauteur);
        HauteurMm = ConvertitPixelsEnMm(Canevas, hauteur, false);
        // Pages of one tab book share a height: the other forms with the same nearest tab book are
        // resized too.
        const TtplBlocQRB* classeur = Donnees.TypeTraitement == TRAITEMENT_FORMULAIRE_STANDARD
            ? ClasseurDe(Donnees.Formulaire) : nullptr;
        if (classeur && Donnees.Traitement) {
            std::vector<TFormulaireQRB*> formulaires;
            Donnees.Traitement->RecenseFormulaires(formulaires);
            for (TFormulaireQRB* f : formulaires)
                if (f && f != Donnees.Formulaire && f->Fenetre && ClasseurDe(f) == classeur)
                    f->Fenetre->FixeTaille(f->Fenetre->DonneLargeur(), hauteur);
        }
        GlisseBordBas = false;
    }
    if (GlisseBordDroit) {
        // The call stands before || so that the width is written even when the height has already
        // changed; the other order would skip it.
        ecrit = EcritLargeurFenetre(DonneLargeur()) || ecrit;
        if (Donnees.Traitement) {
            std::vector<TFormulaireQRB*> formulaires;
            Donnees.Traitement->RecenseFormulaires(formulaires);
            for (TFormulaireQRB* f : formulaires)
                if (f && f != Donnees.Formulaire && f->Fenetre && f->Fenetre != this)
                    f->Fenetre->FixeTaille(DonneLargeur(), f->Fenetre->DonneHauteur());
        }
    }
    GlisseBordBas = false;
    GlisseBordDroit = false;
    DeplacementEnCours = false;
    if (ecrit)
        MarqueModifie(true);
    EffaceSelection(false, DepuisPixels);
    TraiteEvenementsEnAttente();
}

namespace {

// Writes the screen's setting; true when its value changed.
bool EcritReglage(TStructureQRB* doc, TtplBlocQRB* ecran, std::string_view cle, int valeur)
{
    const std::string texte = FormateEntier(valeur);
    if (!doc || !ecran || doc->LitConfig(ecran, cle) == texte)
        return false;
    doc->EcritConfig(ecran, cle, texte);
    return true;
}

} // namespace

bool TFenetreIntegree::EcritHauteurFenetre(int hauteur)
{
    return Donnees.TypeTraitement == TRAITEMENT_FORMULAIRE_FIXE &&
           EcritReglage(detail::DocumentDe(Donnees.Traitement), Donnees.Traitement, tx::CleHauteurFenetre, hauteur);
}

bool TFenetreIntegree::EcritLargeurFenetre(int largeurFenetre)
{
    // The setting holds the width left for the content: a window of 800 with a band of 30,
    // paddings of 10 and 10 and borders of 1 and 1 gives 748.
    const int largeur = largeurFenetre - LargeurBande - RetraitGauche - RetraitDroit - EpaisseurBordureGauche -
                        EpaisseurBordureDroite;
    return EcritReglage(detail::DocumentDe(Donnees.Traitement), Donnees.Traitement, tx::CleLargeurFenetre, largeur);
}

void TFenetreIntegree::FormDblClick()
{
    // ZoneCourante comes from the press before the double click. The zone's properties are posted,
    // not opened here, so OuvreProprietesZone has to check that the zone is still listed.
    DoubleClic = true;
    if (ZoneCourante) {
        PosteOuvreProprietes(0);
        return;
    }
    if (Donnees.EstInterieure)
        return;
    if (Donnees.TypeTraitement == TRAITEMENT_FORMULAIRE_FIXE)
        EditeProprietesTraitement(Donnees.Traitement, detail::DocumentDe(Donnees.Traitement));
    else
        EditeProprietes();
}

// ---------------------------------------------------------------------------------------------
// Zone properties and the zones' own buttons

void TFenetreIntegree::OuvreProprietesZone(bool nouvelle)
{
    TTableauZoneType* z = ZoneCourante;
    if (ProprietesZoneOuvertes || DonneSelection().empty() || !z)
        return;
    const auto& liste = Donnees.DonneListeZones();
    if (std::find(liste.begin(), liste.end(), z) == liste.end())
        return;
    // The zone's own frame receives the geometry of the edit (the first one when it has none).
    TObjetADeplacer* cadre = CadreDe(DonneSelection(), z);
    if (!cadre)
        cadre = DonneSelection().front();
    // The direction is noted before the edit, which may change it; the comparison at the end needs
    // the old value.
    const TZoneTypeHTMLLigne* ligne = CommeLigne(z);
    const bool verticale = ligne && ligne->Verticale;
    // FormMouseMove drags the frames whenever this flag is up, without looking at the left button.
    // Left raised, they would follow the pointer once the dialog closes.
    DeplacementEnCours = false;

    bool accepte = false;
    {
        GardeDrapeau garde(ProprietesZoneOuvertes);
        const TStructureQRB* doc = detail::DocumentDe(Donnees.Traitement);
        const bool panneauAcces = doc && doc->LitGeneral(tx::CleTypePanneau) == tx::PanneauAcces;
        bool modeleChoisi = false;
        // A new zone may start from a script model, except in an access panel and for a
        // ZONE_SAISIE in print. A chosen model replaces the zone's own dialog, and an empty script
        // or a failed run then counts as a refusal.
        if (nouvelle && !panneauAcces && !(z->DonneType() == ZONE_SAISIE && EstImpression())) {
            TServiceScriptsObjets& scripts = plat::Service<TServiceScriptsObjets>();
            std::string script;
            modeleChoisi = scripts.ChoisitScriptObjet(this, script, z);
            if (modeleChoisi)
                accepte = !script.empty() &&
                          scripts.ExecuteScriptModele(script, z, cadre, Donnees.Traitement, Donnees.Formulaire);
        }
        if (!modeleChoisi)
            accepte = z->AfficheProprietes(this, cadre, nouvelle);
    }
    if (!nouvelle && !accepte)
        return;

    // The frames go before the zone can be destroyed, since each of them points to its zone.
    EffaceSelection(true, DepuisMm);
    if (nouvelle && !accepte) {
        // retiree owns the zone until the end of this block, so z is still valid while OublieZone
        // runs.
        std::unique_ptr<TTableauZoneType> retiree = Donnees.Retire(z);
        OublieZone(z);
        return;
    }
    // The edit may have changed the zone. It is selected afresh unless it is now a system zone,
    // has no control or, for a line, has changed direction.
    const TZoneTypeHTMLLigne* apres = CommeLigne(z);
    if (z->Systeme || !z->DonneControle() || (apres && apres->Verticale != verticale))
        return;
    Selectionne(z);
}

void TFenetreIntegree::BtnClickObjetCadre()
{
    if (TZoneTypeHTMLCadre* c = CommeConteneur(ZoneCourante)) {
        c->MasqueBoutonAcces();
        c->OuvreAccesObjets();
    }
}

void TFenetreIntegree::BtnClickObjetTexteHTML()
{
    if (TZoneTypeTexteHTML* t = CommeTexteHTML(ZoneCourante))
        EditeTexteZoneHTML(*t);
}

// ---------------------------------------------------------------------------------------------
// Keyboard

void TFenetreIntegree::TraiteTouche(int touche, bool shift)
{
    if (DonneSelection().empty())
        return;
    if (touche == touche::Suppr) {
        PopupMenuItemsClick(commande_zone::Supprimer);
        return;
    }
    if (!EstFleche(touche))
        return;
    // An arrow moves every selected frame by one pixel. With Shift it changes the size by one
    // instead, where SensClavier allows it: Left and Up shrink, Right and Down grow.
    for (TObjetADeplacer* f : DonneSelection()) {
        if (!shift) {
            if (touche == touche::Gauche || touche == touche::Droite)
                f->FixeGauche(f->DonneGauche() + (touche == touche::Gauche ? -1 : 1));
            else
                f->FixeHaut(f->DonneHaut() + (touche == touche::Haut ? -1 : 1));
            continue;
        }
        const TSensRetaillage sens = SensClavier(*f);
        const int largeur = f->DonneLargeur();
        const int hauteur = f->DonneHauteur();
        if (touche == touche::Gauche && sens.Largeur && largeur > TailleMinimaleClavier)
            f->FixeLargeur(largeur - 1);
        else if (touche == touche::Droite && sens.Largeur)
            f->FixeLargeur(largeur + 1);
        else if (touche == touche::Haut && sens.Hauteur && hauteur > TailleMinimaleClavier)
            f->FixeHauteur(hauteur - 1);
        else if (touche == touche::Bas && sens.Hauteur)
            f->FixeHauteur(hauteur + 1);
    }
    EffaceSelection(false, DepuisPixels);
    MarqueModifie(true);
}
