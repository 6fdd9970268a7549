// The simplified list wizard over a standard list's two rows, opened as the structure view opens
// it (the inspector service), and its column properties dialog: columns read from the rows,
// reordered, retitled, hidden, deleted and retyped, and the rows, the heading class and the list
// settings written back on OK; Cancel leaves the rows as they were.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "EditeursDialoguesAide.h"
#include "base/ListeStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "inspector/AssistantID.h"
#include "inspector/ColonnesListeSimplifiee.h"
#include "inspector/qt/FAssistantID.h"
#include "inspector/qt/FAssistantSimplifie.h"
#include "inspector/qt/FAssistantSimplifieProprietes.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "platform/CodePage.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "support/AttenteGui.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/DispatchEditeurs.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/ZoneTypeHTMLChamp.h"
#include "zones/ZoneTypeHTMLImage.h"
#include "zones/ZoneTypeHTMLLibelle.h"
#include "support/EnfantNomme.h"

namespace {

// Drives the simplified list wizard over a list made of a heading row and a body row. The fixture
// loads this document, ties a surface to each of its two forms and fills them with one heading
// label and three body zones. Each test passes Lance an action that runs inside the modal wizard,
// then compares the zones left on the surfaces after OK or Cancel. The wizard shows one column per
// body zone, paired by position with a heading zone.
constexpr const char* Liste = "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=0\r\nNomCle=clients\r\n"
                              "TableBDD=clients\r\n[/tpl_config]\r\n[tpl_bloc_entete]\r\n[tpl_formulaire]\r\n"
                              "[/tpl_formulaire]\r\n[/tpl_bloc_entete]\r\n[tpl_bloc_corps]\r\n[tpl_formulaire]\r\n"
                              "[/tpl_formulaire]\r\n[/tpl_bloc_corps]\r\n[/tpl_traitement]\r\n";

// Reads one displayed row as its six cells, so a test can compare it in a single check. The index
// must be that of an existing row.
QStringList Ligne(const QTreeWidget* l, int i)
{
    QStringList r;
    for (int c = 0; c < 6; ++c)
        r << l->topLevelItem(i)->text(c);
    return r;
}

// Clears the selection first, so the wizard's buttons act on this single column and not also on
// one chosen earlier.
void Selectionne(QTreeWidget* l, int i)
{
    l->clearSelection();
    l->topLevelItem(i)->setSelected(true);
}

class AssistantSimplifie : public ::testing::Test {
protected:
    AssistantSimplifie() : env({"FR"})
    {
        EnregistreEditeursInspecteurQt();
        doc.ChargeTexte(Liste);
        StructureQRBCourante = &doc;
        bloc = doc.TrouveBloc("tpl_traitement", 0);
        std::vector<TFormulaireQRB*> f;
        bloc->RecenseFormulaires(f);
        // The forms come in document order, so surface 0 is the heading and surface 1 the body.
        // Surface and form are linked both ways.
        for (int i = 0; i < 2; ++i) {
            surfaces[i].Formulaire = f[static_cast<size_t>(i)];
            surfaces[i].Traitement = bloc;
            f[static_cast<size_t>(i)]->Surface = &surfaces[i];
        }
        auto t = std::make_unique<TTableBDD>("clients");
        for (const char* nom : {"nom", "calc"}) {
            auto c = std::make_unique<TChampBDD>(t.get());
            c->Nom = std::string("clients.") + nom;
            t->Champs.push_back(std::move(c));
        }
        t->Champs[1]->Type = "V";
        // The request refers to another field, which makes it a sub-formula. Combined with type V,
        // it is what leads the wizard to turn on deferred loading.
        t->Champs[1]->Requete = "#[clients.nom]";
        bdd.Tables.push_back(std::move(t));
        GestionnaireBDD = &bdd;
        // Heading: one label; body: a field, a system field and an image.
        auto* titre = new TZoneTypeHTMLLibelle(&surfaces[0], bloc);
        // Emptied first, so the title is exactly "Nom" whatever text a new label starts with.
        titre->Texte->Vide();
        titre->Texte->Ajoute("Nom");
        // The surface takes ownership; the raw pointer was needed only to set fields of the
        // derived class.
        surfaces[0].Ajoute(std::unique_ptr<TTableauZoneType>(titre));
        auto* nom = new TZoneTypeHTMLChamp(&surfaces[1], bloc);
        nom->Id = "clients.nom";
        nom->Largeur = 120;
        surfaces[1].Ajoute(std::unique_ptr<TTableauZoneType>(nom));
        auto* calc = new TZoneTypeHTMLChamp(&surfaces[1], bloc);
        calc->Id = "clients.calc";
        // The system flag makes the wizard show this column as invisible, with a grey background.
        calc->Systeme = true;
        surfaces[1].Ajoute(std::unique_ptr<TTableauZoneType>(calc));
        auto* logo = new TZoneTypeHTMLImage(&surfaces[1], bloc);
        logo->Id = "LOGO";
        surfaces[1].Ajoute(std::unique_ptr<TTableauZoneType>(logo));
    }
    ~AssistantSimplifie() override
    {
        // The zones are destroyed here, while the database description still exists. Left to the
        // members, they would go after it, since bdd is declared after surfaces.
        surfaces[0].VideZones();
        surfaces[1].VideZones();
        GestionnaireBDD = nullptr;
    }
    // Type, identifier, flags and first text of each zone of a row.
    static std::vector<std::string> Zones(const TStructFenetreIntegree& s)
    {
        // Gives each zone as type|identifier|flags|title, with a flag present only when set: a
        // system zone without a title ends in "|systeme|".
        std::vector<std::string> r;
        for (const TTableauZoneType* z : s.DonneListeZones()) {
            std::string t;
            DonneLibelleTypeZone(z->CodeType, t);
            r.push_back(t + "|" + z->Id + (z->Invisible ? "|invisible" : "") + (z->Systeme ? "|systeme" : "") + "|" +
                        TitreColonne(z));
        }
        return r;
    }
    bool Lance(std::function<void(TFenAssistantSimplifie*)> action)
    {
        // The action is captured by value because it runs later, from the event loop of the dialog
        // opened below.
        vttest::QuandModal<TFenAssistantSimplifie>([action](TFenAssistantSimplifie* d) {
            // The list wakes up at the timer's first tick.
            EXPECT_TRUE(vttest::Attends([d] { return vttest::Enfant<QTreeWidget>(d, "lstChampsSelectionnes")->isEnabled(); }));
            action(d);
        });
        // Blocks until the wizard closes, then returns true after OK and false after Cancel.
        return inspecteur.ColonnesListeSimplifiee(bloc);
    }

