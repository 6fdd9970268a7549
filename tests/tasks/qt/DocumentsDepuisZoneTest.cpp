// The document tasks reached from a button zone's task row in the object inspector, as a user
// would: each kind chosen in the catalogue opens its own editor; the image task is written.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <Qsci/qsciscintilla.h>

#include "PiloteInspecteur.h"
#include "platform/TexteAnsi.h"
#include "tasks/qt/FenFichiersEncapsules.h"
#include "tasks/qt/FenGenereXml.h"
#include "tasks/qt/FenListeLiens.h"
#include "tasks/qt/FenParametresImage.h"
#include "tasks/qt/FenWord.h"
#include "support/EnfantNomme.h"

namespace {

using namespace plat::litteraux;
using namespace vttest;

// Notes the editor's class, then closes it with Annuler.
template <class Editeur>
std::function<void(TFenLienBase*)> Ouvert(bool& vu)
{
    return [&vu](TFenLienBase* d) {
        vu = qobject_cast<Editeur*>(d) != nullptr;
        Clique(d, "btnAnnuler");
    };
}

TEST(DocumentsDepuisZone, EachDocumentKindOpensItsEditorFromTheTaskRow)
{
    BoutonInspecte b("[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
                     "    [tpl_contexte]\r\n        [tpl_formulaire]\r\n        [/tpl_formulaire]\r\n"
                     "    [/tpl_contexte]\r\n[/tpl_traitement]\r\n");
    const std::string avant = b.doc.Texte();
    b.messages.reponses = {true};   // the image task becomes the zone's task

    bool xml = false, word = false, fichiers = false;
    EXPECT_TRUE(b.Proprietes([&](TInspecteurObjets* f) {
        QuandModal<TFenListeLiens>([&](TFenListeLiens* l) {
            Cree(l, "XML", Ouvert<TFenGenereXml>(xml));
            Cree(l, "Document Word", Ouvert<TFenWord>(word));
            Cree(l, Q("Ouvrir les fichiers encapsulés"_ansi), Ouvert<TFenFichiersEncapsules>(fichiers));
            Cree(l, Q("Paramètres image"_ansi), [](TFenLienBase* d) {
                EXPECT_NE(qobject_cast<TFenParametresImage*>(d), nullptr);
                Saisit(d, "edtNomCle", "EXIF");
                Enfant<QComboBox>(d, "cboZoneImage")->setEditText("PHOTO");
                Clique(d, "btnOK");
            });
            Clique(l, "btnOK");
        });
        AppuieLigne(*f, Q("Nom de la tâche"_ansi));
        vttest::Enfant<QPushButton>(*f, "btnOk")->click();
    }));
    EXPECT_TRUE(xml);
    EXPECT_TRUE(word);
    EXPECT_TRUE(fichiers);
    EXPECT_EQ(b.zone->NomCleLien, "EXIF");
    EXPECT_EQ(b.doc.Texte(), avant + Classeur(Lien({"Type=Parametres_Image", "NomCle=EXIF", "ZoneImage=PHOTO"})));
}

} // namespace
