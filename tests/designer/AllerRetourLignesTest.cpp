// Whole zone lines opened into zones and saved without any edit: each value comes back as the
// zone's keys read it (texts as they stand, numbers read by their leading digits), and no key
// is added that the line did not hold.
#include <gtest/gtest.h>

#include "designer/ChargementZones.h"
#include "designer/EcritureFormulaire.h"
#include "dossier/DossierOuvert.h"
#include "platform/Services.h"
#include "tests/designer/EnvironnementCreation.h"
#include "tests/designer/FenetreConcepteur.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/RegistreZones.h"

namespace {

std::string Ecran(const std::string& ligne)
{
    return "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
           "    [tpl_formulaire:Hauteur=400]\r\n        " +
        ligne + "\r\n    [/tpl_formulaire]\r\n[/tpl_traitement]\r\n\r\n";
}

class AllerRetourLignes : public ::testing::Test {
protected:
    AllerRetourLignes()
    {
        InscritModelesZones(registre);
        for (const TTypeZoneInscrit& t : registre.DonneTypes())
            registre.InscritControle(t.Code, t.Code == ZONE_CADRE ? &creation::FabriqueConteneur
                                                                  : &FabriqueDouble<FauxControle>);
        DossierOuvert = &dossier;
    }
    ~AllerRetourLignes() override { DossierOuvert = nullptr; }

    // The file of a screen holding the line, opened into a design window and saved.
    std::string OuvreEtSauve(const std::string& ligne) { return Sauve(Ecran(ligne)); }
    // A screen of one form, opened into a design window and saved.
    std::string Sauve(const std::string& fichier)
    {
        TStructureQRB doc;
        doc.ChargeTexte(fichier);
        StructureQRBCourante = &doc;
        std::vector<TFormulaireQRB*> f;
        doc.RecenseFormulaires(f);
        auto* w = new FenetreConcepteur;
        w->DonneStructure()->Formulaire = f.at(0);
        f.at(0)->AttacheFenetre(w, w->DonneStructure(), [](TFenetreIntegree* x) { delete x; });
        ChargeZonesFormulaire(w, f.at(0), doc.TrouveBloc("tpl_traitement", 0), &doc);
        std::string sortie;
        doc.DonneContenuFichier(sortie);
        doc.Vide();
        StructureQRBCourante = nullptr;
        return sortie;
    }