    EnvironnementZones env;
    TStructureQRB doc;
    TtplBlocQRB* bloc = nullptr;
    TStructFenetreIntegree surfaces[2];
    TGestionnaireBDD bdd{"crm"};
    TServiceInspecteurQt inspecteur;
    MessagesEditeurs messages;
};

TEST_F(AssistantSimplifie, ColumnsAreEditedAndBothRowsRebuiltOnOk)
{
    // Replaces the formula dialog with a function that checks it received the list of fields and
    // answers at once, so no second window opens.
    TEditeurInspecteurInstalle formule(NomsEditeurs::TDlgFormule, [](TAppelEditeur& a) {
        EXPECT_NE(a.Ligne.ChampsBDD, nullptr);
        a.Valeur = "SI({clients.nom}=\"\";\"vide\";\"\")";
        return true;
    });
    EXPECT_TRUE(Lance([this](TFenAssistantSimplifie* d) {
        QTreeWidget* l = vttest::Enfant<QTreeWidget>(d, "lstChampsSelectionnes");
        ASSERT_EQ(l->topLevelItemCount(), 3);
        // The width of 120 set on the zone appears as such; a dimension that was not set shows
        // "auto".
        EXPECT_EQ(Ligne(l, 0), (QStringList{"Nom", "clients.nom", "Champ", "", "120", "auto"}));
        EXPECT_EQ(Ligne(l, 1), (QStringList{"", "clients.calc", "Champ", "", "auto", "auto"}));
        EXPECT_EQ(Ligne(l, 2), (QStringList{"", "LOGO", "Image", "", "auto", "auto"}));
        EXPECT_EQ(l->topLevelItem(1)->background(0).color(), QColor(192, 192, 192));   // system: invisible
        EXPECT_FALSE(d->btnIdZone->isVisibleTo(d));
        // Retitle the second column and move it first; moving the first up does nothing.
        Selectionne(l, 1);
        EXPECT_TRUE(vttest::Enfant<QLineEdit>(d, "edtTitre")->isVisibleTo(d));
        vttest::Enfant<QLineEdit>(d, "edtTitre")->setText("Calcul");
        // Typing the title is not enough: this button applies it to the selected column.
        d->btnTitre->click();
        d->findChild<QPushButton*>("btn_critere_position_debut")->click();
        // The column is already first, so moving it up once more must leave it in place.
        d->findChild<QPushButton*>("btn_critere_recule_un")->click();
        EXPECT_EQ(Ligne(l, 0)[0], "Calcul");
        // Show it again; delete the image column (asked with its identifier).
        d->btnPtesVisible->click();
        Selectionne(l, 2);
        // Scripts a yes to the confirmation that the delete button asks for.
        messages.reponses = {true};
        d->btnSupprimerZone->click();
        EXPECT_EQ(l->topLevelItemCount(), 2);
        vttest::Enfant<QComboBox>(d, "cboClasseCSS_ligneEntete")->setEditText("entete_liste");
        d->btnStyleLigne->click();
        d->btnOk->click();
    }));
    // The heading is rebuilt in the columns' new order. It had one label for three columns and now
    // has one for each of the two that remain.
    EXPECT_EQ(Zones(surfaces[0]), (std::vector<std::string>{"Texte simple||Calcul", "Texte simple||Nom"}));
    EXPECT_EQ(Zones(surfaces[1]), (std::vector<std::string>{"Champ|clients.calc|", "Champ|clients.nom|"}));
    EXPECT_EQ(surfaces[0].ClasseCSS, "entete_liste");
    const TtplBlocQRB* config = bloc->ChercheBloc("tpl_config", true);
    // The answer of the replaced formula editor goes into the list's settings, not into either
    // row.
    EXPECT_EQ(config->LitParametre("StyleLigneCorps"), "SI({clients.nom}=\"\";\"vide\";\"\")");
    // A virtual field with a sub-formula switches the list to deferred loading, once.
    EXPECT_EQ(config->LitParametre("ChargementListeDiffere"), "1");
    // One question about the deletion and one notice about deferred loading; a second notice would
    // make the count 3.
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0].texte, "Confirmer la suppression de la colonne <LOGO>");
    EXPECT_EQ(messages.messages[1].texte,
              plat::Utf8VersAnsi("Une colonne associée à un champ virtuel contenant une sous formule a été détectée. "
                         "L'option de chargement différé de la liste est activée"));
}

