// The start-up tip over the sample's agenda, opened at start-up as the most recent file: each of
// the four tips lies over the left panel, which it speaks of, and covers nothing of the agenda
// editor; its lines and its check box lie one under the other.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include "platform/Horloge.h"
#include "shell/AstucesDemarrage.h"
#include "steps/qt/FAssistantAgenda.h"
#include "support/EnfantNomme.h"
#include "support/FauxHorloge.h"
#include "tests/shell/qt/ProgrammeComplet.h"

namespace {

std::string Texte(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

QRect Global(const QWidget* w) { return QRect(w->mapToGlobal(QPoint()), w->size()); }

using AstuceEchantillon = vttest::ProgrammeComplet;

TEST_F(AstuceEchantillon, EachTipLiesOverTheLeftPanelAndCoversNothingOfTheAgendaEditor)
{
    for (int numero = 0; numero < shell::NombreAstuces; ++numero) {
        SCOPED_TRACE(numero);
        vttest::WriteBytes(home / "VantorTool-builder.ini", "[Configuration]\r\nRepApplicationBralotix=" + base.string() +
                                                                "\r\n[demo]\r\nFichierRecent1=agenda\\rendez_vous.qrb\r\n");
        // A draw divisible by 4 shows the tip of the next draw.
        int tirage = 0;
        vttest::AleatoireScripte tirages([&] { return tirage++ == 0 ? 0 : numero; });
        plat::ServiceInstalle<plat::ServiceAleatoire> tiragesInstalles(&tirages);
        ASSERT_TRUE(Demarre());
        const auto* agenda = fen->findChild<TFenAssistantAgenda*>();
        ASSERT_TRUE(agenda && agenda->isVisible()) << "the agenda editor";
        ASSERT_TRUE(info->isVisible()) << "the tip";
        EXPECT_EQ(plat::DepuisQString(vttest::Enfant<QLabel>(*info, "lblMsg2")->text()), shell::Astuce(numero).ligne2);

        const QRect astuce = info->frameGeometry();
        EXPECT_TRUE(Global(vttest::Enfant<QWidget>(*fen, "PanneauGauche")).contains(astuce)) << Texte(astuce);
        EXPECT_FALSE(astuce.intersects(Global(vttest::Enfant<QWidget>(*fen, "PanneauCentral")))) << Texte(astuce);
        for (const QWidget* w : agenda->findChildren<QWidget*>())
            if (w->isVisible()) {
                EXPECT_FALSE(astuce.intersects(Global(w))) << w->metaObject()->className() << " " << Texte(Global(w));
            }

        // Within the tip, each line shows whole, none over another or over the check box.
        std::vector<const QWidget*> parties{vttest::Enfant<QLabel>(*info, "lblTitre")};
        for (const char* nom : {"lblMsg1", "lblMsg2", "lblMsg3"}) {
            const auto* ligne = vttest::Enfant<QLabel>(*info, nom);
            if (ligne->wordWrap())
                EXPECT_GE(ligne->height(), ligne->heightForWidth(ligne->width())) << nom;
            else
                EXPECT_GE(ligne->width(), ligne->sizeHint().width()) << nom;
            EXPECT_TRUE(info->rect().contains(ligne->geometry())) << nom;
            parties.push_back(ligne);
        }
        parties.push_back(vttest::Enfant<QCheckBox>(*info, "cacNePlusAfficher"));
        EXPECT_TRUE(info->rect().contains(parties.back()->geometry()));
        for (size_t i = 0; i < parties.size(); ++i)
            for (size_t j = i + 1; j < parties.size(); ++j)
                EXPECT_FALSE(parties[i]->geometry().intersects(parties[j]->geometry()))
                    << parties[i]->objectName().toStdString() << " and " << parties[j]->objectName().toStdString();
        TearDown();
    }
}

} // namespace
