// The zone, file, current-filter and cube wizards driven offscreen on a dossier with a database
// description and real QRB files: lists filled, choices made, the returned text or the refusal.
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QPushButton>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../DossierDonnees.h"
#include "AideDialoguesFormules.h"
#include "base/ListeTabStrings.h"
#include "dossier/DossierOuvert.h"
#include "formula/qt/FDlgFml.h"
#include "formula/qt/FFmlAssistants.h"
#include "formula/qt/FFmlAssistantsBDD.h"
#include "formula/qt/ServiceDialoguesBDD.h"
#include "formula/qt/FFmlAssistantsDonnees.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "support/EnfantNomme.h"

using namespace plat::litteraux;

namespace {

// The control a database wizard names after its kind (`nom1` or `nom2`).
template <class T>
T* UnDe(const QObject& w, const char* nom1, const char* nom2)
{
    // Two wizard classes give the same kind of control different names. The second name is tried
    // when the first finds nothing, so one test step can serve both.
    T* t = vttest::Enfant<T>(w, nom1);
    return t ? t : vttest::Enfant<T>(w, nom2);
}

using Reglages = std::function<void(TFenFmlAssistantTable&)>;

QComboBox* Liste(TFenFmlAssistantTable& w, std::string_view nom)
{
    // Gives null when the control is not a combo box, which Elements relies on.
    return qobject_cast<QComboBox*>(w.Controle(nom));
}

QStringList Elements(TFenFmlAssistantTable& w, std::string_view nom)
{
    // A name that matches no combo box gives an empty list, the same result as a combo box without
    // items.
    QStringList textes;
    if (QComboBox* l = Liste(w, nom))
        for (int i = 0; i < l->count(); ++i)
            textes << l->itemText(i);
    return textes;
}

void EcritArgument(TFenFmlAssistant& w, std::string_view bouton, const QString& texte)
{
    // The handler must be in place before the click: the nested editor is modal, and the click
    // returns once that editor has closed.
    QuandModal<TDlgFormule>([texte](TDlgFormule& e) {
        vttest::Enfant<QsciScintilla>(e, "AdvMemo1")->setText(texte);
        vttest::Enfant<QPushButton>(e, "btnOK")->click();
    });
    w.BoutonArgument(bouton)->click();
}

std::unique_ptr<TFenFmlAssistantTable> Ouvre(TDlgFormule& editeur, std::string_view appel, std::string* retour)
{
    // Looks for the exact prefix and keeps the window if it is a table wizard. The result is null
    // when no such window comes back, a case the tests use when there is no current structure. The
    // caller owns the window, and `retour` must outlive it.
    for (auto& [prefixe, fabrique] : AssistantsStandard())
        if (prefixe == appel)
            if (auto* w = dynamic_cast<TFenFmlAssistantTable*>(fabrique(editeur, retour)))
                return std::unique_ptr<TFenFmlAssistantTable>(w);
    return nullptr;
}

class FenFmlAssistantsDonnees : public ::testing::Test, public DossierDonnees {
protected:
    // The wizards read the database description through this global. It is cleared in the
    // destructor body, which runs before the base classes and their members are destroyed.
    FenFmlAssistantsDonnees() { GestionnaireBDD = &Bdd; }
    ~FenFmlAssistantsDonnees() override { GestionnaireBDD = nullptr; }

    // Opens the wizard of `appel`, applies `reglages`, presses "Ok": the returned text, or "!"
    // and the one message shown (the window then stays open).
    std::string Joue(TDlgFormule& editeur, std::string_view appel, const Reglages& reglages = {},
                     const std::function<void(TFenFmlAssistantTable&)>& ouvert = {})
    {
        // The messages and the result string are declared before the window, so they are still
        // there when the window is destroyed.
        MessagesFormules messages;
        std::string retour;
        const auto w = Ouvre(editeur, appel, &retour);
        if (!w) {
            ADD_FAILURE() << "no wizard for " << appel;
            return {};
        }
        // The window is shown before the checks because isVisible is false for the children of a
        // window not yet shown. `ouvert` then sees the opening state, before `reglages` changes
        // it.
        w->show();
        if (ouvert)
            ouvert(*w);
        if (reglages)
            reglages(*w);
        vttest::Enfant<QPushButton>(*w, "btnOK")->click();
        // No message means the wizard accepted. An accepted but empty text is a valid result, as
        // for "#SousComptage[" without a filter, so the two outcomes are told apart by the message
        // and not by the text.
        if (messages.messages.empty()) {
            EXPECT_EQ(w->result(), QDialog::Accepted);
            return retour;
        }
        EXPECT_EQ(messages.messages.size(), 1u);
        EXPECT_TRUE(w->isVisible());
        // A refusal must leave the caller's string untouched.
        EXPECT_TRUE(retour.empty());
        // The leading "!" keeps a refusal from being mistaken for a returned text, so one expected
        // string per case covers both.
        return "!" + messages.messages[0].texte;
    }
};

} // namespace