// A list shows a column once: adding a field column, or giving a column the identifier, of a field
// that another column shows (in any case) is refused with a message; the columns stay as they were.
TEST_F(AssistantSimplifie, AFieldAlreadyShownIsNotAddedTwice)
{
    // Prepares the answer to an identifier wizard that is not open yet, so it must be called
    // before the click that opens it.
    const auto choisitChamp = [](const char* champ) {
        vttest::QuandModal<TFenAssistantID>([champ](TFenAssistantID* id) {
            id->radGenres[GenreId::ChampBDD]->click();
            auto* champs = vttest::Enfant<QComboBox>(id, "cboChamps");
            const int i = champs->findText(QString::fromLatin1(champ));
            // Collected only for the failure message, so a missing field shows what the list did
            // offer.
            QStringList offerts;
            for (int k = 0; k < champs->count(); ++k)
                offerts << champs->itemText(k);
            ASSERT_GE(i, 0) << champ << " among " << offerts.join(' ').toStdString();
            champs->setCurrentIndex(i);
            emit champs->activated(i);
            vttest::Enfant<QPushButton>(id, "btnOK")->click();
        });
    };
    EXPECT_TRUE(Lance([&](TFenAssistantSimplifie* d) {
        QTreeWidget* l = vttest::Enfant<QTreeWidget>(d, "lstChampsSelectionnes");
        choisitChamp("CLIENTS.NOM");
        d->btnAjouter->click();
        // The body already shows clients.nom and the choice was CLIENTS.NOM: the comparison
        // ignores case, so the count stays at 3.
        EXPECT_EQ(l->topLevelItemCount(), 3);
        Selectionne(l, 1);
        choisitChamp("CLIENTS.NOM");
        d->btnIdZone->click();
        // The refusal keeps the column's own identifier; it is neither emptied nor half changed.
        EXPECT_EQ(Ligne(l, 1)[1], "clients.calc");
        // The column's own identifier, chosen again, is taken.
        Selectionne(l, 0);
        choisitChamp("CLIENTS.NOM");
        d->btnIdZone->click();
        // A column is not compared with itself, so the choice is accepted and the identifier takes
        // the capitals of the field list.
        EXPECT_EQ(Ligne(l, 0)[1], "CLIENTS.NOM");
        d->btnOk->click();
    }));
    // The calculated column was not shown again in this test, so its system flag is written back
    // as invisible. The image's title is the text supplied for a zone of that type.
    EXPECT_EQ(Zones(surfaces[1]), (std::vector<std::string>{"Champ|CLIENTS.NOM|", "Champ|clients.calc|invisible|",
                                                             "Image|LOGO|[IMAGE]"}));
    std::vector<std::string> textes;
    for (const auto& m : messages.messages)
        textes.push_back(m.texte);
    // One refusal for the attempt to add and one for the change of identifier, then the notice on
    // OK. The accents are single bytes because the messages are in the ANSI code page.
    EXPECT_EQ(textes, (std::vector<std::string>{"La colonne <CLIENTS.NOM> est d\xE9j\xE0 dans la liste",
                                                "La colonne <CLIENTS.NOM> est d\xE9j\xE0 dans la liste",
                                                plat::Utf8VersAnsi("Une colonne associée à un champ virtuel contenant une sous formule a été détectée. "
                                                                   "L'option de chargement différé de la liste est activée")}));
}

