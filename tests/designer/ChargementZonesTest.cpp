// The zone-line loader without widgets: keys to fields, escapes, geometry on screens and print
// layouts, language ranks, containers, numbers that are not, and lines kept as they were read.
#include <gtest/gtest.h>

#include <functional>

#include "designer/ChargementZones.h"
#include "designer/EcritureFormulaire.h"
#include "designer/ServicesCreationZones.h"
#include "designer/StructSauveCadre.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "support/TextesTest.h"
#include "tests/designer/FenetreConcepteur.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/ControleCaseACocher.h"
#include "zones/ControleImage.h"
#include "zones/ParamBarreMemoHTML.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneOpaque.h"
#include "zones/ZoneTypeHTMLBoiteCombo.h"
#include "zones/ZoneTypeHTMLBouton.h"
#include "zones/ZoneTypeHTMLCadre.h"
#include "zones/ZoneTypeHTMLChamp.h"
#include "zones/ZoneTypeHTMLCheckBox.h"
#include "zones/ZoneTypeHTMLImage.h"
#include "zones/ZoneTypeHTMLLibelle.h"
#include "zones/ZoneTypeHTMLMemo.h"
#include "zones/ZoneTypeHTMLSaisie.h"

namespace {

// A control without widgets that records the texts and pictures the loader gives it.
class ControleEssai : public FauxControle, public TControleCaseACocher, public TControleImage {
public:
    // Controls other than containers are made with no inner window; the factory below passes one
    // for ZONE_CADRE alone.
    explicit ControleEssai(FausseFenetre* interne = nullptr) : FauxControle(true, interne) {}
    void AffecteTexte(const std::string& t) override { texte = t; }
    std::string DonneTexte() const override { return texte; }
    void AffecteLibelleCase(const std::string& t) override { libelleCase = t; }
    std::string DonneLibelleCase() const override { return libelleCase; }
    // A null path is recorded as "(vide)", so a test can tell a control that was told to show no
    // picture from one that was never called, whose field stays empty.
    void ChargeImage(const std::string* chemin, bool) override { image = chemin ? *chemin : "(vide)"; }
    void AfficheLegende(const std::string*, const std::string&) override {}
    bool EstVide() const override { return image.empty(); }
    // The size is reported as 0 by 0, so no width or height expected by these tests can come from
    // a picture.
    void DonneTailleImage(int& l, int& h) const override { l = h = 0; }

    std::string texte, libelleCase, image;
};

// A container's control gets an inner surface of its own, served by the outer window.
TAdvControle* FabriqueEssai(TTableauZoneType& zone, TSurfaceConception* proprietaire, int g, int h, int l, int ht)
{
    FausseFenetre* interne = nullptr;
    // Zones placed in a container need a surface to sit on, so the inner window is prepared before
    // the control that takes it. It must have its registry and its link to the outer surface by
    // the time the loader reaches the lines that name this container.
    if (zone.CodeType == ZONE_CADRE) {
        interne = new FausseFenetre;
        // The inner window points at the owner's registry instead of looking up the installed one.
        // The test that counts controls relies on this: a label inside a container must get its
        // control from the registry of the outer window.
        interne->Registre = &proprietaire->DonneRegistre();
        // With no strip, Left=3 in a container puts the control at 3, while on the form's window
        // the same value lands 5 pixels further right.
        interne->LargeurBande = 0;
        interne->DonneStructure()->LieAuConteneur(proprietaire, &zone);
    }
    auto* c = new ControleEssai(interne);
    // The position is stored just as the zone computed it, offsets included, so the tests can
    // check the sum. The size goes through the content size instead and is read back with
    // DonneLargeurContenu and DonneHauteurContenu.
    c->gauche = g;
    c->haut = h;
    c->AffecteTailleContenu(l, ht);
    return c;
}

// Builds the text of a document with one form. The general block is added for a print layout only,
// and type fills TypeTraitement, which also decides whether the form carries a height. The layout
// has to match what the writer produces, because several tests compare the saved file with this
// text in full.
std::string Ecran(const std::string& lignes, bool impression = false, const char* type = "2")
{
    std::string t = impression ? "[tpl_general]\n    Impression=1\n[/tpl_general]\n" : "";
    t += "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=";
    t += type;
    t += "\n    [/tpl_config]\n";
    // The writer gives the forms of these steps their useful height (the test window's 400).
    t += std::string(type) == "0" || std::string(type) == "5" ? "    [tpl_formulaire]\n"
                                                                : "    [tpl_formulaire:Hauteur=400]\n";
    // Cuts the lines at each line feed and indents them. A last line counts with or without its
    // line feed: "A\nB" gives A from 0 to 1 and B from 2 to 3, then d is 4 and the loop ends. An
    // empty string gives a form with no line, and a final line feed adds no blank one.
    for (size_t d = 0; d < lignes.size();) {
        size_t f = lignes.find('\n', d);
        if (f == std::string::npos)
            f = lignes.size();
        t += "        " + lignes.substr(d, f - d) + "\n";
        d = f + 1;
    }
    t += "    [/tpl_formulaire]\n[/tpl_traitement]\n";
    return t;
}

// The text as a saved file: CR LF line ends and the empty last line of the writer.
std::string Fichier(const std::string& s)
{
    // Ecran ends its lines with a bare line feed, so the expected side of a round trip goes
    // through here before it is compared with Contenu.
    return vttest::Crlf(s) + "\r\n";
}

// Fixture that loads a text into a document, puts its first form on a test window and lets the
// test inspect the zones or save the document again. A test sets the panels or the character set
// first, then calls Charge, Zones or Zone. Each of these calls replaces the document, so zones
// from an earlier call must not be used after it.
class Chargeur : public ::testing::Test {
protected:
    // The order of the languages matters, since it gives the rank of each text in its list; a
    // derived fixture passes another order.
    explicit Chargeur(std::initializer_list<const char*> langues = {"FR", "EN", "RU"}) : env(langues)
    {
        // The models come first because the loop below runs over the registered types: on an empty
        // registry it would attach no control factory.
        InscritModelesZones(registre);
        for (const TTypeZoneInscrit& t : registre.DonneTypes())
            registre.InscritControle(t.Code, FabriqueEssai);
        // Lines kept as they were read have a factory of their own, outside the list of types, so
        // the loop above does not cover them.
        registre.InscritControleOpaque(FabriqueEssai);
    }
    ~Chargeur() override
    {
        // The document is null if the test loaded nothing. Emptying it here, before the members
        // are destroyed, lets the windows and zones go while the registry and the installed
        // services still exist.
        if (doc)
            doc->Vide();
    }

