// Properties of a form, of its context or report block: the rows shown, the rows written back
// into the window and the tpl_config blocks, checked on the saved QRB.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/ListeTabStrings.h"
#include "designer/ProprietesFormulaire.h"
#include "designer/TextesProprietes.h"
#include "support/TextesTest.h"
#include "zones/TextesInspecteur.h"
#include "platform/TexteAnsi.h"
#include "tests/designer/EnvironnementProprietes.h"
#include "tests/zones/EnvironnementZones.h"

namespace {

using vttest::A;
namespace tp = textes::proprietes;
using proprietes::Environnement;

class RedessinCompte : public TServiceRedessinComplet {
public:
    void PosteRedessinComplet() override { ++appels; }
    int appels = 0;
};

class ProprietesFormulaire : public ::testing::Test {
protected:
    Environnement env;
    RedessinCompte redessin;
    plat::ServiceInstalle<TServiceRedessinComplet> redessinInstalle{&redessin};
};

TEST(LitReelEnTete, DecimalNumberAtTheStart)
{
    const struct {
        const char* texte;
        std::optional<double> attendu;
    } cas[] = {
        {"25.50 mm", 25.5}, {" 12 mm", 12.0}, {"-3.25", -3.25}, {"7.", 7.0},
        {"10.5.3", 10.5},   {"mm 12", std::nullopt}, {"", std::nullopt}, {".5", std::nullopt},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LitReelEnTete(c.texte), c.attendu) << c.texte;
}

// Confirming the rows as they are shown leaves every byte of a QRB whose blocks have their
// settings as the editor writes them.
TEST_F(ProprietesFormulaire, UnchangedOkChangesNoByte)
{
    for (const char* nom : {"impression.qrb", "ecran-contexte.qrb", "ecran-onglets.qrb"}) {
        SCOPED_TRACE(nom);
        env.Ouvre(nom);
        // The report block without settings gets an empty tpl_config: leave it out here.
        const size_t n = std::string(nom) == "impression.qrb" ? 2 : env.fenetres.size();
        for (size_t i = 0; i < n; ++i) {
            env.inspecteur.saisies.clear();
            EXPECT_TRUE(env.fenetres[i]->EditeProprietes());
        }
        EXPECT_EQ(env.Contenu(), env.lu);
    }
    EXPECT_TRUE(env.gestionnaire->EstModifie());
    EXPECT_EQ(redessin.appels, 2 + 1 + 3);
}

TEST_F(ProprietesFormulaire, RowsOfABreakBlock)
{
    env.Ouvre("impression.qrb");
    env.inspecteur.reponse = false;
    EXPECT_FALSE(env.fenetres[1]->EditeProprietes());
    const std::vector<LigneVue> attendu = {
        {"...Formule", A("Condition d'affichage du bloc"), ""},
        {"combo:Oui;Non", "Saut de page", "Non"},
        {"texte", A("Désignation du bloc"), ""},
        {"-", "", ""},
        {"section", A("Paramètres de rupture"), ""},
        {"combo:Non;1;2;3;4;5;7;8;9", A("Niveau de rupture spécifique associé à ce bloc"), "2"},
        {"...Formule", A("Critère de rupture"), "{CLIENT.VILLE}"},
        {"combo:Haut;Bas", "Position rupture", "Haut"},
        {"-", "", ""},
        {"section", A("Paramètres visuels"), ""},
        {"...Fonte", "Police", ""},
        {"...Couleur", "Couleur fond", ""},
        {"...Couleur", "Couleur texte", ""},
        {"...Couleur", "Couleur des bordures", ""},
        {"combo:Oui;Non", "Bordure haut", "Non"},
        {"combo:Oui;Non", "Bordure bas", "Non"},
        {"combo:Oui;Non", "Bordure gauche", "Non"},
        {"combo:Oui;Non", "Bordure droite", "Non"},
        {"texte", "Hauteur bloc", "10.00 mm"},
        {"combo:Oui;Non", A("Hauteur du bloc réduite selon la hauteur réelle de l'image"), "Non"},
    };
    EXPECT_EQ(env.inspecteur.vues, attendu);
    EXPECT_EQ(env.inspecteur.titreVu, "");
    // Cancelled: nothing written, nothing marked, no redraw.
    EXPECT_EQ(env.Contenu(), env.lu);
    EXPECT_FALSE(env.gestionnaire->EstModifie());
    EXPECT_EQ(redessin.appels, 0);
}

TEST_F(ProprietesFormulaire, FormulaRowsCarryTheScreenBlockAndItsFields)
{
    env.AjouteTable("CLIENT", {"CLIENT.VILLE", "CLIENT.ACTIF"});
    env.Ouvre("impression.qrb");
    TListeLignesInspecteur lignes;
    TListeTabStrings champs;
    env.fenetres[0]->ConstruitProprietes(lignes, champs, true);
    ASSERT_GE(lignes.size(), 3u);
    EXPECT_TRUE(lignes[0]->EstSeparateur());
    EXPECT_EQ(lignes[1]->TitreSection, A("Paramètre formulaire"));
    TParamValeurInspecteur* condition = ChercheLigneInspecteur(lignes, tp::ConditionAffichage);
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->Valeur, "{CLIENT.ACTIF}=1");
    EXPECT_EQ(condition->BlocQRB, env.doc->TrouveBloc("tpl_traitement", 0));
    EXPECT_EQ(condition->ChampsBDD, &champs);
    EXPECT_EQ(champs.DonneNombre(), 2);
}

