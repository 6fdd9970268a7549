/*
 * Keeps one zone of a design surface: its settings, its place on screen or in print, the control
 * that shows it and the text line that stores it. A zone reads its treatment kind from its block
 * when built, receives a control from a registry, then takes geometry from Positionne and style
 * from AppliqueStyleCSS and AppliqueFonte. EcritLigneZone turns the settings and the control's
 * current position back into text. The zone and its control point at each other and the zone owns
 * the control, so both links have to change together. Much of the behaviour depends on the
 * treatment kind and on whether the document is for printing.
 */
#include "zones/TableauZoneType.h"

#include <algorithm>
#include <vector>

#include "base/Brouillage.h"
#include "base/Explode.h"
#include "base/Nombres.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamLangues.h"
#include "platform/CodePage.h"
#include "platform/Nombres.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/Textes.h"
#include "zones/OutilsLigneZone.h"

namespace {

using detail::Echappe;
using detail::AjouteItem;
using detail::DocumentDe;

// Writes one item for each language whose text is not empty, such as "BulleAide|EN=Hello" for a
// language of code EN. The position in the list is used as the language index, so empty texts are
// skipped when writing but must keep their slot in the list. A null list writes nothing.
void AjouteLangues(std::string& texte, const char* cle, const TListeStrings* liste)
{
    if (!liste)
        return;
    for (int i = 0; i < liste->DonneNombre(); ++i) {
        const std::string* t = liste->DonneChaine(i);
        if (!t || t->empty())
            continue;
        AjouteVirguleItem(texte);
        texte += cle;
        texte += '|';
        texte += ParamLangues ? ParamLangues->DonneCode(i) : std::string();
        texte += '=';
        texte += Echappe(*t);
    }
}

// Counterpart of AjouteLangues for the languages held in UTF-8. The document does the writing, so
// without one nothing is added. The number of standard texts goes with the call because this list
// starts counting again at 0: with two standard languages, its entry 0 is the third language.
void AjouteLanguesUTF8(std::string& texte, const char* cle, const TListeStrings* standard,
                       const TListeStringsUTF8* autres, const TtplBlocQRB* bloc)
{
    if (!autres)
        return;
    TStructureQRB* doc = DocumentDe(bloc);
    if (!doc)
        return;
    doc->EcritTextesUTF8(*autres, standard ? standard->DonneNombre() : 0, texte, cle);
}

// Leading decimal integer of a CSS value ("12px" gives 12; 0 when none).
std::int32_t EntierCSS(const std::string& valeur)
{
    return ConvertitAnsiEnEntier(valeur);
}

// Millimetres are written with a fixed two decimals, so 12.5 keeps a trailing zero and a rectangle
// that has not changed gives the same text each time.
std::string FormateMm(float mm)
{
    return plat::FormateReelFixe(static_cast<double>(mm), 2);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Colours

std::int32_t ConvertitCouleurCSS(const std::string& texte)
{
    // An empty text gives white, the same answer as a text that no form below recognises. Callers
    // that want another default, as the font colour does with 0, have to test for empty before
    // calling.
    if (texte.empty())
        return CouleurBlanche;
    struct Nom {
        const char* nom;
        int r, v, b;
    };
    // Names are compared as written, case included: "red" is found here, while "Red" goes through
    // the later tests and ends as white.
    static const Nom noms[] = {
        {"black", 0, 0, 0},       {"blue", 0, 0, 255},      {"fuchsia", 255, 0, 255}, {"gray", 128, 128, 128},
        {"grey", 128, 128, 128},  {"green", 0, 128, 0},     {"lime", 0, 255, 0},      {"maroon", 128, 0, 0},
        {"navy", 0, 0, 128},      {"olive", 128, 128, 0},   {"orange", 255, 165, 0},  {"red", 255, 0, 0},
        {"silver", 192, 192, 192}, {"teal", 0, 128, 128},   {"white", 255, 255, 255}, {"yellow", 255, 255, 0},
    };
    for (const Nom& n : noms)
        if (texte == n.nom)
            return CouleurRGB(n.r, n.v, n.b);
    struct Systeme {
        const char* nom;
        int indice;
    };
    // The numbers are the Windows system colour indices, for instance 15 for the button face.
    // These names are also compared with their exact case.
    static const Systeme systemes[] = {
        {"ActiveBorder", 10}, {"ActiveCaption", 2},    {"AppWorkSpace", 12}, {"Background", 1}, {"ButtonFace", 15},
        {"ButtonHighLight", 20}, {"ButtonText", 18}, {"CaptionText", 9},   {"Window", 5},
    };
    for (const Systeme& s : systemes)
        if (texte == s.nom)
            return CouleurSysteme(s.indice);
    if (texte[0] == '#') {
        // Takes two hexadecimal digits at a given position: "#FF8040" yields FF, 80 and 40, that
        // is 255, 128 and 64. A position past the end yields an empty string, since substr would
        // throw there.
        auto paire = [&](size_t debut) {
            std::string p = debut < texte.size() ? texte.substr(debut, 2) : std::string();
            return DecodeHexaAnsi(p);
        };
        return CouleurRGB(paire(1), paire(3), paire(5));
    }
    // The upper-case copy serves only to recognise the function name in any case; the numbers are
    // cut from the text itself.
    const std::string maj = plat::MajusculesAnsi(texte);
    const bool rgba = maj.find("RGBA(") != std::string::npos;
    if (rgba || maj.find("RGB(") != std::string::npos) {
        // Skips "RGB(" or "RGBA(" and drops the last character, the closing bracket:
        // "rgb(10,20,30)" has 13 characters, so 8 are kept from position 4, giving "10,20,30". The
        // size test keeps the unsigned length from wrapping on a text that is too short. A fourth
        // component, the opacity, is not used.
        const size_t debut = rgba ? 5 : 4;
        std::string interieur = texte.size() > debut ? texte.substr(debut, texte.size() - debut - 1) : std::string();
        const TExplodeToArray parties(interieur, ",");
        auto partie = [&](int i) { return ConvertitAnsiEnEntier(parties.DonneElement(i)); };
        return CouleurRGB(partie(0), partie(1), partie(2));
    }
    return CouleurBlanche;
}

// Reads the colour form used in font descriptions, decimal red, green and blue joined by hyphens:
// "255-128-0" is full red, half green and no blue. It is not a CSS form, and ConvertitCouleurCSS
// would answer white for it.
std::int32_t ConvertitCouleurTexte(const std::string& texte)
{
    const TExplodeToArray parties(texte, "-");
    auto partie = [&](int i) { return ConvertitAnsiEnEntier(parties.DonneElement(i)); };
    return CouleurRGB(partie(0), partie(1), partie(2));
}

// The comparison is between texts, which gives the order of time because the year comes first,
// then month and day with two digits each. With no open folder the text is empty, sorts before the
// limit and counts as the old style.
bool ThemeAncienStyle()
{
    const std::string date = DossierOuvert ? DossierOuvert->VersionTheme : std::string();
    return date.compare("2015-01-01") < 0;
}

// ---------------------------------------------------------------------------------------------
// Life

TTableauZoneType::TTableauZoneType(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : DonneesSurface(surface), ValeurVirtuellePrivee(std::make_unique<TListeStrings>()),
      BulleAide(std::make_unique<TListeStrings>()), BulleAideUTF8(std::make_unique<TListeStringsUTF8>()),
      IndicateurSaisie(std::make_unique<TListeStrings>()), IndicateurSaisieUTF8(std::make_unique<TListeStringsUTF8>()),
      BlocProprietaire(bloc),
      ListeChampsFormules(std::make_unique<TListeTabStrings>())
{
    // Gives each language an empty slot, so that texts can later be set by index. Help and
    // placeholder texts are split between the 8-bit and UTF-8 lists, while ValeurVirtuellePrivee
    // has one list for all. With two standard languages and one other, BulleAide gets 2 entries,
    // BulleAideUTF8 gets 1 and ValeurVirtuellePrivee gets 3. Without language settings the lists
    // stay empty.
    if (ParamLangues) {
        for (const auto& l : ParamLangues->Langues) {
            if (!l)
                continue;
            if (TParamLangues::EstLangueStandard(l->Code)) {
                BulleAide->Ajoute("");
                IndicateurSaisie->Ajoute("");
            } else {
                BulleAideUTF8->Ajoute("");
                IndicateurSaisieUTF8->Ajoute("");
            }
            ValeurVirtuellePrivee->Ajoute("");
        }
    }
    LitTypeTraitement();
}

// The lists are duplicated, so editing the copy leaves the source alone, whereas the surface and
// the block are shared pointers to the same objects. The control, the surface it sits on, the
// smartphone row and column and the millimetre rectangle are not taken over, and the list of
// formula fields starts empty. A new member has to be added to this initialiser list by hand or
// the copy silently loses it.
TTableauZoneType::TTableauZoneType(const TTableauZoneType& s)
    : CodeType(s.CodeType), ElementHTML(s.ElementHTML), DonneesSurface(s.DonneesSurface), Id(s.Id),
      ClasseCSS(s.ClasseCSS), IdContainer(s.IdContainer), RequeteVirtuellePrivee(s.RequeteVirtuellePrivee),
      TypeRequeteVirtuellePrivee(s.TypeRequeteVirtuellePrivee),
      ValeurVirtuellePrivee(std::make_unique<TListeStrings>(*s.ValeurVirtuellePrivee)),
      BulleAide(std::make_unique<TListeStrings>(*s.BulleAide)), BulleAideUTF8(std::make_unique<TListeStringsUTF8>()),
      IndicateurSaisie(std::make_unique<TListeStrings>(*s.IndicateurSaisie)),
      IndicateurSaisieUTF8(std::make_unique<TListeStringsUTF8>()), MasqueSaisie(s.MasqueSaisie),
      NomCleLien(s.NomCleLien), NomCleAide(s.NomCleAide), NomCleCombo(s.NomCleCombo), ShortCut(s.ShortCut),
      Invisible(s.Invisible), Systeme(s.Systeme), CaracteresHtmlNeutralisesOk(s.CaracteresHtmlNeutralisesOk),
      ColonneFusionnee(s.ColonneFusionnee), MargeHaut(s.MargeHaut), MargeGauche(s.MargeGauche),
      MargeDroite(s.MargeDroite), MargeBas(s.MargeBas), LargeurBordureHaut(s.LargeurBordureHaut),
      LargeurBordureGauche(s.LargeurBordureGauche), LargeurBordureDroite(s.LargeurBordureDroite),
      LargeurBordureBas(s.LargeurBordureBas), CouleurBordureHaut(s.CouleurBordureHaut),
      CouleurBordureGauche(s.CouleurBordureGauche), CouleurBordureDroite(s.CouleurBordureDroite),
      CouleurBordureBas(s.CouleurBordureBas), AlignementCSS(s.AlignementCSS), Largeur(s.Largeur),
      Hauteur(s.Hauteur), AlignementSpecifique(s.AlignementSpecifique),
      InhiberSiFormulaireNON(s.InhiberSiFormulaireNON), ZoneFixeSiScrollingHorizontal(s.ZoneFixeSiScrollingHorizontal),
      Fonte(s.Fonte), CouleurFond(s.CouleurFond), CouleurTexte(s.CouleurTexte), MultiLignes(s.MultiLignes),
      PoliceOk(s.PoliceOk), CouleurFondOk(s.CouleurFondOk), CouleurTexteOk(s.CouleurTexteOk),
      CouleurBordures(s.CouleurBordures), CouleurBorduresOk(s.CouleurBorduresOk), BordureHaut(s.BordureHaut),
      BordureBas(s.BordureBas), BordureGauche(s.BordureGauche), BordureDroite(s.BordureDroite),
      AncrageHorizontal(s.AncrageHorizontal), AncrageVertical(s.AncrageVertical), BlocProprietaire(s.BlocProprietaire),
      ListeChampsFormules(std::make_unique<TListeTabStrings>()), LargeurMinimale(s.LargeurMinimale),
      HauteurMinimale(s.HauteurMinimale), MobileOk(s.MobileOk)
{
    BulleAideUTF8->Copie(*s.BulleAideUTF8);
    IndicateurSaisieUTF8->Copie(*s.IndicateurSaisieUTF8);
    // The treatment kind is read again from the block instead of being copied from the source.
    LitTypeTraitement();
    // A copied smartphone zone must not share the row of its source, so it is given the row after
    // the highest one in use: with rows up to 4, the copy gets 5.
    if (MobileOk)
        MarqueMobile(true, false);
}

// The zone owns its control. Both links are cut before the delete, so that code run while the
// control is destroyed cannot come back to a zone that is itself going away.
TTableauZoneType::~TTableauZoneType()
{
    if (Controle) {
        TAdvControle* c = Controle;
        Controle = nullptr;
        c->Zone = nullptr;
        delete c;
    }
}

// Both constructors call this, so the kind reflects the block's configuration at that moment and
// does not follow later changes by itself. A block with no document of its own uses the current
// one. No block, no document or no such setting all leave 0.
void TTableauZoneType::LitTypeTraitement()
{
    TypeTraitement = 0;
    if (!BlocProprietaire)
        return;
    TStructureQRB* doc = BlocProprietaire->Document ? BlocProprietaire->Document : StructureQRBCourante;
    if (!doc)
        return;
    bool trouve = false;
    const std::string v = doc->LitConfig(BlocProprietaire, "TypeTraitement", &trouve);
    if (trouve)
        TypeTraitement = ConvertitAnsiEnEntier(v);
}

// Takes ownership of the control and deletes the one it replaces; passing null simply removes the
// present one. The equality test comes first because attaching the same control again would
// otherwise delete it and keep a dangling pointer.
void TTableauZoneType::AttacheControle(TAdvControle* controle)
{
    if (Controle == controle)
        return;
    if (Controle) {
        Controle->Zone = nullptr;
        delete Controle;
    }
    Controle = controle;
    if (controle)
        controle->Zone = this;
}

// Replaces the present control, if there is one, by a new one made for this surface.
void TTableauZoneType::PoseControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                    int hauteur)
{
    // The surface's registry makes the control. A zone placed on no surface has no window to ask:
    // the installed registry serves it, the one place that falls back on it.
    const TRegistreZones& registre = proprietaire ? proprietaire->DonneRegistre() : plat::Service<TRegistreZones>();
    // Set before the control is made, so that a registry which asks the zone for its window during
    // creation already gets the new surface.
    ComposantProprietaire = proprietaire;
    AttacheControle(registre.CreeControle(*this, proprietaire, gauche, haut, largeur, hauteur));
}

// Leaves the caller's text untouched when the zone code has no keyword, so the caller must start
// from a known value, as EcritLigneZone does with an empty string.
void TTableauZoneType::DonneMotCleType(std::string& texte) const
{
    const std::string mot = DonneMotCleTypeZone(CodeType);
    if (!mot.empty())
        texte = mot;
}

// The surface the control was placed on comes first, then the window of the zone's data. The
// answer is null for a zone that has neither, and callers have to test it.
TSurfaceConception* TTableauZoneType::DonneFenetre() const
{
    if (ComposantProprietaire)
        return ComposantProprietaire;
    return DonneesSurface ? DonneesSurface->Fenetre : nullptr;
}

// Chooses the unit of the whole geometry: true means millimetres in the zone line and sizes
// without margins or borders taken off. A zone without a document counts as a screen zone.
bool TTableauZoneType::EstImpression() const
{
    const TStructureQRB* doc = DocumentDe(BlocProprietaire);
    return doc && doc->Impression;
}

// ---------------------------------------------------------------------------------------------
// Zone line

// Every text value is escaped: one read from "\," or "\[" holds the character itself, and written
// bare it would cut the line or end it early.
void TTableauZoneType::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    // The bracket opened here is left open on every path, including the early returns, so that
    // further items can be appended after this method. The text is added to what the caller
    // already holds.
    texte += indentation;
    texte += "[Type=";
    std::string mot;
    DonneMotCleType(mot);
    texte += mot;
    if (!Id.empty())
        AjouteItem(texte, "Id", Echappe(Id));
    if (!IdContainer.empty())
        AjouteItem(texte, "IdContainer", Echappe(IdContainer));
    if (!ClasseCSS.empty()) {
        // A class followed by "+" and the identifier-style marker is reduced to the part before
        // the "+". The member itself is changed, not just the written text, which is why the
        // method is not const. Any other text after the "+" is kept and written whole.
        const TExplodeToArray parties(ClasseCSS, "+");
        if (parties.DonneNombre() > 1 && parties.DonneElement(1) == textes::zones::MarqueurStyleIdentifiant)
            ClasseCSS = parties.DonneElement(0);
        AjouteItem(texte, "ClasseCSS", Echappe(ClasseCSS));
    }
    if (!NomCleLien.empty())
        AjouteItem(texte, "NomCleLien", Echappe(NomCleLien));
    if (!NomCleAide.empty())
        AjouteItem(texte, "NomCleAide", Echappe(NomCleAide));
    if (!NomCleCombo.empty())
        AjouteItem(texte, "NomCleCombo", Echappe(NomCleCombo));
    if (!ShortCut.empty())
        AjouteItem(texte, "ShortCut", Echappe(ShortCut));
    AjouteLangues(texte, "BulleAide", BulleAide.get());
    AjouteLanguesUTF8(texte, "BulleAide", BulleAide.get(), BulleAideUTF8.get(), BlocProprietaire);
    AjouteLangues(texte, "IndicateurSaisie", IndicateurSaisie.get());
    AjouteLanguesUTF8(texte, "IndicateurSaisie", IndicateurSaisie.get(), IndicateurSaisieUTF8.get(),
                      BlocProprietaire);
    if (!MasqueSaisie.empty())
        AjouteItem(texte, "MasqueSaisie", Echappe(MasqueSaisie));
    if (Invisible)
        AjouteItem(texte, "Invisible", "Oui");
    if (Systeme)
        AjouteItem(texte, "Systeme", "Oui");
    if (CaracteresHtmlNeutralisesOk)
        AjouteItem(texte, "CaracteresHtmlNeutralisesOk", "Oui");
    if (ColonneFusionnee)
        AjouteItem(texte, "ColonneFusionnee", "Oui");
    if (ZoneFixeSiScrollingHorizontal)
        AjouteItem(texte, "ZoneFixeSiScrollingHorizontal", "Oui");
    // Row and column are written only along with the smartphone flag; for other zones their values
    // are not stored.
    if (MobileOk) {
        AjouteItem(texte, "MobileOk", "Oui");
        AjouteItem(texte, "Row", plat::FormateEntier(Row));
        AjouteItem(texte, "Col", plat::FormateEntier(Col));
    }
    // The query kind and its default values depend on the query: clearing the query text also
    // drops both from the line.
    if (!RequeteVirtuellePrivee.empty()) {
        AjouteItem(texte, "RequeteVirtuellePrivee", Echappe(RequeteVirtuellePrivee));
        AjouteItem(texte, "TypeRequeteVirtuellePrivee", Echappe(TypeRequeteVirtuellePrivee));
        AjouteLangues(texte, "ValeurVirtuellePrivee", ValeurVirtuellePrivee.get());
    }

    // Zones of a standard list have no free position, so only the stored width and height are
    // written, 0 meaning that none was set. The return also leaves out the anchors.
    if (TypeTraitement == TRAITEMENT_LISTE_STANDARD) {
        if (Largeur != 0)
            AjouteItem(texte, "Width", plat::FormateEntier(Largeur));
        if (Hauteur != 0)
            AjouteItem(texte, "Height", plat::FormateEntier(Hauteur));
        return;
    }
    // The position comes from the rectangle kept in millimetres and not from the control's pixels,
    // so MemoriseRectangleMm must have been called after the last move for the line to be up to
    // date. Anchors are not written for print.
    if (EstImpression()) {
        AjouteItem(texte, "Left", FormateMm(GaucheMm));
        AjouteItem(texte, "Top", FormateMm(HautMm));
        texte += ',';
        if (Controle) {
            texte += "Width=";
            texte += FormateMm(LargeurMm);
            AjouteItem(texte, "Height", FormateMm(HauteurMm));
        }
        return;
    }
    if (Controle) {
        const TSurfaceConception* f = DonneFenetre();
        // Stored positions are relative to the useful area, without the left strip and margin
        // panels. A control at 130 on a surface with a strip of 20 and a margin of 10 is written
        // as Left=100, and whoever places the zone again must add the same offsets.
        const int gauche =
            Controle->DonneGauche() - (f ? f->DonneLargeurBandeGauche() + f->DonneLargeurPanneauGauche() : 0);
        const int haut = Controle->DonneHaut() - (f ? f->DonneHauteurPanneauHaut() : 0);
        AjouteItem(texte, "Left", plat::FormateEntier(gauche));
        AjouteItem(texte, "Top", plat::FormateEntier(haut));
        AjouteItem(texte, "Width", plat::FormateEntier(Controle->DonneLargeurContenu()));
        AjouteItem(texte, "Height", plat::FormateEntier(Controle->DonneHauteurContenu()));
        // Width holds the content alone, so a zone anchored to the right also states what margins
        // and borders add to it: margins of 5 and 5 with borders of 1 and 1 give DeltaWidth=12. A
        // zero total is left out.
        const std::int32_t delta = MargeGauche + MargeDroite + LargeurBordureGauche + LargeurBordureDroite;
        if ((AncrageHorizontal == 2 || AncrageHorizontal == 3) && delta != 0)
            AjouteItem(texte, "DeltaWidth", plat::FormateEntier(delta));
    }
    // Only the codes 2 and 3 are written, on both axes. Any other value leaves the item out, so
    // its absence stands for the default anchoring.
    if (AncrageHorizontal == 2)
        AjouteItem(texte, "AncrageHorizontal", "ANCRAGE_DROITE");
    else if (AncrageHorizontal == 3)
        AjouteItem(texte, "AncrageHorizontal", "ANCRAGE_GAUCHE_DROITE");
    if (AncrageVertical == 2)
        AjouteItem(texte, "AncrageVertical", "ANCRAGE_BAS");
    else if (AncrageVertical == 3)
        AjouteItem(texte, "AncrageVertical", "ANCRAGE_HAUT_BAS");
}

// ---------------------------------------------------------------------------------------------
// Control

void TTableauZoneType::Positionne(int gauche, int haut, int largeur, int hauteur)
{
    // Sizes are total sizes, margins and borders included. Each value is compared with the
    // control's before being set, so that placing a zone where it already is does not mark the
    // document as modified.
    if (!Controle)
        return;
    if (Controle->DonneGauche() != gauche) {
        Controle->FixeGauche(gauche);
        MarqueModifie();
    }
    if (Controle->DonneHaut() != haut) {
        Controle->FixeHaut(haut);
        MarqueModifie();
    }
    // A size of -1 in either direction means a move only: both sizes are then left alone, even if
    // the other one is valid.
    if (largeur == -1 || hauteur == -1)
        return;
    const bool impression = EstImpression();
    if (largeur != Controle->DonneLargeurTotale()) {
        // The control stores the size of its content, so on screen its own margins and borders are
        // taken off: 120 wide with margins of 5 and 5 and borders of 1 and 1 becomes 108. In print
        // the given size is used as it is.
        Controle->AffecteLargeurContenu(impression ? largeur
                                                   : largeur - Controle->MargeGauche - Controle->MargeDroite -
                                                         Controle->LargeurBordureGauche -
                                                         Controle->LargeurBordureDroite);
        MarqueModifie();
    }
    if (hauteur != Controle->DonneHauteurTotale()) {
        Controle->AffecteHauteurContenu(impression ? hauteur
                                                   : hauteur - Controle->MargeHaut - Controle->MargeBas -
                                                         Controle->LargeurBordureHaut - Controle->LargeurBordureBas);
        MarqueModifie();
    }
}

// While the zone is selected, its frame takes the new geometry and the control stays where it was;
// it follows when the surface applies the frames to their zones. This path therefore does not mark
// the document as modified, whereas Positionne does so on a real change.
void TTableauZoneType::AppliqueGeometrie(TObjetADeplacer* cadre, int gauche, int haut, int largeur, int hauteur)
{
    if (cadre) {
        cadre->FixeGauche(gauche);
        cadre->FixeHaut(haut);
        cadre->FixeLargeur(largeur);
        cadre->FixeHauteur(hauteur);
        return;
    }
    Positionne(gauche, haut, largeur, hauteur);
}

// Hides the control of a system zone and does nothing else: a control hidden here is not shown
// again by this method if Systeme is later cleared. The argument is not used.
void TTableauZoneType::ActualiseControle(bool)
{
    if (Systeme && Controle)
        Controle->FixeVisible(false);
}

// The method can be const because the mark belongs to the surface and not to the zone. A zone
// without a window changes nothing.
void TTableauZoneType::MarqueModifie() const
{
    if (TSurfaceConception* f = DonneFenetre())
        f->MarqueModifie(true);
}

// Takes pixels and refreshes the rectangle that EcritLigneZone writes for print. The left strip is
// taken off the horizontal position, since it is part of the window and not of the page; the top
// and the sizes are converted as given. The resolution is the surface's, or that of a default
// context when there is no surface.
void TTableauZoneType::MemoriseRectangleMm(int gauche, int haut, int largeur, int hauteur)
{
    const TSurfaceConception* f = DonneFenetre();
    const plat::ContextePeripherique dc = f ? f->DonneCanevas() : plat::ContextePeripherique{};
    GaucheMm = ConvertitPixelsEnMm(dc, gauche - (f ? f->DonneLargeurBandeGauche() : 0), false);
    HautMm = ConvertitPixelsEnMm(dc, haut, false);
    LargeurMm = ConvertitPixelsEnMm(dc, largeur, false);
    HauteurMm = ConvertitPixelsEnMm(dc, hauteur, false);
}

// ---------------------------------------------------------------------------------------------
// Smartphone layout

void TTableauZoneType::CalculeLigneMobileMax(const TStructFenetreIntegree* surface, std::int32_t& maximum)
{
    // Only raises `maximum`, so the caller sets its starting value and can add up several surfaces
    // with successive calls. A null surface ends the search, which also covers a frame that has no
    // inner structure.
    if (!surface)
        return;
    for (const TTableauZoneType* z : surface->DonneListeZones()) {
        if (!z)
            continue;
        // A frame counts through the zones it contains, at any depth, and not through its own row.
        if (z->CodeType == ZONE_CADRE)
            CalculeLigneMobileMax(DonneStructConteneur(z->Controle), maximum);
        else if (z->MobileOk && z->Row != -1)
            maximum = std::max(maximum, z->Row);
    }
}

// Gives the zone a row and shows or hides the marker on its control; MobileOk is left for the
// caller to set. With `garderLigne`, the row already held is kept, as suits a zone whose row was
// read from its line.
void TTableauZoneType::MarqueMobile(bool actif, bool garderLigne)
{
    if (actif && !garderLigne) {
        // The search covers every form of the block, so that the new row follows all the others:
        // with rows 1, 2 and 5 in use the zone gets 6. With no block, or no smartphone zone yet,
        // it gets 1.
        std::int32_t maximum = 0;
        std::vector<TFormulaireQRB*> formulaires;
        if (BlocProprietaire)
            BlocProprietaire->RecenseFormulaires(formulaires);
        for (const TFormulaireQRB* f : formulaires)
            if (f)
                CalculeLigneMobileMax(f->Surface, maximum);
        Row = maximum + 1;
    }
    if (!Controle)
        return;
    if (actif)
        Controle->AfficheMarqueurMobile();
    else
        Controle->MasqueMarqueurMobile();
}

// ---------------------------------------------------------------------------------------------
// Entries, fields

void TTableauZoneType::SupprimeFormulesEtStyles()
{
    // Works only for a zone placed on a surface that has a form. Entries are found by the current
    // Id, so this has to be called before the Id is changed; afterwards the old entries would no
    // longer be found.
    TFormulaireQRB* f = ComposantProprietaire ? ComposantProprietaire->DonneStructure()->Formulaire : nullptr;
    if (!f)
        return;
    for (const char* bloc : {"tpl_style_creation", "tpl_style_toujours", "tpl_formule_creation", "tpl_formule_toujours"})
        TFormulaireQRB::SupprimeFormuleZone(f, bloc, Id);
    // The entry of the zone's link has its own name, the Id followed by "_LINK", and is removed
    // only from the formulas that are always applied.
    TFormulaireQRB::SupprimeFormuleZone(f, "tpl_formule_toujours", Id + "_LINK");
}

// Drops the table name before the first dot: "CLIENT.NOM" gives "NOM" and "A.B.C" gives "B.C". An
// Id without a dot is returned whole.
std::string TTableauZoneType::DonneNomChamp() const
{
    const size_t p = Id.find('.');
    return p == std::string::npos ? Id : Id.substr(p + 1);
}

// Looks in turn at the field given by the caller, the database field found by the full Id, then
// the first letter of the zone's format, so a format "N10" gives "N". With none of these the type
// is "A".
std::string TTableauZoneType::DonneTypeChamp(const TChampBDD* champ) const
{
    if (!champ && GestionnaireBDD)
        champ = GestionnaireBDD->ChercheChamp(Id);
    if (champ)
        return champ->Type;
    const std::string format = TtplBlocQRB::LitFormatZone(BlocProprietaire, Id);
    return format.empty() ? std::string("A") : format.substr(0, 1);
}

// ---------------------------------------------------------------------------------------------
// Styles

#pragma GCC diagnostic push
// GCC 12 reports a false overlap (-Wrestrict) in the std::string copies it inlines here.
#pragma GCC diagnostic ignored "-Wrestrict"
void TTableauZoneType::DonneClassesCSSParentes(std::string& classeSurface, std::string& classeEcran) const
{
    // Nothing is assigned for a zone that is not on a surface, so callers should pass two empty
    // strings.
    if (!ComposantProprietaire)
        return;
    const TStructureQRB* doc = DocumentDe(BlocProprietaire);
    classeEcran = doc && BlocProprietaire ? doc->LitConfig(BlocProprietaire, "ClasseCSSPrincipale") : std::string();
    // The class set on the block wins; the general defaults serve only when it is empty. On a
    // fixed page, panel kinds 2 to 5 have their own default class. Any other panel, including the
    // "1" assumed when the setting is absent, takes the default of the zone's treatment kind.
    if (classeEcran.empty() && ParamGeneraux) {
        const TParamGeneraux& g = *ParamGeneraux;
        bool trouve = false;
        std::string panneau = doc ? doc->LitGeneral("TypePanneau", &trouve) : std::string();
        if (!trouve)
            panneau = "1";
        const bool pageFixe = DonneesSurface && DonneesSurface->TypeTraitement == TRAITEMENT_FORMULAIRE_FIXE;
        if (pageFixe && panneau == "2")
            classeEcran = g.ClasseCSSDefautPanneauHaut;
        else if (pageFixe && panneau == "3")
            classeEcran = g.ClasseCSSDefautPanneauGauche;
        else if (pageFixe && panneau == "4")
            classeEcran = g.ClasseCSSDefautPanneauDroit;
        else if (pageFixe && panneau == "5")
            classeEcran = g.ClasseCSSDefautPageAcces;
        else {
            switch (TypeTraitement) {
            case TRAITEMENT_LISTE_STANDARD: classeEcran = g.ClasseCSSDefautListeStandard; break;
            case TRAITEMENT_LISTE_AVANCEE: classeEcran = g.ClasseCSSDefautListeAvancee; break;
            case TRAITEMENT_FORMULAIRE_STANDARD: classeEcran = g.ClasseCSSDefautFormulaireStandard; break;
            case TRAITEMENT_FORMULAIRE_MULTI_LIGNES: classeEcran = g.ClasseCSSDefautFormulaireMultiLignes; break;
            case TRAITEMENT_FORMULAIRE_FIXE: classeEcran = g.ClasseCSSDefautFormulaireFixe; break;
            default: break;
            }
        }
    }
    const TStructFenetreIntegree* s = DonneesSurface;
    if (!s)
        return;
    // A surface that is not inside a container uses its own class. When it has none and the new
    // theme is on, it takes the screen class found above, and only if that is empty too a fixed
    // name chosen by the surface's treatment kind.
    if (!s->ZoneConteneur) {
        classeSurface = s->ClasseCSS;
        if (classeSurface.empty() && DossierOuvert && DossierOuvert->NouveauTheme) {
            if (!classeEcran.empty())
                classeSurface = classeEcran;
            else if (s->TypeTraitement == TRAITEMENT_FORMULAIRE_STANDARD ||
                s->TypeTraitement == TRAITEMENT_FORMULAIRE_FIXE)
                classeSurface = "formulaire-mono-ligne";
            else if (s->TypeTraitement == TRAITEMENT_FORMULAIRE_MULTI_LIGNES)
                classeSurface = "formulaire-multi-lignes";
        }
        return;
    }
    // Inside a container, an enclosing Cadre settles the surface class. Otherwise the surface
    // class is emptied, and the class of Sommet is used for the screen only if the steps above
    // found none, so it never replaces a configured class.
    const TClassesEnglobantes englobantes = DonneClassesEnglobantes(s);
    if (englobantes.Cadre) {
        classeSurface = englobantes.Cadre->ClasseCSS;
        return;
    }
    classeSurface.clear();
    if (englobantes.Sommet && classeEcran.empty())
        classeEcran = englobantes.Sommet->ClasseCSS;
}
#pragma GCC diagnostic pop

// Recomputes font, alignment, margins and borders from the style sheets. A property without a
// value gets a default and does not keep its former value, so the result does not depend on
// earlier calls. `classe` replaces the zone's own class when given, and `sansPolice` or a null
// `police` leaves the font alone. Standard lists are left entirely unchanged.
void TTableauZoneType::AppliqueStyleCSS(const std::string& element, const std::string& cleBuilder,
                                        TPoliceZone* police, bool sansPolice, const std::string* classe)
{
    if (TypeTraitement == TRAITEMENT_LISTE_STANDARD)
        return;
    const std::string classeZone = classe ? *classe : ClasseCSS;
    std::string classeSurface, classeEcran;
    DonneClassesCSSParentes(classeSurface, classeEcran);
    // Under the new theme a check box takes its screen style from this class, whatever
    // DonneClassesCSSParentes found, so this must come after that call.
    if (CodeType == ZONE_CASE_A_COCHER && DossierOuvert && DossierOuvert->NouveauTheme)
        classeEcran = "table.case-coche";
    const TGestionnaireClasseCSS* css = GestionnaireClasseCSS;
    // With no style manager each property reads as empty, so the defaults below apply without
    // further tests. The four-side lookup likewise leaves its strings empty.
    auto valeur = [&](std::string_view propriete) {
        return css ? css->ChercheValeurPropriete(propriete, element, cleBuilder, classeZone, ElementHTML,
                                                 classeSurface, classeEcran)
                   : std::string();
    };
    auto quatre = [&](std::string_view global, std::string_view g, std::string_view h, std::string_view d,
                      std::string_view b, std::string& vg, std::string& vh, std::string& vd, std::string& vb) {
        if (css)
            css->ChercheValeursQuatreCotes(element, cleBuilder, classeZone, ElementHTML, classeSurface, classeEcran,
                                           global, g, vg, h, vh, d, vd, b, vb);
    };

    // Without style values the font is Arial, size 11, colour 0. Colour is tested here because
    // ConvertitCouleurCSS would turn an empty text into white.
    if (police && !sansPolice) {
        const std::string couleur = valeur("color");
        police->Couleur = couleur.empty() ? 0 : ConvertitCouleurCSS(couleur);
        const std::string famille = valeur("font-family");
        police->Nom = famille.empty() ? std::string("Arial") : famille;
        const std::string taille = valeur("font-size");
        police->Taille = taille.empty() ? 11 : EntierCSS(taille);
        police->Italique = police->Gras = police->Souligne = police->Barre = false;
        if (valeur("font-style") == "italic")
            police->Italique = true;
        const std::string graisse = valeur("font-weight");
        if (!graisse.empty() && graisse != "normal")
            police->Gras = true;
        const std::string decoration = valeur("text-decoration");
        if (decoration == "underline")
            police->Souligne = true;
        else if (decoration == "overline")
            police->Barre = true;
    }

    const std::string alignement = valeur("text-align");
    // The codes are 1 for left, 2 for right and 3 for centre; any other or absent value, "justify"
    // for instance, counts as left.
    AlignementCSS = alignement == "center" ? 3 : alignement == "right" ? 2 : 1;

    {
        std::string g, h, d, b;
        MargeGauche = MargeHaut = MargeDroite = MargeBas = 0;
        // The sides go in the order left, top, right, bottom, which differs from the CSS
        // shorthand; names and results must keep the same order or sides would be swapped. "12px"
        // becomes 12, and an empty side becomes 0.
        quatre("padding", "padding-left", "padding-top", "padding-right", "padding-bottom", g, h, d, b);
        MargeGauche = EntierCSS(g);
        MargeHaut = EntierCSS(h);
        MargeDroite = EntierCSS(d);
        MargeBas = EntierCSS(b);
    }
    {
        std::string g, h, d, b;
        LargeurBordureGauche = LargeurBordureHaut = LargeurBordureDroite = LargeurBordureBas = 0;
        quatre("border-width", "border-left-width", "border-top-width", "border-right-width", "border-bottom-width", g,
               h, d, b);
        LargeurBordureGauche = EntierCSS(g);
        LargeurBordureHaut = EntierCSS(h);
        LargeurBordureDroite = EntierCSS(d);
        LargeurBordureBas = EntierCSS(b);
    }
    {
        std::string g, h, d, b;
        quatre("border-color", "border-left-color", "border-top-color", "border-right-color", "border-bottom-color",
               g, h, d, b);
        // A side with no colour becomes white, the answer of ConvertitCouleurCSS for an empty
        // text.
        CouleurBordureGauche = ConvertitCouleurCSS(g);
        CouleurBordureHaut = ConvertitCouleurCSS(h);
        CouleurBordureDroite = ConvertitCouleurCSS(d);
        CouleurBordureBas = ConvertitCouleurCSS(b);
    }
    // The border shorthand for every side, then each side's shorthand over it.
    auto cote = [](const std::string& v, std::int32_t& largeur, std::int32_t& couleur) {
        // An absent shorthand keeps the width and colour found above; a present one replaces both.
        // Words are taken by position: "1px solid #FF0000" gives width 1 from the first and red
        // from the third, the line style being ignored.
        if (v.empty())
            return;
        const TExplodeToArray parties(v, " ");
        largeur = EntierCSS(parties.DonneElement(0));
        couleur = ConvertitCouleurCSS(parties.DonneElement(2));
    };
    const std::string bordure = valeur("border");
    cote(bordure, LargeurBordureGauche, CouleurBordureGauche);
    cote(bordure, LargeurBordureDroite, CouleurBordureDroite);
    cote(bordure, LargeurBordureHaut, CouleurBordureHaut);
    cote(bordure, LargeurBordureBas, CouleurBordureBas);
    cote(valeur("border-left"), LargeurBordureGauche, CouleurBordureGauche);
    cote(valeur("border-right"), LargeurBordureDroite, CouleurBordureDroite);
    cote(valeur("border-top"), LargeurBordureHaut, CouleurBordureHaut);
    cote(valeur("border-bottom"), LargeurBordureBas, CouleurBordureBas);
}

// Answers whether a font is set explicitly, and fills `police` with it if given; a null `police`
// just asks the question. On false, `police` is untouched, so a font computed earlier by
// AppliqueStyleCSS remains valid.
bool TTableauZoneType::AppliqueFonte(TPoliceZone* police) const
{
    std::string texte;
    if (PoliceOk && !Fonte.empty()) {
        // The zone's own font comes first. In print the search goes on to the surface, then the
        // document's general setting, then a built-in font. On screen it stops here, leaving the
        // font to the style sheets.
        texte = Fonte;
    } else if (EstImpression() && ComposantProprietaire) {
        const TStructFenetreIntegree* s = ComposantProprietaire->DonneStructure();
        if (s->PoliceOk && !s->Fonte.empty()) {
            texte = s->Fonte;
        } else {
            const TStructureQRB* doc = DocumentDe(BlocProprietaire);
            bool trouve = false;
            texte = doc ? doc->LitGeneral("Fonte", &trouve) : std::string();
            if (!trouve)
                texte = "courier;8;;0-0-0";
        }
    }
    if (texte.empty())
        return false;
    if (!police)
        return true;
    // The parts are name, size, style letters and colour: "courier;8;;0-0-0" is courier, size 8,
    // no style, black. Style letters can be combined in any order, so "BI" is bold and italic. An
    // empty name or size falls back on Arial and 11.
    const TExplodeToArray parties(texte, ";");
    auto partie = [&](int i) { return parties.DonneElement(i); };
    const std::string couleur = partie(3);
    police->Couleur = couleur.empty() ? 0 : ConvertitCouleurTexte(couleur);
    police->Nom = partie(0).empty() ? std::string("Arial") : partie(0);
    police->Taille = partie(1).empty() ? 11 : ConvertitAnsiEnEntier(partie(1));
    const std::string style = partie(2);
    police->Italique = style.find('I') != std::string::npos;
    police->Gras = style.find('B') != std::string::npos;
    police->Souligne = style.find('U') != std::string::npos;
    police->Barre = false;
    return true;
}

// The marker is drawn by the control, so a new control has to be given it again when the zone is
// already a smartphone zone. The row is not recomputed, as MarqueMobile might do. The control
// returned still belongs to the zone and must not be deleted by the caller.
TAdvControle* TTableauZoneType::CreeControleInscrit(TSurfaceConception* proprietaire, int gauche, int haut,
                                                    int largeur, int hauteur)
{
    PoseControle(proprietaire, gauche, haut, largeur, hauteur);
    if (Controle && MobileOk)
        Controle->AfficheMarqueurMobile();
    return Controle;
}
