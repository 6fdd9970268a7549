/*
 * Implements the editor of an agenda or planning step, as a dialog with five tabs. Loading reads
 * the current QRB document into Param and copies Param to the controls; saving takes the reverse
 * path. Simple values stay in the controls until the save, while tables, joins, filters, formulas
 * and sorts are edited directly in Param by the dialogs that the buttons open. One method decides
 * what is visible from the step type and the chosen view, and runs again after each load. Signals
 * fired while controls are being filled are told apart from user changes by a loading guard.
 */
#include "steps/qt/FAssistantAgenda.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/qt/VuesListes.h"
#include "database/qt/DlgFiltreBDD.h"
#include "database/qt/FChoixTables.h"
#include "database/qt/FPtesTriGeneral.h"
#include "designer/AppelsTraitements.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"
#include "steps/Textes.h"
#include "steps/qt/FInitialisationChampsEvts.h"
#include "steps/qt/FVisuelEvenement.h"
#include "steps/qt/OutilsEditeurs.h"

namespace tx = textes::steps;
using namespace plat::litteraux;
using namespace outils_editeurs;

// Hook for the plugin dialog. It is empty until some other module assigns it, which is why
// btnExecutionPluginClick tests it before the call.
std::function<bool(QWidget*, std::string*, const std::string&)> TFenAssistantAgenda::FenPluginAgenda;

namespace {

// Monday comes first, and the position here is the index used in cacTravaille, cacAffiche and the
// day arrays of Param. The names serve as captions and as parts of object names, so they stay
// plain ASCII without spaces.
const char* const NomsJours[7] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};

std::string RepDossier()
{
    // Without a window manager the folder is an empty string, and callers pass that on as it is.
    return GestionnaireFenetrePerso ? GestionnaireFenetrePerso->DonneRepDossier() : std::string();
}

QLineEdit* EditHeure(QWidget* parent, const char* nom)
{
    QLineEdit* e = Edit(parent, nom);
    // In a Qt mask, 0 is an optional digit and 9 a required one, so both 8:30 and 08:30 can be
    // typed. The mask fixes the shape, not the range of hours and minutes. The colon belongs to
    // the text: a field left blank reads back as ":" and not as an empty string.
    e->setInputMask(QStringLiteral("09:99"));
    return e;
}

} // namespace