// A report block: block settings written at once, form settings kept by the window and written
// with the form header; the height in millimetres and pixels.
TEST_F(ProprietesFormulaire, PrintBlockEdited)
{
    env.Ouvre("impression.qrb");
    env.inspecteur.saisies = {
        {std::string(tp::ConditionAffichage), ""},
        {std::string(tp::SautPage), "Non"},
        {std::string(tp::DesignationBloc), "Corps principal"},
        {std::string(tp::HauteurBloc), "25.50 mm"},
        {std::string(tp::Police), ""},
        {std::string(tp::CouleurFond), "255-0-0"},
        {std::string(tp::BordureDroite), "Oui"},
        {std::string(tp::BordureHaut), "Non"},
        {std::string(tp::HauteurSelonImage), "Non"},
    };
    proprietes::FenetreTest& f = *env.fenetres[0];
    const int stylesAvant = f.stylesAppliques;
    EXPECT_TRUE(f.EditeProprietes());
    EXPECT_FLOAT_EQ(f.HauteurMm, 25.5f);
    EXPECT_EQ(f.hauteur, ConvertitMmEnPixels(f.Canevas, 25.5f, false));
    EXPECT_EQ(f.DonneStructure()->Fonte, "");
    EXPECT_FALSE(f.DonneStructure()->PoliceOk);
    EXPECT_GT(f.stylesAppliques, stylesAvant);
    EXPECT_TRUE(env.gestionnaire->EstModifie());
    EXPECT_EQ(redessin.appels, 1);
    EXPECT_EQ(env.Contenu(), Environnement::Fichier("impression-corps.attendu.qrb"));
}

TEST_F(ProprietesFormulaire, BreakCriterionAndPosition)
{
    const struct {
        const char* critere;
        const char* position;
        const char* niveau;
        const char* rupture;   // RuptureBDD written, null when removed
        const char* niveauEcrit;
    } cas[] = {
        {"{CLIENT.VILLE}", "Haut", "2", "{CLIENT.VILLE}(H)", "2"},
        {"", "Bas", "Non", "(B)", nullptr},
        {"{CLIENT.PAYS}", "Bas", "9", "{CLIENT.PAYS}(B)", "9"},
        {"{CLIENT.PAYS}", "", "", "{CLIENT.PAYS}(B)", nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.rupture);
        env.Ouvre("impression.qrb");
        env.inspecteur.saisies = {{std::string(tp::CritereRupture), c.critere},
                                  {std::string(tp::PositionRupture), c.position},
                                  {std::string(tp::NiveauRupture), c.niveau}};
        EXPECT_TRUE(env.fenetres[1]->EditeProprietes());
        const TtplBlocQRB* config = env.doc->TrouveBloc("tpl_traitement", 0)
                                        ->ChercheBloc("tpl_bloc_rupture1", true)
                                        ->ChercheBloc("tpl_config", true);
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->LitParametre("RuptureBDD"), c.rupture);
        const TtplBlocQRB* rupture = env.doc->TrouveBloc("tpl_traitement", 0)->ChercheBloc("tpl_bloc_rupture1", true);
        EXPECT_EQ(env.doc->LitConfig(rupture, "NiveauRupture"), c.niveauEcrit ? c.niveauEcrit : "");
    }
}

// A report block without settings gets an empty tpl_config as its first item when its rows are
// built, which stays when the inspector is cancelled; so do the emptied texts of the styles whose
// flag is off.
TEST_F(ProprietesFormulaire, CancelKeepsTheCreatedSettingsBlock)
{
    env.Ouvre("impression.qrb");
    env.fenetres[2]->DonneStructure()->CouleurFond = "1-2-3";
    env.inspecteur.reponse = false;
    EXPECT_FALSE(env.fenetres[2]->EditeProprietes());
    EXPECT_EQ(env.fenetres[2]->DonneStructure()->CouleurFond, "");
    EXPECT_EQ(env.Contenu(), Environnement::Fichier("impression-pied-annule.attendu.qrb"));
    EXPECT_FALSE(env.gestionnaire->EstModifie());
}

