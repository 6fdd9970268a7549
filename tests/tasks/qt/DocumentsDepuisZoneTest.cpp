// The document tasks reached from a button zone's task row in the object inspector, as a user
// would: each kind chosen in the catalogue opens its own editor; the image task is written.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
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
    // The flag is captured by reference, so it must outlive the editor. The cast is taken before
    // the click because the click ends the dialog. It accepts the expected class or one derived
    // from it, and a wrong editor leaves vu false.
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
    // Queued before the list opens, since the question comes up while the modal dialogs run and
    // nothing could answer it later.
    b.messages.reponses = {true};   // the image task becomes the zone's task

    bool xml = false, word = false, fichiers = false;
    EXPECT_TRUE(b.Proprietes([&](TInspecteurObjets* f) {
        QuandModal<TFenListeLiens>([&](TFenListeLiens* l) {
            // These three editors are left by Annuler, so none may leave a trace: the text
            // compared at the end holds the image task alone.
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
        // Pressing the row opens the list modally, so the handler above has to be armed first. Its
        // body runs during this call, and the inspector's own OK is clicked after the list has
        // closed.
        AppuieLigne(*f, Q("Nom de la tâche"_ansi));
        vttest::Enfant<QPushButton>(*f, "btnOk")->click();
    }));
    EXPECT_TRUE(xml);
    EXPECT_TRUE(word);
    EXPECT_TRUE(fichiers);
    EXPECT_EQ(b.zone->NomCleLien, "EXIF");
    // The screen's text is kept as a prefix and the new task follows it. In the task, Type comes
    // before NomCle, then the zone typed by hand.
    EXPECT_EQ(b.doc.Texte(), avant + Classeur(Lien({"Type=Parametres_Image", "NomCle=EXIF", "ZoneImage=PHOTO"})));
}

// The Word editor's "Fusion des données" tab, opened from the task row, reads in French: its
// title and the note under the list of macros.
TEST(DocumentsDepuisZone, WordMergeTabReadsInFrench)
{
    BoutonInspecte b("[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
                     "    [tpl_contexte]\r\n        [tpl_formulaire]\r\n        [/tpl_formulaire]\r\n"
                     "    [/tpl_contexte]\r\n[/tpl_traitement]\r\n");
    // Filled inside the nested callbacks and compared once the inspector has closed, so the texts
    // are copied out while the editor's widgets exist.
    QString onglet;
    QStringList textes;
    EXPECT_TRUE(b.Proprietes([&](TInspecteurObjets* f) {
        QuandModal<TFenListeLiens>([&](TFenListeLiens* l) {
            Cree(l, "Document Word", [&](TFenLienBase* d) {
                auto* onglets = d->findChild<QTabWidget*>();
                // A failed ASSERT leaves just this lambda. It guards the dereference below, and
                // the count guards index 1.
                ASSERT_NE(onglets, nullptr);
                ASSERT_EQ(onglets->count(), 2);
                // The merge page is made current first, so the label search below starts from that
                // page and picks up no label of the other tab.
                onglets->setCurrentIndex(1);
                onglet = onglets->tabText(1);
                for (const QLabel* l : onglets->currentWidget()->findChildren<QLabel*>())
                    textes << l->text();
                Clique(d, "btnAnnuler");
            });
            Clique(l, "btnOK");
        });
        AppuieLigne(*f, Q("Nom de la tâche"_ansi));
        vttest::Enfant<QPushButton>(*f, "btnOk")->click();
    }));
    EXPECT_EQ(onglet, QStringLiteral("Fusion des données"));
    // The labels are searched as a set, whatever their order on the page. On failure the texts
    // found are printed, joined by a bar.
    EXPECT_TRUE(textes.contains(QStringLiteral("Définition des macros dans Word"))) << textes.join('|').toStdString();
    EXPECT_TRUE(textes.contains(QStringLiteral("Veuillez saisir les noms des macros ci-dessus dans le fichier modèle "
                                               "Word entre crochets comme suit : [Macro]")))
        << textes.join('|').toStdString();
}

} // namespace