    // Reads the document and loads its first form onto a new window.
    FenetreConcepteur& Charge(const std::string& texte)
    {
        doc = Document(texte);
        // The forms are listed in document order and the first is used; at() throws if the text
        // holds no form, which fails the test at once.
        std::vector<TFormulaireQRB*> f;
        doc->RecenseFormulaires(f);
        formulaire = f.at(0);
        auto* w = new FenetreConcepteur;
        // The panel sizes are copied before the load because the zones add them to their positions
        // when their controls are made.
        w->LargeurPanneauGauche = panneauGauche;
        w->HauteurPanneauHaut = panneauHaut;
        w->DonneStructure()->Formulaire = formulaire;
        // The form receives the window together with the function that deletes it, so the test
        // never frees the window itself. The attachment comes before the load, and tests can then
        // reach the zones through formulaire->Surface.
        formulaire->AttacheFenetre(w, w->DonneStructure(), [](TFenetreIntegree* x) { delete x; });
        ChargeZonesFormulaire(w, formulaire, doc->TrouveBloc("tpl_traitement", 0), doc.get());
        return *w;
    }
    std::vector<TTableauZoneType*> Zones(const std::string& lignes, bool impression = false)
    {
        // The list is returned as a copy, but its pointers still refer to the zones of the loaded
        // window. It holds the zones placed directly on the form; those inside a container are
        // reached through DonneStructInterne of that container.
        return Charge(Ecran(lignes, impression)).DonneStructure()->DonneListeZones();
    }
    TTableauZoneType& Zone(const std::string& ligne, bool impression = false)
    {
        const auto z = Zones(ligne, impression);
        // A wrong count is reported without stopping the test. With no zone at all, at(0) then
        // throws instead of returning a bad reference.
        EXPECT_EQ(z.size(), 1u);
        return *z.at(0);
    }
    // The zone must already have a control, made by FabriqueEssai; the cast result is dereferenced
    // without a check.
    static ControleEssai& Controle(const TTableauZoneType& z) { return *dynamic_cast<ControleEssai*>(z.Controle); }
    std::string Contenu()
    {
        std::string c;
        // Saves the document as it stands after the load, so that a test can compare what was read
        // with what would be written.
        doc->DonneContenuFichier(c);
        return c;
    }