TEST_F(ProprietesFormulaire, RowsOfAMultiLineContext)
{
    env.Ouvre("ecran-contexte.qrb");
    env.inspecteur.reponse = false;
    EXPECT_FALSE(env.fenetres[0]->EditeProprietes());
    const std::vector<LigneVue> attendu = {
        {"texte", A("Nom clé contexte"), "LIGNES"},
        {A("combo:Contexte Normal;Contexte Entête;Contexte Pied"), "Type contexte", "Contexte Normal"},
        {"combo:Oui;Non", "Contexte visible dans le menu pour ajout ou insertion de ligne", "Oui"},
        {"...ShortCut", "Touche raccourci clavier", "F5"},
        {"...StyleAssocie", A("Classe CSS spécifique"), "lignes"},
        {"texte", "Hauteur bloc", "40 pixels"},
        {"-", "", ""},
        {"section", std::string(tp::SectionLien1), ""},
        {"section", std::string(tp::SectionLien2), ""},
        {"section", std::string(tp::SectionLien3), ""},
        {"combo:Oui;Non", "Lier le contexte", "Non"},
    };
    EXPECT_EQ(env.inspecteur.vues, attendu);
    TListeLignesInspecteur lignes;
    TListeTabStrings champs;
    env.fenetres[0]->ConstruitProprietes(lignes, champs, false);
    const TParamValeurInspecteur* classe = ChercheLigneInspecteur(lignes, tp::ClasseCSS);
    ASSERT_NE(classe, nullptr);
    EXPECT_EQ(classe->TypeObjet, 3);
    EXPECT_EQ(classe->ElementHTML, "div");
    EXPECT_EQ(classe->ClasseBuilder, "BUILDER-CADRE");
    EXPECT_EQ(classe->BlocQRB, env.doc->TrouveBloc("tpl_traitement", 0));
}

// Context settings, the height in pixels, the class; linking the context creates its link field
// in the screen's table once, with its message, and saves the structure.
TEST_F(ProprietesFormulaire, MultiLineContextEditedAndLinked)
{
    TTableBDD* table = env.AjouteTable("LIGNE", {"LIGNE.LIBELLE"});
    env.Ouvre("ecran-contexte.qrb");
    proprietes::FenetreTest& f = *env.fenetres[0];
    f.RetraitHaut = 4;
    f.EpaisseurBordureBas = 1;
    env.inspecteur.saisies = {
        {std::string(tp::NomCleContexte), ""},
        {std::string(tp::TypeContexte), std::string(tp::ContextePied)},
        {std::string(tp::ContexteVisible), "Non"},
        {std::string(tp::Raccourci), ""},
        {std::string(tp::ClasseCSS), "autre"},
        {std::string(tp::HauteurBloc), "60 pixels"},
        {std::string(tp::LierContexte), "Oui"},
    };
    EXPECT_TRUE(f.EditeProprietes());
    EXPECT_EQ(f.hauteur, 60 + 4 + 1);
    EXPECT_EQ(f.DonneStructure()->ClasseCSS, "autre");
    ASSERT_EQ(env.messages.messages.size(), 1u);
    EXPECT_EQ(env.messages.messages[0].texte, tp::MsgChampLienMaitre);
    ASSERT_EQ(table->Champs.size(), 2u);
    const TChampBDD& champ = *table->Champs[1];
    EXPECT_EQ(champ.Nom, "ligne.SYS_LIEN_CONTEXTE_MAITRE");
    EXPECT_EQ(champ.Type, "A");
    EXPECT_EQ(champ.Taille, "32");
    EXPECT_EQ(champ.Cle, "I");
    EXPECT_NE(std::find(env.structure.appels.begin(), env.structure.appels.end(), "SynchroBddDirecteLocale()"),
              env.structure.appels.end());
    // Paddings and borders are not part of the written height here (the window writes its own).
    f.RetraitHaut = 0;
    f.EpaisseurBordureBas = 0;
    f.hauteur = 60;
    EXPECT_EQ(env.Contenu(), Environnement::Fichier("ecran-contexte.attendu.qrb"));

    // Again: the field exists, no message; the context shown again in the menu loses the key.
    env.inspecteur.saisies = {{std::string(tp::ContexteVisible), "Oui"}};
    EXPECT_TRUE(f.EditeProprietes());
    EXPECT_EQ(env.messages.messages.size(), 1u);
    EXPECT_EQ(table->Champs.size(), 2u);
    const TtplBlocQRB* contexte = env.doc->TrouveBloc("tpl_traitement", 0)->ChercheBloc("tpl_contexte", true);
    bool trouve = true;
    env.doc->LitConfig(contexte, "AfficherContexte", &trouve);
    EXPECT_FALSE(trouve);
    EXPECT_EQ(env.doc->LitConfig(contexte, "ContexteLieOk"), "1");
}

