// The program's factory of the call tasks' step editors: the registered editor of the kind,
// made modal, loaded, run; none for a kind without an editor. The task list called with a kind.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <tuple>
#include <QVBoxLayout>

#include "designer/qt/FormeEditeurTraitement.h"
#include "support/AttenteGui.h"
#include "qrb/StructQRB.h"
#include "tasks/qt/EditeursTachesQt.h"
#include "tasks/qt/FabriqueEditeursCibleQt.h"
#include "tasks/qt/FenListeLiens.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "support/EnfantNomme.h"

namespace {

struct FormeEssai : TFormeEditeurTraitement {
    FormeEssai(QWidget* proprietaire, bool modal, int& chargements, bool& modalVu)
        : TFormeEditeurTraitement(proprietaire, modal), chargements_(chargements)
    {
        modalVu = modal;
        (new QVBoxLayout(this))->addLayout(LigneBoutonsModaux());
    }
    void ChargeTraitement() override { ++chargements_; }
    bool SauveTraitement() override { return true; }
    int& chargements_;
};

TEST(FabriqueEditeursCible, RegisteredEditorMadeModalLoadedAndRun)
{
    int chargements = 0;
    bool modal = false;
    InscritEditeurTraitement(GenreEditeurTraitement::Export, [&](QWidget* p, bool m) {
        return new FormeEssai(p, m, chargements, modal);
    });
    InscritEditeurTraitement(GenreEditeurTraitement::Import, {});
    TFabriqueEditeursTraitementCibleQt fabrique;
    EXPECT_EQ(fabrique.Cree(GenreEditeurTraitement::Import, nullptr, nullptr, false), nullptr);

    auto editeur = fabrique.Cree(GenreEditeurTraitement::Export, nullptr, nullptr, false);
    ASSERT_NE(editeur, nullptr);
    EXPECT_TRUE(modal);
    editeur->ChargeTraitement();
    EXPECT_EQ(chargements, 1);
    vttest::QuandModal<TFormeEditeurTraitement>([](TFormeEditeurTraitement* f) { vttest::Enfant<QPushButton>(f, "btnOK")->click(); });
    EXPECT_TRUE(editeur->Execute());
    vttest::QuandModal<TFormeEditeurTraitement>([](TFormeEditeurTraitement* f) { vttest::Enfant<QPushButton>(f, "btnAnnuler")->click(); });
    EXPECT_FALSE(editeur->Execute());
    InscritEditeurTraitement(GenreEditeurTraitement::Export, {});
}

} // namespace

namespace {

// A caller naming a task kind by its number (the help tables' deferred task) gets the task list
// with that kind preselected and fixed; an editor type that is not a number preselects nothing
// ("Tous").
TEST(ListeTachesAppelee, KindNamedByItsNumberIsPreselected)
{
    EnregistreEditeursTachesQt();
    TStructureQRB doc;
    ASSERT_TRUE(doc.ChargeTexte("[tpl_traitement]\r\n[/tpl_traitement]\r\n"));
    TParamValeurInspecteur ligne;
    ligne.BlocQRB = doc.TrouveBloc("tpl_traitement", 0);
    for (const auto& [type, index, actif] : {std::tuple{"28", 28, false}, std::tuple{"Lien", 0, true}}) {
        vttest::QuandModal<TFenListeLiens>([index = index, actif = actif](TFenListeLiens* d) {
            auto* genres = d->findChild<QComboBox*>(QStringLiteral("cboTypeLien"));
            ASSERT_NE(genres, nullptr);
            EXPECT_EQ(genres->currentIndex(), index);
            if (!actif) {
                EXPECT_FALSE(genres->isEnabled());
            }
            d->reject();
        });
        std::string valeur;
        EXPECT_FALSE(AppelleEditeurInspecteur(NomsEditeurs::TFenListeLiens, ligne, type, valeur, {}, nullptr));
    }
}

} // namespace