    EnvironnementZones env;
    TRegistreZones registre;
    // The declaration order counts here: each installer takes the address of the member declared
    // just above it, so that member is built before the installer and destroyed after it.
    plat::ServiceInstalle<TRegistreZones> registreInstalle{&registre};
    TServicesConcepteur services;
    plat::ServiceInstalle<TServicesSurfaceQRB> servicesInstalles{&services};
    // Declared after the services, so it is destroyed before them; null until the first load.
    std::unique_ptr<TStructureQRB> doc;
    TFormulaireQRB* formulaire = nullptr;
    // Sizes of the left and top panels, read when Charge creates its window; changing them after a
    // load has no effect on that window.
    int panneauGauche = 0, panneauHaut = 0;
};

std::string Texte(const TListeStrings& l, int i)
{
    const std::string* s = l.DonneChaine(i);
    // A missing entry reads as "(aucune)", so an expected empty string proves that the entry
    // exists and is empty.
    return s ? *s : "(aucune)";
}
// The same for the texts of languages outside the standard ten. Ranks start again from 0 in this
// list, so RU is entry 0 even when it is the third language of the dossier.
std::string Texte(const TListeStringsUTF8& l, int i)
{
    const std::string* s = l.DonneChaine(i);
    return s ? *s : "(aucune)";
}
std::string Oui(bool b)
{
    // Flags become words so that several can be joined and compared at once, as in "ouinonnonoui"
    // for the four borders of Bordure=LB.
    return b ? "oui" : "non";
}

// One row of the table below: the keys to load, a reader that turns the fields concerned into a
// string, and the string expected.
struct Cas {
    const char* items;                                   // after "Type=OBJET_LIBELLE_HTML"
    std::function<std::string(TTableauZoneType&)> champ;
    const char* attendu;
};

TEST_F(Chargeur, CommonKeysSetTheirFields)
{
    // Several rows fix what happens on repeated or unknown values. The last MobileOk wins, yet an
    // empty ShortCut leaves F2 in place, and the unknown alignment X leaves R as it was. Values
    // are compared with their case: "oui" does not set MobileOk, and "bas" leaves the vertical
    // anchor at 1. A text key without a language goes to entry 0, and one for DE, which the
    // dossier does not have, is dropped.
    const Cas cas[] = {
        {"Id=CLIENT.NOM", [](auto& z) { return z.Id; }, "CLIENT.NOM"},
        {"ZoneFixeSiScrollingHorizontal=Oui", [](auto& z) { return Oui(z.ZoneFixeSiScrollingHorizontal); }, "oui"},
        {"MobileOk=Oui", [](auto& z) { return Oui(z.MobileOk); }, "oui"},
        {"MobileOk=oui", [](auto& z) { return Oui(z.MobileOk); }, "non"},
        {"MobileOk=Oui,MobileOk=Non", [](auto& z) { return Oui(z.MobileOk); }, "non"},
        {"Row=3,Col=2", [](auto& z) { return std::to_string(z.Row) + "/" + std::to_string(z.Col); }, "3/2"},
        {"CaracteresHtmlNeutralisesOk=Oui", [](auto& z) { return Oui(z.CaracteresHtmlNeutralisesOk); }, "oui"},
        {"NomCleLien=L1,NomCleAide=A1,NomCleCombo=C1",
         [](auto& z) { return z.NomCleLien + z.NomCleAide + z.NomCleCombo; }, "L1A1C1"},
        {"ShortCut=F2,ShortCut=", [](auto& z) { return z.ShortCut; }, "F2"},
        {"ClasseCSS=titre", [](auto& z) { return z.ClasseCSS; }, "titre"},
        {"BulleAide=sans code", [](auto& z) { return Texte(*z.BulleAide, 0); }, "sans code"},
        {"IndicateurSaisie|FR=ind", [](auto& z) { return Texte(*z.IndicateurSaisie, 0); }, "ind"},
        {"BulleAide|DE=ignore", [](auto& z) { return Texte(*z.BulleAide, 0) + Texte(*z.BulleAide, 1); }, ""},
        {"MasqueSaisie=99-99", [](auto& z) { return z.MasqueSaisie; }, "99-99"},
        {"MultiLignes=Oui", [](auto& z) { return Oui(z.MultiLignes); }, "oui"},
        {"Alignement=C", [](auto& z) { return std::to_string(z.AlignementSpecifique) + std::to_string(z.AlignementCSS); },
         "31"},
        {"Alignement=R,Alignement=X",
         [](auto& z) { return std::to_string(z.AlignementSpecifique) + std::to_string(z.AlignementCSS); }, "21"},
        {"Systeme=Oui,Invisible=Oui", [](auto& z) { return Oui(z.Systeme) + Oui(z.Invisible); }, "ouioui"},
        {"InhiberSiFormulaireNON=1", [](auto& z) { return Oui(z.InhiberSiFormulaireNON); }, "oui"},
        {"InhiberSiFormulaireNON=Oui", [](auto& z) { return Oui(z.InhiberSiFormulaireNON); }, "oui"},
        {"InhiberSiFormulaireNON=2", [](auto& z) { return Oui(z.InhiberSiFormulaireNON); }, "non"},
        {"ColonneFusionnee=Oui", [](auto& z) { return Oui(z.ColonneFusionnee); }, "oui"},
        {"RequeteVirtuellePrivee=SELECT a\\, b FROM t,TypeRequeteVirtuellePrivee=A",
         [](auto& z) { return z.RequeteVirtuellePrivee + "|" + z.TypeRequeteVirtuellePrivee; }, "SELECT a, b FROM t|A"},
        {"Fonte=Arial;10;B;0-0-0,CouleurFond=1-2-3,CouleurTexte=4-5-6,CouleurBordures=7-8-9",
         [](auto& z) { return z.Fonte + "|" + z.CouleurFond + "|" + z.CouleurTexte + "|" + z.CouleurBordures; },
         "Arial;10;B;0-0-0|1-2-3|4-5-6|7-8-9"},
        {"PoliceOk=Oui,CouleurFondOk=Oui,CouleurTexteOk=Oui,CouleurBorduresOk=Oui",
         [](auto& z) { return Oui(z.PoliceOk) + Oui(z.CouleurFondOk) + Oui(z.CouleurTexteOk) + Oui(z.CouleurBorduresOk); },
         "ouiouiouioui"},
        {"Bordure=LB",
         [](auto& z) { return Oui(z.BordureGauche) + Oui(z.BordureHaut) + Oui(z.BordureDroite) + Oui(z.BordureBas); },
         "ouinonnonoui"},
        {"AncrageHorizontal=ANCRAGE_GAUCHE_DROITE,AncrageVertical=ANCRAGE_BAS",
         [](auto& z) { return std::to_string(z.AncrageHorizontal) + std::to_string(z.AncrageVertical); }, "32"},
        {"AncrageHorizontal=ANCRAGE_DROITE,AncrageVertical=bas",
         [](auto& z) { return std::to_string(z.AncrageHorizontal) + std::to_string(z.AncrageVertical); }, "21"},
        // Keys in another case, the keys the first pass reads and DeltaWidth change nothing.
        {"id=X,TYPE=OBJET_SAISIE_HTML,DeltaWidth=10,IdContainer=C9",
         [](auto& z) { return z.Id + "|" + std::to_string(z.CodeType) + "|" + std::to_string(z.Largeur); }, "|1001|0"},
        {"Id", [](auto& z) { return "[" + z.Id + "]"; }, "[]"},
    };
    for (const Cas& c : cas) {
        // Each row loads a new document, so no value carries over from the row before.
        TTableauZoneType& z = Zone(std::string("[Type=OBJET_LIBELLE_HTML,") + c.items + "]");
        EXPECT_EQ(c.champ(z), c.attendu) << c.items;
    }
}

TEST_F(Chargeur, EscapesComeBackAsPlainCharacters)
{
    // The fourth row holds two backslashes and a comma. The first backslash stays as it is and the
    // second escapes the comma, so the text is "\,suite=x" and the line is not cut there. The
    // third row shows that outer spaces are trimmed and that only the first equals sign separates
    // key and value.
    const std::pair<const char*, const char*> cas[] = {
        {"BulleAide|FR=Nom\\, pr\\[e\\]nom", "Nom, pr[e]nom"},
        {"BulleAide|FR=deux %virgule% trois", "deux , trois"},
        {"BulleAide|FR= a=b ", "a=b"},
        {"BulleAide|FR=\\\\,suite=x", "\\,suite=x"},
        {"BulleAide|FR", ""},
    };
    for (const auto& [items, attendu] : cas) {
        // The key is first given the text "avant", so each row also proves that a second value
        // replaces the first, even when the key comes with no value and the result is empty.
        TTableauZoneType& z = Zone(std::string("[Type=OBJET_LIBELLE_HTML,BulleAide|FR=avant,") + items + "]");
        EXPECT_EQ(Texte(*z.BulleAide, 0), attendu) << items;
    }
}

TEST_F(Chargeur, ScreenGeometryIsRelativeToStripAndPanels)
{
    panneauGauche = 2;
    panneauHaut = 3;
    // On a screen the horizontal position is Left plus the strip of 5 plus the left panel: 10 + 5
    // + 2 = 17. The vertical one has no strip: 20 + 3 = 23. The width and height are taken as
    // pixels without change.
    TTableauZoneType& z = Zone("[Type=OBJET_SAISIE_HTML,Id=CLIENT.NOM,Left=10,Top=20,Width=100,Height=17]");
    EXPECT_EQ(Controle(z).gauche, 17);
    EXPECT_EQ(Controle(z).haut, 23);
    EXPECT_EQ(z.Controle->DonneLargeurContenu(), 100);
    EXPECT_EQ(z.Largeur, 100);
    EXPECT_EQ(z.Hauteur, 17);
    // The control shows the part of the identifier after the dot, not the whole CLIENT.NOM.
    EXPECT_EQ(Controle(z).texte, "NOM (A)");
    // Written back with the same numbers (the refresh of an input zone sets its height from its
    // font, which this control without widget does not measure).
    EXPECT_NE(Contenu().find("Id=CLIENT.NOM,Left=10,Top=20,Width=100,"), std::string::npos) << Contenu();
}

TEST_F(Chargeur, PrintGeometryInMillimetresThroughTheVerticalResolution)
{
    // The decimal separator may be a point or a comma; the comma has to be escaped, or it would
    // end the value.
    TTableauZoneType& z = Zone("[Type=OBJET_LIBELLE_HTML,Left=10.5,Top=20,Width=30\\,5,Height=5]", true);
    // 96 pixels per inch: 10.5 mm is 39.7 pixels, 30.5 mm 115.3, 5 mm 18.9.
    EXPECT_EQ(Controle(z).gauche, 40 + 5);
    // 20 mm at 96 pixels per inch is 20 x 96 / 25.4 = 75.6, rounded to 76. The strip shifts the
    // horizontal position only, so nothing is added here.
    EXPECT_EQ(Controle(z).haut, 76);
    EXPECT_EQ(z.Controle->DonneLargeurContenu(), 115);
    EXPECT_EQ(z.Controle->DonneHauteurContenu(), 19);
    // The fields hold the millimetres that were read, not a value worked back from the pixels: 40
    // pixels would give 10.58 instead of 10.5.
    EXPECT_FLOAT_EQ(z.GaucheMm, 10.5f);
    EXPECT_FLOAT_EQ(z.HautMm, 20.0f);
    EXPECT_FLOAT_EQ(z.LargeurMm, 30.5f);
    EXPECT_FLOAT_EQ(z.HauteurMm, 5.0f);
    // The save uses a decimal point and two decimals, whatever separator the line had. Starting
    // from the kept millimetres, it does not drift by the rounding to pixels.
    EXPECT_NE(Contenu().find("Left=10.50,Top=20.00,Width=30.50,Height=5.00"), std::string::npos) << Contenu();
    // Alignment in a print layout is the zone's CSS alignment.
    TTableauZoneType& a = Zone("[Type=OBJET_LIBELLE_HTML,Alignement=C]", true);
    // On a screen the same C sets AlignementSpecifique to 3 and leaves AlignementCSS at 1, as the
    // table of common keys shows; here the two roles are exchanged.
    EXPECT_EQ(a.AlignementCSS, 3);
    EXPECT_EQ(a.AlignementSpecifique, 4);
}

// A dossier whose languages were not sorted: FR, then one outside the standard ten, then EN.
class ChargeurRangs : public Chargeur {
protected:
    // RU sits between the two standard languages, so that a rank in the dossier and a rank within
    // a group differ for EN: 2 in the first case, 1 in the second.
    ChargeurRangs() : Chargeur({"FR", "RU", "EN"}) {}
};

TEST_F(ChargeurRangs, LanguageRanksWithinTheirGroup)
{
    // FR, RU, EN: the tool tips have FR and EN (8-bit) and RU (UTF-8); the private values all three.
    env.Generaux().CharSet = "UTF-8";
    // DE is given a private value although the dossier does not have it; the value must vanish
    // without moving the others.
    TTableauZoneType& z = Zone("[Type=OBJET_LIBELLE_HTML,BulleAide|FR=fr,BulleAide|EN=en,BulleAide|RU=\xD1\x80\xD1\x83,"
                               "RequeteVirtuellePrivee=q,TypeRequeteVirtuellePrivee=A,ValeurVirtuellePrivee|FR=vfr,"
                               "ValeurVirtuellePrivee|EN=ven,ValeurVirtuellePrivee|DE=vde,Texte|EN=ten,"
                               "Texte|RU=\xD1\x82\xD1\x80,IndicateurSaisie|RU=\xD0\xB8]");
    EXPECT_EQ(Texte(*z.BulleAide, 0), "fr");
    // EN is third in the dossier but second among the 8-bit languages, so its tool tip is entry 1.
    // Using the dossier rank would put it at 2.
    EXPECT_EQ(Texte(*z.BulleAide, 1), "en");
    EXPECT_EQ(Texte(*z.BulleAideUTF8, 0), "\xD1\x80\xD1\x83");
    EXPECT_EQ(Texte(*z.IndicateurSaisieUTF8, 0), "\xD0\xB8");
    EXPECT_EQ(Texte(*z.ValeurVirtuellePrivee, 0), "vfr");
    // The private values form one list in dossier order. RU has rank 1 there and received no text,
    // so its entry is empty and EN stays at 2.
    EXPECT_EQ(Texte(*z.ValeurVirtuellePrivee, 1), "");
    EXPECT_EQ(Texte(*z.ValeurVirtuellePrivee, 2), "ven");
    auto& l = dynamic_cast<TZoneTypeHTMLLibelle&>(z);
    EXPECT_EQ(Texte(*l.Texte, 1), "ten");
    EXPECT_EQ(Texte(*l.TexteUTF8, 0), "\xD1\x82\xD1\x80");
}

TEST_F(Chargeur, OtherLanguageTextsOfAn8BitFileGoToTheirUtf8Lists)
{
    // An 8-bit file holds the texts of the other languages inline (in UTF-8): they reach the
    // UTF-8 lists, not the entry of the same rank among the standard languages.
    const std::string lignes = "[Type=OBJET_LIBELLE_HTML,BulleAide|FR=fr,BulleAide|RU=\xD1\x80\xD1\x83,"
                               "Left=0,Top=0,Width=10,Height=10,Texte|FR=t,Texte|RU=\xD1\x82]\n";
    // The dossier keeps its default character set here, unlike the test before, which switches to
    // UTF-8.
    Charge(Ecran(lignes));
    const TTableauZoneType& z = *formulaire->Surface->DonneListeZones().at(0);
    // RU has rank 0 in its own group, so writing it to the 8-bit list by mistake would replace
    // "fr". Entry 1 belongs to EN and must stay empty as well.
    EXPECT_EQ(Texte(*z.BulleAide, 0), "fr");
    EXPECT_EQ(Texte(*z.BulleAide, 1), "");
    EXPECT_EQ(Texte(*z.BulleAideUTF8, 0), "\xD1\x80\xD1\x83");
    EXPECT_EQ(Texte(*dynamic_cast<const TZoneTypeHTMLLibelle&>(z).Texte, 0), "t");
    EXPECT_EQ(Texte(*dynamic_cast<const TZoneTypeHTMLLibelle&>(z).TexteUTF8, 0), "\xD1\x82");
    // The Russian texts must return to their place inside the line, byte for byte.
    EXPECT_EQ(Contenu(), Fichier(Ecran(lignes)));
}

TEST_F(Chargeur, KeysOfTheFirstTypes)
{
    // Each row gives a whole line and a reader for the class it should create; the expected
    // strings are in a second array, in the same order.
    const std::pair<const char*, std::function<std::string(TTableauZoneType&)>> cas[] = {
        {"[Type=OBJET_LIBELLE_HTML,Texte|FR=Nom,Texte|EN=Name]",
         [](auto& z) { return Texte(*dynamic_cast<TZoneTypeHTMLLibelle&>(z).Texte, 1) + "|" + Controle(z).texte; }},
        {"[Type=OBJET_LIBELLE_HTML,Texte|FR=]",
         [](auto& z) { return Texte(*dynamic_cast<TZoneTypeHTMLLibelle&>(z).Texte, 0) + "|" + Controle(z).texte; }},
        {"[Type=OBJET_SAISIE_HTML,ConformiteTableAide=c\\,1,CaptureAutoTableAide=k,Autocompletion=Oui,"
         "TypeZone=N,TypeMotPasse=Oui,LectureSeule=Oui,Obligatoire=Oui,MemoriseDerniereSaisieOk=Oui,"
         "PdfTypeObjet=Case,IdPdf=p1,ValeurInitialeOk=Oui,HauteurZoneSaisie=40]",
         [](auto& z) {
             // The expected string ends in -1 although the line says HauteurZoneSaisie=40: after
             // the load the field does not hold the number of the line.
             auto& s = dynamic_cast<TZoneTypeHTMLSaisie&>(z);
             return s.ConformiteTableAide + s.CaptureAutoTableAide + Oui(s.Autocompletion) + s.TypeZone +
                    Oui(s.TypeMotPasse) + Oui(s.LectureSeule) + Oui(s.Obligatoire) +
                    Oui(s.MemoriseDerniereSaisieOk) + s.PdfTypeObjet + s.IdPdf + Oui(s.ValeurInitialeOk) +
                    std::to_string(s.HauteurZoneSaisie);
         }},
        {"[Type=OBJET_MEMO_HTML,Id=CLIENT.NOTES,MemoARedimensionner=Oui,MemoHauteurRedimensionnee=120px,"
         "BoutonsHTML=gras;italique;inconnu,PositionPaletteMemo=Haut,AffichageDansFenetreSeparee=Oui,LectureSeule=Oui]",
         [](auto& z) {
             // "120px" is read as 120, and the unknown button name is dropped while the two known
             // ones keep their order. The control shows the field name NOTES.
             auto& m = dynamic_cast<TZoneTypeHTMLMemo&>(z);
             return Oui(m.MemoARedimensionner) + std::to_string(m.MemoHauteurRedimensionnee) + "|" +
                    m.BoutonsHTML->DonneListeBoutons() + "|" + m.PositionPaletteMemo +
                    Oui(m.AffichageDansFenetreSeparee) + Oui(m.LectureSeule) + "|" + Controle(z).texte;
         }},
        {"[Type=OBJET_MEMO_HTML]",
         [](auto& z) {
             // A memo line with no keys checks the defaults: a floating palette and no separate
             // window.
             auto& m = dynamic_cast<TZoneTypeHTMLMemo&>(z);
             return m.PositionPaletteMemo + Oui(m.AffichageDansFenetreSeparee);
         }},
        {"[Type=OBJET_CASE_A_COCHER_HTML,LectureSeule=Oui,MemoriseDerniereSaisieOk=Oui,Texte|FR=Actif]",
         [](auto& z) {
             // The text is read both from the zone and from libelleCase, since a check box
             // receives its label by AffecteLibelleCase and not by AffecteTexte.
             auto& c = dynamic_cast<TZoneTypeHTMLCheckBox&>(z);
             return Oui(c.LectureSeule) + Oui(c.MemoriseDerniereSaisieOk) + Texte(*c.Texte, 0) +
                    Controle(z).libelleCase;
         }},
        {"[Type=OBJET_BOITE_COMBO_HTML,Id=CLIENT.PAYS,Obligatoire=Oui,MemoriseDerniereSaisieOk=Oui]",
         [](auto& z) {
             auto& c = dynamic_cast<TZoneTypeHTMLBoiteCombo&>(z);
             return Oui(c.Obligatoire) + Oui(c.MemoriseDerniereSaisieOk) + Controle(z).texte;
         }},
        {"[Type=OBJET_IMAGE_HTML,AltImg=logo,Image=a.png,RepertoireBase=b,ChampImage=c,ImageAutreTableBdd=d,"
         "CleRechercheAutreTableBdd=e,NomChampImageAutresTableBdd=f,ImageCentreeOk=1,CoefZoomSmartphone=0\\,5]",
         [](auto& z) {
             // ImageCentreeOk=1 sets the flag and the escaped comma in 0\,5 is read as a decimal
             // separator. The control gets the picture's path under \system\images, without the
             // RepertoireBase of the line.
             auto& i = dynamic_cast<TZoneTypeHTMLImage&>(z);
             return i.AltImg + i.Image + i.RepertoireBase + i.ChampImage + i.ImageAutreTableBdd +
                    i.CleRechercheAutreTableBdd + i.NomChampImageAutresTableBdd + Oui(i.ImageCentreeOk) +
                    std::to_string(i.CoefZoomSmartphone) + "|" + Controle(z).image;
         }},
        {"[Type=OBJET_IMAGE_HTML,ImageCentreeOk=Oui,GarderTailleReelle=Oui,CoefZoomSmartphone=,Image=]",
         [](auto& z) {
             // This flag takes 1 and not Oui, the reverse of keys such as MobileOk, so it stays
             // off here. An empty zoom reads as 1, GarderTailleReelle=Oui gives CONSERVATION, and
             // an empty Image reaches the control as a null path.
             auto& i = dynamic_cast<TZoneTypeHTMLImage&>(z);
             return Oui(i.ImageCentreeOk) + i.TailleImage + std::to_string(i.CoefZoomSmartphone) + "|" +
                    Controle(z).image;
         }},
        {"[Type=OBJET_IMAGE_HTML,TailleImage=CONSERVATION,GarderTailleReelle=Non]",
         [](auto& z) { return dynamic_cast<TZoneTypeHTMLImage&>(z).TailleImage; }},
    };
    // In the first row the control shows the first language, Nom, while entry 1 holds Name. In the
    // second the field stays empty and only the control shows "Texte vide". In the last
    // GarderTailleReelle=Non comes after TailleImage and replaces its value with DEFORMATION.
    const char* attendus[] = {
        "Name|Nom",
        "|Texte vide",
        "c,1kouiNouiouiouiouiCasep1oui-1",
        "oui120|gras;italique|Hautouioui|NOTES",
        "Flottantnon",
        "ouiouiActifActif",
        "ouiouiPAYS",
        "logoa.pngbcdefoui0.500000|\\system\\images\\a.png",
        "nonCONSERVATION1.000000|(vide)",
        "DEFORMATION",
    };
    // The loop is bounded by the rows, so a new row needs its expected string at the same index in
    // the other array.
    for (size_t i = 0; i < std::size(cas); ++i) {
        TTableauZoneType& z = Zone(cas[i].first);
        EXPECT_EQ(cas[i].second(z), attendus[i]) << cas[i].first;
    }
}

TEST_F(Chargeur, ButtonKeys)
{
    // The cast to a reference throws if the line did not create a button, which fails the test
    // instead of reading through a bad pointer.
    auto b = [](TTableauZoneType& z) -> TZoneTypeHTMLBouton& { return dynamic_cast<TZoneTypeHTMLBouton&>(z); };
    // Four hundred digits are beyond the range of a floating-point number, and the load must still
    // give a value. The string is a named variable because the table keeps only a pointer to its
    // characters.
    const std::string tropGrand = "CoefZoomSmartphone=" + std::string(400, '9');
    const std::pair<const char*, std::function<std::string(TTableauZoneType&)>> cas[] = {
        {"TexteBouton|FR=Valider,TexteBouton|EN=OK,TexteBouton|DE=x",
         [&](auto& z) { return Texte(*b(z).TexteBouton, 0) + Texte(*b(z).TexteBouton, 1) + "|" + Controle(z).texte; }},
        {"TypeBouton=UploadFichierLocal", [&](auto& z) { return std::to_string(b(z).TypeBouton); }},
        {"TypeBouton=Upload", [&](auto& z) { return std::to_string(b(z).TypeBouton); }},
        // Flags set by their key's presence, whatever the value.
        {"FichierEncapsuleBddOk=0,AjustementImageOk=0,CreationVignetteOk=,AccesRetoucheImageOk=Non,RenommerFichierOk",
         [&](auto& z) {
             auto& x = b(z).Upload();
             return Oui(x.FichierEncapsuleBddOk) + Oui(x.AjustementImageOk) + Oui(x.CreationVignetteOk) +
                    Oui(x.AccesRetoucheImageOk) + Oui(x.RenommerFichierOk);
         }},
        {"CreationTableStockageOk=Oui", [&](auto& z) { return Oui(b(z).Upload().CreationTableStockageOk); }},
        {"CreationTableStockageOk=1", [&](auto& z) { return Oui(b(z).Upload().CreationTableStockageOk); }},
        {"ChampInitialise1=A,ValeurInitialisee1=x\\, y,ChampInitialise12=L,ValeurInitialisee12=z,"
         "ChampInitialise13=N,ChampInitialise01=O,ValeurInitialisee0=P",
         [&](auto& z) {
             // The numbers 1 to 12 in the keys map to entries 0 to 11. 13 is out of range, and 01
             // and 0 are not accepted forms: had 01 been read as 1, entry 0 would hold O instead
             // of A.
             auto& x = b(z).Upload();
             return x.ChampInitialise[0] + x.ValeurInitialisee[0] + x.ChampInitialise[11] + x.ValeurInitialisee[11];
         }},
        {"CoefZoomSmartphone=", [&](auto& z) { return std::to_string(b(z).CoefZoomSmartphone); }},
        {"Id=B", [&](auto& z) { return std::to_string(b(z).CoefZoomSmartphone); }},
        {tropGrand.c_str(), [&](auto& z) { return std::to_string(b(z).CoefZoomSmartphone); }},
        {"Image=fond.png,NomTableStockage=T,RepertoireBaseUpload=R,ConteneurDragDrop=D,VignetteLargeurDefinie=9",
         [&](auto& z) {
             auto& x = b(z).Upload();
             return b(z).Image + x.NomTableStockage + x.RepertoireBaseUpload + x.ConteneurDragDrop + x.VignetteLargeurDefinie;
         }},
    };
    // CreationTableStockageOk differs from the flags set by presence: Oui leaves it off and 1 sets
    // it. The zoom of a button is 1.25 when the key is absent but 0 when it is empty or too large,
    // whereas an empty zoom on a picture gives 1.
    const char* attendus[] = {"ValiderOK|Valider", "2", "1", "ouiouiouiouioui", "non", "oui", "Ax, yLz",
                              "0.000000", "1.250000", "0.000000", "fond.pngTRD9"};
    for (size_t i = 0; i < std::size(cas); ++i) {
        TTableauZoneType& z = Zone(std::string("[Type=OBJET_BOUTON_HTML,") + cas[i].first + "]");
        EXPECT_EQ(cas[i].second(z), attendus[i]) << cas[i].first;
    }
}

TEST_F(Chargeur, NumbersThatAreNotReadAsDefaultsAndTheRestLoads)
{
    // The first line mixes words, a decimal, a number with a letter after it, an empty value and
    // one too large for a 32-bit integer. None of them may stop the keys after it or the next
    // line.
    const auto zones = Zones("[Type=OBJET_LIBELLE_HTML,Id=A,MobileOk=Oui,Row=trois,Col=1.5,Left=1x,Top=,"
                             "Width=99999999999,Height=-4,CouleurFond=rouge,Fonte=;;;x-y-z,CouleurFondOk=Oui,"
                             "PoliceOk=Oui,Texte|FR=suite]\n"
                             "[Type=OBJET_SAISIE_HTML,Id=B,Row=,Col=-,Left=7,Top=8]");
    ASSERT_EQ(zones.size(), 2u);
    const TTableauZoneType& a = *zones[0];
    // An unreadable Row becomes -1, while an unreadable Col becomes 0: the default belongs to the
    // key.
    EXPECT_EQ(a.Row, -1);
    EXPECT_EQ(a.Col, 0);
    // "1x" is rejected as a whole and not read as 1. Left is therefore 0, and the control stands
    // at the strip's 5 pixels.
    EXPECT_EQ(Controle(a).gauche, 5);
    EXPECT_EQ(Controle(a).haut, 0);
    EXPECT_EQ(a.Controle->DonneLargeurContenu(), 0);
    // A negative number is a valid number and is kept without being brought up to 0.
    EXPECT_EQ(a.Controle->DonneHauteurContenu(), -4);
    // Colours are stored as the text of the line, so a word that is no colour triple is kept too.
    EXPECT_EQ(a.CouleurFond, "rouge");
    EXPECT_EQ(Texte(*dynamic_cast<const TZoneTypeHTMLLibelle&>(a).Texte, 0), "suite");
    const TTableauZoneType& b = *zones[1];
    EXPECT_EQ(b.Id, "B");
    // 7 plus the strip of 5, which shows that the second line was read normally after the faulty
    // values of the first.
    EXPECT_EQ(Controle(b).gauche, 12);
    EXPECT_EQ(Controle(b).haut, 8);
    // The save writes what was understood.
    const std::string c = Contenu();
    // Left is written as 0 and not 5, since the strip is taken off again on saving. The unreadable
    // values are replaced by their defaults, so this line does not come back as it was.
    EXPECT_NE(c.find("[Type=OBJET_LIBELLE_HTML,Id=A,MobileOk=Oui,Row=-1,Col=0,Left=0,Top=0,Width=0,Height=-4"),
              std::string::npos)
        << c;
}

TEST_F(Chargeur, LinesWithoutAZoneClassAreWrittenBackUnchangedInPlace)
{
    // Between two ordinary labels stand five lines that give no zone class: two types without one,
    // a line with no Type, a type in lower case and an empty type. They also carry escapes, a lone
    // space between commas and a raw %virgule%, which rewriting would alter.
    const std::string lignes = "[Type=OBJET_LIBELLE_HTML,Id=L1,Left=0,Top=0,Width=10,Height=10]\n"
                               "[Type=OBJET_MENU_HORIZONTAL_HTML,Id=M,Left=4,Top=5,Width=60,Height=20,X=a\\,b\\]]\n"
                               "[Id=SANS_TYPE,Left=1]\n"
                               "[Type=OBJET_AGENDA_HTML,Id=V,Vue=mois,Titres|FR=Bonjour\\, vous, ,Left=3]\n"
                               "[Type=objet_libelle_html,Id=minuscules]\n"
                               "[Type=,Id=vide,%virgule%]\n"
                               "[Type=OBJET_LIBELLE_HTML,Id=L2,Left=0,Top=30,Width=10,Height=10]\n";
    Charge(Ecran(lignes));
    const auto& zones = formulaire->Surface->DonneListeZones();
    // The kept lines count as zones in the same list and at their own place, which is how the save
    // can put them back in order.
    ASSERT_EQ(zones.size(), 7u);
    const TZoneOpaque* menu = CommeZoneOpaque(zones[1]);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->DonneMotType(), "OBJET_MENU_HORIZONTAL_HTML");
    // No type code was recognised, so the code is 0, but the identifier and the geometry are still
    // read from the line to place the control.
    EXPECT_EQ(menu->CodeType, 0);
    EXPECT_EQ(menu->Id, "M");
    EXPECT_EQ(Controle(*menu).texte, "OBJET_MENU_HORIZONTAL_HTML");
    // Left=4 plus the strip of 5, as for an ordinary zone.
    EXPECT_EQ(Controle(*menu).gauche, 9);
    EXPECT_EQ(menu->Controle->DonneLargeurContenu(), 60);
    ASSERT_NE(CommeZoneOpaque(zones[3]), nullptr);
    EXPECT_EQ(CommeZoneOpaque(zones[3])->DonneMotType(), "OBJET_AGENDA_HTML");
    // A placeholder without a size of its own is still visible.
    EXPECT_GT(zones[2]->Controle->DonneLargeurContenu(), 0);
    EXPECT_GT(zones[2]->Controle->DonneHauteurContenu(), 0);
    EXPECT_EQ(CommeZoneOpaque(zones[0]), nullptr);
    // The whole file is compared, so a changed space, escape or key order in a kept line would
    // show.
    EXPECT_EQ(Contenu(), Fichier(Ecran(lignes)));
}

