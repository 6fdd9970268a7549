/*
 * Edits how a series of records is generated: its two date fields, its follower, its notification
 * and a rule for each field to fill. The constructor loads the stored task into p_ and regles_,
 * makes sure the main table has its series fields, then collects the page's usable fields in
 * candidats_, which feed both the lists and the grid. Choosing a date field takes it out of the
 * grid, since ActualiseGrilleChamps rebuilds the rows from candidats_ and the two date lists. The
 * formula buttons change p_ at once, while the choices in the lists are read when saving.
 * EcritParametres then joins both into the block.
 */
#include "tasks/qt/FenParamActionsRecurrentes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/ListeTabStrings.h"
#include "database/qt/DlgFiltreBDD.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamLangues.h"
#include "formula/qt/FDlgFml.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/ClesBloc.h"
#include "qrb/OutilsQRB.h"
#include "qrb/StructQRB.h"
#include "tasks/Textes.h"
#include "tasks/TextesEnregistrements.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesTaches.h"
#include "tasks/qt/FenDuplicationFichePtes.h"

namespace {
namespace tx = textes::taches;

QLabel* Libelle(QWidget* parent, std::string_view texte, const char* nom = "")
{
    auto* l = new QLabel(plat::VersQString(texte), parent);
    l->setObjectName(nom);
    l->setWordWrap(true);
    return l;
}

// Shows a rule in columns 1 and 2 and leaves the field name in column 0 alone. A null rule, or one
// of another type than NouvelleValeur, reads as an exact copy with no value; a rule of that type
// with value "5" shows the new-value caption and "5".
void FixeRegle(QTreeWidgetItem* ligne, const TStrChampADupliquerException* regle)
{
    const bool valeur = regle && regle->TypeDuplication == type_duplication::NouvelleValeur;
    ligne->setText(1, plat::VersQString(valeur ? tx::NouvelleValeur : tx::CopieExacte));
    ligne->setText(2, plat::VersQString(valeur ? regle->NouvelleValeur : std::string()));
}
} // namespace