// A screen without a table, or whose table is not described, gets no link field and no message.
TEST_F(ProprietesFormulaire, LinkWithoutDescribedTable)
{
    env.Ouvre("ecran-contexte.qrb");
    env.inspecteur.saisies = {{std::string(tp::LierContexte), "Oui"}};
    EXPECT_TRUE(env.fenetres[0]->EditeProprietes());
    EXPECT_TRUE(env.messages.messages.empty());
    EXPECT_TRUE(env.structure.appels.empty());
}

// On a standard form, the height of a tab's form is given to every form of that tab book, not to
// the form outside it; only a changed class refreshes the zones through the page style.
TEST_F(ProprietesFormulaire, TabBookFormsShareTheirHeight)
{
    env.Ouvre("ecran-onglets.qrb");
    ASSERT_EQ(env.fenetres.size(), 3u);
    env.inspecteur.saisies = {{std::string(tp::HauteurBloc), "180"}};
    EXPECT_TRUE(env.fenetres[1]->EditeProprietes());
    EXPECT_EQ(env.fenetres[0]->hauteur, 100);
    EXPECT_EQ(env.fenetres[1]->hauteur, 180);
    EXPECT_EQ(env.fenetres[2]->hauteur, 180);
    EXPECT_EQ(env.Contenu(), Environnement::Fichier("ecran-onglets.attendu.qrb"));

    // A height without leading digits changes nothing.
    env.inspecteur.saisies = {{std::string(tp::HauteurBloc), "haut"}};
    EXPECT_TRUE(env.fenetres[1]->EditeProprietes());
    EXPECT_EQ(env.fenetres[1]->hauteur, 180);
}

class ZoneCompteuse : public ZoneTest {
public:
    using ZoneTest::ZoneTest;
    void ActualiseControle(bool rafraichir) override { ++(rafraichir ? rafraichies : simples); }
    int rafraichies = 0, simples = 0;
};

// The page style applied after the edit refreshes the zones of a screen form only when its class
// changed; those of a print form every time.
TEST_F(ProprietesFormulaire, ZonesRefreshedThroughThePageStyle)
{
    const struct {
        const char* fichier;
        const char* classe;   // typed into the class row, null to leave it
        bool rafraichies;
        bool simples;
    } cas[] = {
        {"ecran-contexte.qrb", nullptr, false, false},
        {"ecran-contexte.qrb", "autre", true, false},
        {"impression.qrb", nullptr, false, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.fichier) + (c.classe ? c.classe : ""));
        env.Ouvre(c.fichier);
        TStructFenetreIntegree* s = env.fenetres[0]->DonneStructure();
        auto* zone = new ZoneCompteuse(s, s->Traitement);
        s->Ajoute(std::unique_ptr<TTableauZoneType>(zone));
        env.inspecteur.saisies.clear();
        if (c.classe)
            env.inspecteur.saisies[std::string(tp::ClasseCSS)] = c.classe;
        EXPECT_TRUE(env.fenetres[0]->EditeProprietes());
        EXPECT_EQ(zone->rafraichies > 0, c.rafraichies);
        EXPECT_EQ(zone->simples > 0, c.simples);
    }
}

// The panel kind decides the rows of a screen form: a fixed form shows its class only; a list of
// kind 1 under a context shows the context's settings, its tpl_config made as the context's first
// item when missing; a standard form its class and height.
TEST_F(ProprietesFormulaire, RowsByPanelKind)
{
    const struct {
        int type;
        size_t lignes;
    } cas[] = {{5, 1}, {2, 2}, {1, 6}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.type);
        env.Ouvre("ecran-onglets.qrb");
        const TtplBlocQRB* contexte = env.doc->TrouveBloc("tpl_traitement", 0)->ChercheBloc("tpl_contexte", true);
        env.fenetres[0]->DonneStructure()->TypeTraitement = c.type;
        TListeLignesInspecteur lignes;
        TListeTabStrings champs;
        env.fenetres[0]->ConstruitProprietes(lignes, champs, false);
        EXPECT_EQ(lignes.size(), c.lignes);
        ASSERT_FALSE(lignes.empty());
        EXPECT_NE(ChercheLigneInspecteur(lignes, tp::ClasseCSS), nullptr);
        const TtplBlocQRB* config = contexte->ChercheBloc("tpl_config", true);
        EXPECT_EQ(config != nullptr, c.type == 1);
        if (config) {
            EXPECT_EQ(contexte->DonneIndexBloc("tpl_config"), 0);
        }
    }
}

} // namespace