TEST_F(Chargeur, KeptLinesKeepTheirOtherLanguageTextsInPlace)
{
    // In a UTF-8 dossier the other-language texts could be moved out of the line or to its end.
    // The first line therefore has RU texts on either side of an EN one, and the second checks an
    // ordinary label.
    env.Generaux().CharSet = "UTF-8";
    const std::string lignes = "[Type=OBJET_AGENDA_HTML,Titres|FR=Bonjour,BulleAide|RU=\xD0\xB0\\,\xD0\xB1,"
                               "BulleAide|EN=hello,IndicateurSaisie|RU=\xD0\xB2,Left=3]\n"
                               "[Type=OBJET_LIBELLE_HTML,Id=L,Left=0,Top=0,Width=10,Height=10,Texte|FR=Oui,"
                               "Texte|RU=\xD0\x94\xD0\xB0]\n";
    Charge(Ecran(lignes));
    EXPECT_EQ(Contenu(), Fichier(Ecran(lignes)));
}

TEST_F(Chargeur, ContainersHoldTheZonesThatFollowThem)
{
    // C1 holds B and C2, C2 holds D; A comes before C1 and E names no container: both stay on the
    // form's window and keep their IdContainer. The save gives the same lines in the same order.
    const std::string lignes =
        "[Type=OBJET_LIBELLE_HTML,Id=A,IdContainer=C1,Left=3,Top=4,Width=10,Height=10]\n"
        "[Type=OBJET_CADRE_HTML,Id=C1,Left=20,Top=20,Width=300,Height=200,Texte|FR=Cadre\\, un,BordureConteneur=Oui,"
        "TitreFormule=\\[X\\]\\,1,PositionnementObjets=3]\n"
        "[Type=OBJET_LIBELLE_HTML,Id=B,IdContainer=C1,Left=3,Top=4,Width=10,Height=10]\n"
        "[Type=OBJET_CADRE_HTML,Id=C2,IdContainer=C1,Left=30,Top=40,Width=100,Height=80]\n"
        "[Type=OBJET_LIBELLE_HTML,Id=D,IdContainer=C2,Left=1,Top=2,Width=10,Height=10]\n"
        "[Type=OBJET_LIBELLE_HTML,Id=E,IdContainer=C9,Left=5,Top=6,Width=10,Height=10]\n";
    panneauGauche = 2;
    // Six lines give three zones on the form: A, C1 and E. The others are placed in C1 or, for D,
    // in C2.
    const auto zones = Zones(lignes);
    ASSERT_EQ(zones.size(), 3u);
    EXPECT_EQ(zones[0]->Id, "A");
    EXPECT_EQ(zones[0]->IdContainer, "C1");
    // The strip, the left panel and Left=3 add up to 10. A is placed on the form because C1 was
    // not yet known when its line was read.
    EXPECT_EQ(Controle(*zones[0]).gauche, 5 + 2 + 3);
    auto& c1 = dynamic_cast<TZoneTypeHTMLCadre&>(*zones[1]);
    EXPECT_EQ(Texte(*c1.Texte, 0), "Cadre, un");
    EXPECT_TRUE(c1.BordureConteneur);
    EXPECT_EQ(c1.TitreFormule, "[X],1");
    EXPECT_EQ(c1.PositionnementObjets, 3);
    EXPECT_EQ(zones[2]->Id, "E");
    // C2 is itself a zone of C1, listed after B, and has an inner list of its own: nesting is
    // followed through one structure at a time.
    const auto& dansC1 = c1.DonneStructInterne()->DonneListeZones();
    ASSERT_EQ(dansC1.size(), 2u);
    EXPECT_EQ(dansC1[0]->Id, "B");
    // Inside a container the positions count from its inner surface, which has no strip.
    EXPECT_EQ(Controle(*dansC1[0]).gauche, 3);
    auto& c2 = dynamic_cast<TZoneTypeHTMLCadre&>(*dansC1[1]);
    ASSERT_EQ(c2.DonneStructInterne()->DonneListeZones().size(), 1u);
    EXPECT_EQ(c2.DonneStructInterne()->DonneListeZones()[0]->Id, "D");
    // Saving has to walk into each container right after its own line for D to come before E
    // again, and A and E must keep an IdContainer that placed them nowhere.
    EXPECT_EQ(Contenu(), Fichier(Ecran(lignes)));
}