TFenParamActionsRecurrentes::TFenParamActionsRecurrentes(QWidget* proprietaire, const std::string* cle,
                                                         std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, tx::TitreRecurrences, MotTypeLien(code_lien::ActionsRecurrentes))
{
    plat::TChargementDialogue chargement(*this);
    EcritTypeDabord();
    resize(720, 620);
    cboDateDebut = ListeTache(this, "cboDateDebut");
    cboDateFin = ListeTache(this, "cboDateFin");
    lblSuiviPar = Libelle(this, tx::SuiviPar, "lblSuiviPar");
    cboSuiviPar = ListeTache(this, "cboSuiviPar");
    lblNotifications = Libelle(this, tx::TacheNotification, "lblNotifications");
    cboNotifications = ListeTache(this, "cboNotifications");
    lstChampsDupliques = ListeVueTache(this, "lstChampsDupliques",
                                       {tx::ColonneChampBDD, tx::ColonneType, tx::ColonneNouvelleValeur});
    lstChampsDupliques->setColumnWidth(0, 260);
    lstChampsDupliques->setColumnWidth(1, 140);
    btnModifierTableLiee = BoutonTache(this, "...", "btnModifierTableLiee");
    btnModifierTableLiee->setToolTip(plat::VersQString(tx::BulleModifierTableLiee));
    btnSuppressionSerie = BoutonTache(this, tx::FiltreSuppression, "btnSuppressionSerie");
    btnTexteSuppression = BoutonTache(this, tx::TexteSuppression, "btnTexteSuppression");
    btnConditionNotification = BoutonTache(this, tx::ConditionNotification, "btnConditionNotification");

    auto* grille = new QGridLayout;
    grille->addWidget(Libelle(this, tx::DateDebut), 0, 0);
    grille->addWidget(cboDateDebut, 0, 1);
    grille->addWidget(Libelle(this, tx::DateFin), 1, 0);
    grille->addWidget(cboDateFin, 1, 1);
    grille->addWidget(lblSuiviPar, 2, 0);
    grille->addWidget(cboSuiviPar, 2, 1);
    Corps()->addLayout(grille);
    Corps()->addWidget(Libelle(this, tx::ReglesRecurrences, "lblInitialisationCles"));
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(lstChampsDupliques, 1);
    ligne->addWidget(btnModifierTableLiee, 0, Qt::AlignTop);
    Corps()->addLayout(ligne, 1);
    auto* serie = new QGridLayout;
    serie->addWidget(btnSuppressionSerie, 0, 0);
    serie->addWidget(Libelle(this, tx::NoteFiltreSuppression), 0, 1);
    serie->addWidget(btnTexteSuppression, 1, 0);
    serie->addWidget(Libelle(this, tx::NoteTexteSuppression), 1, 1);
    serie->addWidget(lblNotifications, 2, 0);
    serie->addWidget(cboNotifications, 2, 1);
    serie->addWidget(btnConditionNotification, 3, 0);
    serie->addWidget(Libelle(this, tx::InfosNotifications, "lblInfosNotifications"), 3, 1);
    Corps()->addLayout(serie);

    // The stored task, and the notification tasks it may run (a new task offers none).
    if (!AncienneCle().empty() && StructureQRBCourante) {
        if (const TtplBlocQRB* classeur = StructureQRBCourante->TrouveBlocNomCle(nullptr, "tpl_classeur_liens")) {
            // The empty first entry lets the user choose no notification.
            std::vector<std::string> notifications{""};
            // Of the children of the link folder, only tpl_lien blocks of the notifications type
            // are kept, by their NomCle, which is also what gets stored as TacheNotification.
            for (const auto& e : classeur->Enfants)
                if (const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e);
                    b && b->Nom == "tpl_lien" && CodeTypeLien(b->LitParametre("Type")) == code_lien::Notifications)
                    notifications.push_back(b->LitParametre("NomCle"));
            RemplitListe(cboNotifications, notifications, true);
            // Read after the list is filled, so that the stored notification can be found in it.
            // The dates and the follower wait in p_ until their own lists are filled further down.
            if (const TtplBlocQRB* bloc = BlocExistant()) {
                cles::LitBloc(*bloc, p_, TParamActionsRecurrentes::Cles());
                if (!p_.TacheNotification.empty())
                    SelectionneTexte(cboNotifications, p_.TacheNotification);
                // The "Champ" prefix must match the one given to EcritRegles, or saved rules would
                // not be found again.
                LitRegles(*bloc, "Champ", false, regles_);
            }
        }
    }

    // The main table, given its series fields at once.
    if (const TtplBlocQRB* ecran = StructureQRBCourante ? StructureQRBCourante->TrouveTraitementFormStandard() : nullptr)
        tablePrincipale_ = StructureQRBCourante->LitConfig(ecran, "TableBDD");
    if (TTableBDD* table = GestionnaireBDD ? GestionnaireBDD->ChercheTable(tablePrincipale_) : nullptr) {
        // The follower list is hidden rather than left out, because the code below still fills it
        // and EcritParametres still reads it.
        if (table->TypeMultiUsers) {
            lblSuiviPar->hide();
            cboSuiviPar->hide();
        }
        // The structure is saved only when AssureChampsRecurrences returns true. This happens on
        // opening, so closing the dialog without saving the task does not undo it.
        if (AssureChampsRecurrences(*table, ParamLangues ? ParamLangues->DonneCode(0) : std::string()))
            GestionnaireBDD->SauveStructure({});
    }

    // Candidate fields: the value zones of input screens naming a field of the description.
    TListeTabStrings zones;
    if (StructureQRBCourante)
        StructureQRBCourante->RecenseZones(zones, false, true, false, false);
    // Sorted before the loop, so the lists built from the zones come out in order too.
    zones.TrieCroissant();
    // The follower list starts with an empty entry because a follower is optional; the date list
    // gets none, as both dates are required.
    std::vector<std::string> dates, alphas{""};
    for (int i = 0; i < zones.DonneNombre(); ++i) {
        const std::string* id = zones.DonneCellule(i, 0);
        const TChampBDD* champ = id && GestionnaireBDD ? GestionnaireBDD->ChercheChamp(*id) : nullptr;
        // Skips zones that match no field, fields of type "V" and names containing ".ID_" or
        // ".SYS_". For instance, CLIENT.ID_CLIENT is left out while CLIENT.NOM is kept, if its
        // type allows.
        if (!champ || champ->Type == "V" || qrbint::Contient(*id, ".ID_") || qrbint::Contient(*id, ".SYS_"))
            continue;
        if (champ->Type == "D")
            dates.push_back(*id);
        else if (champ->Type == "A")
            alphas.push_back(*id);
        // Every field that passed the filter can have a rule, dates included; the two chosen as
        // bounds are taken out later by ActualiseGrilleChamps.
        candidats_.push_back(*id);
    }
    RemplitListe(cboDateDebut, dates, true);
    RemplitListe(cboDateFin, dates, true);
    RemplitListe(cboSuiviPar, alphas, true);
    // The stored choices must be restored before the grid is refreshed below, since the refresh
    // removes the rows of the selected date fields.
    if (!p_.DateDebut.empty())
        SelectionneTexte(cboDateDebut, p_.DateDebut);
    if (!p_.DateFin.empty())
        SelectionneTexte(cboDateFin, p_.DateFin);
    if (!p_.SuiviPar.empty())
        SelectionneTexte(cboSuiviPar, p_.SuiviPar);

    // From here on, the filter, the rule editor and the field list receive the table name in
    // capitals.
    tablePrincipale_ = plat::MajusculesAnsi(tablePrincipale_);
    // Rows are first created for all candidates, with their stored rule if there is one; the tree
    // owns each row built on it.
    for (const std::string& c : candidats_)
        FixeRegle(new QTreeWidgetItem(lstChampsDupliques, {plat::VersQString(c)}), ChercheRegle(regles_, c));
    ActualiseGrilleChamps();
    ActualiseBoutonNotification();

    // These handlers stay idle while EnChargement() is true, which is why the constructor
    // refreshes the grid and the button itself just above.
    for (QComboBox* c : {cboDateDebut, cboDateFin, cboSuiviPar})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (!EnChargement())
                ActualiseGrilleChamps();
        });
    connect(cboNotifications, &QComboBox::currentIndexChanged, this, [this] {
        if (!EnChargement())
            ActualiseBoutonNotification();
    });
    connect(btnModifierTableLiee, &QPushButton::clicked, this, &TFenParamActionsRecurrentes::ModifieRegle);
    connect(lstChampsDupliques, &QTreeWidget::itemDoubleClicked, this, &TFenParamActionsRecurrentes::ModifieRegle);
    connect(btnSuppressionSerie, &QPushButton::clicked, this, &TFenParamActionsRecurrentes::btnSuppressionSerieClick);
    connect(btnTexteSuppression, &QPushButton::clicked, this, &TFenParamActionsRecurrentes::btnTexteSuppressionClick);
    connect(btnConditionNotification, &QPushButton::clicked, this,
            &TFenParamActionsRecurrentes::btnConditionNotificationClick);
}

