// The plain editors of the fixed-filter and sort rows: the value typed in a one-line dialog goes
// to the cell on OK only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "base/ListeStrings.h"
#include "support/EnfantNomme.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/qt/EditeursZonesQt.h"
#include "zones/qt/FSaisieNomCle.h"

namespace {

class Grille : public TGrilleInspecteur {
public:
    std::string ValeurParLibelle(std::string_view) const override { return {}; }
    bool ExisteLibelle(std::string_view) const override { return false; }
};

// Types `texte` into the dialog about to open and closes it with OK, or Annuler; gives the text
// the dialog opened with.
void Repond(std::string* vu, const QString& texte, bool ok)
{
    QTimer::singleShot(0, [=] {
        auto* d = qobject_cast<TFenSaisieNomCle*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        *vu = vttest::Enfant<QLineEdit>(*d, "edtNom")->text().toStdString();
        vttest::Enfant<QLineEdit>(*d, "edtNom")->setText(texte);
        (ok ? vttest::Enfant<QPushButton>(*d, "btnOK") : vttest::Enfant<QPushButton>(*d, "btnAnnuler"))->click();
    });
}

TEST(EditeursS5Qt, FilterAndSortTyped)
{
    EnregistreEditeursZonesQt();
    Grille grille;
    for (const char* type : {"FiltreFixeBDD", "Tri"}) {
        TParamValeurInspecteur ligne;
        ligne.AvecEditeur = true;
        ligne.TypeEditeur = type;
        ligne.TableBDD = "sys_users";
        ligne.SansFiltreAuto = true;
        std::string cellule = "ANCIEN", vu;
        Repond(&vu, "ACTIF=1", true);
        EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr)) << type;
        EXPECT_EQ(vu, "ANCIEN");
        EXPECT_EQ(cellule, "ACTIF=1");
        Repond(&vu, "", true);
        EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr)) << type;
        EXPECT_EQ(cellule, "");
    }
}

} // namespace