TEST_F(Chargeur, ContainerLookUpByIdentifier)
{
    // Two containers of one identifier: the first receives the zones of either; a container
    // without identifier receives none; a container's key in another case is no container key.
    const auto zones = Zones("[Type=OBJET_CADRE_HTML,Id=X,Left=0,Top=0,Width=50,Height=50]\n"
                             "[Type=OBJET_CADRE_HTML,Id=X,Left=60,Top=0,Width=50,Height=50]\n"
                             "[Type=OBJET_CADRE_HTML,Left=120,Top=0,Width=50,Height=50]\n"
                             "[Type=OBJET_LIBELLE_HTML,Id=L1,IdContainer=X]\n"
                             "[Type=OBJET_LIBELLE_HTML,Id=L2,IdContainer=]\n"
                             "[Type=OBJET_LIBELLE_HTML,Id=L3,idcontainer=X]\n"
                             "[Type=OBJET_CADRE_HTML,Id=V,PositionnementObjets=]\n");
    // Seven lines were read, but L1 went into a container, so six zones remain on the form and the
    // indexes below skip it.
    ASSERT_EQ(zones.size(), 6u);
    const auto& premier = dynamic_cast<TZoneTypeHTMLCadre&>(*zones[0]).DonneStructInterne()->DonneListeZones();
    ASSERT_EQ(premier.size(), 1u);
    EXPECT_EQ(premier[0]->Id, "L1");
    // The second X stays empty: the search by identifier stops at the container entered first.
    EXPECT_TRUE(dynamic_cast<TZoneTypeHTMLCadre&>(*zones[1]).DonneStructInterne()->DonneListeZones().empty());
    // An empty IdContainer does not match the third container, which has no identifier; L2 stays
    // on the form.
    EXPECT_EQ(zones[3]->Id, "L2");
    EXPECT_EQ(zones[4]->Id, "L3");
    // An empty number reads as 0 for this key.
    EXPECT_EQ(dynamic_cast<TZoneTypeHTMLCadre&>(*zones[5]).PositionnementObjets, 0);
}