void AfficheMemoUneLigne(QPlainTextEdit* memo, const std::string& texte)
{
    // A null memo is accepted and ignored. Wrapping is switched off just while the text is set;
    // the memo ends up wrapping at its width whatever mode it had before.
    if (!memo)
        return;
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setPlainText(plat::VersQString(texte));
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void ChampsDetailles(const std::string& tables, TListeTabStrings& lignes)
{
    // With no database manager or no table name, lignes is left as the caller passed it, so
    // FormuleChamps then offers an empty field list.
    if (GestionnaireBDD && !tables.empty())
        GestionnaireBDD->ListeChampsDetailles(lignes, tables, false);
}

// The order matters: the pages create the widgets that Connecte dereferences, so Connecte comes
// last. As nothing is connected during construction, the default check marks and list entries set
// by the page builders trigger no handler.
TFenAssistantAgenda::TFenAssistantAgenda(QWidget* proprietaire, bool modal) : TFormeEditeurTraitement(proprietaire, modal)
{
    setObjectName(QStringLiteral("TFenAssistantAgenda"));
    auto* disposition = new QVBoxLayout(this);
    TitreTraitement = Libelle(this, "TitreTraitement", tx::Agenda);
    disposition->addWidget(TitreTraitement);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    disposition->addWidget(PageControl, 1);
    // Builds one scrollable tab and returns the inner widget that receives the controls. The tab
    // widget owns the scroll area, which in turn owns the inner widget, so nothing has to be
    // deleted by hand. Tabs appear in the order of the calls below, and ChargeTraitement relies on
    // index 0 being the general page.
    const auto page = [this](const char* nom, std::string_view titre) {
        auto* defile = new QScrollArea(PageControl);
        defile->setWidgetResizable(true);
        auto* p = new QWidget;
        p->setObjectName(QString::fromLatin1(nom));
        defile->setWidget(p);
        PageControl->addTab(defile, plat::VersQString(titre));
        return p;
    };
    ConstruitGeneral(page("General", "Général"_ansi));
    ConstruitRessources(page("Ressources", "Ressources"));
    ConstruitEvenements(page("Evenements", "Evénements"_ansi));
    ConstruitVisuels(page("VisuelEvenements", "Visuel événements"_ansi));
    ConstruitDimensions(page("PanneauDimensions", "Dimensions"));
    disposition->addLayout(LigneBoutonsModaux());
    Connecte();
}

TFenAssistantAgenda::~TFenAssistantAgenda() = default;

void TFenAssistantAgenda::ConstruitGeneral(QWidget* p)
{
    auto* f = new QFormLayout(p);
    // Stays empty here, because the views on offer depend on the step type, which is known once a
    // document is loaded; ControlesDepuisParam fills it.
    cboTypeAgendaPlanning = Liste(p, "cboTypeAgendaPlanning");
    f->addRow(plat::VersQString("Type  :"), cboTypeAgendaPlanning);
    cacAfficherTitre = Case(p, "cacAfficherTitre", "Afficher le titre");
    edtTitre = Edit(p, "edtTitre");
    f->addRow(cacAfficherTitre, edtTitre);
    lblNombreJoursAffiches = Libelle(p, "lblNombreJoursAffiches", "Nombre de jours affichés :"_ansi);
    edtNombreJoursAffiches = EditChiffres(p, "edtNombreJoursAffiches");
    f->addRow(lblNombreJoursAffiches, edtNombreJoursAffiches);
    lblSubdivisionBase = Libelle(p, "lblSubdivisionBase", "Sous-division journalière :"_ansi);
    // The position of an entry is the value kept in Param.SubdivisionBase: 0 is the quarter of an
    // hour, 2 the hour, 4 the whole day. Inserting or reordering entries would change the meaning
    // of documents already saved.
    cboSubdivisionBase = Liste(p, "cboSubdivisionBase",
                               {"1/4 d'heure", "1/2 heure", "Heure", "Demi-journée"_ansi, "Journée"_ansi});
    f->addRow(lblSubdivisionBase, cboSubdivisionBase);
    cacSubdivisionBaseAffichee = Case(p, "cacSubdivisionBaseAffichee", "Sous-division journalière affichée"_ansi);
    f->addRow(cacSubdivisionBaseAffichee);
    lblDefinitionEntete = Libelle(p, "lblDefinitionEntete", "Définition des lignes d'entête"_ansi);
    f->addRow(lblDefinitionEntete);
    cacLigneAnneeMoisAffichee = Case(p, "cacLigneAnneeMoisAffichee", "Ligne année/mois affichée"_ansi);
    cacAnneesMoisAffichesVerticalement =
        Case(p, "cacAnneesMoisAffichesVerticalement", "Années/mois affichés verticalement"_ansi);
    cacLigneJourAffichee = Case(p, "cacLigneJourAffichee", "Ligne jour affichée"_ansi);
    cacJoursAffichesVerticalement = Case(p, "cacJoursAffichesVerticalement", "Jours affichés verticalement"_ansi);
    for (QCheckBox* c : {cacLigneAnneeMoisAffichee, cacAnneesMoisAffichesVerticalement, cacLigneJourAffichee,
                         cacJoursAffichesVerticalement})
        f->addRow(c);
    lblDefinitionHoraire = Libelle(p, "lblDefinitionHoraire", "Définition des horaires"_ansi);
    f->addRow(lblDefinitionHoraire);
    lblHeureDebutAffichage = Libelle(p, "lblHeureDebutAffichage", "Heure début affichage :"_ansi);
    edtHeureDebutAffichage = EditHeure(p, "edtHeureDebutAffichage");
    f->addRow(lblHeureDebutAffichage, edtHeureDebutAffichage);
    lblHeureFinAffichage = Libelle(p, "lblHeureFinAffichage", "Heure fin affichage :");
    edtHeureFinAffichage = EditHeure(p, "edtHeureFinAffichage");
    f->addRow(lblHeureFinAffichage, edtHeureFinAffichage);
    lblHeureLimiteDemiJournee = Libelle(p, "lblHeureLimiteDemiJournee", "Heure limite demi-journée :"_ansi);
    edtHeureLimiteDemiJournee = EditHeure(p, "edtHeureLimiteDemiJournee");
    f->addRow(lblHeureLimiteDemiJournee, edtHeureLimiteDemiJournee);
    cacPauseMidiAffichee = Case(p, "cacPauseMidiAffichee", "Matérialiser la pause de midi"_ansi);
    f->addRow(cacPauseMidiAffichee);
    lblPauseMidiDebut = Libelle(p, "lblPauseMidiDebut", "Début :"_ansi);
    edtPauseMidiDebut = EditHeure(p, "edtPauseMidiDebut");
    f->addRow(lblPauseMidiDebut, edtPauseMidiDebut);
    lblPauseMidiFin = Libelle(p, "lblPauseMidiFin", "Fin :");
    edtPauseMidiFin = EditHeure(p, "edtPauseMidiFin");
    f->addRow(lblPauseMidiFin, edtPauseMidiFin);

    // The fourteen day boxes sit in their own widget so that AppliqueTypeAffichage can show or
    // hide the whole block through one pointer.
    CodesJours = new QWidget(p);
    CodesJours->setObjectName(QStringLiteral("CodesJours"));
    auto* g = new QGridLayout(CodesJours);
    g->addWidget(Libelle(CodesJours, "lblJoursTravailles", "Jours travaillés"_ansi), 0, 0);
    g->addWidget(Libelle(CodesJours, "lblJoursAffiches", "Jours affichés"_ansi), 0, 1);
    for (int j = 0; j < 7; ++j) {
        const std::string jour = NomsJours[j];
        // For j = 0 this makes cacLundiTravaille in the first column and cacLundiAffiche in the
        // second, on grid row 1, as row 0 holds the two headings. The temporary name string lives
        // until the end of the call, so passing its c_str() is valid.
        cacTravaille[static_cast<std::size_t>(j)] = Case(CodesJours, ("cac" + jour + "Travaille").c_str(), jour);
        cacAffiche[static_cast<std::size_t>(j)] = Case(CodesJours, ("cac" + jour + "Affiche").c_str(), jour);
        cacTravaille[static_cast<std::size_t>(j)]->setChecked(true);
        cacAffiche[static_cast<std::size_t>(j)]->setChecked(true);
        g->addWidget(cacTravaille[static_cast<std::size_t>(j)], j + 1, 0);
        g->addWidget(cacAffiche[static_cast<std::size_t>(j)], j + 1, 1);
    }
    f->addRow(CodesJours);

    btnFmlDateChargement = Bouton(p, "btnFmlDateChargement", "Date évaluée au chargement"_ansi);
    memFmlDateChargement = Memo(p, "memFmlDateChargement");
    f->addRow(btnFmlDateChargement, memFmlDateChargement);
    lblDateSelectionnee = Libelle(p, "lblDateSelectionnee", "");
    f->addRow(lblDateSelectionnee);
    cacRappelerDerniereDate = Case(p, "cacRappelerDerniereDate", "Rappeler la dernière date sélectionnée"_ansi);
    cacActualiserAutomatiquement = Case(p, "cacActualiserAutomatiquement", "Actualiser automatiquement");
    f->addRow(cacRappelerDerniereDate);
    f->addRow(cacActualiserAutomatiquement);
    // Button ids are cast to and from the Palette enum on load and save, so the captions must keep
    // the order of its values.
    grpPalette = Groupe(p, "grpPalette", "Afficher la palette", {"Palette horizontale", "Palette verticale", "Aucune palette"},
                        boutonsPalette);
    f->addRow(grpPalette);
    lblAvanceRapide = Libelle(p, "lblAvanceRapide", "Avance rapide :");
    // As with the subdivision, the entry's index is what gets stored: 0 for a week, 1 for a month.
    cboAvanceRapide = Liste(p, "cboAvanceRapide", {"Par semaine", "Par mois"});
    f->addRow(lblAvanceRapide, cboAvanceRapide);
    cacDragDropRessourceOk = Case(p, "cacDragDropRessourceOk", "Drag & drop sur une autre ressource autorisé"_ansi);
    cacDragDropInterditOk = Case(p, "cacDragDropInterditOk", "Drag & drop et redimensionnement interdits");
    cacModificationInterditeOk = Case(p, "cacModificationInterditeOk", "Modification des événements interdite"_ansi);
    cacSuppressionInterditeOk = Case(p, "cacSuppressionInterditeOk", "Suppression des événements interdite"_ansi);
    for (QCheckBox* c : {cacDragDropRessourceOk, cacDragDropInterditOk, cacModificationInterditeOk, cacSuppressionInterditeOk})
        f->addRow(c);
    // In a Qt button text a single ampersand marks a shortcut key; doubling it displays one
    // ampersand.
    btnExecutionPlugin = Bouton(p, "btnExecutionPlugin", "Plugin exécuté après Drag&&drop"_ansi);
    btnExecutionPlugin->setToolTip(plat::VersQString("Exécution après chaque contexte ajouté"_ansi));
    f->addRow(btnExecutionPlugin);
}

void TFenAssistantAgenda::ConstruitRessources(QWidget* p)
{
    auto* f = new QFormLayout(p);
    btnTablesRessource = Bouton(p, "btnTablesRessource", "Tables");
    edtTablesBDDressources = Edit(p, "edtTablesBDDressources");
    // Read-only because ParamDepuisControles does not read this field back. The table list changes
    // through the button, whose dialog updates Param and this text together; a value typed here
    // would be lost. The events page follows the same rule.
    edtTablesBDDressources->setReadOnly(true);
    f->addRow(btnTablesRessource, edtTablesBDDressources);
    cboChampCodeRessource = Liste(p, "cboChampCodeRessource");
    f->addRow(plat::VersQString("Champ code ressource :"), cboChampCodeRessource);
    btnFiltreFixeBDDressource = Bouton(p, "btnFiltreFixeBDDressource", "Filtre fixe");
    memFiltreFixeBDDressource = Memo(p, "memFiltreFixeBDDressource");
    f->addRow(btnFiltreFixeBDDressource, memFiltreFixeBDDressource);
    // This button, its memo and the sort button below are kept for plannings;
    // AppliqueTypeAffichage hides the three of them for an agenda.
    btnFmlRessourceAffichee = Bouton(p, "btnFmlRessourceAffichee", "Ressource affichée"_ansi);
    memFmlRessourceAffichee = Memo(p, "memFmlRessourceAffichee");
    f->addRow(btnFmlRessourceAffichee, memFmlRessourceAffichee);
    btnTriFixeSQL = Bouton(p, "btnTriFixeSQL", "Tri fixe");
    f->addRow(btnTriFixeSQL);
}

void TFenAssistantAgenda::ConstruitEvenements(QWidget* p)
{
    auto* f = new QFormLayout(p);
    // The lists on this page start empty. The input file chosen here determines the main table,
    // and that table's fields fill the date, time and code lists, so this choice comes before the
    // others.
    cboFichierQrbSaisie = Liste(p, "cboFichierQrbSaisie");
    f->addRow(plat::VersQString("Fichier QRB de saisie :"), cboFichierQrbSaisie);
    lblTablePrincipale = Libelle(p, "lblTablePrincipale", "");
    f->addRow(lblTablePrincipale);
    btnTablesEvenements = Bouton(p, "btnTablesEvenements", "Tables");
    edtTablesBDDevenements = Edit(p, "edtTablesBDDevenements");
    edtTablesBDDevenements->setReadOnly(true);
    f->addRow(btnTablesEvenements, edtTablesBDDevenements);
    btnFiltreFixeSQL = Bouton(p, "btnFiltreFixeSQL", "Filtre fixe");
    memoAffFiltreFixe = Memo(p, "memoAffFiltreFixe");
    f->addRow(btnFiltreFixeSQL, memoAffFiltreFixe);
    cboDateDebut = Liste(p, "cboDateDebut");
    f->addRow(plat::VersQString("Date début :"_ansi), cboDateDebut);
    cboDateFin = Liste(p, "cboDateFin");
    f->addRow(plat::VersQString("Date fin :"), cboDateFin);
    cboHeureDebut = Liste(p, "cboHeureDebut");
    f->addRow(plat::VersQString("Heure début :"_ansi), cboHeureDebut);
    cboHeureFin = Liste(p, "cboHeureFin");
    f->addRow(plat::VersQString("Heure fin :"), cboHeureFin);
    // The label is kept as a member because it disappears together with its list when the main
    // table is in multi-user mode.
    lblCodeRessource = Libelle(p, "lblCodeRessource", "Code ressource unique :");
    cboCodeRessource = Liste(p, "cboCodeRessource");
    f->addRow(lblCodeRessource, cboCodeRessource);
    cboCategorieEvenement = Liste(p, "cboCategorieEvenement");
    f->addRow(plat::VersQString("Catégorie événement :"_ansi), cboCategorieEvenement);
    cboEvenementTache = Liste(p, "cboEvenementTache");
    f->addRow(plat::VersQString("Evénement/tâche :"_ansi), cboEvenementTache);
    btnInfosEvt = Bouton(p, "btnInfosEvt", "Texte événement"_ansi);
    memInfosEvt = Memo(p, "memInfosEvt");
    f->addRow(btnInfosEvt, memInfosEvt);
    btnInfosBulle = Bouton(p, "btnInfosBulle", "Texte bulle");
    memInfosBulle = Memo(p, "memInfosBulle");
    f->addRow(btnInfosBulle, memInfosBulle);
    // Id 0 is the current user and id 1 the selected user. Loading, saving and
    // AfficheUtilisateurCreation test for id 1, so the two captions cannot be swapped on their
    // own.
    grpCodeUserCreation = Groupe(p, "grpCodeUserCreation", "Code utilisateur en création"_ansi,
                                 {"Utilisateur courant", "Utilisateur sélectionné"_ansi}, boutonsUserCreation);
    cboUtilisateurSelectionneEnCreation = Liste(p, "cboUtilisateurSelectionneEnCreation");
    f->addRow(grpCodeUserCreation, cboUtilisateurSelectionneEnCreation);
    btnIntialisationChampsAgenda = Bouton(p, "btnIntialisationChampsAgenda", "Initialisation champs événements"_ansi);
    f->addRow(btnIntialisationChampsAgenda);
}

void TFenAssistantAgenda::ConstruitVisuels(QWidget* p)
{
    auto* v = new QVBoxLayout(p);
    // Column 0 is the class and column 1 the condition. ParamDepuisControles rebuilds the visuals
    // from these texts, row by row, so the list itself holds the current data until the save and
    // its row order is what gets stored.
    lstListeCodesEvts = VueListe(p, "lstListeCodesEvts", {"Classe CSS", "Condition d'affichage"});
    v->addWidget(lstListeCodesEvts, 1);
    // Names and pointer addresses are matched by position: the third name goes with the third
    // button. A button added to one list needs its counterpart at the same place in the other.
    v->addLayout(BoutonsListe(p, {"btnAjouterVisuelEvt", "btnModifierVisuelEvt", "btnSupprimerVisuelEvt",
                                  "btn_critere_position_debut", "btn_critere_recule_un", "btn_critere_avance_un",
                                  "btn_critere_position_fin"},
                              {&btnAjouterVisuelEvt, &btnModifierVisuelEvt, &btnSupprimerVisuelEvt,
                               &btn_critere_position_debut, &btn_critere_recule_un, &btn_critere_avance_un,
                               &btn_critere_position_fin}));
}

void TFenAssistantAgenda::ConstruitDimensions(QWidget* p)
{
    auto* v = new QVBoxLayout(p);
    auto* f = new QFormLayout;
    edtMargeCelluleHoraire = EditChiffres(p, "edtMargeCelluleHoraire");
    f->addRow(plat::VersQString("Espace entre les cellules :"), edtMargeCelluleHoraire);
    // An editable choice: it accepts the automatic setting or a width typed in pixels, so it is
    // saved through its text and not through an index.
    cboLargeurConteneur = ListeAuto(p, "cboLargeurConteneur");
    f->addRow(plat::VersQString("Largeur totale fenêtre :"_ansi), cboLargeurConteneur);
    f->addRow(Libelle(p, "lblNotaLargeur", "Auto = largeur du panneau central ou valeur fixe en pixels"));
    cboHauteurConteneur = ListeAuto(p, "cboHauteurConteneur");
    f->addRow(plat::VersQString("Hauteur totale fenêtre :"_ansi), cboHauteurConteneur);
    f->addRow(Libelle(p, "lblNotaHauteur", "Auto = hauteur du panneau central ou valeur fixe en pixels"));
    v->addLayout(f);
    // Creates one panel of size fields per view block. The index b is shared by BlocsVues,
    // EditsTailles, PanneauxTailles and Param.Tailles, and AppliqueTypeAffichage picks a panel
    // with the Bloc constants, so the order of the blocks has to agree in all these places.
    for (std::size_t b = 0; b < BlocsVues().size(); ++b) {
        const TBlocVue& vue = BlocsVues()[b];
        auto* panneau = new QWidget(p);
        panneau->setObjectName(plat::VersQString(vue.panneau));
        auto* fp = new QFormLayout(panneau);
        for (const TCleTaille& c : vue.cles) {
            QWidget* w;
            // The event cell width is the one size that may be automatic, so it gets a list
            // instead of a line edit, plus a note explaining the two forms.
            if (c.cle == "LargeurCelluleEvenement") {
                w = ListeAuto(panneau, std::string(c.controle).c_str());
                fp->addRow(plat::VersQString(c.libelle), w);
                fp->addRow(Libelle(panneau, "", "Auto = ajustée à la largeur totale de la fenêtre ou valeur fixe en pixels"_ansi));
            } else {
                // The month header width of the vertical planning uses a plain edit, while the
                // other sizes go through the digits variant.
                w = c.controle == "edtPV_LargeurCelluleEnteteMois" ? Edit(panneau, std::string(c.controle).c_str())
                                                                   : EditChiffres(panneau, std::string(c.controle).c_str());
                fp->addRow(plat::VersQString(c.libelle), w);
            }
            // Pushed in the order of vue.cles, so that EditsTailles[b][i] is the control of
            // Param.Tailles[b][i]. Skipping a key here would shift the sizes that follow it on
            // load and on save.
            EditsTailles[b].push_back(w);
        }
        PanneauxTailles[b] = panneau;
        v->addWidget(panneau);
        // Panels start hidden; AppliqueTypeAffichage then shows the one that suits the view.
        panneau->hide();
    }
    v->addStretch();
}

// Wires the controls in three groups: those that change the form's layout, those that simply mark
// the document modified, and the buttons. It must run once, after the page builders, since a
// second run would double the connections.
void TFenAssistantAgenda::Connecte()
{
    // Switches with an effect on the form.
    connect(cboTypeAgendaPlanning, &QComboBox::currentIndexChanged, this, [this] { AppliqueTypeAffichage(); });
    connect(cboAvanceRapide, &QComboBox::currentIndexChanged, this, [this] { AppliqueTypeAffichage(); });
    ConnecteMarqueModifie(cacAfficherTitre, &QCheckBox::clicked, [this] { edtTitre->setVisible(cacAfficherTitre->isChecked()); });
    // The palette shares the handler of the user choice, because that handler also refreshes the
    // fast-forward controls that depend on the palette.
    connect(boutonsPalette, &QButtonGroup::idClicked, this, [this] { if (!EnChargement()) grpCodeUserCreationClick(); });
    connect(boutonsUserCreation, &QButtonGroup::idClicked, this, [this] { if (!EnChargement()) grpCodeUserCreationClick(); });
    connect(cacPauseMidiAffichee, &QCheckBox::clicked, this, [this] {
        if (EnChargement())
            return;
        MarqueModifie();
        AffichePauseMidi();
    });
    // The guard matters here: filling the list makes its first file current, and without the test
    // LitFichierSaisie would replace the main table just read from the document with that file's
    // table.
    connect(cboFichierQrbSaisie, &QComboBox::currentIndexChanged, this, [this] { if (!EnChargement()) LitFichierSaisie(); });

    // Changes that only mark the QRB modified.
    for (QComboBox* c : {cboDateDebut, cboDateFin, cboHeureDebut, cboHeureFin, cboCodeRessource, cboCategorieEvenement,
                         cboEvenementTache, cboChampCodeRessource, cboUtilisateurSelectionneEnCreation, cboSubdivisionBase})
        ConnecteMarqueModifie(c, &QComboBox::currentIndexChanged);
    // Text signals are used since a pixel value can be typed: going from Auto to 800 by keyboard
    // need not change the index.
    for (QComboBox* c : {cboLargeurConteneur, cboHauteurConteneur})
        ConnecteMarqueModifie(c, &QComboBox::currentTextChanged);
    for (QLineEdit* e : {edtTitre, edtNombreJoursAffiches, edtHeureDebutAffichage, edtHeureFinAffichage,
                         edtHeureLimiteDemiJournee, edtPauseMidiDebut, edtPauseMidiFin, edtMargeCelluleHoraire})
        ConnecteMarqueModifie(e, &QLineEdit::textChanged);
    // The size controls are stored as plain QWidget pointers and may be line edits or lists, so
    // the cast decides which signal applies.
    for (const auto& edits : EditsTailles)
        for (QWidget* w : edits) {
            if (auto* e = qobject_cast<QLineEdit*>(w))
                ConnecteMarqueModifie(e, &QLineEdit::textChanged);
            else if (auto* c = qobject_cast<QComboBox*>(w))
                ConnecteMarqueModifie(c, &QComboBox::currentTextChanged);
        }
    // clicked is emitted for user actions and not by setChecked, so loading the boxes does not go
    // through these connections. Using toggled instead would react to loading as well.
    for (QCheckBox* c : {cacSubdivisionBaseAffichee, cacLigneAnneeMoisAffichee, cacLigneJourAffichee,
                         cacAnneesMoisAffichesVerticalement, cacJoursAffichesVerticalement, cacActualiserAutomatiquement,
                         cacRappelerDerniereDate, cacDragDropRessourceOk, cacDragDropInterditOk,
                         cacModificationInterditeOk, cacSuppressionInterditeOk})
        ConnecteMarqueModifie(c, &QCheckBox::clicked);
    for (std::size_t j = 0; j < 7; ++j) {
        ConnecteMarqueModifie(cacTravaille[j], &QCheckBox::clicked);
        ConnecteMarqueModifie(cacAffiche[j], &QCheckBox::clicked);
    }

    // Buttons.
    const auto clic = [this](QAbstractButton* b, void (TFenAssistantAgenda::*m)()) { connect(b, &QAbstractButton::clicked, this, m); };
    clic(btnTablesEvenements, &TFenAssistantAgenda::btnTablesEvenementsClick);
    clic(btnFiltreFixeSQL, &TFenAssistantAgenda::btnFiltreFixeSQLClick);
    clic(btnInfosEvt, &TFenAssistantAgenda::btnInfosEvtClick);
    clic(btnInfosBulle, &TFenAssistantAgenda::btnInfosBulleClick);
    clic(btnFmlDateChargement, &TFenAssistantAgenda::btnFmlDateChargementClick);
    clic(btnIntialisationChampsAgenda, &TFenAssistantAgenda::btnIntialisationChampsAgendaClick);
    clic(btnExecutionPlugin, &TFenAssistantAgenda::btnExecutionPluginClick);
    clic(btnTablesRessource, &TFenAssistantAgenda::btnTablesRessourceClick);
    clic(btnFiltreFixeBDDressource, &TFenAssistantAgenda::btnFiltreFixeBDDressourceClick);
    clic(btnFmlRessourceAffichee, &TFenAssistantAgenda::btnFmlRessourceAfficheeClick);
    clic(btnTriFixeSQL, &TFenAssistantAgenda::btnTriFixeSQLClick);
    clic(btnAjouterVisuelEvt, &TFenAssistantAgenda::btnAjouterVisuelEvtClick);
    clic(btnModifierVisuelEvt, &TFenAssistantAgenda::ModifieVisuelEvt);
    // A double click on a row follows the same path as the modify button.
    connect(lstListeCodesEvts, &QTreeWidget::itemDoubleClicked, this, [this] { ModifieVisuelEvt(); });
    clic(btnSupprimerVisuelEvt, &TFenAssistantAgenda::btnSupprimerVisuelEvtClick);
    // Turns a list-moving function into a click handler. f is captured by value because the
    // parameter no longer exists when the click arrives. The document is marked modified after the
    // call, even if the row was already at the end of the list.
    const auto deplace = [this](QAbstractButton* b, void (*f)(QTreeWidget*, std::nullptr_t)) {
        connect(b, &QAbstractButton::clicked, this, [this, f] {
            f(lstListeCodesEvts, nullptr);
            MarqueModifie();
        });
    };
    deplace(btn_critere_position_debut, &MonteLigneEnHaut);
    deplace(btn_critere_recule_un, &MonteLigne);
    deplace(btn_critere_avance_un, &DescendLigne);
    deplace(btn_critere_position_fin, &DescendLigneEnBas);
}

// ---------------------------------------------------------------------------------------------
// Loading and saving

void TFenAssistantAgenda::ChargeTraitement()
{
    // The guard lives until the method returns, so it covers the filling of the controls as well
    // as the early exit.
    plat::TChargementDialogue chargement(*this);
    // Emptied before the test so that a failed load does not leave the previous document's zones
    // available to the dialogs. The list is filled again below, once Param has been read.
    ZonesAppelants.Vide();
    TStructureQRB* document = StructureQRBCourante;
    // With no current document, or when Param cannot be read from it, the controls are left as
    // they were.
    if (!document || !Param.Charge(*document))
        return;
    ControlesDepuisParam();
    ZonesAppelantsAgenda(*document, RepDossier(), ZonesAppelants);
    PageControl->setCurrentIndex(0);
}

// Copies Param to the controls. The order counts: lists are filled before a value is selected in
// them, the lunch box is set before its visibility is worked out, and AppliqueTypeAffichage comes
// last because it reads the view, the palette and several boxes.
void TFenAssistantAgenda::ControlesDepuisParam()
{
    const TParamAgenda& p = Param;
    const bool planning = p.TypeTraitement == TRAITEMENT_PLANNING;
    cboTypeAgendaPlanning->clear();
    for (const TVueAgenda& v : VuesDuType(p.TypeTraitement))
        cboTypeAgendaPlanning->addItem(plat::VersQString(v.libelle));
    // Vue is an index into the views of this type as listed by VuesDuType, so it has meaning only
    // together with TypeTraitement.
    cboTypeAgendaPlanning->setCurrentIndex(p.Vue);
    TitreTraitement->setText(plat::VersQString(planning ? tx::Planning : tx::Agenda));
    if (planning)
        for (QWidget* w : std::initializer_list<QWidget*>{cacPauseMidiAffichee, lblPauseMidiDebut, edtPauseMidiDebut,
                                                          lblPauseMidiFin, edtPauseMidiFin})
            w->hide();
    // Moving an event to another resource is offered for plannings only.
    cacDragDropRessourceOk->setVisible(planning);

    cacAfficherTitre->setChecked(p.AfficherTitre);
    // With the title switched off the field starts empty, whatever Param holds, and a save then
    // stores that empty text.
    edtTitre->setText(plat::VersQString(p.AfficherTitre ? p.Titre : std::string()));
    edtTitre->setVisible(p.AfficherTitre);
    boutonsPalette->button(static_cast<int>(p.PaletteAffichee))->setChecked(true);
    if (planning) {
        lblAvanceRapide->setVisible(p.PaletteAffichee != Palette::Aucune);
        cboAvanceRapide->setVisible(p.PaletteAffichee != Palette::Aucune);
        cboAvanceRapide->setCurrentIndex(p.AvanceRapide);
    }
    cacActualiserAutomatiquement->setChecked(p.ActualiserAutomatiquement);
    FixeTexte(edtNombreJoursAffiches, p.NbJoursAffiches);
    FixeTexte(edtMargeCelluleHoraire, p.MargeCelluleHoraire);
    cboSubdivisionBase->setCurrentIndex(p.SubdivisionBase);
    cacSubdivisionBaseAffichee->setChecked(p.SubdivisionBaseAffichee);
    cacLigneAnneeMoisAffichee->setChecked(p.RegroupementAnneeMois);
    cacAnneesMoisAffichesVerticalement->setChecked(p.AnneesMoisAffichesVerticalement);
    cacLigneJourAffichee->setChecked(p.RegroupementJour);
    cacJoursAffichesVerticalement->setChecked(p.JoursAffichesVerticalement);
    FixeTexte(edtHeureDebutAffichage, p.HeureDebutJournee);
    FixeTexte(edtHeureFinAffichage, p.HeureFinJournee);
    FixeTexte(edtHeureLimiteDemiJournee, p.HeureLimiteDemiJournee);
    FixeTexte(edtPauseMidiDebut, p.HeureDebutMidi);
    FixeTexte(edtPauseMidiFin, p.HeureFinMidi);
    cboLargeurConteneur->setCurrentText(plat::VersQString(p.LargeurFenetre));
    cboHauteurConteneur->setCurrentText(plat::VersQString(p.HauteurFenetre));
    // Must be set before the final AppliqueTypeAffichage, which calls AffichePauseMidi. If the box
    // were still unchecked there, the two hours loaded just above would be replaced with 12:00 and
    // 13:00. That replacement does take place when the document has the break switched off.
    cacPauseMidiAffichee->setChecked(p.PauseMidiAffichee);
    AfficheMemoUneLigne(memFmlDateChargement, p.DateChargement);
    cacRappelerDerniereDate->setChecked(p.RappelerDerniereDate);
    for (std::size_t j = 0; j < 7; ++j) {
        cacTravaille[j]->setChecked(p.JoursTravailles[j]);
        cacAffiche[j]->setChecked(p.JoursAffiches[j]);
    }

    // Resources (the table text already holds "sys_users" when none was stored).
    FixeTexte(edtTablesBDDressources, p.TableBDDRessources);
    AfficheMemoUneLigne(memFmlRessourceAffichee, p.InfosRessources);
    AfficheMemoUneLigne(memFiltreFixeBDDressource, p.FiltreFixeBDDRessources);

    // Events input QRB, main table and field lists.
    cboFichierQrbSaisie->clear();
    // FichiersQRBSaisie reports through this flag. While it stays false, no file is selected and
    // neither the main table label nor the field lists are refreshed.
    bool parcouru = false;
    for (const std::string& f : FichiersQRBSaisie(RepDossier(), &parcouru))
        cboFichierQrbSaisie->addItem(plat::VersQString(f));
    if (parcouru) {
        Selectionne(cboFichierQrbSaisie, p.FichierQRBevenement);
        // The label and the field lists come from the main table stored in Param, not from the
        // selected file, which is not opened during a load.
        AfficheTablePrincipale(true);
        RemplitChampsEvenements();
    }
    FixeTexte(edtTablesBDDevenements, p.TableBDDEvenements);
    AfficheMemoUneLigne(memoAffFiltreFixe, p.FiltreFixeBDD);
    // These selections need the entries added by RemplitChampsEvenements. Selecting first would
    // fail on an empty list or be undone by the filling.
    Selectionne(cboDateDebut, p.ChampDateDebut);
    Selectionne(cboDateFin, p.ChampDateFin);
    Selectionne(cboHeureDebut, p.ChampHeureDebut);
    Selectionne(cboHeureFin, p.ChampHeureFin);
    Selectionne(cboCodeRessource, p.ChampCodeRessource);
    Selectionne(cboCategorieEvenement, p.ChampTypeEvenement);
    Selectionne(cboEvenementTache, p.ChampEvenementTache);
    AfficheMemoUneLigne(memInfosEvt, p.InfosEvenement);
    AfficheMemoUneLigne(memInfosBulle, p.InfosBulle);

    // The first column of the collected zones holds the identifier offered to the user. Without a
    // window manager nothing is collected and the list stays empty; rows without that cell are
    // skipped.
    TListeTabStrings appelants;
    if (GestionnaireFenetrePerso)
        RecenseZonesAppelants(appelants);
    cboUtilisateurSelectionneEnCreation->clear();
    for (int i = 0; i < appelants.DonneNombre(); ++i)
        if (const std::string* id = appelants.DonneCellule(i, 0))
            cboUtilisateurSelectionneEnCreation->addItem(plat::VersQString(*id));
    boutonsUserCreation->button(p.UtilisateurSelectionne ? 1 : 0)->setChecked(true);
    Selectionne(cboUtilisateurSelectionneEnCreation, p.UtilisateurSelectionneEnCreation);
    AfficheUtilisateurCreation();

    lstListeCodesEvts->clear();
    for (const TVisuelEvenement& v : p.Visuels)
        AjouteLigne(lstListeCodesEvts, {v.Classe, v.Condition});
    cacDragDropRessourceOk->setChecked(p.DragDropRessources);
    cacDragDropInterditOk->setChecked(p.DragDropInterdit);
    cacSuppressionInterditeOk->setChecked(p.SuppressionInterdite);
    cacModificationInterditeOk->setChecked(p.ModificationInterdite);

    // Relies on Param.Tailles having, for each block, at least as many values as the constructor
    // created controls.
    for (std::size_t b = 0; b < EditsTailles.size(); ++b)
        for (std::size_t i = 0; i < EditsTailles[b].size(); ++i)
            FixeTexteControle(EditsTailles[b][i], p.Tailles[b][i]);

    // Same rule as for the events: fill the field list from the resource table, then select the
    // stored field.
    RemplitChampsRessource();
    Selectionne(cboChampCodeRessource, p.ChampCodeRessources);
    AppliqueTypeAffichage();
}

// Reads the controls back into Param. Tables, joins, filters, formulas, sorts, the plugin and the
// field initialisations are not touched, as the dialogs have already written them there; reading
// their memos here would add a second source for the same value.
void TFenAssistantAgenda::ParamDepuisControles()
{
    TParamAgenda& p = Param;
    p.Vue = cboTypeAgendaPlanning->currentIndex();
    p.AfficherTitre = cacAfficherTitre->isChecked();
    p.Titre = plat::DepuisQString(edtTitre->text());
    // checkedId() is -1 when no button is checked; the maximum turns that into 0, so the cast
    // receives a button id and not -1.
    p.PaletteAffichee = static_cast<Palette>(std::max(0, boutonsPalette->checkedId()));
    p.AvanceRapide = cboAvanceRapide->currentIndex();
    p.ActualiserAutomatiquement = cacActualiserAutomatiquement->isChecked();
    p.NbJoursAffiches = plat::DepuisQString(edtNombreJoursAffiches->text());
    p.SubdivisionBase = cboSubdivisionBase->currentIndex();
    p.SubdivisionBaseAffichee = cacSubdivisionBaseAffichee->isChecked();
    p.MargeCelluleHoraire = plat::DepuisQString(edtMargeCelluleHoraire->text());
    p.RegroupementAnneeMois = cacLigneAnneeMoisAffichee->isChecked();
    p.AnneesMoisAffichesVerticalement = cacAnneesMoisAffichesVerticalement->isChecked();
    p.RegroupementJour = cacLigneJourAffichee->isChecked();
    p.JoursAffichesVerticalement = cacJoursAffichesVerticalement->isChecked();
    p.HeureDebutJournee = plat::DepuisQString(edtHeureDebutAffichage->text());
    p.HeureFinJournee = plat::DepuisQString(edtHeureFinAffichage->text());
    p.HeureLimiteDemiJournee = plat::DepuisQString(edtHeureLimiteDemiJournee->text());
    p.PauseMidiAffichee = cacPauseMidiAffichee->isChecked();
    p.HeureDebutMidi = plat::DepuisQString(edtPauseMidiDebut->text());
    p.HeureFinMidi = plat::DepuisQString(edtPauseMidiFin->text());
    // The visuals are rebuilt from scratch, which carries additions, deletions and moves made in
    // the list into Param in one go.
    p.Visuels.clear();
    for (int i = 0; i < lstListeCodesEvts->topLevelItemCount(); ++i) {
        QTreeWidgetItem* l = lstListeCodesEvts->topLevelItem(i);
        p.Visuels.push_back({plat::DepuisQString(l->text(0)), plat::DepuisQString(l->text(1))});
    }
    p.DragDropRessources = cacDragDropRessourceOk->isChecked();
    p.DragDropInterdit = cacDragDropInterditOk->isChecked();
    p.ModificationInterdite = cacModificationInterditeOk->isChecked();
    p.SuppressionInterdite = cacSuppressionInterditeOk->isChecked();
    for (std::size_t j = 0; j < 7; ++j) {
        p.JoursTravailles[j] = cacTravaille[j]->isChecked();
        p.JoursAffiches[j] = cacAffiche[j]->isChecked();
    }
    p.ChampCodeRessources = TexteSelectionne(cboChampCodeRessource);
    p.FichierQRBevenement = TexteSelectionne(cboFichierQrbSaisie);
    p.ChampDateDebut = TexteSelectionne(cboDateDebut);
    p.ChampDateFin = TexteSelectionne(cboDateFin);
    p.ChampHeureDebut = TexteSelectionne(cboHeureDebut);
    p.ChampHeureFin = TexteSelectionne(cboHeureFin);
    p.ChampCodeRessource = TexteSelectionne(cboCodeRessource);
    p.ChampTypeEvenement = TexteSelectionne(cboCategorieEvenement);
    p.ChampEvenementTache = TexteSelectionne(cboEvenementTache);
    p.LargeurFenetre = plat::DepuisQString(cboLargeurConteneur->currentText());
    p.HauteurFenetre = plat::DepuisQString(cboHauteurConteneur->currentText());
    p.RappelerDerniereDate = cacRappelerDerniereDate->isChecked();
    p.UtilisateurSelectionne = boutonsUserCreation->checkedId() == 1;
    p.UtilisateurSelectionneEnCreation = TexteSelectionne(cboUtilisateurSelectionneEnCreation);
    for (std::size_t b = 0; b < EditsTailles.size(); ++b)
        for (std::size_t i = 0; i < EditsTailles[b].size(); ++i)
            p.Tailles[b][i] = TexteControle(EditsTailles[b][i]);
}

bool TFenAssistantAgenda::SauveTraitement()
{
    TStructureQRB* document = StructureQRBCourante;
    // Returns false without changing Param when there is no document or when TraitementEdite
    // refuses it. The controls are read after this test and before Param.Sauve, which would
    // otherwise write the values of the last load.
    if (!document || !TraitementEdite(*document))
        return false;
    ParamDepuisControles();
    // Whether the main table is multi-user is worked out afresh at the time of saving and handed
    // to Sauve, not taken from the state of the form.
    return Param.Sauve(*document, TableMultiUsers(GestionnaireBDD, Param.TableBDDEvenementsMAJ));
}

// Shows the main table with its mode and adapts the form to it: the single resource code field is
// hidden for a multi-user table. The chargement flag selects between two wordings of the mode, one
// used on load and the other after the user changes the input file.
void TFenAssistantAgenda::AfficheTablePrincipale(bool chargement)
{
    const bool multi = TableMultiUsers(GestionnaireBDD, Param.TableBDDEvenementsMAJ);
    cboCodeRessource->setVisible(!multi);
    lblCodeRessource->setVisible(!multi);
    const std::string_view mode = chargement ? (multi ? tx::MultiUtilisateurs : tx::MonoUtilisateur)
                                             : (multi ? tx::ModeMultiUtilisateurs : tx::ModeMonoUtilisateur);
    // For a table named rdv the label reads rdv, a space, then the mode in brackets.
    lblTablePrincipale->setText(plat::VersQString(Param.TableBDDEvenementsMAJ + " (" + std::string(mode) + ")"));
}

void TFenAssistantAgenda::RemplitChampsEvenements()
{
    std::vector<std::string> dates, heures, alphas;
    // If the fields cannot be obtained, the lists keep their present entries instead of being
    // emptied.
    if (!ChampsEvenements(GestionnaireBDD, Param.TableBDDEvenementsMAJ, dates, heures, alphas))
        return;
    // Refilling a list fires its change signals; the guard marks this as loading, not as a choice
    // made by the user.
    plat::TChargementDialogue chargement(*this);
    // Start and end lists receive the same fields: date fields for the dates, time fields for the
    // times, and text fields for the codes, category and task.
    for (QComboBox* c : {cboDateDebut, cboDateFin})
        Remplit(c, dates);
    for (QComboBox* c : {cboHeureDebut, cboHeureFin})
        Remplit(c, heures);
    for (QComboBox* c : {cboCodeRessource, cboCategorieEvenement, cboEvenementTache})
        Remplit(c, alphas);
}

void TFenAssistantAgenda::RemplitChampsRessource()
{
    std::vector<std::string> champs;
    // As for the events, a failed lookup leaves the list as it is.
    if (!ChampsRessource(GestionnaireBDD, Param.TableBDDRessources, champs))
        return;
    plat::TChargementDialogue chargement(*this);
    Remplit(cboChampCodeRessource, champs);
}

// Runs when the user picks another input file. It reads the file's main table into
// Param.TableBDDEvenementsMAJ, then refreshes the label and the field lists, which depend on it.
// TableBDDEvenements, the tables chosen with the button on the same page, is a separate value and
// is not changed here.
void TFenAssistantAgenda::LitFichierSaisie()
{
    const std::string fichier = TexteSelectionne(cboFichierQrbSaisie);
    if (fichier.empty())
        return;
    // On failure the method stops before the refresh, and the document is not marked modified by
    // it.
    if (!TablePrincipaleSaisie(CheminQRBDossier(RepDossier(), fichier), Param.TableBDDEvenementsMAJ))
        return;
    AfficheTablePrincipale(false);
    RemplitChampsEvenements();
    MarqueModifie();
}

void TFenAssistantAgenda::AfficheUtilisateurCreation()
{
    cboUtilisateurSelectionneEnCreation->setVisible(boutonsUserCreation->checkedId() == 1);
}

// Shows the two lunch hours while the box is checked. Unchecking puts them back to 12:00 and
// 13:00: a break of 11:30 to 14:00 that is unchecked and checked again reappears with the default
// hours. The guard keeps these two setText calls from counting as typing.
void TFenAssistantAgenda::AffichePauseMidi()
{
    const bool coche = cacPauseMidiAffichee->isChecked();
    if (!coche) {
        plat::TChargementDialogue chargement(*this);
        edtPauseMidiDebut->setText(QStringLiteral("12:00"));
        edtPauseMidiFin->setText(QStringLiteral("13:00"));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{edtPauseMidiDebut, lblPauseMidiDebut, edtPauseMidiFin, lblPauseMidiFin})
        w->setVisible(coche);
}

// Works in two steps: first a common state, with the size panels hidden and the general controls
// shown, then the differences of the current type and view. Starting from the same state each time
// lets views be changed in any order without leftovers from the previous one.
void TFenAssistantAgenda::AppliqueTypeAffichage()
{
    // A named list, since it is walked twice: to show the controls, then to hide them for the
    // month view. Its array lives as long as the variable.
    const std::initializer_list<QWidget*> generaux{
        lblNombreJoursAffiches, edtNombreJoursAffiches, cboSubdivisionBase, lblSubdivisionBase,
        cacSubdivisionBaseAffichee, cacLigneAnneeMoisAffichee, cacAnneesMoisAffichesVerticalement,
        cacLigneJourAffichee, cacJoursAffichesVerticalement, lblHeureDebutAffichage, edtHeureDebutAffichage,
        lblHeureFinAffichage, edtHeureFinAffichage, lblHeureLimiteDemiJournee, edtHeureLimiteDemiJournee,
        CodesJours, lblDefinitionHoraire, lblDefinitionEntete};
    for (QWidget* w : PanneauxTailles)
        w->hide();
    for (QWidget* w : generaux)
        w->show();
    // The casts give the braces a single element type, which the loop needs in order to deduce the
    // list.
    for (QWidget* w : {static_cast<QWidget*>(lblDateSelectionnee), static_cast<QWidget*>(lblAvanceRapide),
                       static_cast<QWidget*>(cboAvanceRapide)})
        w->hide();
    // Has to come before the view tests, because the month view hides the lunch hours that this
    // call may have shown.
    AffichePauseMidi();
    const int vue = cboTypeAgendaPlanning->currentIndex();
    if (Param.TypeTraitement != TRAITEMENT_PLANNING) {
        // The agenda's day view has its own size panel and no number of days to choose. The other
        // agenda views share the week panel and show the label about the selected date.
        if (vue == 0) {
            cacPauseMidiAffichee->show();
            PanneauxTailles[BlocAgendaJour]->show();
            lblNombreJoursAffiches->hide();
            edtNombreJoursAffiches->hide();
        } else {
            PanneauxTailles[BlocAgendaSemaine]->show();
            lblDateSelectionnee->show();
        }
        if (vue == 1) {
            cacPauseMidiAffichee->show();
            lblDateSelectionnee->setText(plat::VersQString(tx::PremierJourSemaine));
        } else if (vue == 2) {
            // The month view has no hourly grid settings: the general controls shown above are
            // hidden again, together with the lunch break. Returning to day or week restores them
            // through the common state.
            lblDateSelectionnee->setText(plat::VersQString(tx::PremierJourMois));
            for (QWidget* w : generaux)
                w->hide();
            for (QWidget* w : std::initializer_list<QWidget*>{cacPauseMidiAffichee, edtPauseMidiDebut, lblPauseMidiDebut,
                                                              edtPauseMidiFin, lblPauseMidiFin})
                w->hide();
        }
        grpCodeUserCreation->show();
        AfficheUtilisateurCreation();
        for (QWidget* w : std::initializer_list<QWidget*>{btnFmlRessourceAffichee, memFmlRessourceAffichee, btnTriFixeSQL})
            w->hide();
    } else {
        // Index 0 is the horizontal planning; any other index, including the -1 of a list being
        // emptied, gives the vertical one.
        PanneauxTailles[vue == 0 ? BlocPlanningHorizontal : BlocPlanningVertical]->show();
        grpCodeUserCreation->hide();
        cboUtilisateurSelectionneEnCreation->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{btnFmlRessourceAffichee, memFmlRessourceAffichee, btnTriFixeSQL})
            w->show();
        // Fast-forward belongs to the palette, so it disappears when no palette is shown. The same
        // test appears in grpCodeUserCreationClick for palette clicks, which do not go through
        // this method.
        const bool palette = boutonsPalette->checkedId() != static_cast<int>(Palette::Aucune);
        lblAvanceRapide->setVisible(palette);
        cboAvanceRapide->setVisible(palette);
    }
    MarqueModifie();
}

