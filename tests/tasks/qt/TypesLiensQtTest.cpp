// The editors registered into the kind table: every kind's row opens its editor, and the kinds
// whose parameters go through a key table keep their task byte for byte on OK without edits.
#include <gtest/gtest.h>

#include <QPushButton>

#include "PiloteEditeurs.h"
#include "tasks/StructTplLien.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/DispatchLiens.h"
#include "tasks/qt/FenLienBase.h"
#include "tests/tasks/DocumentTaches.h"

namespace {

using namespace vttest;

// An input screen with a value zone.
const std::string Ecran =
    "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
    "    [tpl_contexte]\r\n        [tpl_formulaire:Hauteur=100]\r\n"
    "            [Type=OBJET_SAISIE_HTML,Id=CLIENTS.TEL,Left=5,Top=0,Width=50,Height=17]\r\n"
    "        [/tpl_formulaire]\r\n    [/tpl_contexte]\r\n[/tpl_traitement]\r\n";

class TypesLiensQt : public EditeursTaches {};

// QuandEditeur is given its callback before CreeLien, since the editor has to be cancelled while
// that call is still running. A cancelled editor and a refused code both give false, so the flag
// vu is what proves that an editor really opened.
TEST_F(TypesLiensQt, EveryKindOpensItsEditorFromItsRow)
{
    DocumentTaches doc(Ecran);
    InscritEditeursLiens();
    for (const TTypeLien& t : DonneTypesLiens()) {
        SCOPED_TRACE(std::string(t.Mot));
        // The skip has to come before the assertion on Editeur: a row marked EditeurExterne may
        // have none.
        if (t.EditeurExterne)
            continue;
        ASSERT_TRUE(t.Editeur);
        bool vu = false;
        QuandEditeur([&vu](TFenLienBase* d) {
            vu = true;
            auto* annuler = Enfant<QPushButton>(d, "btnAnnuler");
            // QPushButton ignores click() while it is disabled, so without this wait the cancel
            // would be lost.
            EXPECT_TRUE(Attends([annuler] { return annuler->isEnabled(); }));   // some enable it after a delay
            annuler->click();
        });
        EXPECT_FALSE(CreeLien(nullptr, nullptr, false, nullptr, t.Code, false));
        EXPECT_TRUE(vu);
    }
    // Code 0 gives false as well. The two checks that follow cover the whole loop: no cancelled
    // creation may have touched the document or left a mark.
    EXPECT_FALSE(CreeLien(nullptr, nullptr, false, nullptr, 0, false));
    EXPECT_EQ(doc.Texte(), Ecran);
    EXPECT_EQ(marques.marques, 0);
}

TEST_F(TypesLiensQt, KeyTableKindsKeepTheirTaskOnOkWithoutEdits)
{
    // CLIENTS.TEL is the field declared in Ecran. The string is kept because it is also the
    // expected text at the end.
    const std::string taches = Classeur(
        Lien({"NomCle=S", "Type=SMS", "NoTelephone=CLIENTS.TEL", "Message='m'"}) +
        Lien({"NomCle=W", "Type=ExecuteProgrammeWindows", "NomExecutable='a.exe'", "Parametres='-x'"}) +
        Lien({"NomCle=T", "Type=Telephone", "NoTelephone=CLIENTS.TEL", "NumerotationCTI=1"}) +
        Lien({"NomCle=R", "Type=SuppressionRepertoires", "RepertoireASupprimerBase=<REP_DOSSIER_WORK_TMP>",
              "MessageConfirmationSupprimerRepertoire=1", "FmlRepertoireASupprimerRelatif='x'",
              "FmlDateLimite='2020'"}) +
        Lien({"NomCle=G", "Type=Map_Geocodage_ponctuel_ram", "MAPAdresseAConvertir='rue'",
              "MAPZoneLatitude=CLIENTS.TEL", "MAPZoneLongitude=CLIENTS.TEL", "MAPZoneAdresseGeocodee=CLIENTS.TEL",
              "MAPZoneQualiteGeocodage=CLIENTS.TEL"}) +
        Lien({"NomCle=L", "Type=Map_Localisation_Courante", "MAPZoneLatitude=CLIENTS.TEL",
              "MAPZoneLongitude=CLIENTS.TEL"}));
    DocumentTaches doc(Ecran + taches);
    TListeStructLiens liens;
    ChargeListeLiens(liens);
    // Stops here if a task is lost on loading, as the loop would otherwise pass while testing
    // fewer kinds.
    ASSERT_EQ(liens.size(), 6u);
    for (const auto& l : liens) {
        SCOPED_TRACE(l->NomCle);
        const TTypeLien* type = DonneTypeLien(l->CodeType);
        ASSERT_TRUE(type && type->Parametres);
        QuandEditeur([](TFenLienBase* d) { Clique(d, "btnOK"); });
        // The list keeps ownership of the task and lends a plain pointer. OK counts as a success
        // even though nothing was edited.
        EXPECT_TRUE(ModifieLien(nullptr, l.get(), nullptr, l->NomCle, nullptr));
    }
    // Compared once all six tasks have been saved into the same document, so a key added, dropped
    // or reordered by one save shows up, as does damage to a neighbouring task.
    EXPECT_EQ(doc.Texte(), Ecran + taches);
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