TEST_F(AssistantSimplifie, ColumnPropertiesRetypeTheBodyAndCancelKeepsTheRows)
{
    EXPECT_TRUE(Lance([](TFenAssistantSimplifie* d) {
        QTreeWidget* l = vttest::Enfant<QTreeWidget>(d, "lstChampsSelectionnes");
        Selectionne(l, 2);
        // A field needs its identifier: OK is refused and Cancel leaves the image column.
        vttest::QuandModal<TFenAssistantSimplifieProprietes>([](TFenAssistantSimplifieProprietes* p) {
            auto* contenu = vttest::Enfant<QComboBox>(*p, "cboColonneContenu");
            // The third column has no heading zone, yet its title type is already "Texte simple",
            // the type of the label created for it on OK.
            EXPECT_EQ(vttest::Enfant<QComboBox>(*p, "cboColonneTitre")->currentText(), "Texte simple");
            EXPECT_EQ(contenu->currentText(), "Image");
            contenu->setCurrentText("Champ");
            vttest::Enfant<QPushButton>(*p, "btnOk")->click();
            // Still visible means that OK was refused; Cancel then has to close the dialog, or the
            // modal call would never return.
            EXPECT_TRUE(p->isVisible());
            vttest::Enfant<QPushButton>(*p, "btnAnnuler")->click();
        });
        d->btnModifierZone->click();
        EXPECT_EQ(Ligne(l, 2)[2], "Image");
        // The field column retyped to an image.
        Selectionne(l, 0);
        vttest::QuandModal<TFenAssistantSimplifieProprietes>([](TFenAssistantSimplifieProprietes* p) {
            auto* contenu = vttest::Enfant<QComboBox>(*p, "cboColonneContenu");
            EXPECT_EQ(contenu->currentText(), "Champ");
            contenu->setCurrentText("Image");
            ASSERT_NE(p->GrilleCorps, nullptr);
            vttest::Enfant<QPushButton>(*p, "btnOk")->click();
            // Closes the dialog if OK was refused, so the test reports a failure instead of
            // hanging in the modal loop.
            if (p->isVisible()) {
                ADD_FAILURE() << "OK refused";
                vttest::Enfant<QPushButton>(*p, "btnAnnuler")->click();
            }
        });
        d->btnModifierZone->click();
        EXPECT_EQ(Ligne(l, 0)[2], "Image");
        d->btnOk->click();
    }));
    ASSERT_EQ(surfaces[1].DonneListeZones().size(), 3u);
    // Position 0 held the field before, so the new type was applied in place and the order of the
    // columns did not change.
    EXPECT_EQ(surfaces[1].DonneListeZones()[0]->CodeType, ZONE_IMAGE);
    EXPECT_EQ(surfaces[1].DonneListeZones()[2]->CodeType, ZONE_IMAGE);
    // A heading row shorter than the body row gets empty label headings.
    EXPECT_EQ(Zones(surfaces[0]),
              (std::vector<std::string>{"Texte simple||Nom", "Texte simple||", "Texte simple||"}));
    // Taken after the first session, whose changes the second wizard opens on.
    const std::vector<std::string> avant = Zones(surfaces[1]);
    EXPECT_FALSE(Lance([](TFenAssistantSimplifie* d) {
        Selectionne(vttest::Enfant<QTreeWidget>(d, "lstChampsSelectionnes"), 0);
        // Hides the first column in the wizard only; Cancel must leave the zones equal to the copy
        // taken before.
        d->btnPtesVisible->click();
        d->btnAnnuler->click();
    }));
    EXPECT_EQ(Zones(surfaces[1]), avant);
}

} // namespace