// ---------------------------------------------------------------------------------------------
// Commands

void TFenAssistantAgenda::FormuleChamps(std::string& formule, const std::string& tables, QPlainTextEdit* memo)
{
    // Edits a formula in place. The caller passes a reference to a member of Param, so an accepted
    // formula is already stored when EditeFormule returns, and memo is the control that displays
    // it. The field list is built at each call and follows the current tables.
    TListeTabStrings champs;
    ChampsDetailles(tables, champs);
    if (EditeFormule(this, formule, nullptr, &champs, memo))
        MarqueModifie();
}

void TFenAssistantAgenda::btnTablesEvenementsClick()
{
    // ChoisitTables receives the table list and the join together, because a join is tied to the
    // tables it connects, along with the read-only field that displays the choice.
    if (ChoisitTables(this, Param.TableBDDEvenements, Param.JointureBDD, edtTablesBDDevenements))
        MarqueModifie();
}

void TFenAssistantAgenda::btnFiltreFixeSQLClick()
{
    if (EditeFiltreFixe(this, Param.FiltreFixeBDD, Param.TableBDDEvenements, nullptr, memoAffFiltreFixe))
        MarqueModifie();
}

void TFenAssistantAgenda::btnInfosEvtClick()
{
    FormuleChamps(Param.InfosEvenement, Param.TableBDDEvenements, memInfosEvt);
}