TEST_F(Chargeur, FieldZoneKeys)
{
    auto c = [](TTableauZoneType& z) -> TZoneTypeHTMLChamp& { return dynamic_cast<TZoneTypeHTMLChamp&>(z); };
    const std::pair<const char*, std::function<std::string(TTableauZoneType&)>> cas[] = {
        {"Id=CLIENT.NOM,ZoneNonModifiableSaisieSimplifiee=Oui,Obligatoire=Oui,ConversionMemoHtml2BrutOk=Oui,"
         "LinkHttpOk=Oui",
         [&](auto& z) {
             // The control shows the field name after the dot, as for an input zone.
             auto& x = c(z);
             return Oui(x.ZoneNonModifiableSaisieSimplifiee) + Oui(x.Obligatoire) + Oui(x.ConversionMemoHtml2BrutOk) +
                    Oui(x.LinkHttpOk) + "|" + Controle(z).texte;
         }},
        {"BoutonsHTML=gras;lien-url,NbCaracteresMemoAffiches=120,OperateurRechercheRapide=%%,FmlStyleZone=a\\,b",
         [&](auto& z) {
             // The number of characters is kept as text, which allows the value Auto expected
             // further down when the key is absent.
             auto& x = c(z);
             return x.BoutonsHTML->DonneListeBoutons() + "|" + x.NbCaracteresMemoAffiches + "|" +
                    x.OperateurRechercheRapide + "|" + x.FmlStyleZone;
         }},
        {"CodeBarre=0", [&](auto& z) { return Oui(c(z).CodeBarre); }},
        {"CodeBarre", [&](auto& z) { return Oui(c(z).CodeBarre); }},
        {"Id=X", [&](auto& z) { return Oui(c(z).CodeBarre) + c(z).OperateurRechercheRapide + c(z).NbCaracteresMemoAffiches; }},
        {"MultiLignes=Oui", [&](auto& z) { return Oui(z.MultiLignes); }},
    };
    // CodeBarre is set by the presence of its key, so CodeBarre=0 and a bare CodeBarre both turn
    // it on, and only the row without the key leaves it off.
    const char* attendus[] = {"ouiouiouioui|NOM", "gras;lien-url|120|%%|a,b", "oui", "oui", "non==Auto", "oui"};
    for (size_t i = 0; i < std::size(cas); ++i) {
        TTableauZoneType& z = Zone(std::string("[Type=OBJET_CHAMP_HTML,") + cas[i].first + "]");
        EXPECT_EQ(cas[i].second(z), attendus[i]) << cas[i].first;
    }
}

