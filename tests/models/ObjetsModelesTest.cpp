// Object models: the script of a new zone's kind (one model, a chooser, none) and the answers
// applied to the zone and its frame; a shipped object model run in mode 3.
#include <gtest/gtest.h>

#include <filesystem>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "models/MoteurScript.h"
#include "models/ObjetsModeles.h"
#include "platform/Fichiers.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "tests/support/FauxDialoguesScript.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementChamp.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLBoiteCombo.h"
#include "zones/ZoneTypeHTMLLibelle.h"
#include "zones/ZoneTypeHTMLSaisie.h"

namespace fs = std::filesystem;
using R = vttest::FauxDialoguesScript::Reponse;
using E = ResultatEtape;

namespace {

// A control whose letters are 7 pixels wide and 13 high.
class ControleTexte : public FauxControle {
public:
    // Stores the text in a plain member, so tests can read back what the code put in the control
    // without a real widget.
    void AffecteTexte(const std::string& t) override { texte = t; }
    std::string DonneTexte() const override { return texte; }
    // The flag between the text and the results is ignored. The fixed letter size makes expected
    // widths simple products: "Nom" measures 3 x 7 = 21 by 13.
    bool MesureTexte(const std::string& t, bool, int& l, int& h) const override
    {
        l = 7 * static_cast<int>(t.size());
        h = 13;
        return true;
    }
    std::string texte;
};

// Sets up a registry of zones with text controls, a description with one table, an empty screen
// and a temporary program folder in which tests create object models. The zones are declared after
// the registry, the window and the document, so they are destroyed before the things they were
// made with.
class ObjetsModeles : public ::testing::Test {
protected:
    ObjetsModeles()
    {
        InscritModelesZones(registre);
        // Only these four kinds get a control. A zone of another kind can still be created, as the
        // button is below, as long as no control is asked for.
        for (std::uint16_t code : {ZONE_LIBELLE, ZONE_SAISIE, ZONE_BOITE_COMBO, ZONE_CASE_A_COCHER})
            registre.InscritControle(code, FabriqueDouble<ControleTexte>);
        // The two fields differ in their declared length, 30 for NOM and none for CODE, which the
        // width checks rely on.
        auto table = std::make_unique<TTableBDD>("clients");
        table->AjouteChamp("NOM(A:I:30)");
        table->AjouteChamp("CODE(A:I)");
        bdd.Tables.push_back(std::move(table));
        GestionnaireBDD = &bdd;
        doc = Document("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
                       "    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/tpl_contexte]\n"
                       "[/tpl_traitement]\n");
    }
    // The description is a member of the fixture, so the global must not keep pointing at it after
    // the test.
    ~ObjetsModeles() override { GestionnaireBDD = nullptr; }
    TtplBlocQRB* Traitement() { return doc->TrouveBloc("tpl_traitement", 0); }
    // Creates a zone of class Z with a control of 50 by 17 at 10,10 and keeps it in the fixture,
    // so the returned pointer stays valid until the end of the test. The code has to be the one
    // the registry maps to Z, otherwise the cast gives null.
    template <class Z>
    Z* Zone(std::uint16_t code)
    {
        auto* z = dynamic_cast<Z*>(registre.CreeZone(code, fenetre.DonneStructure(), Traitement()));
        zones.emplace_back(z);
        z->CreeControle(&fenetre, 10, 10, 50, 17);
        return z;
    }
    // Works only for zones whose kind was registered with the text control in the constructor.
    ControleTexte& Controle(TTableauZoneType* z) { return *dynamic_cast<ControleTexte*>(z->DonneControle()); }
    // Folder of one kind of object; each subfolder in it counts as one model.
    fs::path Genre(const std::string& genre) { return programme.path() / "Modeles" / "Systeme" / "Objets" / genre; }