void TFenAssistantAgenda::btnInfosBulleClick()
{
    FormuleChamps(Param.InfosBulle, Param.TableBDDEvenements, memInfosBulle);
}

void TFenAssistantAgenda::btnFmlDateChargementClick()
{
    // The date formula works on the zones of the input form, so the chosen QRB is loaded into a
    // temporary document just to list them. That document is separate from the one being edited.
    TStructureQRB saisie;
    const std::string fichier = TexteSelectionne(cboFichierQrbSaisie);
    // The empty name is tested first, so no load is attempted when no file is chosen. Both cases
    // end with the same message and leave the formula unchanged.
    if (fichier.empty() || !saisie.ChargeFichier(CheminQRBDossier(RepDossier(), fichier))) {
        plat::Messages().Information("", tx::AucunFichierSaisie);
        return;
    }
    TListeTabStrings zones;
    saisie.RecenseZones(zones, false, true, false, false);
    // Zones are offered here in place of database fields, the reverse of FormuleChamps.
    if (EditeFormule(this, Param.DateChargement, &zones, nullptr, memFmlDateChargement))
        MarqueModifie();
}

void TFenAssistantAgenda::btnIntialisationChampsAgendaClick()
{
    // The field names are taken from the lists and not from Param, which receives them only at the
    // save; the dialog therefore sees the choices currently on screen. The two initialisation
    // lists are passed by address so that it can edit them directly in Param.
    TFenInitialisationChampsEvts dlg(this, Param.TableBDDEvenementsMAJ, &Param.ChampsPostDragDrop,
                                     &Param.ChampsInitialiseCreation, TexteSelectionne(cboDateDebut),
                                     TexteSelectionne(cboDateFin), TexteSelectionne(cboHeureDebut),
                                     TexteSelectionne(cboHeureFin), TexteSelectionne(cboCodeRessource), &ZonesAppelants);
    if (dlg.exec() == QDialog::Accepted)
        MarqueModifie();
}

