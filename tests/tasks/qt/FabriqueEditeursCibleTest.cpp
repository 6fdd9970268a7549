// The program's factory of the call tasks' step editors: the registered editor of the kind,
// made modal, loaded, run; none for a kind without an editor.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QVBoxLayout>

#include "designer/qt/FormeEditeurTraitement.h"
#include "support/AttenteGui.h"
#include "tasks/qt/FabriqueEditeursCibleQt.h"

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
    vttest::QuandModal<TFormeEditeurTraitement>([](TFormeEditeurTraitement* f) { f->btnOK->click(); });
    EXPECT_TRUE(editeur->Execute());
    vttest::QuandModal<TFormeEditeurTraitement>([](TFormeEditeurTraitement* f) { f->btnAnnuler->click(); });
    EXPECT_FALSE(editeur->Execute());
    InscritEditeurTraitement(GenreEditeurTraitement::Export, {});
}

} // namespace