TEST_F(Chargeur, TheUtf8PiecesOfALineAreReadInUtf8DossiersOnly)
{
    for (const char* charset : {"ISO-8859-15", "UTF-8"}) {
        // The document is always built as an 8-bit one and the real character set is applied just
        // before the load, so the loading step is the only thing that differs between the two
        // passes.
        env.Generaux().CharSet = "ISO-8859-15";
        doc = Document(Ecran("[Type=OBJET_CASE_A_COCHER_HTML,Id=C]"));
        std::vector<TFormulaireQRB*> f;
        doc->RecenseFormulaires(f);
        // The UTF-8 piece is added by hand to the form's list, apart from the text of the line, as
        // the first entry for the first line.
        f[0]->LignesUTF8.Ajoute("Texte|RU=\xD0\x94\xD0\xB0%virgule% \xD0\xBD\xD0\xB5\xD1\x82,BulleAide|RU=b");
        env.Generaux().CharSet = charset;
        FenetreConcepteur w;
        ChargeZonesFormulaire(&w, f[0], doc->TrouveBloc("tpl_traitement", 0), doc.get());
        ASSERT_EQ(w.DonneStructure()->DonneListeZones().size(), 1u);
        const auto& c = dynamic_cast<const TZoneTypeHTMLCheckBox&>(*w.DonneStructure()->DonneListeZones()[0]);
        const bool utf8 = std::string(charset) == "UTF-8";
        // In the 8-bit pass the entry exists but is empty, not "(aucune)": the list is there and
        // the piece was not read into it. In UTF-8 the piece goes through the same decoding as a
        // line, so %virgule% becomes a comma.
        EXPECT_EQ(Texte(*c.TexteUTF8, 0), utf8 ? "\xD0\x94\xD0\xB0, \xD0\xBD\xD0\xB5\xD1\x82" : "") << charset;
        EXPECT_EQ(Texte(*c.BulleAideUTF8, 0), utf8 ? "b" : "") << charset;
    }
}