void TFenAssistantAgenda::btnExecutionPluginClick()
{
    // The hook's result tells whether something changed. With no hook installed the button does
    // nothing.
    if (FenPluginAgenda && FenPluginAgenda(this, &Param.PluginDrapDrop, Param.TableBDDEvenementsMAJ))
        MarqueModifie();
}

void TFenAssistantAgenda::btnTablesRessourceClick()
{
    if (ChoisitTables(this, Param.TableBDDRessources, Param.JointureBDDRessources, edtTablesBDDressources))
        MarqueModifie();
}

void TFenAssistantAgenda::btnFiltreFixeBDDressourceClick()
{
    // A filter needs a table, so the click is ignored until one is chosen.
    if (Param.TableBDDRessources.empty())
        return;
    // Unlike the events filter, this one receives the caller zones, so they can be used in its
    // conditions.
    if (EditeFiltreFixe(this, Param.FiltreFixeBDDRessources, Param.TableBDDRessources, &ZonesAppelants,
                        memFiltreFixeBDDressource))
        MarqueModifie();
}

void TFenAssistantAgenda::btnFmlRessourceAfficheeClick()
{
    if (!Param.TableBDDRessources.empty())
        FormuleChamps(Param.InfosRessources, Param.TableBDDRessources, memFmlRessourceAffichee);
}

