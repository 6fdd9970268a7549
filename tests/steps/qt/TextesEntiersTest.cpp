// The step editors show their texts whole and as they stand: every list made by the editors'
// list builder, read from a QRB with long texts, shows its headings and cells whole; the check
// boxes show their "&" and carry no shortcut.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeySequence>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>
#include <string>

#include "steps/qt/FAssistantAgenda.h"
#include "steps/qt/FAssistantCubeFenetre.h"
#include "steps/qt/FAssistantExport.h"
#include "steps/qt/FAssistantImport.h"
#include "support/EnfantNomme.h"
#include "support/TextesEntiers.h"
#include "tests/steps/qt/EditeursEtapes.h"
#include "platform/TexteAnsi.h"

using namespace plat::litteraux;

namespace {

// The text a button shows: a lone "&" marks the next letter and is not shown, "&&" shows "&".
QString TexteAffiche(const QString& texte)
{
    QString r;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        // With "Drag && drop" the first "&" is skipped and the second appended, giving "Drag &
        // drop"; a lone "&" in "Drag & drop" would vanish and leave two spaces. The bound check
        // keeps a final "&", which has no letter to mark, and stops the index from running past
        // the end.
        if (texte[i] == QLatin1Char('&') && i + 1 < texte.size())
            ++i;
        r += texte[i];
    }
    return r;
}

class TextesEntiers : public vttest::EditeursEtapes {
protected:
    // Opens the fixture `nom` with its texts lengthened.
    void OuvreAvec(const std::string& nom, const std::vector<std::pair<std::string, std::string>>& longs)
    {
        std::string qrb = Fixture(nom);
        // The pairs apply in order, each to the text the previous one produced, so a later search
        // can also meet words an earlier pair added.
        for (const auto& [avant, apres] : longs)
            qrb = vttest::RemplacePremier(qrb, avant, apres);
        // The lengthened copy must be on disk under the same name before Ouvre is called with it.
        vttest::WriteBytes(config / nom, qrb);
        Ouvre(nom);
    }
    QWidget* PanneauCentral() const { return vttest::Enfant<QWidget>(*fen, "PanneauCentral"); }
    // Shows the tab page that holds the widget, as a click on its tab does.
    static void MontrePage(QWidget* w)
    {
        // A QTabWidget keeps its pages in an inner stacked widget, so the tab widget is two
        // parents above a page. The walk goes on to the top window, so with nested tabs the outer
        // pages are brought forward too.
        for (QWidget* p = w; p && p->parentWidget(); p = p->parentWidget())
            if (auto* onglets = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget()))
                onglets->setCurrentWidget(p);
    }
};

TEST_F(TextesEntiers, EveryStepListShowsItsTextsWhole)
{
    struct Cas {
        const char* fichier;
        std::vector<std::pair<std::string, std::string>> longs;
        // A function rather than a pointer, because the editor can be fetched only once the case's
        // file has been opened.
        std::function<QWidget*()> editeur;
        std::vector<const char*> listes;
    } cas[] = {
        {"agenda.qrb",
         {{"ClasseSpecifiqueEvt2=calme;", "ClasseSpecifiqueEvt2=calme_et_sans_urgence_pour_le_suivi;[RDV.ETAT]=2"}},
         [this] { return Editeur<TFenAssistantAgenda>(); },
         {"lstListeCodesEvts"}},
        {"cube.qrb",
         {{"Entete=Montant", "Entete=Montant des ventes hors taxes"},
          {"Titre=Ville", "Titre=Ville de livraison du client final"},
          {"Titre=Total", "Titre=Total des ventes hors taxes de la periode"}},
         [this] { return Editeur<TFenAssistantCubeFenetre>(); },
         {"lstListeColonnesExportees", "lstListeDimensions", "lstListeValeurs"}},
        {"export.qrb",
         {{"Entete=Montant", "Entete=Montant des ventes hors taxes de la periode"}},
         [this] { return Editeur<TFenAssistantExport>(); },
         {"lstListeColonnesExportees"}},
        {"import.qrb",
         {{"NomColonne=Code\r\n", "NomColonne=Code du client dans le fichier source\r\n"},
          {"ColonneSource=Code\r\n", "ColonneSource=Code du client dans le fichier source\r\n"},
          {"ChampCible=CLIENTS.CODE", "ChampCible=CLIENTS.CODE_CLIENT_DANS_LE_FICHIER_SOURCE"}},
         [this] { return Editeur<TFenAssistantImport>(); },
         {"lstListeColonnesSources", "lstListeCorrespondances"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        OuvreAvec(c.fichier, c.longs);
        QWidget* editeur = c.editeur();
        ASSERT_TRUE(editeur && editeur->isVisible());
        for (const char* nom : c.listes) {
            SCOPED_TRACE(nom);
            auto* liste = vttest::Enfant<QTreeWidget>(*editeur, nom);
            // Widgets on a tab page that is not current are hidden, so the page must be shown
            // before the visibility check.
            MontrePage(liste);
            ASSERT_TRUE(liste->isVisible());
            // A list without rows would leave no cell text to check.
            ASSERT_GT(liste->topLevelItemCount(), 0);
            EXPECT_EQ(vttest::ColonnesCoupees(*liste), "");
        }
    }
}

TEST_F(TextesEntiers, CheckBoxesShowTheirTextsAsTheyStand)
{
    for (const char* fichier : {"agenda.qrb", "planning.qrb", "cube.qrb"}) {
        SCOPED_TRACE(fichier);
        Ouvre(fichier);
        // "&&" yields no mnemonic, whereas a single "&" before a space gives Alt+Space, so a text
        // with an unescaped "&" fails here.
        for (const QCheckBox* b : PanneauCentral()->findChildren<QCheckBox*>())
            EXPECT_TRUE(QKeySequence::mnemonic(b->text()).isEmpty()) << b->objectName().toStdString();
    }
    // The loop ended on cube.qrb, so the planning is opened again before its editor is fetched.
    Ouvre("planning.qrb");
    auto* e = Editeur<TFenAssistantAgenda>();
    ASSERT_NE(e, nullptr);
    // toStdString gives UTF-8, so the expected text with its "é" has to be UTF-8 too; the next one
    // is plain ASCII.
    EXPECT_EQ(TexteAffiche(vttest::Enfant<QCheckBox>(*e, "cacDragDropRessourceOk")->text()).toStdString(),
              "Drag & drop sur une autre ressource autorisé"_utf8);
    EXPECT_EQ(TexteAffiche(vttest::Enfant<QCheckBox>(*e, "cacDragDropInterditOk")->text()).toStdString(),
              "Drag & drop et redimensionnement interdits");
}

} // namespace