    EnvironnementZones env;
    TDossierOuvert dossier{"C:\\dossiers\\demo", "C:\\dossiers", "demo"};
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle{&registre};
    TServicesConcepteur services;
    plat::ServiceInstalle<TServicesSurfaceQRB> servicesInstalles{&services};
};

TEST_F(AllerRetourLignes, UneditedSaveKeepsValuesAsRead)
{
    const struct {
        const char* ligne;
        const char* sauvee;   // null: the line itself
    } cas[] = {
        // The password's minimum length is a text.
        {"[Type=OBJET_MOT_PASSE_HTML,Id=P,Left=10,Top=10,Width=120,Height=24,FmlLoginUser=,NbCaracteres=huit]", nullptr},
        {"[Type=OBJET_MOT_PASSE_HTML,Id=P,Left=10,Top=10,Width=120,Height=24,FmlLoginUser=,NbCaracteres=1\\,5]", nullptr},
        // The column count and the button height are texts, empty ones too.
        {"[Type=OBJET_LISTE_BOUTONS_ACCES_QRB,Left=4,Top=100,Width=100,Height=40,RepertoireRelatifBoutonsQrb=,"
         "NombreColonnes=,FichiersExclus=,HauteurBoutonsAffichageBoutonsQrb=]",
         nullptr},
        {"[Type=OBJET_LISTE_BOUTONS_ACCES_QRB,Left=4,Top=100,Width=100,Height=40,RepertoireRelatifBoutonsQrb=,"
         "NombreColonnes=trois,FichiersExclus=a\\,b.qrb;c.qrb,HauteurBoutonsAffichageBoutonsQrb=-5]",
         nullptr},
        // A leading empty label is a label.
        {"[Type=OBJET_GRAPHIQUE,Id=C,Left=0,Top=0,Width=200,Height=100,TypeGraphe=Courbe,SousTypeGraphe=Standard,"
         "SourceDonneesAutomatique=Non,Serie1=Nord|1;2,Etiquettes=;b;c]",
         nullptr},
        // Chart texts that are not numbers stay as they are.
        {"[Type=OBJET_GRAPHIQUE,Id=C,Left=0,Top=0,Width=200,Height=100,TypeGraphe=Secteur,SousTypeGraphe=Standard,"
         "SourceDonneesAutomatique=Oui,NomTableauValeurs=V,NoColonneEtiquette=un,NoColonnesValeurs=2;x,"
         "CouleursSeries=,AfficherValeursOk=Oui,NombreDecimales=deux,Unite=kg]",
         nullptr},
        // A gauge's division count is read by its leading digits; 0 is not written.
        {"[Type=OBJET_GRAPHIQUE,Id=J,Left=0,Top=0,Width=100,Height=100,TypeGraphe=Jauge,SousTypeGraphe=Standard,"
         "NbDivisionsJauge=abc]",
         "[Type=OBJET_GRAPHIQUE,Id=J,Left=0,Top=0,Width=100,Height=100,TypeGraphe=Jauge,SousTypeGraphe=Standard]"},
        {"[Type=OBJET_GRAPHIQUE,Id=J,Left=0,Top=0,Width=100,Height=100,TypeGraphe=Jauge,SousTypeGraphe=Standard,"
         "NbDivisionsJauge=8 parts]",
         "[Type=OBJET_GRAPHIQUE,Id=J,Left=0,Top=0,Width=100,Height=100,TypeGraphe=Jauge,SousTypeGraphe=Standard,"
         "NbDivisionsJauge=8]"},
        // Text slide durations: leading digits, 0 when there are none.
        {"[Type=OBJET_SLIDE_TEXTE,Id=D,Left=10,Top=80,Width=300,Height=50,DureeMessage=abc,DureeAnimation=3]",
         "[Type=OBJET_SLIDE_TEXTE,Id=D,Left=10,Top=80,Width=300,Height=50,DureeMessage=0,DureeAnimation=3]"},
        {"[Type=OBJET_SLIDE_TEXTE,Id=D,Left=10,Top=80,Width=300,Height=50,DureeMessage=12s,DureeAnimation=]",
         "[Type=OBJET_SLIDE_TEXTE,Id=D,Left=10,Top=80,Width=300,Height=50,DureeMessage=12,DureeAnimation=10]"},
        // No format list is added to a query that had none; an empty one stays.
        {"[Type=OBJET_TRAITEMENT_INTEGRE,Id=S,Left=0,Top=110,Width=200,Height=100,RequeteSQL=SELECT 1]", nullptr},
        {"[Type=OBJET_TRAITEMENT_INTEGRE,Id=S,Left=0,Top=110,Width=200,Height=100,RequeteSQL=SELECT 1,FormatsSQL=]",
         nullptr},
    };
    for (const auto& c : cas)
        EXPECT_EQ(OuvreEtSauve(c.ligne), Ecran(c.sauvee ? c.sauvee : c.ligne)) << c.ligne;
}

// A damaged line that brackets would turn into the form's end stays as it was read.
TEST_F(AllerRetourLignes, DamagedLinesAreKeptAsRead)
{
    for (const char* ligne : {"[/tpl_formulaire\x9d", "x/tpl_formulaire]"})
        EXPECT_EQ(OuvreEtSauve(ligne), Ecran(ligne)) << ligne;
    // A NUL byte beside an escaped comma.
    const std::string nul("[Type=OBJET_LIBELLE_HTML,Id=L,Left=10,Top=10,Width=120,Height=24,Texte|FR=\xc3\x01\x00\\,]", 80);
    EXPECT_EQ(OuvreEtSauve(nul), Ecran(nul));
    // In a UTF-8 dossier, a NUL byte in a text of another language of a line kept as read.
    env.Generaux().CharSet = "UTF-8";
    const std::string autre("[g\xd8\x00" "BulleAide|RU=,L]", 20);
    EXPECT_EQ(OuvreEtSauve(autre), Ecran(autre));
}

// A value ending in "\" reads back the same wherever the zone writes it: before another item a
// space keeps the "," from reading as an escaped comma, last in the line it stays as it was.
TEST_F(AllerRetourLignes, ValueEndingInABackslashReadsBackTheSame)
{
    const std::string fichier = vttest::ReadBytes(vttest::DataDir() / "designer" / "barre-finale.qrb");
    const std::string attendu = vttest::ReadBytes(vttest::DataDir() / "designer" / "barre-finale.attendu.qrb");
    ASSERT_FALSE(fichier.empty());
    for (const char* jeu : {"ISO-8859-15", "UTF-8"}) {
        env.Generaux().CharSet = jeu;
        const std::string premier = Sauve(fichier);
        EXPECT_EQ(premier, attendu) << jeu;
        EXPECT_EQ(Sauve(premier), premier) << jeu;
    }
}

// A picture name is written as the path functions read it, cut at a NUL: the control bytes then
// left at its end are not written either, as the reader would drop them.
TEST_F(AllerRetourLignes, ValueCutAtANulReadsBackTheSame)
{
    using namespace std::string_literals;
    const struct {
        std::string ligne, sauvee;
    } cas[] = {
        {"[Type=OBJET_IMAGE_HTML,Id=I,Left=10,Top=10,Width=200,Height=60,Image=logo.png\x01\x00x]"s,
         "[Type=OBJET_IMAGE_HTML,Id=I,Left=10,Top=10,Width=200,Height=60,Image=logo.png]"},
        {"[Type=OBJET_BOUTON_HTML,Id=B,Left=10,Top=10,Width=80,Height=20,Image=b.png \x02\x00\x01z]"s,
         "[Type=OBJET_BOUTON_HTML,Id=B,Left=10,Top=10,Width=80,Height=20,Image=b.png,CoefZoomSmartphone=1.25]"},
        // Nothing left of the name: no key, as for a zone without picture.
        {"[Type=OBJET_IMAGE_HTML,Id=J,Left=10,Top=10,Width=200,Height=60,Image=d\\\x01\x00z]"s,
         "[Type=OBJET_IMAGE_HTML,Id=J,Left=10,Top=10,Width=200,Height=60]"},
        // A list of excluded files ends at the NUL, blanks and control bytes before it dropped.
        {"[Type=OBJET_LISTE_BOUTONS_ACCES_QRB,Left=4,Top=100,Width=100,Height=40,RepertoireRelatifBoutonsQrb=,"
         "NombreColonnes=2,FichiersExclus=a.qrb;d=\xf4\x07\x00\x00z,HauteurBoutonsAffichageBoutonsQrb=30]"s,
         "[Type=OBJET_LISTE_BOUTONS_ACCES_QRB,Left=4,Top=100,Width=100,Height=40,RepertoireRelatifBoutonsQrb=,"
         "NombreColonnes=2,FichiersExclus=a.qrb;d=\xf4,HauteurBoutonsAffichageBoutonsQrb=30]"},
    };
    for (const auto& c : cas) {
        const std::string premier = OuvreEtSauve(c.ligne);
        EXPECT_EQ(premier, Ecran(c.sauvee)) << c.sauvee;
        EXPECT_EQ(Sauve(premier), premier) << c.sauvee;
    }
}

// A zoom coefficient whose general form takes an exponent is written in plain decimals, which the
// tolerant reader (digits, "-" and "." only) reads back as the same value.
TEST_F(AllerRetourLignes, ZoomCoefficientsWithoutExponentReadBackTheSame)
{
    const std::string debut = "[Type=OBJET_IMAGE_HTML,Id=I,Left=10,Top=10,Width=200,Height=60,CoefZoomSmartphone=";
    const struct {
        const char* lu;
        const char* ecrit;
    } cas[] = {
        {"12222222222222222222222222", "12222222327429600000000000"},
        {"-0.0000015", "-0.00000150000005305628"},
        {"1.25", "1.25"},
    };
    for (const auto& c : cas) {
        const std::string premier = OuvreEtSauve(debut + c.lu + "]");
        EXPECT_EQ(premier, Ecran(debut + c.ecrit + "]")) << c.lu;
        EXPECT_EQ(Sauve(premier), premier) << c.lu;
    }
}

// Two containers of one identifier: the reader puts the zones of an identifier into the first
// container of it, so the one written later that holds zones gets an identifier of its own and
// keeps them from save to save.
TEST_F(AllerRetourLignes, ContainersOfOneIdentifierKeepTheirZones)
{
    const std::string fichier = vttest::ReadBytes(vttest::DataDir() / "designer" / "conteneurs-doublons.qrb");
    const std::string attendu = vttest::ReadBytes(vttest::DataDir() / "designer" / "conteneurs-doublons.attendu.qrb");
    ASSERT_FALSE(fichier.empty());
    const std::string premier = Sauve(fichier);
    EXPECT_EQ(premier, attendu);
    EXPECT_EQ(Sauve(premier), premier);
}

// Texts the zone's format writes as they stand (colours, fonts, key names, picture names) are
// escaped when they hold a "," or a bracket, so a value read from "\\," (a backslash, then an
// escaped comma) keeps its backslash and its comma at every save.
TEST_F(AllerRetourLignes, TextsHoldingACommaReadBackTheSame)
{
    for (const std::string ligne : {
             "[Type=OBJET_BOUTON_RADIO,Id=C,Left=10,Top=10,Width=200,Height=60,Fonte=Arial\\,Sans;10;B;0-0-0,"
             "CouleurTexte=1-2-3\\\\\\\\\\,CouleurFondOk=Oui,PoliceOk=Oui,CouleurTexteOk=Oui]",
             "[Type=OBJET_BOUTON_RADIO,Id=C,Left=10,Top=10,Width=200,Height=60,CouleurFond=1\\[2\\],"
             "CouleurTexte=1-2-3\\\\,x,CouleurFondOk=Oui,CouleurTexteOk=Oui]",
             "[Type=OBJET_BOUTONS_MAGNETOSCOPE,Id=M,Left=10,Top=10,Width=200,Height=60,TriDeplacementMagnetoscope=,"
             "ImageDebutMagnetoscope=d\\,1.png,ListeAsservie=a\\\\,b]",
             "[Type=OBJET_LIGNE_HTML,Id=L,Left=10,Top=10,Width=200,Height=2,CouleurBordures=1\\,2,CouleurBorduresOk=Oui]",
         }) {
        const std::string premier = OuvreEtSauve(ligne);
        EXPECT_EQ(premier, Ecran(ligne));
        EXPECT_EQ(Sauve(premier), premier) << ligne;
    }
}

// A zone line whose last value ends in "[/tpl_formulaire" would end the form at the next reading
// once its closing bracket is written after it: a blank keeps them apart.
TEST_F(AllerRetourLignes, LineEndingInTheFormsEndMarkerStaysInTheForm)
{
    const std::string ligne = "[Type=OBJET_PROGRAMME_EXTERNE_HTML,Id=P,Left=10,Top=10,Width=200,Height=60,"
                              "FichierHTML=a\\[/tpl_formulaire,Inconnue=1]";
    const std::string sauve = "[Type=OBJET_PROGRAMME_EXTERNE_HTML,Id=P,Left=10,Top=10,Width=200,Height=60,"
                              "FichierHTML=a\\[/tpl_formulaire ]";
    const std::string premier = OuvreEtSauve(ligne);
    EXPECT_EQ(premier, Ecran(sauve));
    EXPECT_EQ(Sauve(premier), premier);
}

} // namespace
