/*
 * Edits the general settings in a tabbed dialog. The constructor settles the context, the
 * Construit methods create the controls page by page, and Charge then copies the settings into
 * them. Changes stay in the controls, the tree rows and plugins_ until ValideOk copies them back
 * to param_, applies the plugin states and, when certain flags require it, reloads the database
 * description. Charge and ValideOk mirror each other, so a new setting needs a control and a line
 * in both. The configuration file editors open straight from their buttons, without going through
 * ValideOk.
 */
#include "shell/qt/FenParamGeneraux.h"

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
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "base/Chaines.h"
#include "base/ListeTabStrings.h"
#include "base/qt/VuesListes.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "inspector/qt/FChoixRepertoire.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "shell/FuseauxHoraires.h"
#include "shell/MotPasseAcces.h"
#include "shell/TextesParamGeneraux.h"
#include "shell/TextesShell.h"
#include "shell/qt/FenCorrespondancesPolicesMemo.h"
#include "shell/qt/FenParamGoogleCalendar.h"

namespace tx = textes::generaux;

namespace {

using plat::Q;

std::string Texte(const QLineEdit* edit)
{
    return plat::DepuisQString(edit->text());
}

// 8-bit texts of a row kept as item data, so that any byte comes back unchanged.
constexpr int RoleTexte = Qt::UserRole;

// Cellule reads only the bytes stored here, so a cell must be changed through this function:
// setting the visible text alone would leave the old value to be saved.
void FixeCellule(QTreeWidgetItem* ligne, int colonne, const std::string& texte)
{
    ligne->setText(colonne, Q(texte));
    ligne->setData(colonne, RoleTexte, QByteArray::fromStdString(texte));
}

// A cell that was never set has no bytes and comes back as an empty text.
std::string Cellule(const QTreeWidgetItem* ligne, int colonne)
{
    return ligne->data(colonne, RoleTexte).toByteArray().toStdString();
}

// The pattern lets digits through and refuses signs, spaces and decimal points. It also accepts an
// empty field and sets no upper bound, so range checks belong to the code that reads the value.
// The validator is a child of the edit and is freed with it.
QLineEdit* EditionChiffres(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

// Builds a two-column list with one selectable row and no editing in place. Cells therefore change
// only through the handlers, which use FixeCellule and so keep the visible text and the bytes
// together.
QTreeWidget* VueListe(QWidget* parent, std::string_view colonne1, std::string_view colonne2)
{
    auto* v = new QTreeWidget(parent);
    v->setRootIsDecorated(false);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setHeaderLabels({Q(colonne1), Q(colonne2)});
    v->header()->setSectionResizeMode(QHeaderView::Stretch);
    return v;
}

QToolButton* BoutonOutil(QWidget* parent, std::string_view bulle)
{
    auto* b = new QToolButton(parent);
    b->setText(QStringLiteral("..."));
    b->setToolTip(Q(bulle));
    return b;
}

// Changes only how the text is displayed; the text itself stays in the edit.
void MotPasseEnClair(QLineEdit* edit, const QCheckBox* enClair)
{
    edit->setEchoMode(enClair->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

bool Coche(const QCheckBox* c)
{
    return c->isChecked();
}

// Returns the bytes stored with the entry rather than its visible text, and an empty text when
// nothing is selected. It suits only lists filled by AjouteTries, which stores those bytes.
std::string Choix(const QComboBox* liste)
{
    return liste->currentIndex() < 0 ? std::string() : liste->currentData().toByteArray().toStdString();
}

// Clears the selection first, so a text that matches no entry leaves the list without a choice;
// otherwise the first match wins. For example "europe/paris" selects "Europe/Paris", and OK then
// saves the spelling of the list through Choix.
void SelectionneSansCasse(QComboBox* liste, std::string_view texte)
{
    liste->setCurrentIndex(-1);
    for (int i = 0; i < liste->count(); ++i)
        if (plat::EgalSansCasse(liste->itemData(i).toByteArray().toStdString(), texte)) {
            liste->setCurrentIndex(i);
            return;
        }
}

// Sorted lists compare without regard to case, as the original's sorted lists did.
void AjouteTries(QComboBox* liste, std::vector<std::string> noms)
{
    // The stable sort keeps names that differ only in case in the order they came in.
    std::stable_sort(noms.begin(), noms.end(), [](const std::string& a, const std::string& b) {
        return plat::VersQString(a).compare(plat::VersQString(b), Qt::CaseInsensitive) < 0;
    });
    // The bytes go into the default user role, which is where itemData and currentData look when
    // given no role.
    for (const std::string& n : noms)
        liste->addItem(Q(n), QByteArray::fromStdString(n));
}

} // namespace

TFenParamGeneraux::TFenParamGeneraux(QWidget* proprietaire, TContexteParamGeneraux contexte)
    : TDialogueBase(proprietaire), contexte_(std::move(contexte))
{
    // Both sources may be null; Charge and ValideOk then return early and the dialog opens without
    // values.
    param_ = contexte_.param ? contexte_.param : ParamGeneraux;
    if (!contexte_.bdd)
        contexte_.bdd = GestionnaireBDD;
    // The two folders are replaced together: when the dossier folder is empty, a base folder given
    // by the caller is overwritten too.
    if (contexte_.repDossier.empty() && DossierOuvert) {
        contexte_.repDossier = DossierOuvert->DonneRepDossier();
        contexte_.repBase = DossierOuvert->DonneRepBase();
    }
    // Built after the defaults above, because it captures the pointer and the folders by value:
    // made earlier, it would keep the empty ones. A function supplied by the caller is left in
    // place.
    if (!contexte_.rechargeBdd)
        contexte_.rechargeBdd = [bdd = contexte_.bdd, rep = contexte_.repDossier, base = contexte_.repBase] {
            if (!bdd)
                return;
            // The file name is joined to the base folder, while config.conf comes from the dossier
            // folder. The string is local to the call, and its address is passed on only for the
            // duration of Charge.
            const std::string dossiers = JoinChemin(base, std::string(textes::shell::NomFichierDossiers));
            bdd->Charge(JoinChemin(rep, "system\\config.conf"), &dossiers);
        };

    setWindowTitle(Q(tx::Titre));
    Onglets = new QTabWidget(this);
    Onglets->setObjectName("Onglets");
    // Each page is created without a parent, and adding it as a tab gives it to the tab widget.
    // All the pages must exist before Charge runs, since it fills controls on every one of them.
    Onglets->addTab(ConstruitSecurite(), Q(tx::OngletSecurite));
    Onglets->addTab(ConstruitAffichage(), Q(tx::OngletAffichage));
    Onglets->addTab(ConstruitSysteme(), Q(tx::OngletSysteme));
    Onglets->addTab(ConstruitChemins(), Q(tx::OngletChemins));
    Onglets->addTab(ConstruitPlugins(), Q(tx::OngletPlugins));
    Onglets->addTab(ConstruitPolices(), Q(tx::OngletPolices));
    Onglets->addTab(ConstruitGoogle(), Q(tx::OngletGoogle));
    btnOk = new QPushButton(Q(tx::Ok), this);
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(Q(tx::Annuler), this);
    btnAnnuler->setObjectName("btnAnnuler");
    btnOk->setDefault(true);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(Onglets);
    principal->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
    connect(btnOk, &QPushButton::clicked, this, &TFenParamGeneraux::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenParamGeneraux::reject);

    Charge();
    Onglets->setCurrentIndex(0);
}

// ---------------------------------------------------------------------------------------------
// Tabs

QWidget* TFenParamGeneraux::ConstruitSecurite()
{
    auto* page = new QWidget;
    edtMotPasseBuilder = new QLineEdit(page);
    edtMotPasseBuilder->setObjectName("edtMotPasseBuilder");
    edtMotPasseBuilder->setEchoMode(QLineEdit::Password);
    // The access prompt takes no longer password: a longer one could never be typed again.
    edtMotPasseBuilder->setMaxLength(static_cast<int>(shell::LongueurMaxMotPasse));
    cacMotPasseBuilderEnClair = new QCheckBox(Q(tx::EnClair), page);
    cacMotPasseBuilderEnClair->setObjectName("cacMotPasseBuilderEnClair");
    edtLoginAdministrateur = new QLineEdit(page);
    edtLoginAdministrateur->setObjectName("edtLoginAdministrateur");
    edtMotPasseAdministrateur = new QLineEdit(page);
    edtMotPasseAdministrateur->setObjectName("edtMotPasseAdministrateur");
    edtMotPasseAdministrateur->setEchoMode(QLineEdit::Password);
    cacMotPasseAdministrateurEnClair = new QCheckBox(Q(tx::EnClair), page);
    cacMotPasseAdministrateurEnClair->setObjectName("cacMotPasseAdministrateurEnClair");
    edtGroupeAdministrateur = new QLineEdit(page);
    edtGroupeAdministrateur->setObjectName("edtGroupeAdministrateur");
    cacMotPasseObligatoire = new QCheckBox(Q(tx::MotPasseObligatoire), page);
    cacMotPasseObligatoire->setObjectName("cacMotPasseObligatoire");
    cacActivationJournalConnexions = new QCheckBox(Q(tx::JournalConnexions), page);
    cacActivationJournalConnexions->setObjectName("cacActivationJournalConnexions");
    cacVerrouFiche = new QCheckBox(Q(tx::VerrouFiche), page);
    cacVerrouFiche->setObjectName("cacVerrouFiche");
    edtCodePoste = new QLineEdit(page);
    edtCodePoste->setObjectName("edtCodePoste");
    btnParametresAccesDirect = BoutonOutil(page, tx::AccesParametres);
    btnParametresAccesDirect->setObjectName("btnParametresAccesDirect");

    auto* grille = new QGridLayout(page);
    // Current grid row. Only the last widget of a row advances it: the label and the edit use the
    // same value, and the check box beside them moves on to the next row. After the last row it
    // points to an empty one, which takes the spare height below.
    int l = 0;
    grille->addWidget(new QLabel(Q(tx::MotPasseBuilder), page), l, 0);
    grille->addWidget(edtMotPasseBuilder, l, 1);
    grille->addWidget(cacMotPasseBuilderEnClair, l++, 2);
    grille->addWidget(new QLabel(Q(tx::LoginAdministrateur), page), l, 0);
    grille->addWidget(edtLoginAdministrateur, l++, 1);
    grille->addWidget(new QLabel(Q(tx::MotPasseAdministrateur), page), l, 0);
    grille->addWidget(edtMotPasseAdministrateur, l, 1);
    grille->addWidget(cacMotPasseAdministrateurEnClair, l++, 2);
    grille->addWidget(new QLabel(Q(tx::GroupeAdministrateur), page), l, 0);
    grille->addWidget(edtGroupeAdministrateur, l++, 1);
    grille->addWidget(cacMotPasseObligatoire, l++, 0, 1, 3);
    grille->addWidget(cacActivationJournalConnexions, l++, 0, 1, 3);
    grille->addWidget(new QLabel(Q(tx::NoteJournalConnexions), page), l++, 0, 1, 3);
    grille->addWidget(cacVerrouFiche, l++, 0, 1, 3);
    grille->addWidget(new QLabel(Q(tx::CodePoste), page), l, 0);
    grille->addWidget(edtCodePoste, l++, 1);
    grille->addWidget(new QLabel(Q(tx::AccesDirect), page), l, 0, 1, 2);
    grille->addWidget(btnParametresAccesDirect, l++, 2);
    grille->setRowStretch(l, 1);

    // These connections use the clicked signal, which a setChecked from code does not raise, so
    // the echo mode follows the user's action alone.
    connect(cacMotPasseBuilderEnClair, &QCheckBox::clicked, this, &TFenParamGeneraux::cacMotPasseBuilderEnClairClick);
    connect(cacMotPasseAdministrateurEnClair, &QCheckBox::clicked, this,
            &TFenParamGeneraux::cacMotPasseAdministrateurEnClairClick);
    connect(btnParametresAccesDirect, &QToolButton::clicked, this,
            [this] { OuvreEditeur(shell::TFichierConfig::AccesDirect); });
    return page;
}

QWidget* TFenParamGeneraux::ConstruitAffichage()
{
    auto* page = new QWidget;
    edtFormatDateAffiche = new QLineEdit(page);
    edtFormatDateAffiche->setObjectName("edtFormatDateAffiche");
    edtFormatHeureAffiche = new QLineEdit(page);
    edtFormatHeureAffiche->setObjectName("edtFormatHeureAffiche");
    edtFormatDateHeureAffiche = new QLineEdit(page);
    edtFormatDateHeureAffiche->setObjectName("edtFormatDateHeureAffiche");
    edtNumeriqueSeparateurDecimal = new QLineEdit(page);
    edtNumeriqueSeparateurDecimal->setObjectName("edtNumeriqueSeparateurDecimal");
    cacNumeriqueSeparateurMilliersActif = new QCheckBox(Q(tx::SeparateurMilliersActif), page);
    cacNumeriqueSeparateurMilliersActif->setObjectName("cacNumeriqueSeparateurMilliersActif");
    cboTypeSeparateurMilliers = new QComboBox(page);
    cboTypeSeparateurMilliers->setObjectName("cboTypeSeparateurMilliers");
    // The user may type a separator that is not in the list, and the policy keeps typed texts from
    // being added as entries. ValideOk must therefore read the current text here, not the data of
    // an entry as it does for the other lists.
    cboTypeSeparateurMilliers->setEditable(true);
    cboTypeSeparateurMilliers->setInsertPolicy(QComboBox::NoInsert);
    cacVideSiZero = new QCheckBox(Q(tx::VideSiZero), page);
    cacVideSiZero->setObjectName("cacVideSiZero");
    cacFichierUploadeConverti = new QCheckBox(Q(tx::FichierUploadeConverti), page);
    cacFichierUploadeConverti->setObjectName("cacFichierUploadeConverti");
    edtTitreApplication = new QLineEdit(page);
    edtTitreApplication->setObjectName("edtTitreApplication");
    cboFuseauHoraireServeur = new QComboBox(page);
    cboFuseauHoraireServeur->setObjectName("cboFuseauHoraireServeur");
    cboFuseauHoraireServeur->setEditable(false);

    auto* formulaire = new QFormLayout(page);
    formulaire->addRow(Q(tx::FormatDate), edtFormatDateAffiche);
    formulaire->addRow(Q(tx::FormatHeure), edtFormatHeureAffiche);
    formulaire->addRow(Q(tx::FormatDateHeure), edtFormatDateHeureAffiche);
    formulaire->addRow(Q(tx::SeparateurDecimal), edtNumeriqueSeparateurDecimal);
    formulaire->addRow(cacNumeriqueSeparateurMilliersActif);
    formulaire->addRow(Q(tx::TypeSeparateurMilliers), cboTypeSeparateurMilliers);
    formulaire->addRow(cacVideSiZero);
    formulaire->addRow(cacFichierUploadeConverti);
    formulaire->addRow(Q(tx::TitreApplication), edtTitreApplication);
    formulaire->addRow(Q(tx::FuseauHoraire), cboFuseauHoraireServeur);
    return page;
}

QWidget* TFenParamGeneraux::ConstruitSysteme()
{
    auto* page = new QWidget;
    edtTaillePaquetImport = EditionChiffres(page);
    edtTaillePaquetImport->setObjectName("edtTaillePaquetImport");
    edtTaillePaquetExport = EditionChiffres(page);
    edtTaillePaquetExport->setObjectName("edtTaillePaquetExport");
    edtTaillePaquetScanner = EditionChiffres(page);
    edtTaillePaquetScanner->setObjectName("edtTaillePaquetScanner");
    edtTimeOutDeconnexion = EditionChiffres(page);
    edtTimeOutDeconnexion->setObjectName("edtTimeOutDeconnexion");
    cacMonitoringServer = new QCheckBox(Q(tx::Monitoring), page);
    cacMonitoringServer->setObjectName("cacMonitoringServer");
    edtIntervalleMonitoring = EditionChiffres(page);
    edtIntervalleMonitoring->setObjectName("edtIntervalleMonitoring");
    auto* grpNotificationVantorDrive = new QGroupBox(Q(tx::NotificationDrive), page);
    // Both buttons have the group box as parent, which makes them exclude each other. Charge thus
    // needs to check only one of them, and ValideOk needs to read only one.
    rbMethodePush = new QRadioButton(Q(tx::MethodePush), grpNotificationVantorDrive);
    rbMethodePush->setObjectName("rbMethodePush");
    rbMethodePull = new QRadioButton(Q(tx::MethodePull), grpNotificationVantorDrive);
    rbMethodePull->setObjectName("rbMethodePull");
    auto* dispositionDrive = new QVBoxLayout(grpNotificationVantorDrive);
    dispositionDrive->addWidget(rbMethodePush);
    dispositionDrive->addWidget(rbMethodePull);
    edtHistoNavigation = EditionChiffres(page);
    edtHistoNavigation->setObjectName("edtHistoNavigation");
    cacActivationChatOk = new QCheckBox(Q(tx::Chat), page);
    cacActivationChatOk->setObjectName("cacActivationChatOk");

    auto* formulaire = new QFormLayout(page);
    formulaire->addRow(Q(tx::TaillePaquetImport), edtTaillePaquetImport);
    formulaire->addRow(Q(tx::TaillePaquetExport), edtTaillePaquetExport);
    formulaire->addRow(Q(tx::TaillePaquetScanner), edtTaillePaquetScanner);
    formulaire->addRow(Q(tx::TimeOutDeconnexion), edtTimeOutDeconnexion);
    auto* monitoring = new QHBoxLayout;
    monitoring->addWidget(cacMonitoringServer);
    monitoring->addWidget(edtIntervalleMonitoring);
    monitoring->addWidget(new QLabel(Q(tx::Secondes), page));
    formulaire->addRow(monitoring);
    formulaire->addRow(grpNotificationVantorDrive);
    auto* histo = new QHBoxLayout;
    histo->addWidget(edtHistoNavigation);
    histo->addWidget(new QLabel(Q(tx::FichesConservees), page));
    formulaire->addRow(Q(tx::HistoNavigation), histo);
    formulaire->addRow(cacActivationChatOk);
    return page;
}

QWidget* TFenParamGeneraux::ConstruitChemins()
{
    auto* page = new QWidget;
    auto* disposition = new QVBoxLayout(page);
    for (int i = 0; i < 3; ++i) {
        // The arrays count from 0, while captions and object names count from 1: index 0 gives the
        // caption with 1 and the field "edtCheminDossierPrive1".
        auto* groupe = new QGroupBox(Q(RemplaceTout(tx::GroupeCheminPrive, "%d", std::to_string(i + 1))), page);
        edtCheminDossierPrive[i] = new QLineEdit(groupe);
        btnDossiersCheminRacine[i] = BoutonOutil(groupe, tx::SelectionFichier);
        edtUrlDossierPrive[i] = new QLineEdit(groupe);
        const std::string rang = std::to_string(i + 1);
        edtCheminDossierPrive[i]->setObjectName(Q("edtCheminDossierPrive" + rang));
        btnDossiersCheminRacine[i]->setObjectName(Q("btnDossiersCheminRacine" + rang));
        edtUrlDossierPrive[i]->setObjectName(Q("edtUrlDossierPrive" + rang));
        auto* grille = new QGridLayout(groupe);
        grille->addWidget(new QLabel(Q(tx::CheminRacine), groupe), 0, 0);
        grille->addWidget(edtCheminDossierPrive[i], 0, 1);
        grille->addWidget(btnDossiersCheminRacine[i], 0, 2);
        grille->addWidget(new QLabel(Q(tx::ExempleCheminRacine), groupe), 1, 1);
        grille->addWidget(new QLabel(Q(tx::AdresseHttp), groupe), 2, 0);
        grille->addWidget(edtUrlDossierPrive[i], 2, 1);
        grille->addWidget(new QLabel(Q(tx::ExempleAdresseHttp), groupe), 3, 1);
        grille->addWidget(new QLabel(Q(tx::NoteAdresseHttp), groupe), 4, 1);
        disposition->addWidget(groupe);
        // The index is captured by value because the loop variable changes and is gone by the time
        // of the click. The handler expects a rank, hence 1 to 3.
        connect(btnDossiersCheminRacine[i], &QToolButton::clicked, this, [this, i] { btnDossiersCheminRacineClick(i + 1); });
    }
    disposition->addStretch(1);
    return page;
}

QWidget* TFenParamGeneraux::ConstruitPlugins()
{
    auto* page = new QWidget;
    // Row i stands for plugins_[i], so this list must not be sorted or have rows removed without
    // changing plugins_ in the same way.
    lstListePlugins = VueListe(page, tx::NomPlugin, tx::Statut);
    lstListePlugins->setObjectName("lstListePlugins");
    btnStatut = BoutonOutil(page, tx::ChangementStatut);
    btnStatut->setObjectName("btnStatut");
    auto* disposition = new QHBoxLayout(page);
    disposition->addWidget(lstListePlugins, 1);
    disposition->addWidget(btnStatut, 0, Qt::AlignTop);
    connect(btnStatut, &QToolButton::clicked, this, &TFenParamGeneraux::btnStatutClick);
    return page;
}

QWidget* TFenParamGeneraux::ConstruitPolices()
{
    auto* page = new QWidget;
    // Column 0 holds the screen size and column 1 the print size; loading, editing and saving all
    // rely on this order.
    lstCorrespondancesPolicesMemo = VueListe(page, tx::TaillePoliceEcran, tx::TaillePoliceImpression);
    lstCorrespondancesPolicesMemo->setObjectName("lstCorrespondancesPolicesMemo");
    btnAjouterPoliceMemo = new QPushButton(Q(tx::Ajouter), page);
    btnAjouterPoliceMemo->setObjectName("btnAjouterPoliceMemo");
    btnModifierPoliceMemo = new QPushButton(Q(tx::Modifier), page);
    btnModifierPoliceMemo->setObjectName("btnModifierPoliceMemo");
    btnSupprimerPoliceMemo = new QPushButton(Q(tx::Supprimer), page);
    btnSupprimerPoliceMemo->setObjectName("btnSupprimerPoliceMemo");
    auto* boutons = new QVBoxLayout;
    for (QPushButton* b : {btnAjouterPoliceMemo, btnModifierPoliceMemo, btnSupprimerPoliceMemo})
        boutons->addWidget(b);
    boutons->addStretch(1);
    auto* haut = new QHBoxLayout;
    haut->addWidget(lstCorrespondancesPolicesMemo, 1);
    haut->addLayout(boutons);
    auto* disposition = new QVBoxLayout(page);
    disposition->addLayout(haut);
    for (std::string_view note : {tx::ExemplePolice1, tx::ExemplePolice2, tx::NotePoliceUnite})
        disposition->addWidget(new QLabel(Q(note), page));
    connect(btnAjouterPoliceMemo, &QPushButton::clicked, this, &TFenParamGeneraux::btnAjouterPoliceMemoClick);
    connect(btnModifierPoliceMemo, &QPushButton::clicked, this, &TFenParamGeneraux::btnModifierPoliceMemoClick);
    connect(btnSupprimerPoliceMemo, &QPushButton::clicked, this, &TFenParamGeneraux::btnSupprimerPoliceMemoClick);
    return page;
}

QWidget* TFenParamGeneraux::ConstruitGoogle()
{
    auto* page = new QWidget;
    edtApiKeyGoogleMaps = new QLineEdit(page);
    edtApiKeyGoogleMaps->setObjectName("edtApiKeyGoogleMaps");
    edtApiKeyGoogleTraduction = new QLineEdit(page);
    edtApiKeyGoogleTraduction->setObjectName("edtApiKeyGoogleTraduction");
    cacGoogleCalendrierActivation = new QCheckBox(Q(tx::Activation), page);
    cacGoogleCalendrierActivation->setObjectName("cacGoogleCalendrierActivation");
    cboGoogleCalendrierTableAction = new QComboBox(page);
    cboGoogleCalendrierTableAction->setObjectName("cboGoogleCalendrierTableAction");
    // Only a listed table can be chosen, which lets ValideOk read the name from the entry's data.
    cboGoogleCalendrierTableAction->setEditable(false);
    btnParametresGoogleCalendrier = BoutonOutil(page, tx::AccesParametres);
    btnParametresGoogleCalendrier->setObjectName("btnParametresGoogleCalendrier");
    cacGoogleGmailActivation = new QCheckBox(Q(tx::Activation), page);
    cacGoogleGmailActivation->setObjectName("cacGoogleGmailActivation");
    btnParametresGoogleGmail = BoutonOutil(page, tx::AccesParametres);
    btnParametresGoogleGmail->setObjectName("btnParametresGoogleGmail");

    auto* grille = new QGridLayout(page);
    int l = 0;
    grille->addWidget(new QLabel(Q(tx::GoogleMaps), page), l++, 0, 1, 3);
    grille->addWidget(new QLabel(Q(tx::CleApi), page), l, 0);
    grille->addWidget(edtApiKeyGoogleMaps, l++, 1, 1, 2);
    grille->addWidget(new QLabel(Q(tx::GoogleTraduction), page), l++, 0, 1, 3);
    grille->addWidget(new QLabel(Q(tx::CleApi), page), l, 0);
    grille->addWidget(edtApiKeyGoogleTraduction, l++, 1, 1, 2);
    grille->addWidget(new QLabel(Q(tx::GoogleCalendrier), page), l++, 0, 1, 3);
    grille->addWidget(cacGoogleCalendrierActivation, l++, 1);
    grille->addWidget(new QLabel(Q(tx::TableCalendrier), page), l, 0);
    grille->addWidget(cboGoogleCalendrierTableAction, l++, 1, 1, 2);
    grille->addWidget(new QLabel(Q(tx::AccesParametresLibelle), page), l, 0);
    grille->addWidget(btnParametresGoogleCalendrier, l++, 1);
    grille->addWidget(new QLabel(Q(tx::GoogleGmail), page), l++, 0, 1, 3);
    grille->addWidget(cacGoogleGmailActivation, l++, 1);
    grille->addWidget(new QLabel(Q(tx::NoteGmail), page), l++, 1, 1, 2);
    grille->addWidget(new QLabel(Q(tx::AccesParametresLibelle), page), l, 0);
    grille->addWidget(btnParametresGoogleGmail, l++, 1);
    grille->setRowStretch(l, 1);

    // The calendar and Gmail buttons share one route and differ only in the file they name; the
    // direct access button of the security tab uses it too.
    connect(btnParametresGoogleCalendrier, &QToolButton::clicked, this,
            [this] { OuvreEditeur(shell::TFichierConfig::GoogleCalendrier); });
    connect(btnParametresGoogleGmail, &QToolButton::clicked, this,
            [this] { OuvreEditeur(shell::TFichierConfig::GoogleGmail); });
    return page;
}

// ---------------------------------------------------------------------------------------------
// Opening

void TFenParamGeneraux::Charge()
{
    // Declared before the early return and alive until the end, so it covers the whole load.
    plat::TChargementDialogue chargement(*this);
    if (!param_)
        return;
    const TParamGeneraux& p = *param_;
    // An empty setting is shown as the default format. Since ValideOk copies the visible text,
    // pressing OK turns that default into an explicit value: an empty date format comes back as
    // the text of FormatDateDefaut.
    auto ouDefaut = [](const std::string& v, std::string_view defaut) {
        return v.empty() ? Q(defaut) : Q(v);
    };
    edtFormatDateAffiche->setText(ouDefaut(p.FormatDateAffiche, tx::FormatDateDefaut));
    edtFormatHeureAffiche->setText(ouDefaut(p.FormatHeureAffiche, tx::FormatHeureDefaut));
    edtFormatDateHeureAffiche->setText(ouDefaut(p.FormatDateHeureAffiche, tx::FormatDateHeureDefaut));
    edtNumeriqueSeparateurDecimal->setText(Q(p.NumeriqueSeparateurDecimal));
    // The setting is a text, not a boolean: anything other than "1" shows as unticked and is saved
    // as "0".
    cacNumeriqueSeparateurMilliersActif->setChecked(p.NumeriqueSeparateurMilliersActif == "1");
    cboTypeSeparateurMilliers->addItem(Q(tx::Espace));
    // Must follow addItem: adding the first entry to an empty list selects it and puts its text in
    // the edit, which would replace the stored separator.
    cboTypeSeparateurMilliers->setEditText(Q(p.NumeriqueSeparateurMilliersType));
    edtTitreApplication->setText(Q(p.TitreApplication));
    edtTaillePaquetImport->setText(Q(p.TaillePaquetImport));
    edtTaillePaquetExport->setText(Q(p.TaillePaquetExport));
    edtTaillePaquetScanner->setText(Q(p.TaillePaquetScanner));
    edtTimeOutDeconnexion->setText(Q(p.TimeOutDeconnexion));
    cacVideSiZero->setChecked(p.AfficheVideSiZero);

    // With no password supplied the field stays empty, and EnregistreMotPasseBuilder then ignores
    // whatever is typed in it.
    if (contexte_.motPasseBuilder)
        edtMotPasseBuilder->setText(Q(*contexte_.motPasseBuilder));
    edtLoginAdministrateur->setText(Q(p.LoginAdministrateur));

    std::vector<std::string> fuseaux;
    for (std::string_view f : shell::FuseauxHoraires())
        fuseaux.emplace_back(f);
    // The zones are copied into strings because AjouteTries sorts its own vector; the vector is
    // moved in and must not be used afterwards. The list has to be filled before the selection
    // below.
    AjouteTries(cboFuseauHoraireServeur, std::move(fuseaux));
    SelectionneSansCasse(cboFuseauHoraireServeur, p.FuseauHoraireServeur);
    // An empty or unlisted zone falls back to the default one, and OK then saves that default.
    if (p.FuseauHoraireServeur.empty() || cboFuseauHoraireServeur->currentIndex() < 0)
        SelectionneSansCasse(cboFuseauHoraireServeur, shell::FuseauHoraireDefaut);

    // The stored form is undone for display and rebuilt by EncadreMotPasseAdministrateur on OK.
    // The two calls must stay paired, or the saved value would no longer have the form read here.
    edtMotPasseAdministrateur->setText(Q(shell::DecadreMotPasseAdministrateur(p.MotPasseAdministrateur)));

    edtGroupeAdministrateur->setText(Q(p.GroupeAdministrateur));
    cacMotPasseObligatoire->setChecked(p.MotPasseObligatoireOk);
    edtApiKeyGoogleMaps->setText(Q(p.ApiKeyGoogle));
    edtApiKeyGoogleTraduction->setText(Q(p.ApiKeyGoogleTraduction));
    cacActivationJournalConnexions->setChecked(p.ActivationJournalConnexions);
    cacFichierUploadeConverti->setChecked(p.FichierUploadeConvertiOk);
    cacActivationChatOk->setChecked(p.ActivationChatOk);
    // Remembered for ValideOk, which compares the state at opening with the state at OK to decide
    // on a reload. The calendar flag below is kept for the same purpose.
    chatOuverture_ = p.ActivationChatOk;
    // The settings hold three separately named fields for paths and three for addresses; these
    // arrays give them an index. ValideOk builds the same arrays, and the order must match there.
    const std::string* chemins[3] = {&p.CheminDossierPrive1, &p.CheminDossierPrive2, &p.CheminDossierPrive3};
    const std::string* urls[3] = {&p.UrlDossierPrive1, &p.UrlDossierPrive2, &p.UrlDossierPrive3};
    for (int i = 0; i < 3; ++i) {
        edtCheminDossierPrive[i]->setText(Q(*chemins[i]));
        edtUrlDossierPrive[i]->setText(Q(*urls[i]));
    }
    cacMonitoringServer->setChecked(p.ActivationMonitoringServeur);
    edtIntervalleMonitoring->setText(Q(p.IntervalleMonitoringServeur));

    // Working copy of the plugin states. The status button changes it, and the plugin folders are
    // touched only when OK applies it.
    plugins_ = shell::ListePlugins(contexte_.repDossier);
    for (size_t i = 0; i < plugins_.size(); ++i) {
        auto* ligne = new QTreeWidgetItem(lstListePlugins);
        FixeCellule(ligne, 0, plugins_[i].Nom);
        AfficheStatutPlugin(static_cast<int>(i));
    }

    if (const TListeTabStrings* polices = p.CorrespondancesPolicesMemo)
        for (int i = 0; i < polices->DonneNombre(); ++i) {
            // A null cell is shown as an empty text, so a row with a missing column still appears.
            const std::string* ecran = polices->DonneCellule(i, 0);
            const std::string* impression = polices->DonneCellule(i, 1);
            AjouteLignePolice(ecran ? *ecran : std::string(), impression ? *impression : std::string());
        }

    edtCodePoste->setText(Q(p.CodePoste));
    (p.VantorDriveMsg_PullMethodOk ? rbMethodePull : rbMethodePush)->setChecked(true);
    edtHistoNavigation->setText(Q(p.NbrFichesHistoNavigation));
    cacVerrouFiche->setChecked(p.VerrouFiche);

    std::vector<std::string> tables;
    if (contexte_.bdd) {
        contexte_.bdd->TrieTables();
        // Null slots are skipped. Without a database manager the list stays empty.
        for (const auto& t : contexte_.bdd->Tables)
            if (t)
                tables.push_back(t->Nom);
    }
    AjouteTries(cboGoogleCalendrierTableAction, std::move(tables));
    // A stored table that is no longer in the list leaves nothing selected, and Choix then gives
    // an empty name on OK.
    SelectionneSansCasse(cboGoogleCalendrierTableAction, p.GoogleCalendrierTableAction);

    cacGoogleCalendrierActivation->setChecked(p.GoogleCalendrierActivation);
    calendrierOuverture_ = p.GoogleCalendrierActivation;
    cacGoogleGmailActivation->setChecked(p.GoogleGmailActivation);
}

// ---------------------------------------------------------------------------------------------
// OK

bool TFenParamGeneraux::ValideOk()
{
    // Cleared on each OK, so that a failure from an earlier attempt is not carried over;
    // AppliquePlugins sets it again if needed.
    echecOk_ = false;
    if (!param_)
        return true;
    TParamGeneraux& p = *param_;
    p.FormatDateAffiche = Texte(edtFormatDateAffiche);
    p.FormatHeureAffiche = Texte(edtFormatHeureAffiche);
    p.FormatDateHeureAffiche = Texte(edtFormatDateHeureAffiche);
    p.NumeriqueSeparateurDecimal = Texte(edtNumeriqueSeparateurDecimal);
    p.NumeriqueSeparateurMilliersActif = Coche(cacNumeriqueSeparateurMilliersActif) ? "1" : "0";
    p.TitreApplication = Texte(edtTitreApplication);
    // Reads the edit text because this list accepts typed values; Choix would return the data of
    // an entry instead.
    p.NumeriqueSeparateurMilliersType = plat::DepuisQString(cboTypeSeparateurMilliers->currentText());
    p.TaillePaquetImport = Texte(edtTaillePaquetImport);
    p.TaillePaquetExport = Texte(edtTaillePaquetExport);
    p.TaillePaquetScanner = Texte(edtTaillePaquetScanner);
    // The delay goes through a check before it is stored, as does the monitoring interval further
    // down, while the packet sizes are stored as typed.
    p.TimeOutDeconnexion = shell::DelaiInactiviteValide(Texte(edtTimeOutDeconnexion));
    p.AfficheVideSiZero = Coche(cacVideSiZero);
    // Writes the zone's spelling from the list, even if the setting had it in another case.
    p.FuseauHoraireServeur = Choix(cboFuseauHoraireServeur);

    p.LoginAdministrateur = Texte(edtLoginAdministrateur);
    p.MotPasseAdministrateur = shell::EncadreMotPasseAdministrateur(Texte(edtMotPasseAdministrateur));
    p.GroupeAdministrateur = Texte(edtGroupeAdministrateur);
    p.MotPasseObligatoireOk = Coche(cacMotPasseObligatoire);
    p.ApiKeyGoogle = Texte(edtApiKeyGoogleMaps);
    p.ApiKeyGoogleTraduction = Texte(edtApiKeyGoogleTraduction);

    // Only records the new password in nouveauMotPasse_; the text in the context is left unchanged
    // here.
    EnregistreMotPasseBuilder();

    p.ActivationJournalConnexions = Coche(cacActivationJournalConnexions);
    p.FichierUploadeConvertiOk = Coche(cacFichierUploadeConverti);
    p.ActivationMonitoringServeur = Coche(cacMonitoringServer);
    p.IntervalleMonitoringServeur = shell::IntervalleMonitoringValide(Texte(edtIntervalleMonitoring));

    std::string* chemins[3] = {&p.CheminDossierPrive1, &p.CheminDossierPrive2, &p.CheminDossierPrive3};
    std::string* urls[3] = {&p.UrlDossierPrive1, &p.UrlDossierPrive2, &p.UrlDossierPrive3};
    for (int i = 0; i < 3; ++i) {
        *chemins[i] = Texte(edtCheminDossierPrive[i]);
        *urls[i] = Texte(edtUrlDossierPrive[i]);
    }

    // Plugin states take effect here, not when the status button is clicked. A failure is reported
    // but does not stop the settings below from being stored.
    AppliquePlugins();

    // The table is emptied and rebuilt from the rows, which is how additions, changes and
    // deletions all reach it, in list order.
    p.CorrespondancesPolicesMemo->Vide();
    for (int i = 0; i < lstCorrespondancesPolicesMemo->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* ligne = lstCorrespondancesPolicesMemo->topLevelItem(i);
        p.CorrespondancesPolicesMemo->AjouteLigne(Cellule(ligne, 0), Cellule(ligne, 1));
    }

    p.CodePoste = Texte(edtCodePoste);
    p.VantorDriveMsg_PullMethodOk = rbMethodePull->isChecked();
    p.NbrFichesHistoNavigation = Texte(edtHistoNavigation);

    // Must be taken before the assignments below, because the Gmail flag is still read from the
    // settings; the calendar and chat flags come from the values kept at opening. The first member
    // is a constant false rather than the previous lock state, so a ticked lock box differs from
    // it on every OK, even if it was already ticked.
    const shell::TDrapeauxBdd avant{false, p.GoogleGmailActivation, calendrierOuverture_, chatOuverture_};
    p.VerrouFiche = Coche(cacVerrouFiche);
    p.GoogleGmailActivation = Coche(cacGoogleGmailActivation);
    p.GoogleCalendrierTableAction = Choix(cboGoogleCalendrierTableAction);
    p.GoogleCalendrierActivation = Coche(cacGoogleCalendrierActivation);
    p.ActivationChatOk = Coche(cacActivationChatOk);
    // Read from the settings after the new values are in, with its members in the same order as
    // those of `avant`.
    const shell::TDrapeauxBdd apres{p.VerrouFiche, p.GoogleGmailActivation, p.GoogleCalendrierActivation,
                                    p.ActivationChatOk};
    // Kept last, so that the reload starts once all the fields of the settings object have their
    // new values.
    if (shell::RechargeBddRequise(avant, apres) && contexte_.rechargeBdd)
        contexte_.rechargeBdd();
    return true;
}

void TFenParamGeneraux::EnregistreMotPasseBuilder()
{
    // Cleared first, so that a password typed before an earlier OK does not survive if the field
    // has since been put back.
    nouveauMotPasse_.reset();
    const std::string saisi = Texte(edtMotPasseBuilder);
    // No value means the password is unchanged, which is not the same as an empty value: with
    // "abc" stored, a cleared field records an empty text, while "abc" left in place records
    // nothing.
    if (contexte_.motPasseBuilder && saisi != *contexte_.motPasseBuilder)
        nouveauMotPasse_ = saisi;
}

void TFenParamGeneraux::AppliquePlugins()
{
    // Goes through the folders whose state could not be applied and shows one message for each.
    // The loop only raises a flag, so ValideOk still runs to its end and returns true.
    for (const std::string& dossier : shell::AppliqueStatutsPlugins(contexte_.repDossier, plugins_)) {
        plat::Messages().Erreur("", RemplaceTout(tx::RenommagePluginImpossible, "%s", plat::CheminAffichage(dossier)));
        echecOk_ = true;
    }
}

// ---------------------------------------------------------------------------------------------
// Buttons

void TFenParamGeneraux::AfficheStatutPlugin(int ligne)
{
    // The same index serves the tree and plugins_, so the item test also covers the vector as long
    // as both have the same length. The text is derived from the state, never the other way round.
    if (QTreeWidgetItem* item = lstListePlugins->topLevelItem(ligne))
        FixeCellule(item, 1, std::string(plugins_[static_cast<size_t>(ligne)].Actif ? tx::Active : tx::Desactive));
}

void TFenParamGeneraux::btnStatutClick()
{
    // With no current item the index is -1. An item can also be current without being selected, so
    // both are checked; the index test comes first because it guards the pointer used after it.
    const int ligne = lstListePlugins->indexOfTopLevelItem(lstListePlugins->currentItem());
    if (ligne < 0 || !lstListePlugins->currentItem()->isSelected())
        return;
    // Flips the state in memory only, so cancelling the dialog leaves the plugin as it was.
    plugins_[static_cast<size_t>(ligne)].Actif = !plugins_[static_cast<size_t>(ligne)].Actif;
    AfficheStatutPlugin(ligne);
}

// Used both when loading and after the add dialog, so that every new row gets its bytes as well as
// its visible text.
void TFenParamGeneraux::AjouteLignePolice(const std::string& ecran, const std::string& impression)
{
    auto* ligne = new QTreeWidgetItem(lstCorrespondancesPolicesMemo);
    FixeCellule(ligne, 0, ecran);
    FixeCellule(ligne, 1, impression);
}

void TFenParamGeneraux::btnAjouterPoliceMemoClick()
{
    // The dialog takes the print size before the screen size, the reverse of the columns. Both are
    // strings, so swapping them would compile and silently exchange the two sizes.
    std::string impression, ecran;
    TFenCorrespondancesPolicesMemo fenetre(this, impression, ecran);
    if (fenetre.exec() == ResultatOk)
        AjouteLignePolice(ecran, impression);
}

void TFenParamGeneraux::btnModifierPoliceMemoClick()
{
    // Modifying needs a row that is both current and selected; otherwise the click does nothing.
    QTreeWidgetItem* ligne = lstCorrespondancesPolicesMemo->currentItem();
    if (!ligne || !ligne->isSelected())
        return;
    // The dialog edits these copies. Column 1 feeds the print size and column 0 the screen size,
    // and the row is rewritten only after OK.
    std::string impression = Cellule(ligne, 1), ecran = Cellule(ligne, 0);
    TFenCorrespondancesPolicesMemo fenetre(this, impression, ecran);
    if (fenetre.exec() != ResultatOk)
        return;
    FixeCellule(ligne, 0, ecran);
    FixeCellule(ligne, 1, impression);
}

void TFenParamGeneraux::btnSupprimerPoliceMemoClick()
{
    QTreeWidgetItem* ligne = lstCorrespondancesPolicesMemo->currentItem();
    if (!ligne || !ligne->isSelected())
        return;
    // The question quotes the screen size of the row, and nothing is removed unless the answer is
    // yes. The settings keep the row until ValideOk rebuilds the table.
    if (plat::Messages().Question(tx::Suppression, RemplaceTout(tx::ConfirmeSuppressionPolice, "%s", Cellule(ligne, 0))))
        SupprimeLignesSelectionnees(nullptr, lstCorrespondancesPolicesMemo);
}

void TFenParamGeneraux::btnDossiersCheminRacineClick(int groupe)
{
    // The rank runs from 1 to 3 and is turned into an array index just below; anything else would
    // read outside the array.
    if (groupe < 1 || groupe > 3)
        return;
    QLineEdit* edit = edtCheminDossierPrive[groupe - 1];
    // The field uses forward slashes and the folder chooser gets backslashes: "C:/data/www" goes
    // in as "C:\data\www" and is converted back on return. Cancelling leaves the field exactly as
    // typed, since only the local copy was converted.
    std::string chemin = RemplaceTout(Texte(edit), "/", "\\");
    TFenChoixRepertoire choix(this, std::string(), &chemin);
    if (choix.exec() == ResultatOk)
        edit->setText(Q(RemplaceTout(chemin, "\\", "/")));
}

void TFenParamGeneraux::cacMotPasseAdministrateurEnClairClick()
{
    // Passes the edit and the check box of the same row; the handler below does this for the other
    // password, so each box reveals only its own field.
    MotPasseEnClair(edtMotPasseAdministrateur, cacMotPasseAdministrateurEnClair);
}

void TFenParamGeneraux::cacMotPasseBuilderEnClairClick()
{
    MotPasseEnClair(edtMotPasseBuilder, cacMotPasseBuilderEnClair);
}

void TFenParamGeneraux::OuvreEditeur(shell::TFichierConfig fichier)
{
    // An editor supplied through the context takes precedence; otherwise the dialog opens its own
    // on the dossier folder. Neither path reads the values currently typed in the tabs.
    if (contexte_.ouvreEditeurConfiguration)
        contexte_.ouvreEditeurConfiguration(fichier);
    else
        EditeFichierConfig(this, fichier, contexte_.repDossier);
}