// Lines are read with the registry the window was opened with, not the installed one: with a
// registry that knows no reading, every line is kept whole.
TEST_F(Chargeur, ReadsWithTheRegistryOfTheWindow)
{
    const std::string ligne = "[Type=OBJET_CASE_A_COCHER_HTML,Id=C]";
    doc = Document(Ecran(ligne));
    std::vector<TFormulaireQRB*> f;
    doc->RecenseFormulaires(f);
    // Nothing is registered in it, so it cannot recognise even a check box, which the installed
    // registry of the fixture can.
    TRegistreZones sansLecture;
    TServicesCreationZones choix;
    FenetreConcepteur w(TServicesSurface{sansLecture, choix});
    ChargeZonesFormulaire(&w, f[0], doc->TrouveBloc("tpl_traitement", 0), doc.get());
    ASSERT_EQ(w.DonneStructure()->DonneListeZones().size(), 1u);
    EXPECT_NE(CommeZoneOpaque(w.DonneStructure()->DonneListeZones()[0]), nullptr);
    // The same line loaded through the fixture, whose window uses the installed services, gives a
    // real zone. This proves that the first result came from the registry and not from the line.
    const std::vector<TTableauZoneType*> lues = Zones(ligne);
    ASSERT_EQ(lues.size(), 1u);
    EXPECT_EQ(CommeZoneOpaque(lues[0]), nullptr);
}

// Controls made by the registry of the window in the test below.
int controlesFenetre = 0;
TAdvControle* FabriqueComptee(TTableauZoneType& zone, TSurfaceConception* proprietaire, int g, int h, int l, int ht)
{
    // The count is the mark that a control came from the window's registry; the control itself is
    // the same as in the other tests.
    ++controlesFenetre;
    return FabriqueEssai(zone, proprietaire, g, h, l, ht);
}

// Zones make their controls with the registry of the window they are placed on, inside a
// container too, whatever the one installed (here one without control factories).
TEST_F(Chargeur, ZonesMakeTheirControlsWithTheRegistryOfTheirWindow)
{
    TRegistreZones sansControles;
    InscritModelesZones(sansControles);
    // Takes the place of the fixture's registry for this test. It knows the zone classes but has
    // no control factory, so a zone that turned to it would not raise the counter.
    plat::ServiceInstalle<TRegistreZones> installe{&sansControles};
    TRegistreZones propre;
    InscritModelesZones(propre);
    for (const TTypeZoneInscrit& t : propre.DonneTypes())
        propre.InscritControle(t.Code, FabriqueComptee);
    propre.InscritControleOpaque(FabriqueComptee);
    // A label, a field and a container (makers of their own), an entry (the common maker), a
    // line (the maker of the later types), a line kept as read, and a label in the container.
    doc = Document(Ecran("[Type=OBJET_LIBELLE_HTML,Id=L]\n"
                         "[Type=OBJET_CHAMP_HTML,Id=F]\n"
                         "[Type=OBJET_SAISIE_HTML,Id=S]\n"
                         "[Type=OBJET_LIGNE_HTML,Id=G]\n"
                         "[Type=OBJET_AGENDA_HTML,Id=V]\n"
                         "[Type=OBJET_CADRE_HTML,Id=C,Left=20,Top=20,Width=300,Height=200]\n"
                         "[Type=OBJET_LIBELLE_HTML,Id=D,IdContainer=C]"));
    std::vector<TFormulaireQRB*> f;
    doc->RecenseFormulaires(f);
    TServicesCreationZones choix;
    // The registry and the services are declared before the window, so they are still there when
    // the window is destroyed at the end of the test.
    FenetreConcepteur w(TServicesSurface{propre, choix});
    controlesFenetre = 0;
    ChargeZonesFormulaire(&w, f[0], doc->TrouveBloc("tpl_traitement", 0), doc.get());
    const auto& zones = w.DonneStructure()->DonneListeZones();
    ASSERT_EQ(zones.size(), 6u);
    for (const TTableauZoneType* z : zones)
        EXPECT_NE(z->DonneControle(), nullptr) << z->DonneType();
    const auto& dansC = dynamic_cast<TZoneTypeHTMLCadre&>(*zones[5]).DonneStructInterne()->DonneListeZones();
    ASSERT_EQ(dansC.size(), 1u);
    EXPECT_NE(dansC[0]->DonneControle(), nullptr);
    // Six zones on the form and D in the container make seven. D is counted only because the inner
    // window was given the registry of its owner.
    EXPECT_EQ(controlesFenetre, 7);
}

TEST_F(Chargeur, FormsWithoutLinesOrWithBlankOnesCreateNothing)
{
    EXPECT_TRUE(Zones("").empty());
    // A pair of brackets with nothing inside is skipped; it is not even kept as a line to write
    // back.
    EXPECT_TRUE(Zones("[]").empty());
}

TEST_F(Chargeur, ZonesOfAListColumnKeepTheirSizes)
{
    // A block without TypeTraitement: the writer writes the sizes kept in Largeur and Hauteur.
    const std::string lignes = "[Type=OBJET_LIBELLE_HTML,Id=C,Width=120,Height=30,Texte|FR=Col]\n";
    Charge(Ecran(lignes, false, "0"));
    // The line has a Width and a Height but no Left or Top. It must come back in just that form,
    // with 120 and 30 and no position added.
    EXPECT_EQ(Contenu(), Fichier(Ecran(lignes, false, "0")));
}

TEST(StructSauveCadre, FirstEntryOfAnIdentifierWins)
{
    FausseFenetre a, b;
    TStructSauveCadre carte;
    carte.Ajoute(&a, "C1");
    carte.Ajoute(&b, "C1");
    // An entry with an empty identifier is accepted and counted but can never be found, which is
    // why a container without Id receives no zones.
    carte.Ajoute(&b, "");
    EXPECT_EQ(carte.Cherche("C1"), &a);
    EXPECT_EQ(carte.Cherche("c1"), nullptr);
    EXPECT_EQ(carte.Cherche(""), nullptr);
    EXPECT_EQ(carte.Cherche("C2"), nullptr);
    // The duplicate C1 and the empty identifier are both counted, although neither can be reached
    // by a search.
    EXPECT_EQ(carte.DonneNombre(), 3);
}

TEST(StructSauveCadre, EachLookUpComparesAConstantNumberOfIdentifiers)
{
    // As a deep nest loads: each container is looked up by its identifier, then listed.
    FausseFenetre a;
    TStructSauveCadre carte;
    const int nombre = 5000;
    for (int i = 0; i < nombre; ++i) {
        const std::string id = "CADRE" + std::to_string(i);
        // The previous container is looked up before the new one is added. On the first turn the
        // name is CADRE-1, which does not exist, hence the null result.
        EXPECT_EQ(carte.Cherche("CADRE" + std::to_string(i - 1)), i ? &a : nullptr);
        carte.Ajoute(&a, id);
    }
    EXPECT_EQ(carte.Cherche("CADRE0"), &a);
    // The bound is 15000 comparisons for 5001 searches. Going through the entries from the start
    // would cost i comparisons on turn i, about 12.5 million in total, so a linear search fails
    // here without any timing.
    EXPECT_LE(carte.DonneNombreComparaisons(), static_cast<std::size_t>(3 * nombre));
}

} // namespace