void TFenAssistantAgenda::btnTriFixeSQLClick()
{
    TFenPtesTriGeneral dlg(this, &Param.TriBDDRessources, Param.TableBDDRessources, nullptr);
    if (dlg.exec() == QDialog::Accepted)
        MarqueModifie();
}

void TFenAssistantAgenda::btnAjouterVisuelEvtClick()
{
    // The dialog fills these local strings, and the row is created after acceptance, so a
    // cancelled dialog leaves the list intact.
    std::string classe, condition;
    TFenVisuelEvenement dlg(this, &condition, &classe, Param.TableBDDEvenements);
    if (dlg.exec() != QDialog::Accepted)
        return;
    AjouteLigne(lstListeCodesEvts, {classe, condition});
    MarqueModifie();
}

// Edits the first selected row and does nothing when none is selected. The dialog works on copies
// of the two texts, which go back to the row after acceptance. Param.Visuals is not updated here:
// ParamDepuisControles reads the list at the save.
void TFenAssistantAgenda::ModifieVisuelEvt()
{
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(lstListeCodesEvts);
    if (lignes.empty())
        return;
    QTreeWidgetItem* l = lstListeCodesEvts->topLevelItem(lignes.front());
    std::string classe = plat::DepuisQString(l->text(0)), condition = plat::DepuisQString(l->text(1));
    TFenVisuelEvenement dlg(this, &condition, &classe, Param.TableBDDEvenements);
    if (dlg.exec() != QDialog::Accepted)
        return;
    l->setText(0, plat::VersQString(classe));
    l->setText(1, plat::VersQString(condition));
    MarqueModifie();
}

void TFenAssistantAgenda::btnSupprimerVisuelEvtClick()
{
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(lstListeCodesEvts);
    if (lignes.empty())
        return;
    // The class is read before the removal, since the question has to name it. With several rows
    // selected, it is the class of the first one.
    const std::string classe = plat::DepuisQString(lstListeCodesEvts->topLevelItem(lignes.front())->text(0));
    if (!plat::Messages().Question(tx::Suppression, plat::Complete(tx::ConfirmeSuppressionClasse, {classe})))
        return;
    SupprimeLignesSelectionnees(nullptr, lstListeCodesEvts);
    MarqueModifie();
}

// Handles clicks on both button groups. It refreshes the user list and, for a planning, the
// fast-forward controls; lighter than AppliqueTypeAffichage, it leaves the panels and the general
// controls alone.
void TFenAssistantAgenda::grpCodeUserCreationClick()
{
    AfficheUtilisateurCreation();
    if (Param.TypeTraitement == TRAITEMENT_PLANNING) {
        const bool palette = boutonsPalette->checkedId() != static_cast<int>(Palette::Aucune);
        lblAvanceRapide->setVisible(palette);
        cboAvanceRapide->setVisible(palette);
    }
    MarqueModifie();
}
