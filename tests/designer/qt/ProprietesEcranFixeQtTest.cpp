// The properties of a fixed screen, opened by a double click on free space of its design window
// and shown in the real object inspector: an OK without edits leaves every byte of the document;
// each OK that changed a row gives the screen a new key name.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QPushButton>

#include "designer/TextesTraitement.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "inspector/qt/InspecteurObjets.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "tests/designer/qt/PageConcepteur.h"
#include "tests/inspector/qt/SaisieInspecteur.h"

namespace {

// A fixed screen holding every key its properties write (the margins are written at every OK).
const char* const Ecran = "[tpl_traitement]\r\n"
                          "    [tpl_config]\r\n"
                          "        TypeTraitement=5\r\n"
                          "        NomCle=ACCUEIL\r\n"
                          "        LargeurFenetre=600\r\n"
                          "        HauteurFenetre=300\r\n"
                          "        MargeGauche=0\r\n"
                          "        MargeHaut=0\r\n"
                          "        MargeDroite=0\r\n"
                          "        MargeBas=0\r\n"
                          "    [/tpl_config]\r\n"
                          "    [tpl_formulaire:Hauteur=300]\r\n"
                          "        [Type=OBJET_LIBELLE_HTML,Id=A,Left=20,Top=20,Width=100,Height=20,Texte|FR=a]\r\n"
                          "    [/tpl_formulaire]\r\n"
                          "[/tpl_traitement]\r\n";

class ProprietesEcranFixe : public vttest::EcranFixeQt {
protected:
    void SetUp() override
    {
        ChargeEcranFixe(Ecran, 600, 300);
        ASSERT_EQ(fenetre->width(), 605);
        avant = Contenu();
    }

    std::string NomCle() { return doc->LitConfig(doc->TrouveBloc("tpl_traitement", 0), "NomCle"); }

    // Double click on free space of the window; `inspecteur` runs on the screen's properties.
    void OuvreProprietes(std::function<void(TInspecteurObjets*)> inspecteur)
    {
        bool vu = false;
        vttest::QuandModal<TInspecteurObjets>([&vu, inspecteur](TInspecteurObjets* f) {
            vu = true;
            inspecteur(f);
        });
        const QPoint p(400, 200);
        ASSERT_EQ(fenetre->ZoneSousPointeur(p.x(), p.y()), nullptr);
        DoubleClic(p);
        ASSERT_TRUE(vttest::Attends([&vu] { return vu; })) << "the inspector of the screen's properties";
    }

    TServiceInspecteurQt inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> inspecteurInstalle{&inspecteur};
    std::string avant;
};

TEST_F(ProprietesEcranFixe, AnUntouchedOkKeepsEveryByteAndEachEditGivesANewKeyName)
{
    OuvreProprietes([](TInspecteurObjets* f) { vttest::Enfant<QPushButton>(f, "btnOk")->click(); });
    EXPECT_EQ(Contenu(), avant);
    EXPECT_EQ(NomCle(), "ACCUEIL");

    OuvreProprietes([](TInspecteurObjets* f) { vttest::SaisitEtValide(f, textes::traitement::MargeGauche, "5 pixels"); });
    const std::string premier = NomCle();
    EXPECT_NE(premier, "ACCUEIL");
    EXPECT_GE(premier.size(), 9u);
    EXPECT_EQ(doc->LitConfig(doc->TrouveBloc("tpl_traitement", 0), "MargeGauche"), "5");

    OuvreProprietes([](TInspecteurObjets* f) { vttest::SaisitEtValide(f, textes::traitement::MargeGauche, "6 pixels"); });
    EXPECT_NE(NomCle(), premier);
    EXPECT_NE(NomCle(), "ACCUEIL");

    // Untouched again: the key name of the last edit stays.
    const std::string dernier = NomCle();
    const std::string texte = Contenu();
    OuvreProprietes([](TInspecteurObjets* f) { vttest::Enfant<QPushButton>(f, "btnOk")->click(); });
    EXPECT_EQ(NomCle(), dernier);
    EXPECT_EQ(Contenu(), texte);
}

} // namespace