void TFenParamActionsRecurrentes::ActualiseGrilleChamps()
{
    std::vector<QTreeWidgetItem*> lignes;
    // Rows taken out no longer belong to the tree: each must be deleted or added again before this
    // method ends, or it would leak.
    while (lstChampsDupliques->topLevelItemCount() > 0)
        lignes.push_back(lstChampsDupliques->takeTopLevelItem(0));
    for (const std::string& c : candidats_) {
        const QString texte = plat::VersQString(c);
        if (std::none_of(lignes.begin(), lignes.end(), [&](QTreeWidgetItem* l) { return l->text(0) == texte; })) {
            lignes.push_back(new QTreeWidgetItem(QStringList{texte}));
            FixeRegle(lignes.back(), nullptr);
        }
    }
    const std::string dates[] = {plat::TexteChoisi(cboDateDebut), plat::TexteChoisi(cboDateFin)};
    // Runs after the missing rows are added, because that step also recreates rows for the chosen
    // dates. The row is freed inside the test, which is sound because erase_if tests each element
    // once and then drops the pointer.
    std::erase_if(lignes, [&](QTreeWidgetItem* l) {
        const std::string texte = plat::DepuisQString(l->text(0));
        // An unset date list gives an empty text, which must not match a row without a name.
        if (texte.empty() || (texte != dates[0] && texte != dates[1]))
            return false;
        delete l;
        return true;
    });
    // Compares the converted bytes, not the language's alphabetical order, so capitals come before
    // small letters.
    std::sort(lignes.begin(), lignes.end(), [](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return plat::DepuisQString(a->text(0)) < plat::DepuisQString(b->text(0));
    });
    for (QTreeWidgetItem* l : lignes)
        lstChampsDupliques->addTopLevelItem(l);
}