    EnvironnementZones env;
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installe{&registre};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    FausseFenetre fenetre;
    TGestionnaireBDD bdd{"crm"};
    std::unique_ptr<TStructureQRB> doc;
    std::vector<std::unique_ptr<TTableauZoneType>> zones;
    vttest::TempDir programme;
    vttest::FauxDialoguesScript dialogues;
};

// The function answers with two things: true with a path means run this script, true with an empty
// path means the new zone is given up, and false means go on without a script.
TEST_F(ObjetsModeles, TheScriptOfAKindIsFoundOrChosen)
{
    TTableauZoneType* saisie = Zone<TZoneTypeHTMLSaisie>(ZONE_SAISIE);
    std::string script = "x";
    EXPECT_FALSE(ChoisitScriptObjet(dialogues, programme.str(), script, saisie));   // no kind folder
    // Only the folder is created. With a single model its script.sys path is returned although
    // that file does not exist yet.
    fs::create_directories(Genre("Saisie") / "Champ");
    ASSERT_TRUE(ChoisitScriptObjet(dialogues, programme.str(), script, saisie));   // one model: no chooser
    EXPECT_EQ(plat::CheminNatif(script), (Genre("Saisie") / "Champ" / "script.sys").string());
    EXPECT_TRUE(dialogues.nomsObjets.empty());

    // A second folder turns the direct choice into a chooser, which then receives both names.
    fs::create_directories(Genre("Saisie") / "Aide");
    dialogues.choixObjet = {E::Annule, std::nullopt, std::nullopt};
    EXPECT_TRUE(ChoisitScriptObjet(dialogues, programme.str(), script, saisie));
    // An empty script together with a true result is how the cancel is told apart from "no model",
    // so callers have to test both.
    EXPECT_EQ(script, "");   // the new zone is cancelled
    EXPECT_EQ(dialogues.nomsObjets.size(), 2u);
    dialogues.choixObjet = {E::Precedent, std::nullopt, std::nullopt};
    EXPECT_FALSE(ChoisitScriptObjet(dialogues, programme.str(), script, saisie));   // direct access
    dialogues.choixObjet = {E::Suivant, std::string("Aide"), std::nullopt};
    EXPECT_FALSE(ChoisitScriptObjet(dialogues, programme.str(), script, saisie));   // no script.sys
    // The 17 characters compared end just before the path, which depends on the temporary folder.
    EXPECT_EQ(messages.messages.back().texte.substr(0, 17), "Fichier script : ");
    // An empty file is enough: at this stage the script is looked for, not read.
    vttest::WriteBytes(Genre("Saisie") / "Aide" / "script.sys", "");
    EXPECT_TRUE(ChoisitScriptObjet(dialogues, programme.str(), script, saisie));
    // The button is not kept by the fixture and has no control; it only shows that a kind without
    // a model folder name gives false.
    std::unique_ptr<TTableauZoneType> bouton(registre.CreeZone(ZONE_BOUTON, fenetre.DonneStructure(), Traitement()));
    EXPECT_FALSE(ChoisitScriptObjet(dialogues, programme.str(), script, bouton.get()));   // no kind
}

// Applies answers one by one as an object script would, through targets written in brackets, and
// follows the effect on the zone, its control and the frame around it.
TEST_F(ObjetsModeles, AnswersSizeTheZoneAndItsFrame)
{
    champtest::Cadre cadre;
    TTableauZoneType* saisie = Zone<TZoneTypeHTMLSaisie>(ZONE_SAISIE);
    AppliqueParametreObjet(saisie, &cadre, "[id]", "CLIENTS.NOM");   // targets ignore case
    EXPECT_EQ(saisie->Id, "CLIENTS.NOM");
    // The control shows the field's name without its table, followed by its type letter.
    EXPECT_EQ(Controle(saisie).texte, "NOM (A)");
    // The field is 30 long and the width is that of 31 letters, one more than the length: 7 x 31 =
    // 217.
    EXPECT_EQ(saisie->DonneControle()->DonneLargeurContenu(), 7 * 31);
    // The frame follows the control's total width, not the width of its content.
    EXPECT_EQ(cadre.largeur, saisie->DonneControle()->DonneLargeurTotale());
    AppliqueParametreObjet(saisie, &cadre, "[Id]", "CLIENTS.CODE");   // empty length: 10 letters
    EXPECT_EQ(saisie->DonneControle()->DonneLargeurContenu(), 7 * 11);

    TTableauZoneType* libelle = Zone<TZoneTypeHTMLLibelle>(ZONE_LIBELLE);
    AppliqueParametreObjet(libelle, &cadre, "[TEXTE]", "");
    // An empty text would measure 0, so a fixed content width of 100 is used instead.
    EXPECT_EQ(libelle->DonneControle()->DonneLargeurContenu(), 100);
    AppliqueParametreObjet(libelle, &cadre, "[Texte]", "Nom");
    EXPECT_EQ(*dynamic_cast<TZoneTypeHTMLLibelle*>(libelle)->Texte->DonneChaine(0), "Nom");
    EXPECT_EQ(libelle->DonneControle()->DonneLargeurContenu(), 21);
    // The text is 13 high in this control, and 2 pixels are added to it.
    EXPECT_EQ(libelle->DonneControle()->DonneHauteurContenu(), 15);

    // Remembers the width left by CLIENTS.CODE, so that a target which does not concern the zone
    // can be shown to change nothing.
    const int largeur = saisie->DonneControle()->DonneLargeurContenu();
    AppliqueParametreObjet(saisie, &cadre, "[Texte]", "rien");   // not for an input zone
    AppliqueParametreObjet(libelle, &cadre, "[Image]", "a.png");   // not for a label
    EXPECT_EQ(saisie->DonneControle()->DonneLargeurContenu(), largeur);
    AppliqueParametreObjet(saisie, &cadre, "[Aide]", "AIDE1");
    AppliqueParametreObjet(saisie, &cadre, "[Combo]", "C1");
    AppliqueParametreObjet(saisie, &cadre, "[Lien]", "L1");
    // Joining the three keys checks them in one go: an answer stored in the wrong field would
    // change the order of the text.
    EXPECT_EQ(saisie->NomCleAide + saisie->NomCleCombo + saisie->NomCleLien, "AIDE1C1L1");
}

// Mode 3 applies the answers directly to a zone being created. The call carries the zone, its
// frame and the screen's block, and no output path is needed, hence the null first argument.
TEST_F(ObjetsModeles, AShippedObjectModelSetsTheNewZone)
{
    TMoteurScriptModele moteur(dialogues);
    TTableauZoneType* saisie = Zone<TZoneTypeHTMLSaisie>(ZONE_SAISIE);
    champtest::Cadre cadre;
    TAppelScriptModele a;
    a.Modele = (vttest::DataDir() / ".." / ".." / "samples" / "home" / "Modeles" / "Systeme" / "Objets" / "Saisie" /
                "Champ avec aide" / "script.sys")
                   .string();
    a.Mode = 3;
    a.Zone = saisie;
    a.Cadre = &cadre;
    a.BlocEcran = Traitement();
    // One answer for each step in order: the identifier, the help key and the link key. They end
    // up in Id, NomCleAide and NomCleLien of the zone.
    dialogues.reponses = {{E::Suivant, "CLIENTS.NOM"}, {E::Suivant, "AIDE_NOM"}, {E::Suivant, "OUVRE_FICHE"}};
    ASSERT_TRUE(moteur.ExecuteScriptModele(nullptr, a));
    EXPECT_EQ(dialogues.Etapes(), (std::vector<std::string>{"ChoixIdentifiant", "CreeAide", "CreeLien"}));
    EXPECT_EQ(dialogues.appels[0].entree2, "-1+");   // no identifier kind; not a multi-line form
    // The help step is given the identifier chosen just before it, so the first answer is already
    // in use when the second step opens.
    EXPECT_EQ(dialogues.appels[1].entree2, "CLIENTS.NOM");
    // There is a step before this one, yet no way back is offered from it.
    EXPECT_TRUE(dialogues.appels[1].presentation.SansPrecedent);
    EXPECT_TRUE(dialogues.appels[2].presentation.Fin);
    EXPECT_EQ(saisie->Id, "CLIENTS.NOM");
    EXPECT_EQ(saisie->NomCleAide, "AIDE_NOM");
    EXPECT_EQ(saisie->NomCleLien, "OUVRE_FICHE");
    EXPECT_EQ(cadre.largeur, saisie->DonneControle()->DonneLargeurTotale());

    // The first answer is accepted and the second step cancelled: false tells the caller that the
    // script did not reach its end.
    dialogues.reponses = {{E::Suivant, "CLIENTS.CODE"}, {E::Annule, std::nullopt}};
    EXPECT_FALSE(moteur.ExecuteScriptModele(nullptr, a));   // a cancelled step: the zone goes
}

} // namespace