TEST_F(FenFmlAssistantsDonnees, ZonesEtFichiers)
{
    std::string formule;
    TListeTabStrings zonesEcran;
    zonesEcran.AjouteLigne(std::string("CLIENT.NOM"), std::string("Saisie"));
    TDlgFormule editeur(nullptr, &formule, &zonesEcran);
    // Builds a step that writes one argument. The button name is captured as a view and not
    // copied, so it has to come from a string that outlives the step, such as the literals used
    // below.
    const auto argument = [](std::string_view bouton, QString texte) {
        return [bouton, texte](TFenFmlAssistantTable& w) { EcritArgument(w, bouton, texte); };
    };
    // Switches the count from a list to a directory, picks the base path by its rank and, if
    // given, writes the relative part. For example (2, "'docs/'") picks the third path and gives
    // "<REP_DOSSIER_WORK_USERS>;'docs/'", while an empty `relatif` gives the path alone, without a
    // separator.
    const auto nbFichiersRepertoire = [](int chemin, QString relatif) {
        return [chemin, relatif](TFenFmlAssistantTable& w) {
            w.Controle("grpCible")->findChild<QButtonGroup*>()->button(0)->click();
            Liste(w, "cboCheminBase")->setCurrentIndex(chemin);
            if (!relatif.isEmpty())
                EcritArgument(w, "btnRepertoireRelatif", relatif);
        };
    };
    const struct {
        const char* nom;
        // The structure made current for the case: a screen, a print layout or none. The same call
        // gives different results with each, such as LST_DOCS on the screen and an empty text on
        // the print layout for the file count.
        TStructureQRB* document;
        std::string appel;
        Reglages reglages;
        std::string attendu;
    } cas[] = {
        {"zone modifiee", &Ecran, "#ZoneModifieeOk[", {}, "{CLIENT.NOM}"},
        {"zone modifiee sans etape", &Edition, "#ZoneModifieeOk[", {},
         "!" + std::string("Nom de la zone à tester obligatoire"_ansi)},
        {"fichier existe", &Ecran, "#FichierExiste[", argument("btnNomFichier", "'factures/' . <CODE_LANGUE> . '.pdf'"),
         "<REP_DOSSIER_WORK_SYSTEM>;'factures/' . <CODE_LANGUE> . '.pdf'"},
        {"fichier existe vide", &Ecran, "#FichierExiste[", {}, "!Nom du fichier obligatoire"},
        {"nb fichiers liste", &Ecran, "#NbFichiersDansRepertoire[", {}, "LST_DOCS"},
        {"nb fichiers liste vide", &Edition, "#NbFichiersDansRepertoire[", {}, ""},
        {"nb fichiers repertoire", &Ecran, "#NbFichiersDansRepertoire[", nbFichiersRepertoire(1, {}),
         "<REP_DOSSIER_WORK_TMP>"},
        {"nb fichiers relatif", &Ecran, "#NbFichiersDansRepertoire[", nbFichiersRepertoire(2, "'docs/'"),
         "<REP_DOSSIER_WORK_USERS>;'docs/'"},
        {"charge fichier", &Ecran, "#ChargeFichier[",
         argument("btnDateAConvertir", "<REP_DOSSIER_WORK_SYSTEM> . 'a.txt'"), "<REP_DOSSIER_WORK_SYSTEM> . 'a.txt'"},
        {"charge fichier vide", &Ecran, "#ChargeFichier[", {}, "!Nom de fichier obligatoire"},
        {"filtre en cours", &Ecran, "#FiltreEnCours[", {}, "LISTE_CLIENTS"},
        {"filtre en cours sans liste", nullptr, "#FiltreEnCours[", {}, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Set before the wizard is built, since the factories and the opening lists depend on the
        // current structure. The editor itself is shared by all the cases.
        StructureQRBCourante = c.document;
        EXPECT_EQ(Joue(editeur, c.appel, c.reglages), c.attendu);
    }
}

TEST_F(FenFmlAssistantsDonnees, DispositionDuComptageDeFichiers)
{
    StructureQRBCourante = &Ecran;
    std::string formule, retour;
    TDlgFormule editeur(nullptr, &formule);
    const auto w = Ouvre(editeur, "#NbFichiersDansRepertoire[", &retour);
    ASSERT_NE(w, nullptr);
    w->show();
    EXPECT_EQ(Elements(*w, "cboCheminBase"),
              (QStringList{"<REP_DOSSIER_WORK_SYSTEM>", "<REP_DOSSIER_WORK_TMP>", "<REP_DOSSIER_WORK_USERS>"}));
    // The two halves of the window exclude each other: the path, its label and the relative-part
    // button show together, and the list with its label shows in their place. Checking both halves
    // each time catches one left visible after a switch.
    const auto visibles = [&](bool repertoire) {
        EXPECT_EQ(w->Controle("cboCheminBase")->isVisible(), repertoire);
        EXPECT_EQ(w->LibelleDe("cboCheminBase")->isVisible(), repertoire);
        EXPECT_EQ(w->BoutonArgument("btnRepertoireRelatif")->isVisible(), repertoire);
        EXPECT_EQ(w->Controle("cboObjetListe")->isVisible(), !repertoire);
        EXPECT_EQ(w->LibelleDe("cboObjetListe")->isVisible(), !repertoire);
    };
    // The window opens in list mode; button 0 of the group is the directory and button 1 the list.
    visibles(false);
    auto* groupe = w->Controle("grpCible")->findChild<QButtonGroup*>();
    groupe->button(0)->click();
    visibles(true);
    groupe->button(1)->click();
    visibles(false);
}

TEST_F(FenFmlAssistantsDonnees, CubeParLEditeur)
{
    InscritAssistantsStandard();
    StructureQRBCourante = &Ecran;
    // In a cube the editor's two zone lists change role: the measures are passed as screen zones
    // and feed "#Total[", and the dimensions are passed as database zones and feed "#Comptage[".
    TListeTabStrings dimensions, valeurs, aucune;
    dimensions.AjouteLigne(std::string("REGION"), std::string("A"));
    dimensions.AjouteLigne(std::string("ANNEE"), std::string("N"));
    valeurs.AjouteLigne(std::string("MONTANT"), std::string("N"));
    valeurs.AjouteLigne(std::string("D'ORIGINE"), std::string("N"));
    const struct {
        const char* nom;
        const TListeTabStrings* ecran;
        std::string piece;
        std::function<void(TFenFmlAssistantTable&)> reglage;
        std::string attendu;
    } cas[] = {
        {"comptage vide", &valeurs, "#Comptage[", {}, "#Comptage[]"},
        {"comptage dimension", &valeurs, "#Comptage[",
         [](TFenFmlAssistantTable& w) { Liste(w, "cboColonneACompter")->setCurrentText("REGION"); },
         "#Comptage['REGION']"},
        {"total", &valeurs, "#Total[", {}, "#Total['D'ORIGINE']"},
        {"total sans colonne", &aucune, "#Total[", {}, "#Total['']"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string formule;
        TDlgFormule editeur(nullptr, &formule, c.ecran, &dimensions);
        // This flag selects the cube wizards. The same prefixes opened without it, at the end of
        // the test, give the database wizards.
        editeur.ModeAgregats = true;
        editeur.show();
        editeur.ElementAInserer = c.piece;
        QuandModal<TFenFmlAssistantTable>([&](TFenFmlAssistantTable& w) {
            if (c.piece == "#Comptage[") {
                // The list starts with a blank item, then gives the dimensions in alphabetical
                // order although REGION was added first. The blank is preselected, so "Ok"
                // straight away counts without a column and gives "#Comptage[]".
                EXPECT_EQ(Elements(w, "cboColonneACompter"), (QStringList{"", "ANNEE", "REGION"}));
                EXPECT_EQ(Liste(w, "cboColonneACompter")->currentIndex(), 0);
            }
            if (c.reglage)
                c.reglage(w);
            vttest::Enfant<QPushButton>(w, "btnOK")->click();
        });
        // Opens the wizard registered for the pending piece and returns after the handler above
        // has closed it. What is checked next is the text of the editor, not the wizard's own
        // result.
        editeur.InsereElement();
        EXPECT_EQ(plat::DepuisQString(vttest::Enfant<QsciScintilla>(editeur, "AdvMemo1")->text()), c.attendu);
    }
    // Outside a cube the database wizards answer these prefixes.
    std::string formule, retour;
    TDlgFormule editeur(nullptr, &formule, &valeurs, &dimensions);
    for (const auto& [prefixe, fabrique] : AssistantsStandard())
        if (prefixe == "#Comptage[" || prefixe == "#Total[") {
            // The factory takes the editor as it is, without ModeAgregats, so the kind of window
            // it returns shows which family was chosen. The window is owned here and destroyed
            // before the editor declared above.
            const std::unique_ptr<plat::TDialogueBase> w(fabrique(editeur, &retour));
            EXPECT_NE(dynamic_cast<TFenFmlDonneesBDD*>(w.get()), nullptr) << prefixe;
        }
}

namespace {

// The first cells of the rows of a list handed to a nested editor.
QStringList Lignes(const TListeTabStrings* zones)
{
    // A null list and an empty one both give an empty result, so tests that care about the
    // difference compare the pointer itself.
    QStringList textes;
    if (zones)
        for (int i = 0; i < zones->DonneNombre(); ++i)
            textes << plat::VersQString(*zones->DonneCellule(i, 0));
    return textes;
}

// Writes the filter in the nested editor, after checking what the editor offers.
Reglages Filtre(QString texte, QStringList ecran, QStringList bdd)
{
    // Returns a step to be run later on the opened wizard, which is why the texts and lists are
    // captured by value. The zones are checked inside the nested editor, the one place where what
    // it received can be seen.
    return [=](TFenFmlAssistantTable& w) {
        QuandModal<TDlgFormule>([=](TDlgFormule& e) {
            EXPECT_EQ(Lignes(e.DonneZonesEcran()), ecran);
            EXPECT_EQ(Lignes(e.DonneZonesBDD()), bdd);
            EXPECT_EQ(e.DonneZonesAscii(), nullptr);
            vttest::Enfant<QsciScintilla>(e, "AdvMemo1")->setText(texte);
            vttest::Enfant<QPushButton>(e, "btnOK")->click();
        });
        w.BoutonArgument("btnFiltre")->click();
    };
}

Reglages Choisit(std::string_view liste, QString texte, Reglages suite = {})
{
    return [=](TFenFmlAssistantTable& w) {
        // findText gives -1 for an unknown text, and index -1 clears the selection. A choice the
        // wizard does not offer therefore ends in a "mandatory" refusal and not in a wrong value.
        // `suite` runs afterwards, so it sees the lists as refreshed by this choice.
        Liste(w, liste)->setCurrentIndex(Liste(w, liste)->findText(texte));
        if (suite)
            suite(w);
    };
}

} // namespace

TEST_F(FenFmlAssistantsDonnees, SousComptageSousTotalEtRecuperationSurEcran)
{
    StructureQRBCourante = &Ecran;
    TtplBlocQRB* lignes = Ecran.TrouveTraitement("LIGNES");
    // This block is CTX_A. Setting it as the editor's own context removes it from what the wizards
    // offer, which leaves CTX_B in the cases below.
    TtplBlocQRB* ctxA = Ecran.TrouveSousBloc(lignes, "tpl_contexte", 1);
    std::string formule;
    TDlgFormule editeur(nullptr, &formule);
    editeur.BlocTraitement = lignes;
    editeur.BlocContexte = ctxA;
    // Checks what a wizard offers when it opens. The first context is preselected, or none if
    // there are no contexts, while no zone is ever preselected. An empty zone list name skips that
    // part, for the sub-count that has no such list.
    const auto offre = [](std::string_view contexte, QStringList contextes, std::string_view zones, QStringList champs) {
        return [=](TFenFmlAssistantTable& w) {
            EXPECT_EQ(Elements(w, contexte), contextes);
            EXPECT_EQ(Liste(w, contexte)->currentIndex(), contextes.isEmpty() ? -1 : 0);
            if (!zones.empty()) {
                EXPECT_EQ(Elements(w, zones), champs);
                EXPECT_EQ(Liste(w, zones)->currentIndex(), -1);
            }
        };
    };
    // Chooses the second direction, which changes the last value of the call from 1 to 0.
    const auto sens = [](TFenFmlAssistantTable& w) {
        w.Controle("grpSensCalcul")->findChild<QButtonGroup*>()->button(1)->click();
    };
    const struct {
        const char* nom;
        std::string appel;
        Reglages ouvert, reglages;
        std::string attendu;
    } cas[] = {
        {"sous-comptage", "#SousComptage[", offre("cboContexteSousTotalise", {"CTX_B"}, {}, {}), {}, "CTX_B;1"},
        {"sous-comptage filtre", "#SousComptage[", {},
         Filtre("{COMMANDE.MONTANT} > 0", {"COMMANDE.DATE_CDE", "COMMANDE.MONTANT"}, {}),
         "CTX_B;1;{COMMANDE.MONTANT} > 0"},
        {"sous-total", "#SousTotal[", offre("cboContexteSousTotalise", {"CTX_B"}, "cboZonesNumeriques",
                                            {"COMMANDE.MONTANT"}),
         Choisit("cboZonesNumeriques", "COMMANDE.MONTANT"), "CTX_B;{COMMANDE.MONTANT};1"},
        {"sous-total sans zone", "#SousTotal[", {}, {}, "!" + std::string("Zone numérique obligatoire"_ansi)},
        {"recupere", "#RecupereValeurRAM[",
         offre("cboContexteRecupereValeur", {"CTX_B"}, "cboZonesARecuperer", {"COMMANDE.DATE_CDE", "COMMANDE.MONTANT"}),
         Choisit("cboZonesARecuperer", "COMMANDE.DATE_CDE", sens), "CTX_B;{COMMANDE.DATE_CDE};0"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The returned text runs context, zone if the wizard has one, direction, then the filter.
        // A sub-count filtered on CTX_B gives "CTX_B;1;{COMMANDE.MONTANT} > 0", and the last part
        // disappears with its separator when there is no filter.
        EXPECT_EQ(Joue(editeur, c.appel, c.reglages, c.ouvert), c.attendu);
    }

    // Without the editor's context both normal contexts are offered; the zones follow the choice.
    editeur.BlocContexte = nullptr;
    EXPECT_EQ(Joue(editeur, "#SousTotal[", Choisit("cboZonesNumeriques", "CLIENT.SOLDE"),
                   [](TFenFmlAssistantTable& w) {
                       EXPECT_EQ(Elements(w, "cboContexteSousTotalise"), (QStringList{"CTX_A", "CTX_B"}));
                       EXPECT_EQ(Elements(w, "cboZonesNumeriques"), (QStringList{"CLIENT.SOLDE", "COMMANDE.MONTANT"}));
                   }),
              "CTX_A;{CLIENT.SOLDE};1");
    // The context is chosen before the filter is opened, because the zones handed to the nested
    // editor depend on it. In "CTX_A;1;1" the first 1 is the direction and the second is the
    // filter text typed here.
    EXPECT_EQ(Joue(editeur, "#SousComptage[",
                   Choisit("cboContexteSousTotalise", "CTX_A",
                           Filtre("1", {"CALC", "COMMANDE.MONTANT", "COMMANDE.REF", "TEXTE_LIBRE"}, {}))),
              "CTX_A;1;1");

    // A form whose only normal context is the editor's: nothing to offer, the filter does nothing.
    TStructureQRB seul;
    // A single context, which becomes the editor's own just below and so leaves the wizard with
    // none to offer.
    seul.ChargeTexte("[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=3\r\n    [/tpl_config]\r\n"
                     "    [tpl_contexte]\r\n        [tpl_config]\r\n            NomCle=C\r\n        [/tpl_config]\r\n"
                     "    [/tpl_contexte]\r\n[/tpl_traitement]\r\n");
    StructureQRBCourante = &seul;
    editeur.BlocTraitement = seul.TrouveBloc("tpl_traitement", 0);
    editeur.BlocContexte = seul.TrouveSousBloc(editeur.BlocTraitement, "tpl_contexte", 0);
    // No handler is prepared for a nested editor: with no context chosen, the filter button must
    // open nothing. "Ok" is then refused for the missing context.
    EXPECT_EQ(Joue(editeur, "#SousComptage[",
                   [](TFenFmlAssistantTable& w) { w.BoutonArgument("btnFiltre")->click(); }),
              "!Nom contexte obligatoire");
    // Without a current structure the factory gives no table wizard, and Ouvre returns null.
    StructureQRBCourante = nullptr;
    std::string retour;
    EXPECT_EQ(Ouvre(editeur, "#SousComptage[", &retour), nullptr);
}

TEST_F(FenFmlAssistantsDonnees, SousComptageEtSousTotalDEdition)
{
    StructureQRBCourante = &Edition;
    std::string formule;
    TDlgFormule editeur(nullptr, &formule);
    editeur.BlocTraitement = Edition.TrouveBloc("tpl_traitement", 0);
    // The fields of both tables of the print layout, in the order the nested editor lists them.
    // They arrive as database zones; the screen zones stay empty, unlike on a screen.
    const QStringList champs{"CLIENT.CA",           "CLIENT.CODE",           "CLIENT.ID_CLIENT", "CLIENT.NOM",
                             "CLIENT.NOTES",        "CLIENT.SOLDE",          "CLIENT.VILLE",     "COMMANDE.DATE_CDE",
                             "COMMANDE.ID_CLIENT",  "COMMANDE.ID_COMMANDE",  "COMMANDE.MONTANT", "COMMANDE.REF"};
    // Nothing is mandatory in this form of the sub-count: "Ok" straight away is accepted and
    // returns an empty text.
    EXPECT_EQ(Joue(editeur, "#SousComptage["), "");
    EXPECT_EQ(Joue(editeur, "#SousComptage[", Filtre("{CLIENT.CA} > 0", {}, champs)), "{CLIENT.CA} > 0");
    EXPECT_EQ(Joue(editeur, "#SousTotal[", Choisit("cboChampCible", "Marge", Filtre("F", {}, champs)),
                   [](TFenFmlAssistantTable& w) {
                       // Fields that can be totalled: the numeric columns of the tables and the
                       // computed field Marge. Nothing is preselected, so "Ok" without a choice is
                       // refused.
                       EXPECT_EQ(Elements(w, "cboChampCible"),
                                 (QStringList{"CLIENT.CA", "CLIENT.SOLDE", "COMMANDE.MONTANT", "Marge"}));
                       EXPECT_EQ(Liste(w, "cboChampCible")->currentIndex(), -1);
                   }),
              "Marge;F");
    EXPECT_EQ(Joue(editeur, "#SousTotal["), "!Nom champ cible obligatoire");
    // No step: no tables at all.
    editeur.BlocTraitement = nullptr;
    EXPECT_EQ(Joue(editeur, "#SousTotal[", {},
                   [](TFenFmlAssistantTable& w) { EXPECT_TRUE(Elements(w, "cboChampCible").isEmpty()); }),
              "!Nom champ cible obligatoire");
    // Inserted by the editor: an empty filter gives the bare call.
    InscritAssistantsStandard();
    editeur.show();
    // Goes through the editor this time, to check that an empty result still gives a complete call
    // with its closing bracket.
    editeur.ElementAInserer = "#SousComptage[";
    QuandModal<TFenFmlAssistantTable>([](TFenFmlAssistantTable& w) { vttest::Enfant<QPushButton>(w, "btnOK")->click(); });
    editeur.InsereElement();
    EXPECT_EQ(plat::DepuisQString(vttest::Enfant<QsciScintilla>(editeur, "AdvMemo1")->text()), "#SousComptage[]");
}

TEST_F(FenFmlAssistantsDonnees, CertificatAcces)
{
    StructureQRBCourante = &Ecran;
    TDossierOuvert dossier(Repertoire(), Repertoire() + "/..", "donnees");
    // The wizard finds the QRB files through this global. It points at a local object, so it must
    // be reset before the end of the test.
    DossierOuvert = &dossier;
    std::string formule;
    TDlgFormule editeur(nullptr, &formule);
    editeur.BlocTraitement = Ecran.TrouveTraitement("FICHE");
    const auto code = [](TFenFmlAssistantTable& w) {
        QuandModal<TDlgFormule>([](TDlgFormule& e) {
            // The user code is edited without database fields and without a step, although the
            // opening editor has one. The recipient's code must not depend on the record being
            // shown.
            EXPECT_EQ(e.DonneZonesBDD(), nullptr);
            EXPECT_EQ(e.BlocTraitement, nullptr);
            vttest::Enfant<QsciScintilla>(e, "AdvMemo1")->setText("{USER}");
            vttest::Enfant<QPushButton>(e, "btnOK")->click();
        });
        w.BoutonArgument("btnCodeUserDestinataire")->click();
    };
    // Chooses a file by the name shown, then runs `suite` on the window as that choice left it.
    // Whether the record part shows depends on the file, so its checks are passed here.
    const auto qrb = [](QString nom, Reglages suite = {}) {
        return [=](TFenFmlAssistantTable& w) {
            Liste(w, "cboNomQRB")->setCurrentIndex(Liste(w, "cboNomQRB")->findText(nom));
            if (suite)
                suite(w);
        };
    };
    // The five controls of the record part must show or hide together, labels included.
    const auto partieId = [](bool visible) {
        return [=](TFenFmlAssistantTable& w) {
            EXPECT_EQ(w.Controle("cboChampId")->isVisible(), visible);
            EXPECT_EQ(w.LibelleDe("cboChampId")->isVisible(), visible);
            EXPECT_EQ(w.BoutonArgument("btnValeurId")->isVisible(), visible);
            EXPECT_EQ(w.Controle("memValeurId")->isVisible(), visible);
            EXPECT_EQ(w.Controle("lblInfosChampId")->isVisible(), visible);
        };
    };
    // Joins several steps into one, run in the given order on the same window. The vector is
    // captured by value because the joined step runs after this call has returned.
    const auto suite = [](std::vector<Reglages> etapes) {
        return [=](TFenFmlAssistantTable& w) {
            for (const Reglages& e : etapes)
                e(w);
        };
    };
    // The returned text runs user code, duration, quoted file name and, for a file with a record,
    // the identifier field and its value:
    // {USER};1;'sous/fiche_client.qrb';CLIENT.ID_CLIENT;{CLIENT.ID_CLIENT}. Each mandatory part is
    // left out or made invalid in one case, with the others filled in wherever they would be
    // refused first.
    const struct {
        const char* nom;
        Reglages reglages;
        std::string attendu;
    } cas[] = {
        {"ouverture", suite({partieId(false),
                             [](TFenFmlAssistantTable& w) {
                                 EXPECT_EQ(Elements(w, "cboNomQRB"), (QStringList{"ecran.qrb", "edition.qrb",
                                                                                  "sans_table.qrb",
                                                                                  "sous/fiche_client.qrb"}));
                                 EXPECT_EQ(Liste(w, "cboNomQRB")->currentIndex(), -1);
                                 // The duration starts at 1, the smallest accepted value, so the
                                 // other cases need not set it.
                                 EXPECT_EQ(qobject_cast<QLineEdit*>(w.Controle("edtDureeCertificat"))->text(), "1");
                             },
                             code}),
         "!Nom fichier QRB obligatoire"},
        {"sans code", qrb("edition.qrb"), "!Code utilisateur obligatoire"},
        {"sans fiche", suite({code, qrb("edition.qrb", partieId(false))}), "{USER};1;'edition.qrb'"},
        {"fiche client", suite({code, qrb("sous/fiche_client.qrb", partieId(true)),
                                [](TFenFmlAssistantTable& w) {
                                    // Item 0 is blank, yet the identifier field is already
                                    // selected: it was found from the chosen file and not taken as
                                    // the first item.
                                    EXPECT_EQ(Liste(w, "cboChampId")->currentText(), "CLIENT.ID_CLIENT");
                                    EXPECT_EQ(Liste(w, "cboChampId")->itemText(0), "");
                                }}),
         "{USER};1;'sous/fiche_client.qrb';CLIENT.ID_CLIENT;{CLIENT.ID_CLIENT}"},
        // A later choice hides the part again before reading the new file.
        {"autre fichier", suite({code, qrb("sous/fiche_client.qrb"), qrb("sans_table.qrb", partieId(false))}),
         "{USER};1;'sans_table.qrb'"},
        {"duree", suite({code, qrb("ecran.qrb"),
                         [](TFenFmlAssistantTable& w) {
                             // Zero is just under the limit of 1 and is refused.
                             qobject_cast<QLineEdit*>(w.Controle("edtDureeCertificat"))->setText("0");
                         }}),
         "!" + std::string("Durée du Certificat au moins égale à 1"_ansi)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Joue(editeur, "#CertificatAcces[", c.reglages), c.attendu);
    }

    // A dossier without system\config: the message, then an empty list.
    TDossierOuvert absent(Repertoire() + "/absent", Repertoire(), "absent");
    // The global moves to a dossier whose directory does not exist. The wizard looks for files as
    // it is built, so the message is expected before the window is shown.
    DossierOuvert = &absent;
    MessagesFormules messages;
    std::string retour;
    const auto w = Ouvre(editeur, "#CertificatAcces[", &retour);
    ASSERT_EQ(messages.messages.size(), 1u);
    // rfind with position 0 tests the start of the text alone, because the path after the bracket
    // depends on the machine.
    EXPECT_EQ(messages.messages[0].texte.rfind("R\xe9pertoire inexistant : [", 0), 0u);
    EXPECT_TRUE(Elements(*w, "cboNomQRB").isEmpty());
    // Cleared while both local dossiers still exist, so that the global never points at a
    // destroyed one.
    DossierOuvert = nullptr;
}

namespace {

// Fills the sub-dialog of a further returned field and closes it with OK.
void Correspondance(QPushButton* bouton, QString champ, QString zone, QString champAttendu = {},
                    QString zoneAttendue = {})
{
    // Answers the sub-dialog the coming click will open. Before changing anything it can check the
    // values the dialog opens on, which is how a test tells adding a row from editing one.
    QuandModal<TFenJointureAutresCorrespondances>([=](TFenJointureAutresCorrespondances& d) {
        auto* cboChampRetourne = vttest::Enfant<QComboBox>(d, "cboChampRetourne");
        // isNull and not isEmpty: an argument left out is a null string and skips the check,
        // whereas "" would be a value to compare.
        if (!champAttendu.isNull()) {
            EXPECT_EQ(cboChampRetourne->currentText(), champAttendu);
            EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboZoneDestinataire")->currentText(), zoneAttendue);
        }
        cboChampRetourne->setCurrentIndex(cboChampRetourne->findText(champ));
        // The destination is written as free text and not chosen, so a zone that is not in the
        // list, such as SAISIE LIBRE, is accepted.
        vttest::Enfant<QComboBox>(d, "cboZoneDestinataire")->setEditText(zone);
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    });
    bouton->click();
}

} // namespace

TEST_F(FenFmlAssistantsDonnees, Jointure)
{
    StructureQRBCourante = &Ecran;
    std::string formule;
    TListeTabStrings ecran;
    ecran.AjouteLigne(std::string("ZONE_ECRAN"), std::string("Saisie"));
    TDlgFormule editeur(nullptr, &formule, &ecran);
    editeur.BlocTraitement = Ecran.TrouveTraitement("FICHE");
    // Writes the two formulas of the join, each in an editor with its own zones: the search key
    // sees the screen zones, the returned value sees the fields of the target table. The second
    // check expects the COMMANDE fields, so the table has to be chosen first.
    const auto formules = [](TFenFmlAssistantTable& w) {
        QuandModal<TDlgFormule>([](TDlgFormule& e) {
            EXPECT_EQ(Lignes(e.DonneZonesEcran()), QStringList{"ZONE_ECRAN"});
            vttest::Enfant<QsciScintilla>(e, "AdvMemo1")->setText("{ZONE_ECRAN}");
            vttest::Enfant<QPushButton>(e, "btnOK")->click();
        });
        w.BoutonArgument("btnCleRecherche")->click();
        QuandModal<TDlgFormule>([](TDlgFormule& e) {
            EXPECT_EQ(e.DonneZonesEcran(), nullptr);
            EXPECT_EQ(Lignes(e.DonneZonesBDD()), (QStringList{"COMMANDE.DATE_CDE", "COMMANDE.ID_CLIENT",
                                                              "COMMANDE.ID_COMMANDE", "COMMANDE.MONTANT",
                                                              "COMMANDE.REF"}));
            vttest::Enfant<QsciScintilla>(e, "AdvMemo1")->setText("{COMMANDE.MONTANT}");
            vttest::Enfant<QPushButton>(e, "btnOK")->click();
        });
        w.BoutonArgument("btnValeurRetour")->click();
        // The wizard shows the written key again in its own memo.
        EXPECT_EQ(qobject_cast<QPlainTextEdit*>(w.Controle("MemoAffCleRecherche"))->toPlainText(), "{ZONE_ECRAN}");
    };
    const auto table = [](QString nom) {
        return [nom](TFenFmlAssistantTable& w) { Liste(w, "cboTableCible")->setCurrentText(nom); };
    };
    const auto cle = [](QString nom) {
        return [nom](TFenFmlAssistantTable& w) { Liste(w, "cboChampCible")->setCurrentText(nom); };
    };
    // The second type is written as a final "N". Without further returned fields their place stays
    // empty to keep the positions: "...;{COMMANDE.MONTANT};;N".
    const auto numerique = [](TFenFmlAssistantTable& w) { Liste(w, "cboTypeValeurRetour")->setCurrentIndex(1); };
    // Adds two further returned fields. The first dialog opens on COMMANDE.DATE_CDE and
    // CLIENT.NOM, and the field is changed to COMMANDE.REF. Each row is written destination first,
    // rows separated by commas: "CLIENT.NOM=COMMANDE.REF,SAISIE LIBRE=COMMANDE.DATE_CDE".
    const auto deux = [](TFenFmlAssistantTable& w) {
        auto& j = static_cast<TFenFmlJointure&>(w);
        Correspondance(vttest::Enfant<QPushButton>(j, "btnAjouter"), "COMMANDE.REF", "CLIENT.NOM", "COMMANDE.DATE_CDE", "CLIENT.NOM");
        Correspondance(vttest::Enfant<QPushButton>(j, "btnAjouter"), "COMMANDE.DATE_CDE", "SAISIE LIBRE");
    };
    const auto suite = [](std::vector<Reglages> etapes) {
        return [=](TFenFmlAssistantTable& w) {
            for (const Reglages& e : etapes)
                e(w);
        };
    };
    const struct {
        const char* nom;
        Reglages reglages;
        std::string attendu;
    } cas[] = {
        {"ouverture", [](TFenFmlAssistantTable& w) {
             EXPECT_EQ(Elements(w, "cboTableCible"), (QStringList{"CLIENT", "COMMANDE", "JOURNAL"}));
             EXPECT_EQ(Liste(w, "cboTableCible")->currentText(), "CLIENT");
             // The first table is preselected and its search fields are already listed, fewer than
             // its columns. No field is selected, so this case ends in the refusal for the target
             // field.
             EXPECT_EQ(Elements(w, "cboChampCible"), (QStringList{"CLIENT.ID_CLIENT", "CLIENT.NOM"}));
             EXPECT_EQ(Liste(w, "cboChampCible")->currentIndex(), -1);
         }, "!Nom champ cible obligatoire"},
        {"sans cle de recherche", suite({table("COMMANDE"), cle("COMMANDE.REF")}),
         "!" + std::string("Clé de recherche obligatoire"_ansi)},
        {"simple", suite({table("COMMANDE"), cle("COMMANDE.REF"), formules}),
         "COMMANDE;COMMANDE.REF;{ZONE_ECRAN};{COMMANDE.MONTANT}"},
        {"numerique", suite({table("COMMANDE"), cle("COMMANDE.REF"), formules, numerique}),
         "COMMANDE;COMMANDE.REF;{ZONE_ECRAN};{COMMANDE.MONTANT};;N"},
        {"autres champs", suite({table("COMMANDE"), cle("COMMANDE.ID_COMMANDE"), formules, deux, numerique}),
         "COMMANDE;COMMANDE.ID_COMMANDE;{ZONE_ECRAN};{COMMANDE.MONTANT};CLIENT.NOM=COMMANDE.REF,SAISIE "
         "LIBRE=COMMANDE.DATE_CDE;N"},
        // Changing the table keeps the formulas and rows; the key field must be chosen again.
        {"table changee", suite({table("COMMANDE"), cle("COMMANDE.REF"), formules, deux, table("JOURNAL")}),
         "!Nom champ cible obligatoire"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Joue(editeur, "#Jointure[", c.reglages), c.attendu);
    }

    // Modify and delete work on the first selected row, after one confirmation naming it.
    MessagesFormules messages;
    std::string retour;
    // This part opens the wizard itself instead of using Joue, because it has to look at the rows
    // between clicks and needs two answers to confirmations.
    auto w = Ouvre(editeur, "#Jointure[", &retour);
    auto& j = static_cast<TFenFmlJointure&>(*w);
    w->show();
    table("COMMANDE")(j);
    deux(j);
    auto* liste = vttest::Enfant<QTreeWidget>(j, "lstListeAutresChampsRetournes");
    // Both rows are selected to show that a button acts on the first one and leaves the other
    // alone.
    liste->topLevelItem(0)->setSelected(true);
    liste->topLevelItem(1)->setSelected(true);
    // The dialog must open on the values of row 0, not on those offered when a row is added.
    Correspondance(vttest::Enfant<QPushButton>(j, "btnModifier"), "COMMANDE.MONTANT", "Z", "COMMANDE.REF", "CLIENT.NOM");
    EXPECT_EQ(liste->topLevelItem(0)->text(0), "COMMANDE.MONTANT");
    EXPECT_EQ(liste->topLevelItem(0)->text(1), "Z");
    // Answers to the two coming confirmations. The first click is refused and leaves two rows; the
    // second is accepted and removes the row just changed to COMMANDE.MONTANT, so
    // COMMANDE.DATE_CDE remains.
    messages.reponses = {false, true};
    vttest::Enfant<QPushButton>(j, "btnSupprimer")->click();
    EXPECT_EQ(liste->topLevelItemCount(), 2);
    vttest::Enfant<QPushButton>(j, "btnSupprimer")->click();
    ASSERT_EQ(liste->topLevelItemCount(), 1);
    EXPECT_EQ(liste->topLevelItem(0)->text(0), "COMMANDE.DATE_CDE");
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].texte, "Confirmer la suppression de <COMMANDE.MONTANT>");
    EXPECT_EQ(messages.messages[1].titre, "Suppression");
}

namespace {

// The database dialogs as a test sees them: the filter builder writes "F(" tables ")" and keeps
// the variables offered; the table chooser picks CLIENT and COMMANDE joined by "J".
struct FauxDialoguesBDD : ServiceDialoguesBDD {
    // Puts the tables it received into the filter, so the returned text shows what the wizard
    // passed: F(CLIENT;COMMANDE) for two chosen tables, F(CLIENT) for one. The offered variables
    // are copied as text for checks made after the call.
    bool EditeFiltre(QWidget*, std::string& filtre, const std::string& tables, const TListeTabStrings* vars,
                     const TListeStrings*) override
    {
        ++filtres;
        variables = Lignes(vars);
        filtre = "F(" + tables + ")";
        return true;
    }
    bool ChoisitTables(QWidget*, std::string& tables, std::string& jointure) override
    {
        tables = choix;
        jointure = "J";
        return true;
    }
    int filtres = 0;
    QStringList variables;
    // Table names are separated by ";" here, while the wizards return them with commas because ";"
    // already separates the arguments of a call.
    std::string choix = "CLIENT;COMMANDE";
    // Declared last, so it is built once the other fields are ready and destroyed before them. It
    // is given this object's address, so the object must stay where it is.
    plat::ServiceInstalle<ServiceDialoguesBDD> installe{this};
};

using ReglagesBDD = std::function<void(TFenFmlDonneesBDD&)>;

// Opens the wizard of `appel`, applies `reglages`, presses "Ok": the text or "!" and the message.
std::string JoueBDD(TDlgFormule& editeur, std::string_view appel, const ReglagesBDD& reglages)
{
    // Does for the database wizards what Joue does for the table wizards. These windows have
    // another class, so the factory result is converted to that one, and an unexpected kind is
    // reported as a failure of the test.
    MessagesFormules messages;
    std::string retour;
    std::unique_ptr<TFenFmlDonneesBDD> w;
    for (const auto& [prefixe, fabrique] : AssistantsStandard())
        if (prefixe == appel)
            w.reset(dynamic_cast<TFenFmlDonneesBDD*>(fabrique(editeur, &retour)));
    if (!w) {
        ADD_FAILURE() << "no wizard for " << appel;
        return {};
    }
    w->show();
    if (reglages)
        reglages(*w);
    vttest::Enfant<QPushButton>(*w, "btnOK")->click();
    // As in Joue, the absence of a message means success, and the text may then be empty.
    if (messages.messages.empty())
        return retour;
    EXPECT_TRUE(w->isVisible());
    return "!" + messages.messages[0].texte;
}

void Selectionne(QComboBox* liste, QString texte)
{
    // An unknown text clears the selection, since findText then gives -1. The wizard's refusal for
    // a missing field shows the mistake.
    liste->setCurrentIndex(liste->findText(texte));
}

QStringList ElementsDe(QComboBox* liste)
{
    // Takes the combo box itself, for the wizards whose controls are looked up by name with Enfant
    // or UnDe.
    QStringList textes;
    for (int i = 0; i < liste->count(); ++i)
        textes << liste->itemText(i);
    return textes;
}

} // namespace

TEST_F(FenFmlAssistantsDonnees, ModesDesAssistantsBDD)
{
    FauxDialoguesBDD dialogues;
    std::string formule;
    TDlgFormule editeur(nullptr, &formule);
    // Writes the enabled state of the four mode buttons as digits in mode order, so "1011" means
    // that mode 2 alone is off. Comparing one string checks the four buttons at once.
    const auto actifs = [](TFenFmlDonneesBDD& w) {
        return QString("%1%2%3%4")
            .arg(vttest::Enfant<QRadioButton>(w, "radTableDefinie")->isEnabled())
            .arg(vttest::Enfant<QRadioButton>(w, "radTablesEdition")->isEnabled())
            .arg(vttest::Enfant<QRadioButton>(w, "radTablesListe")->isEnabled())
            .arg(vttest::Enfant<QRadioButton>(w, "radFormulaireMultiLignes")->isEnabled());
    };
    // A screen: modes 1, 3 and 4; on a fixed filter mode 1 only; a print layout: modes 1 and 2.
    StructureQRBCourante = &Ecran;
    EXPECT_EQ(JoueBDD(editeur, "#Comptage[", [&](TFenFmlDonneesBDD& w) { EXPECT_EQ(actifs(w), "1011"); }),
              "!Nom table cible obligatoire");
    // The screen is the same as before. The fixed filter alone turns "1011" into "1000", whatever
    // lists and forms the page holds.
    editeur.ModeFiltreFixe = true;
    EXPECT_EQ(JoueBDD(editeur, "#Comptage[", [&](TFenFmlDonneesBDD& w) { EXPECT_EQ(actifs(w), "1000"); }),
              "!Nom table cible obligatoire");
    editeur.ModeFiltreFixe = false;
    StructureQRBCourante = &Edition;
    EXPECT_EQ(JoueBDD(editeur, "#Total[", [&](TFenFmlDonneesBDD& w) {
                  EXPECT_EQ(actifs(w), "1100");
                  // Mode 1 is the starting mode, so the button that chooses tables shows and the
                  // combo box of lists, which belongs to mode 3, is hidden.
                  EXPECT_TRUE(vttest::Enfant<QPushButton>(w, "btnTablesCiblees")->isVisible());
                  EXPECT_FALSE(vttest::Enfant<QComboBox>(w, "cboListesCible")->isVisible());
              }),
              "!Nom champ cible obligatoire");
}

namespace {

// A screen page (kind 100) holding the list, the multi-line form and the forms.
class FenFmlAssistantsBDD : public FenFmlAssistantsDonnees {
protected:
    FenFmlAssistantsBDD()
    {
        std::string contenu = vttest::ReadBytes(vttest::DataDir() / "formula" / "donnees" / "system" / "config" /
                                                "ecran.qrb");
        // The general block is put in front of the ordinary screen file, so the page gets its kind
        // without a second data file. The result is kept in a member because the global set next
        // points at it for the whole test.
        Page.ChargeTexte("[tpl_general]\r\n    TypePage=100\r\n[/tpl_general]\r\n" + contenu);
        StructureQRBCourante = &Page;
        InscritAssistantsStandard();
    }
    TStructureQRB Page;
};

} // namespace

TEST_F(FenFmlAssistantsBDD, ChercheValeur)
{
    FauxDialoguesBDD dialogues;
    std::string formule;
    TDlgFormule editeur(nullptr, &formule);
    // Checks that the added header was read. The expected texts below rest on this kind of page,
    // so the test stops here if it was not.
    ASSERT_EQ(Page.DonneTypePage(), 100);
    const auto mode = [](int n) {
        return [n](TFenFmlDonneesBDD& w) {
            // The buttons are listed in mode order, so mode n is entry n - 1; n must be from 1 to
            // 4.
            QRadioButton* r[] = {vttest::Enfant<QRadioButton>(w, "radTableDefinie"), vttest::Enfant<QRadioButton>(w, "radTablesEdition"), vttest::Enfant<QRadioButton>(w, "radTablesListe"), vttest::Enfant<QRadioButton>(w, "radFormulaireMultiLignes")};
            r[n - 1]->click();
        };
    };
    // Chooses the searched field, then the returned one. The mode has to be set first, because the
    // choices depend on it.
    const auto champs = [](QString recherche, QString retour) {
        return [=](TFenFmlDonneesBDD& w) {
            Selectionne(vttest::Enfant<QComboBox>(w, "cboChampCible"), recherche);
            Selectionne(vttest::Enfant<QComboBox>(w, "cboChampRetour"), retour);
        };
    };
    const auto suite = [](std::vector<ReglagesBDD> etapes) {
        return [=](TFenFmlDonneesBDD& w) {
            for (const auto& e : etapes)
                e(w);
        };
    };
    // The text runs mode, source, searched field, MIN or MAX, filter and returned field. An empty
    // filter keeps its place, as in "1;CLIENT;CLIENT.NOM;MIN;;CLIENT.CA". In mode 4 the fields are
    // in braces and followed by the format flag, written even when it is 0 so that the context
    // keeps its position: "...;0;CTX_A".
    const struct {
        const char* nom;
        ReglagesBDD reglages;
        std::string attendu;
    } cas[] = {
        {"ouverture",
         [](TFenFmlDonneesBDD& w) {
             EXPECT_EQ(vttest::Enfant<QRadioButton>(w, "radTablesEdition")->isEnabled(), false);
             EXPECT_TRUE(vttest::Enfant<QRadioButton>(w, "radTablesListe")->isEnabled());
             EXPECT_TRUE(vttest::Enfant<QRadioButton>(w, "radTableDefinie")->isChecked());
             EXPECT_EQ(vttest::Enfant<QComboBox>(w, "cboTableCible")->currentText(), "CLIENT");
             EXPECT_EQ(vttest::Enfant<QComboBox>(w, "cboChampCible")->currentIndex(), -1);
             // Mode 1 offers the seven columns of CLIENT with none selected, hence the refusal of
             // this case.
             EXPECT_EQ(vttest::Enfant<QComboBox>(w, "cboChampCible")->count(), 7);
             EXPECT_FALSE(vttest::Enfant<QCheckBox>(w, "cacFormatSaisieOK")->isVisible());
         },
         "!Nom champ de recherche obligatoire"},
        {"mode 1", champs("CLIENT.NOM", "CLIENT.CA"), "1;CLIENT;CLIENT.NOM;MIN;;CLIENT.CA"},
        {"mode 1 filtre maximum",
         suite({champs("CLIENT.NOM", "CLIENT.CA"),
                [](TFenFmlDonneesBDD& w) {
                    // The second button of the group is the maximum; it replaces MIN by MAX.
                    vttest::Enfant<QGroupBox>(w, "grpSens")->findChildren<QRadioButton*>()[1]->click();
                    vttest::Enfant<QPushButton>(w, "btnFiltre")->click();
                }}),
         "1;CLIENT;CLIENT.NOM;MAX;F(CLIENT);CLIENT.CA"},
        // The format box checked in mode 3 still counts back in mode 1.
        {"format garde", suite({mode(3), [](TFenFmlDonneesBDD& w) { vttest::Enfant<QCheckBox>(w, "cacFormatSaisieOK")->click(); }, mode(1),
                                champs("CLIENT.NOM", "CLIENT.NOM")}),
         "1;CLIENT;CLIENT.NOM;MIN;;CLIENT.NOM;1"},
        {"mode 3", suite({mode(3), [](TFenFmlDonneesBDD& w) {
                              // In mode 3 the fields come from the list of the page and one is
                              // preselected, so this case is accepted without choosing any.
                              EXPECT_EQ(vttest::Enfant<QComboBox>(w, "cboChampCible")->currentText(), "CLIENT.CA");
                              EXPECT_TRUE(vttest::Enfant<QCheckBox>(w, "cacFormatSaisieOK")->isVisible());
                          }}),
         "3;LISTE_CLIENTS;CLIENT.CA;MIN;;CLIENT.CA"},
        {"mode 4", suite({mode(4), [](TFenFmlDonneesBDD& w) {
                              EXPECT_EQ(ElementsDe(UnDe<QComboBox>(w, "cboContexteCible", "cboContexteSousTotalise")), (QStringList{"", "CTX_A", "CTX_B"}));
                              // The list begins with a blank, but the first real context is
                              // preselected. The blank is a possible choice that "Ok" refuses, as
                              // the last case shows.
                              EXPECT_EQ(UnDe<QComboBox>(w, "cboContexteCible", "cboContexteSousTotalise")->currentText(), "CTX_A");
                              EXPECT_TRUE(UnDe<QComboBox>(w, "cboContexteCible", "cboContexteSousTotalise")->isVisible());
                              EXPECT_EQ(ElementsDe(vttest::Enfant<QComboBox>(w, "cboChampCible")), (QStringList{"COMMANDE.MONTANT", "COMMANDE.REF"}));
                          },
                          champs("COMMANDE.REF", "COMMANDE.MONTANT")}),
         "4;LIGNES;{COMMANDE.REF};MIN;;{COMMANDE.MONTANT};0;CTX_A"},
        {"mode 4 contexte vide", suite({mode(4), [](TFenFmlDonneesBDD& w) { UnDe<QComboBox>(w, "cboContexteCible", "cboContexteSousTotalise")->setCurrentIndex(0); }}),
         "!Nom de contexte obligatoire"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(JoueBDD(editeur, "#ChercheValeur[", c.reglages), c.attendu);
    }
}

TEST_F(FenFmlAssistantsBDD, ComptageEtTotal)
{
    FauxDialoguesBDD dialogues;
    std::string formule;
    TDlgFormule editeur(nullptr, &formule);
    // This step supplies the variables offered to the mode-1 filter, CLIENT.NOM and TOTAL, checked
    // at the end of the test.
    editeur.BlocTraitement = Page.TrouveTraitement("FICHE");
    const auto mode = [](int n) {
        return [n](TFenFmlDonneesBDD& w) {
            QRadioButton* r[] = {vttest::Enfant<QRadioButton>(w, "radTableDefinie"), vttest::Enfant<QRadioButton>(w, "radTablesEdition"), vttest::Enfant<QRadioButton>(w, "radTablesListe"), vttest::Enfant<QRadioButton>(w, "radFormulaireMultiLignes")};
            r[n - 1]->click();
        };
    };
    const auto tables = [](TFenFmlDonneesBDD& w) { vttest::Enfant<QPushButton>(w, "btnTablesCiblees")->click(); };
    const auto critere = [](TFenFmlDonneesBDD& w) {
        // The count and the total name this box differently, so the step looks for either name and
        // works for both.
        UnDe<QCheckBox>(w, "cacCritereComptage", "cacCritereDedoublonnage")->click();
    };
    const auto proprietaire = [](TFenFmlDonneesBDD& w) { vttest::Enfant<QCheckBox>(w, "cacFiltreProprietaireOk")->click(); };
    const auto filtre = [](TFenFmlDonneesBDD& w) { vttest::Enfant<QPushButton>(w, "btnFiltre")->click(); };
    const auto champ = [](QString nom) {
        return [nom](TFenFmlDonneesBDD& w) { Selectionne(vttest::Enfant<QComboBox>(w, "cboChampCible"), nom); };
    };
    const auto suite = [](std::vector<ReglagesBDD> etapes) {
        return [=](TFenFmlDonneesBDD& w) {
            for (const auto& e : etapes)
                e(w);
        };
    };
    const struct {
        const char* nom;
        std::string appel;
        ReglagesBDD reglages;
        std::string attendu;
    } cas[] = {
        {"comptage tables", "#Comptage[", suite({tables, [](TFenFmlDonneesBDD& w) {
                                                     // The field shows the tables with ";" as the chooser
                                                     // gave them, while the returned text has
                                                     // "CLIENT,COMMANDE".
                                                     EXPECT_EQ(vttest::Enfant<QLineEdit>(w, "edtTablesBDD")->text(), "CLIENT;COMMANDE");
                                                     // The choice of a criterion appears when its box is
                                                     // checked, as the case with the criterion shows.
                                                     EXPECT_FALSE(UnDe<QComboBox>(w, "cboCritereComptage", "cboCritereDedoublonnage")->isVisible());
                                                 }}),
         "1;CLIENT,COMMANDE;;J"},
        {"comptage proprietaire", "#Comptage[", suite({tables, proprietaire}), "1;CLIENT,COMMANDE;;J;;1"},
        {"comptage critere", "#Comptage[", suite({tables, critere, [](TFenFmlDonneesBDD& w) {
                                                      EXPECT_TRUE(UnDe<QComboBox>(w, "cboCritereComptage", "cboCritereDedoublonnage")->isVisible());
                                                      // Showing the list also selects its first field,
                                                      // which is then written after the join:
                                                      // "1;CLIENT,COMMANDE;;J;CLIENT.CODE". With the owner
                                                      // box alone that place stays empty so that the flag
                                                      // remains sixth: "...;J;;1".
                                                      EXPECT_EQ(UnDe<QComboBox>(w, "cboCritereComptage", "cboCritereDedoublonnage")->currentText(), "CLIENT.CODE");
                                                  }}),
         "1;CLIENT,COMMANDE;;J;CLIENT.CODE"},
        {"comptage filtre", "#Comptage[", suite({tables, filtre}), "1;CLIENT,COMMANDE;F(CLIENT;COMMANDE);J"},
        {"comptage liste", "#Comptage[", suite({mode(3), filtre}), "3;LISTE_CLIENTS;F(CLIENT)"},
        {"comptage formulaire", "#Comptage[", mode(4), "4;LIGNES;;CTX_A"},
        {"total liste", "#Total[", suite({mode(3), [](TFenFmlDonneesBDD& w) {
                                              // Two fields of the list can be totalled, one of
                                              // them computed. The first is preselected and goes
                                              // into the result without a choice.
                                              EXPECT_EQ(ElementsDe(vttest::Enfant<QComboBox>(w, "cboChampCible")),
                                                        (QStringList{"CLIENT.CA", "SOLDE_CALC"}));
                                          }}),
         "3;LISTE_CLIENTS;CLIENT.CA"},
        {"total tables", "#Total[", suite({tables, champ("CLIENT.SOLDE"), critere}), "1;CLIENT,COMMANDE;CLIENT.SOLDE;;J;"},
        {"total formulaire", "#Total[", suite({mode(4), [](TFenFmlDonneesBDD& w) {
                                                   // Changing the context rebuilds the list of fields,
                                                   // which for CTX_B comes down to COMMANDE.MONTANT,
                                                   // already selected. The context itself is written
                                                   // last.
                                                   Selectionne(UnDe<QComboBox>(w, "cboContexteCible", "cboContexteSousTotalise"), "CTX_B");
                                                   EXPECT_EQ(ElementsDe(vttest::Enfant<QComboBox>(w, "cboChampCible")),
                                                             QStringList{"COMMANDE.MONTANT"});
                                               }}),
         "4;LIGNES;{COMMANDE.MONTANT};;CTX_B"},
        {"total sans champ", "#Total[", tables, "!Nom champ cible obligatoire"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // For the total, the field comes before the filter: "1;CLIENT,COMMANDE;CLIENT.SOLDE;;J;".
        // Its final ";" is the place of the criterion, opened by the checked box and left empty
        // because, unlike the count, none was chosen.
        EXPECT_EQ(JoueBDD(editeur, c.appel, c.reglages), c.attendu);
    }
    // The mode-1 filter offers the step's zones; switching modes never duplicates items.
    EXPECT_EQ(JoueBDD(editeur, "#Total[", suite({tables, filtre, mode(3), mode(1), mode(3), [&](TFenFmlDonneesBDD& w) {
                                                     // Mode 3 has been entered twice by now and must
                                                     // still list its two fields, not four. The filter
                                                     // written in mode 1 survives the switches, which is
                                                     // why F(CLIENT;COMMANDE) appears in a mode 3 result.
                                                     EXPECT_EQ(vttest::Enfant<QComboBox>(w, "cboChampCible")->count(), 2);
                                                     EXPECT_EQ(dialogues.variables,
                                                               (QStringList{"CLIENT.NOM", "TOTAL"}));
                                                 }})),
              "3;LISTE_CLIENTS;CLIENT.CA;F(CLIENT;COMMANDE)");
}