// A condition makes sense only with a notification task, so its button follows the list.
void TFenParamActionsRecurrentes::ActualiseBoutonNotification()
{
    btnConditionNotification->setVisible(!plat::TexteChoisi(cboNotifications).empty());
}

// Serves both the "..." button and a double click. The row's text in column 0 is the key of the
// rule, and the row is redrawn only if the editor returns true.
void TFenParamActionsRecurrentes::ModifieRegle()
{
    QTreeWidgetItem* ligne = lstChampsDupliques->currentItem();
    // A tree can have a current row that is not selected; the button must not act on a row the
    // user does not see highlighted.
    if (!ligne || !ligne->isSelected())
        return;
    TStrChampADupliquerException regle;
    if (EditeRegleChamp(this, regles_, plat::DepuisQString(ligne->text(0)), tablePrincipale_, true, regle))
        FixeRegle(ligne, &regle);
}

void TFenParamActionsRecurrentes::btnSuppressionSerieClick()
{
    // The dialog works directly on the formula in p_, unlike the two formula editors below, which
    // work on a copy.
    TDlgFiltreBDD filtre(this, &p_.FmlSuppressionSerie, tablePrincipale_);
    filtre.exec();
}

void TFenParamActionsRecurrentes::btnTexteSuppressionClick()
{
    // Editing a copy leaves p_ as it was when the dialog is cancelled.
    std::string copie = p_.FmlTexteSuppression;
    TDlgFormule dialogue(this, &copie);
    if (dialogue.Execute())
        p_.FmlTexteSuppression = copie;
}

void TFenParamActionsRecurrentes::btnConditionNotificationClick()
{
    // Offers the main table's fields to the formula editor. The list stays empty without a
    // database manager, and it must live until Execute returns.
    TListeTabStrings champs;
    if (GestionnaireBDD)
        GestionnaireBDD->ListeChampsDetailles(champs, tablePrincipale_, false);
    std::string copie = p_.FmlExecutionNotification;
    TDlgFormule dialogue(this, &copie, nullptr, &champs);
    if (dialogue.Execute())
        p_.FmlExecutionNotification = copie;
}

// Tests the start date first, so when both are missing a single message appears, about the start.
// A page without any date field has nothing to choose and is refused here.
bool TFenParamActionsRecurrentes::VerifieParametres(const std::string&)
{
    std::string_view refus;
    if (plat::TexteChoisi(cboDateDebut).empty())
        refus = tx::DateDebutObligatoire;
    else if (plat::TexteChoisi(cboDateFin).empty())
        refus = tx::DateFinObligatoire;
    if (refus.empty())
        return true;
    plat::Messages().Information(tx::TitreApplication, refus);
    return false;
}

void TFenParamActionsRecurrentes::EcritParametres(TtplBlocQRB& bloc)
{
    // The notification's condition is dropped with its task.
    TParamActionsRecurrentes p = p_;
    // The lists are the reference for these four values; p_ still holds those read on opening. The
    // formulas come from p_, where the buttons put them. Changing the copy leaves p_ intact, so
    // the condition is still there if the dialog stays open and a notification is chosen again.
    p.DateDebut = plat::TexteChoisi(cboDateDebut);
    p.DateFin = plat::TexteChoisi(cboDateFin);
    p.SuiviPar = plat::TexteChoisi(cboSuiviPar);
    p.TacheNotification = plat::TexteChoisi(cboNotifications);
    if (p.TacheNotification.empty())
        p.FmlExecutionNotification.clear();
    // Uses the same key table as the reading in the constructor, so a parameter added to Cles() is
    // both loaded and saved.
    cles::EcritBloc(bloc, p, TParamActionsRecurrentes::Cles());
    EcritRegles(bloc, "Champ", regles_);
}
