/*
 * Shows and edits the settings of one file-import step in a dialog with five tabs. The constructor
 * builds the tabs, then connects their signals, since the connections need every control to exist.
 * ChargeTraitement reads the current document into Param and fills the controls from it. While the
 * dialog is open, the list and formula commands change Param at once, whereas plain values stay in
 * their controls. SauveTraitement gathers those values into Param, has them validated and writes
 * the result back to the document. The two list views and their vectors in Param must change
 * together, because row numbers are used as vector indexes.
 */
#include "steps/qt/FAssistantImport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>
#include <type_traits>

#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "base/qt/VuesListes.h"
#include "database/qt/DlgFiltreBDD.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "platform/DialoguesFichiers.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "steps/FichierEtape.h"
#include "steps/ParamAgenda.h"
#include "steps/TextesImport.h"
#include "steps/qt/FAssistantAgenda.h"
#include "steps/qt/FColonneSource.h"
#include "steps/qt/FCorrespondanceImport.h"
#include "steps/qt/FMajMultiUsers.h"
#include "steps/qt/ListesEnregistrements.h"
#include "steps/qt/OutilsEditeurs.h"
#include "steps/qt/OutilsImport.h"

namespace tx = textes::import;
using namespace outils_editeurs;
using namespace plat::litteraux;

namespace {

// Shared by the three file-name rows (source, journal, archive) through LigneNom.
constexpr std::string_view BulleNom = "Utiliser le caractère '/' et non '\\' pour séparer les répertoires"_ansi;

// Fills both cells of a column row. Added, initialised, loaded and modified columns all go through
// it, so a row reads the same however it was produced.
void TextesColonne(QTreeWidgetItem* l, const TPtesColonneSource& c)
{
    l->setText(0, plat::VersQString(c.NomColonne));
    l->setText(1, plat::VersQString(LibelleTypeFormat(c.Format)));
}

void TextesCorrespondance(QTreeWidgetItem* l, const TPtesCorrespondanceImport& c)
{
    // The column name wins, and the formula is shown only when there is none. With ColonneSource
    // "CODE" the first cell reads "CODE" whatever FormuleSource holds; with an empty ColonneSource
    // it shows the formula text.
    l->setText(0, plat::VersQString(c.ColonneSource.empty() ? c.FormuleSource : c.ColonneSource));
    l->setText(1, plat::VersQString(c.ChampCible));
}

// A list view with its add, modify, delete and four move buttons below it.
QWidget* PageListe(QWidget* parent, QTreeWidget*& vue, const char* nomVue, std::initializer_list<plat::VueAnsi> colonnes,
                   const std::array<const char*, 7>& noms, const std::array<QToolButton**, 7>& boutons)
{
    auto* page = new QWidget(parent);
    auto* v = new QVBoxLayout(page);
    // vue is a reference to the caller's field, so the member pointer is set here, as the buttons
    // are below through their double pointers.
    vue = VueListe(page, nomVue, colonnes);
    v->addWidget(vue, 1);
    auto* h = new QHBoxLayout;
    // Captions, names and button addresses are matched by position, so the three lists must keep
    // the same order. Index 3, for example, is "|<", which goes to btn_critere_position_debut on
    // the source tab and to AdvGlowButton1 on the correspondence tab.
    static constexpr std::string_view bulles[] = {"Ajouter", "Modifier", "Supprimer", "|<", "<", ">", ">|"};
    for (std::size_t i = 0; i < boutons.size(); ++i) {
        *boutons[i] = Outil(page, noms[i], bulles[i]);
        h->addWidget(*boutons[i]);
    }
    h->addStretch();
    v->addLayout(h);
    return page;
}

// The base-folder list refilled from the dossier's settings, the stored token selected (none
// when it is not offered).
void ChargeCheminsBase(QComboBox* liste, const std::string& jeton)
{
    // The list must be filled before the selection is made, as the stored token is looked up among
    // its entries.
    Remplit(liste, CheminsBaseFichier(ParamGeneraux));
    Selectionne(liste, jeton);
}

// The formula button with its read-only edit on one row.
QWidget* LigneNom(QWidget* parent, QPushButton*& bouton, const char* nomBouton, std::string_view texte, QLineEdit*& edit,
                  const char* nomEdit)
{
    auto* ligne = new QWidget(parent);
    auto* h = new QHBoxLayout(ligne);
    h->setContentsMargins(0, 0, 0, 0);
    bouton = Bouton(ligne, nomBouton, texte);
    bouton->setToolTip(plat::VersQString(BulleNom));
    edit = Edit(ligne, nomEdit);
    // Nobody types in this edit: its text changes only on loading or when the formula editor is
    // accepted. That is why no textChanged signal is connected for it.
    edit->setReadOnly(true);
    h->addWidget(bouton);
    h->addWidget(edit, 1);
    return ligne;
}

// Gives the tick alone, whether or not the box is enabled or visible. Journal options greyed out
// by ActiveControlesJournal are therefore still saved with the ticks they had.
bool Coche(const QCheckBox* c)
{
    return c->isChecked();
}

} // namespace

TFenAssistantImport::TFenAssistantImport(QWidget* proprietaire, bool modal) : TFormeEditeurTraitement(proprietaire, modal)
{
    setObjectName(QStringLiteral("TFenAssistantImport"));
    setWindowTitle(plat::VersQString(tx::Titre));
    auto* v = new QVBoxLayout(this);
    lblBandeau = Libelle(this, "lblBandeau", tx::Titre);
    v->addWidget(lblBandeau);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    v->addWidget(PageControl, 1);
    PageControl->addTab(ConstruitSource(), QStringLiteral("Source"));
    PageControl->addTab(ConstruitCible(), QStringLiteral("Cible"));
    PageControl->addTab(ConstruitCorrespondances(), QStringLiteral("Correspondances"));
    PageControl->addTab(ConstruitJournal(), QStringLiteral("Journal"));
    PageControl->addTab(ConstruitArchivage(), QStringLiteral("Archivage"));
    v->addLayout(LigneBoutonsModaux());
    // Has to come after the pages are built: the fields it connects are null until then.
    Connecte();
}

QWidget* TFenAssistantImport::ConstruitSource()
{
    auto* p = new QWidget(PageControl);
    p->setObjectName(QStringLiteral("Source"));
    auto* f = new QFormLayout(p);
    cboCheminBase = Liste(p, "cboCheminBase");
    f->addRow(QStringLiteral("R\u00e9pertoire de base : "), cboCheminBase);
    f->addRow(LigneNom(p, btnNomFichier, "btnNomFichier", "Nom + répertoire relatif du fichier texte"_ansi, edtNomFichier,
                       "edtNomFichier"));
    cboSeparateur = Liste(p, "cboSeparateur", {tx::Tabulation, ",", ";", "\xA4"});
    // Editable, so that a separator outside the four proposals can be typed. NoInsert keeps such a
    // text from being added to the list when Enter is pressed; it is read as the current text
    // instead.
    cboSeparateur->setEditable(true);
    cboSeparateur->setInsertPolicy(QComboBox::NoInsert);
    f->addRow(plat::VersQString("Séparateur : "_ansi), cboSeparateur);
    edtDelimiteur = Edit(p, "edtDelimiteur");
    f->addRow(plat::VersQString("Délimiteur : "_ansi), edtDelimiteur);
    cacFichierSansEntete = Case(p, "cacFichierSansEntete", "Fichier sans entête"_ansi);
    cacConversionUTF8 = Case(p, "cacConversionUTF8", "Conversion en caractères UTF-8"_ansi);
    cacSuppressionApresImport = Case(p, "cacSuppressionApresImport", "Suppression du fichier après import"_ansi);
    cacNonTraiteSiAbsent = Case(p, "cacNonTraiteSiAbsent", "Import non traité si fichier absent"_ansi);
    for (QCheckBox* c : {cacFichierSansEntete, cacConversionUTF8, cacSuppressionApresImport, cacNonTraiteSiAbsent})
        f->addRow(c);
    f->addRow(PageListe(p, lstListeColonnesSources, "lstListeColonnesSources", {"Colonnes", "Type"},
                        {"btnAjouterColonne", "btnModifierColonne", "btnSupprimerColonne", "btn_critere_position_debut",
                         "btn_critere_recule_un", "btn_critere_avance_un", "btn_critere_position_fin"},
                        {&btnAjouterColonne, &btnModifierColonne, &btnSupprimerColonne, &btn_critere_position_debut,
                         &btn_critere_recule_un, &btn_critere_avance_un, &btn_critere_position_fin}));
    btnInitialisationColonnes =
        Bouton(p, "btnInitialisationColonnes", "Initialisation automatique des colonnes");
    f->addRow(btnInitialisationColonnes);
    return p;
}

QWidget* TFenAssistantImport::ConstruitCible()
{
    auto* p = new QWidget(PageControl);
    p->setObjectName(QStringLiteral("Cible"));
    auto* f = new QFormLayout(p);
    cboTableBDD = Liste(p, "cboTableBDD");
    f->addRow(plat::VersQString("Table ciblée :"_ansi), cboTableBDD);
    // The position of each caption is its button id, and that id is converted to and from
    // TypeDedoublonnage when loading and saving. Reordering the captions would change the meaning
    // of stored steps.
    grpTypeDedoublonnage = Groupe(p, "grpTypeDedoublonnage", "Type dédoublonnage"_ansi, {"Aucun", "Standard", "Expert"},
                                  boutonsTypeDedoublonnage);
    f->addRow(grpTypeDedoublonnage);
    lblDedoublonnageColonneAscii = Libelle(p, "lblDedoublonnageColonneAscii", "Valeur fichier texte :");
    cboDedoublonnageColonneAscii = Liste(p, "cboDedoublonnageColonneAscii");
    // The value may be typed freely as well as picked from the column names, which lets
    // RemplitColonnesAscii keep a text that is not in the list.
    cboDedoublonnageColonneAscii->setEditable(true);
    cboDedoublonnageColonneAscii->setInsertPolicy(QComboBox::NoInsert);
    f->addRow(lblDedoublonnageColonneAscii, cboDedoublonnageColonneAscii);
    lblDedoublonnageColonneCible = Libelle(p, "lblDedoublonnageColonneCible", "Zone table cible :");
    cboDedoublonnageColonneCible = Liste(p, "cboDedoublonnageColonneCible");
    f->addRow(lblDedoublonnageColonneCible, cboDedoublonnageColonneCible);
    btnDedoublonnageExpert = Bouton(p, "btnDedoublonnageExpert", "Dédoublonnage expert"_ansi);
    MemoAffDedoublonnageExpert = Memo(p, "MemoAffDedoublonnageExpert");
    f->addRow(btnDedoublonnageExpert, MemoAffDedoublonnageExpert);
    cacModifierSiDoublon = Case(p, "cacModifierSiDoublon", "Modifier la fiche si doublon existant dans la table");
    cacCreationInterdite = Case(p, "cacCreationInterdite", "Création d'un nouvel enregistrement interdite"_ansi);
    cacMiseABlancAvantImport = Case(p, "cacMiseABlancAvantImport", "Mise à blanc de la table ciblée avant import"_ansi);
    for (QCheckBox* c : {cacModifierSiDoublon, cacCreationInterdite, cacMiseABlancAvantImport})
        f->addRow(c);
    btnConditionGenerale = Bouton(p, "btnConditionGenerale", "Condition générale"_ansi);
    MemoAffConditionGenerale = Memo(p, "MemoAffConditionGenerale");
    f->addRow(btnConditionGenerale, MemoAffConditionGenerale);
    return p;
}

QWidget* TFenAssistantImport::ConstruitCorrespondances()
{
    QWidget* p = PageListe(PageControl, lstListeCorrespondances, "lstListeCorrespondances", {"Zone source", "Champ cible"},
                           {"btnAjouterZone", "btnModifierZone", "btnSupprimerZone", "AdvGlowButton1", "AdvGlowButton2",
                            "AdvGlowButton3", "AdvGlowButton4"},
                           {&btnAjouterZone, &btnModifierZone, &btnSupprimerZone, &AdvGlowButton1, &AdvGlowButton2,
                            &AdvGlowButton3, &AdvGlowButton4});
    p->setObjectName(QStringLiteral("Correspondances"));
    btnMultiUtilisateurs = Bouton(p, "btnMultiUtilisateurs", "Code utilisateur");
    btnMultiUtilisateurs->setToolTip(plat::VersQString("Mise à jour du code utilisateur"_ansi));
    // Hidden until a table is known to be multi-user. ChargeListes and the handler of cboTableBDD
    // then set its visibility from EstTableMultiUsers.
    btnMultiUtilisateurs->hide();
    // Appended to the vertical layout made by PageListe, so it comes below the row of list
    // buttons.
    p->layout()->addWidget(btnMultiUtilisateurs);
    return p;
}

QWidget* TFenAssistantImport::ConstruitJournal()
{
    auto* p = new QWidget(PageControl);
    p->setObjectName(QStringLiteral("Journal"));
    auto* f = new QFormLayout(p);
    cacActiveJournal = Case(p, "cacActiveJournal", "Activer le journal");
    f->addRow(cacActiveJournal);
    cboCheminBaseJournal = Liste(p, "cboCheminBaseJournal");
    f->addRow(QStringLiteral("R\u00e9pertoire de base : "), cboCheminBaseJournal);
    f->addRow(LigneNom(p, btnNomFichierJournal, "btnNomFichierJournal", "Nom + répertoire relatif du fichier journal"_ansi,
                       edtNomFichierJournal, "edtNomFichierJournal"));
    cacJournalRecapitulatif = Case(p, "cacJournalRecapitulatif", "Récapitulatif"_ansi);
    cacJournalErreurs = Case(p, "cacJournalErreurs", "Erreurs");
    cacJournalEnregAjoutes = Case(p, "cacJournalEnregAjoutes", "Enregistrements ajoutés"_ansi);
    cacJournalEnregModifies = Case(p, "cacJournalEnregModifies", "Enregistrements modifiés"_ansi);
    cacJournalEnregIgnores = Case(p, "cacJournalEnregIgnores", "Enregistrements ignorés"_ansi);
    for (QCheckBox* c : {cacJournalRecapitulatif, cacJournalErreurs, cacJournalEnregAjoutes, cacJournalEnregModifies,
                         cacJournalEnregIgnores})
        f->addRow(c);
    return p;
}

QWidget* TFenAssistantImport::ConstruitArchivage()
{
    auto* p = new QWidget(PageControl);
    p->setObjectName(QStringLiteral("Archivage"));
    auto* f = new QFormLayout(p);
    cacActiveArchivage = Case(p, "cacActiveArchivage", "Archivage du fichier source");
    f->addRow(cacActiveArchivage);
    cboCheminBaseArchivage = Liste(p, "cboCheminBaseArchivage");
    f->addRow(QStringLiteral("R\u00e9pertoire de base : "), cboCheminBaseArchivage);
    f->addRow(LigneNom(p, btnNomFichierArchivage, "btnNomFichierArchivage", "Nom + répertoire relatif du fichier texte"_ansi,
                       edtNomFichierArchivage, "edtNomFichierArchivage"));
    return p;
}

void TFenAssistantImport::Connecte()
{
    // Ties a button to a method without parameters; the checked flag that clicked carries is
    // dropped by Qt.
    const auto clic = [this](QAbstractButton* b, void (TFenAssistantImport::*m)()) {
        connect(b, &QAbstractButton::clicked, this, m);
    };
    clic(btnNomFichier, &TFenAssistantImport::btnNomFichierClick);
    clic(btnInitialisationColonnes, &TFenAssistantImport::btnInitialisationColonnesClick);
    clic(btnAjouterColonne, &TFenAssistantImport::btnAjouterColonneClick);
    clic(btnModifierColonne, &TFenAssistantImport::ModifieColonne);
    clic(btnSupprimerColonne, &TFenAssistantImport::btnSupprimerColonneClick);
    clic(btnAjouterZone, &TFenAssistantImport::btnAjouterZoneClick);
    clic(btnModifierZone, &TFenAssistantImport::ModifieCorrespondance);
    clic(btnSupprimerZone, &TFenAssistantImport::btnSupprimerZoneClick);
    clic(btnConditionGenerale, &TFenAssistantImport::btnConditionGeneraleClick);
    clic(btnDedoublonnageExpert, &TFenAssistantImport::btnDedoublonnageExpertClick);
    clic(btnMultiUtilisateurs, &TFenAssistantImport::btnMultiUtilisateursClick);
    // The journal and archive names live in their edits until saving, so one handler serves both
    // and takes the edit to change. The source file name is kept in Param and has its own handler.
    connect(btnNomFichierJournal, &QPushButton::clicked, this, [this] { EditeNomFichier(edtNomFichierJournal); });
    connect(btnNomFichierArchivage, &QPushButton::clicked, this, [this] { EditeNomFichier(edtNomFichierArchivage); });
    // A double click does the same as the modify button. The item and column sent by the signal
    // are ignored, because the methods work from the selected row.
    connect(lstListeColonnesSources, &QTreeWidget::itemDoubleClicked, this, [this] { ModifieColonne(); });
    connect(lstListeCorrespondances, &QTreeWidget::itemDoubleClicked, this, [this] { ModifieCorrespondance(); });

    // Order buttons: the row and its record move together.
    const auto ordre = [this](std::array<QToolButton*, 4> boutons, QTreeWidget* vue, auto* liste, auto apres) {
        using P = typename std::remove_pointer_t<decltype(liste)>::value_type;
        // Listed in the order of the buttons: to the top, up one, down one, to the bottom. P is
        // the vector's element type, taken from the list pointer, so the same lambda serves both
        // columns and correspondences.
        const std::array<void (*)(QTreeWidget*, std::vector<P>*), 4> deplacements = {
            &MonteLigneEnHaut<P>, &MonteLigne<P>, &DescendLigne<P>, &DescendLigneEnBas<P>};
        // Each connection captures its own copy of the function pointer, since the array is gone
        // once this method returns. The vector is captured by address, which stays good because
        // Param is a member and the connection ends with the dialog. The step is marked modified
        // on each click, even if the row was already at the end of its list.
        for (std::size_t i = 0; i < 4; ++i)
            connect(boutons[i], &QAbstractButton::clicked, this, [this, vue, liste, apres, d = deplacements[i]] {
                d(vue, liste);
                apres();
                MarqueModifie();
            });
    };
    ordre({btn_critere_position_debut, btn_critere_recule_un, btn_critere_avance_un, btn_critere_position_fin},
          lstListeColonnesSources, &Param.Colonnes, [] {});
    ordre({AdvGlowButton1, AdvGlowButton2, AdvGlowButton3, AdvGlowButton4}, lstListeCorrespondances,
          &Param.Correspondances, [] {});

    // idClicked comes only from a user's click, not from setChecked, so ChargeListes has to call
    // AfficheDedoublonnage itself. That method marks the step modified, which is why a plain
    // connect is enough here.
    connect(boutonsTypeDedoublonnage, &QButtonGroup::idClicked, this, &TFenAssistantImport::AfficheDedoublonnage);
    // The available fields and the multi-user button both depend on the table. currentIndexChanged
    // is also emitted when code changes the selection, so filling the table list during a load
    // triggers it too.
    ConnecteMarqueModifie(cboTableBDD, &QComboBox::currentIndexChanged, [this] {
        btnMultiUtilisateurs->setVisible(EstTableMultiUsers());
        RemplitChampsCible();
    });
    // clicked is not emitted by setChecked, so ChargeTraitement calls both Active methods itself
    // after setting the boxes.
    ConnecteMarqueModifie(cacActiveJournal, &QCheckBox::clicked, [this] { ActiveControlesJournal(); });
    ConnecteMarqueModifie(cacActiveArchivage, &QCheckBox::clicked, [this] { ActiveControlesArchivage(); });
    for (QComboBox* c : {cboCheminBase, cboCheminBaseJournal, cboCheminBaseArchivage, cboDedoublonnageColonneCible})
        ConnecteMarqueModifie(c, &QComboBox::currentIndexChanged);
    // These two combos are editable, and typing changes their text without changing the current
    // index. They are therefore watched by text, unlike the pure selection lists above.
    for (QComboBox* c : {cboSeparateur, cboDedoublonnageColonneAscii})
        ConnecteMarqueModifie(c, &QComboBox::currentTextChanged);
    ConnecteMarqueModifie(edtDelimiteur, &QLineEdit::textChanged);
    for (QCheckBox* c : {cacModifierSiDoublon, cacCreationInterdite, cacMiseABlancAvantImport, cacSuppressionApresImport,
                         cacNonTraiteSiAbsent, cacFichierSansEntete, cacConversionUTF8, cacJournalRecapitulatif,
                         cacJournalErreurs, cacJournalEnregAjoutes, cacJournalEnregModifies, cacJournalEnregIgnores})
        ConnecteMarqueModifie(c, &QCheckBox::clicked);
}

// ---------------------------------------------------------------------------------------------
// Loading and saving

void TFenAssistantImport::ChargeTraitement()
{
    // Stays alive until the method returns, so it spans the signals raised while the controls are
    // filled and the direct MarqueModifie call in AfficheDedoublonnage.
    plat::TChargementDialogue chargement(*this);
    PageControl->setCurrentIndex(0);
    TStructureQRB* document = StructureQRBCourante;
    // With no current document, Charge is not called and the load counts as failed. The two views
    // are emptied before that is tested, so rows of a previously loaded step do not remain on
    // screen.
    const bool lu = document && Param.Charge(*document);
    lstListeColonnesSources->clear();
    lstListeCorrespondances->clear();
    if (!lu)
        return;
    ChargeListes();
    ChargeCases();
    // Both calls read the activation boxes, so they must follow ChargeCases.
    ActiveControlesJournal();
    ActiveControlesArchivage();
    PageControl->setCurrentIndex(0);
}

// Fills the combos, edits, memos and views from Param. The order matters: the table is selected
// before its fields are listed, and each list is filled before its stored value is chosen in it.
// Swapping these steps would lose the stored selections.
void TFenAssistantImport::ChargeListes()
{
    const TParamImport& p = Param;
    QStringList tables;
    // Without a database manager the table list stays empty, and the commands that need a table
    // then stop at their own checks.
    if (GestionnaireBDD)
        for (const auto& t : GestionnaireBDD->Tables)
            tables << plat::VersQString(t->Nom);
    tables.sort(Qt::CaseInsensitive);
    cboTableBDD->clear();
    cboTableBDD->addItems(tables);
    Selectionne(cboTableBDD, p.TableBDD);
    btnMultiUtilisateurs->setVisible(EstTableMultiUsers());
    ChargeCheminsBase(cboCheminBase, p.CheminFichier);
    FixeTexte(edtNomFichier, p.NomFichier);
    // On an editable combo setCurrentText shows the text even when it is not among the items, so a
    // custom separator such as "|" appears as stored.
    cboSeparateur->setCurrentText(plat::VersQString(p.Separateur));
    FixeTexte(edtDelimiteur, p.Delimiteur);
    AfficheMemoUneLigne(MemoAffConditionGenerale, p.ConditionGenerale);
    cboDedoublonnageColonneAscii->clear();
    // Reads the table selected above and leaves no field selected; the stored field is chosen
    // further down.
    RemplitChampsCible();
    for (const auto& c : p.Colonnes)
        TextesColonne(new QTreeWidgetItem(lstListeColonnesSources), *c);
    RemplitColonnesAscii();
    // The enum value serves as the button id: 1 ticks "Standard". The result of button() is used
    // directly, so Dedoublonnage must hold one of the three ids, 0 to 2.
    boutonsTypeDedoublonnage->button(static_cast<int>(p.Dedoublonnage))->setChecked(true);
    // Set after RemplitColonnesAscii, which puts back whatever text the combo had before it.
    cboDedoublonnageColonneAscii->setCurrentText(plat::VersQString(p.ColonneDedoublonnage));
    Selectionne(cboDedoublonnageColonneCible, p.ChampDedoublonnage);
    AfficheMemoUneLigne(MemoAffDedoublonnageExpert, p.FiltreExpert);
    AfficheDedoublonnage();
    for (const auto& c : p.Correspondances)
        TextesCorrespondance(new QTreeWidgetItem(lstListeCorrespondances), *c);
    ChargeCheminsBase(cboCheminBaseJournal, p.CheminBaseJournal);
    FixeTexte(edtNomFichierJournal, p.NomFichierJournal);
    ChargeCheminsBase(cboCheminBaseArchivage, p.CheminBaseArchivage);
    FixeTexte(edtNomFichierArchivage, p.NomFichierArchivage);
}

// Ticks the boxes from Param. The UTF-8 box is treated apart, because it is offered only when the
// dossier's settings say UTF-8.
void TFenAssistantImport::ChargeCases()
{
    const TParamImport& p = Param;
    const std::pair<QCheckBox*, bool> cases[] = {
        {cacModifierSiDoublon, p.ModifierSiDoublon}, {cacCreationInterdite, p.CreationInterdite},
        {cacMiseABlancAvantImport, p.MiseABlancAvantImport}, {cacSuppressionApresImport, p.SuppressionFichierApresImport},
        {cacNonTraiteSiAbsent, p.ImportNonTraiteSiFichierAbsent}, {cacFichierSansEntete, p.FichierSansEntete},
        {cacActiveJournal, p.ActiverJournal}, {cacJournalRecapitulatif, p.JournalRecapitulatif},
        {cacJournalErreurs, p.JournalErreurs}, {cacJournalEnregAjoutes, p.JournalEnregAjoutes},
        {cacJournalEnregModifies, p.JournalEnregModifies}, {cacJournalEnregIgnores, p.JournalEnregIgnores},
        {cacActiveArchivage, p.ActiverArchivage}};
    for (const auto& [c, v] : cases)
        c->setChecked(v);
    // A missing ParamGeneraux counts as not UTF-8. The box is then hidden and unticked even if the
    // step has ConversionUtf8 set, and SauveTraitement later relies on that hidden state.
    const bool utf8 = ParamGeneraux && ParamGeneraux->EstUTF8();
    cacConversionUTF8->setVisible(utf8);
    cacConversionUTF8->setChecked(utf8 && p.ConversionUtf8);
}

bool TFenAssistantImport::SauveTraitement()
{
    TStructureQRB* document = StructureQRBCourante;
    if (!document || !TraitementEdite(*document))
        return false;
    TParamImport& p = Param;
    // Only part of the values is copied before validation, the rest once it has passed. The source
    // file name needs no copy, as btnNomFichierClick already put it in Param.
    p.TableBDD = TableChoisie();
    p.Separateur = TexteControle(cboSeparateur);
    p.NomFichierJournal = plat::DepuisQString(edtNomFichierJournal->text());
    p.NomFichierArchivage = plat::DepuisQString(edtNomFichierArchivage->text());
    p.ActiverJournal = Coche(cacActiveJournal);
    p.ActiverArchivage = Coche(cacActiveArchivage);
    // A refusal is shown to the user and nothing is written to the document. Param keeps the
    // values just copied, which match the controls, so the user can correct them and save again.
    if (const RefusImport refus = p.Valide(); refus != RefusImport::Aucun) {
        plat::Messages().Information("", MessageRefusImport(refus));
        return false;
    }
    p.CheminFichier = TexteSelectionne(cboCheminBase);
    p.Delimiteur = plat::DepuisQString(edtDelimiteur->text());
    // Reverse of the conversion made on loading: the checked id 2 becomes the expert mode again.
    p.Dedoublonnage = static_cast<TypeDedoublonnage>(boutonsTypeDedoublonnage->checkedId());
    p.ChampDedoublonnage = TexteSelectionne(cboDedoublonnageColonneCible);
    p.ColonneDedoublonnage = TexteControle(cboDedoublonnageColonneAscii);
    p.ModifierSiDoublon = Coche(cacModifierSiDoublon);
    p.CreationInterdite = Coche(cacCreationInterdite);
    p.MiseABlancAvantImport = Coche(cacMiseABlancAvantImport);
    p.SuppressionFichierApresImport = Coche(cacSuppressionApresImport);
    p.ImportNonTraiteSiFichierAbsent = Coche(cacNonTraiteSiAbsent);
    p.FichierSansEntete = Coche(cacFichierSansEntete);
    // isHidden tells whether the box itself was hidden by ChargeCases. isVisible would not do,
    // since it is also false whenever another tab is in front, and the option would then be lost
    // on saving.
    p.ConversionUtf8 = !cacConversionUTF8->isHidden() && Coche(cacConversionUTF8);
    p.CheminBaseJournal = TexteSelectionne(cboCheminBaseJournal);
    p.JournalRecapitulatif = Coche(cacJournalRecapitulatif);
    p.JournalErreurs = Coche(cacJournalErreurs);
    p.JournalEnregAjoutes = Coche(cacJournalEnregAjoutes);
    p.JournalEnregModifies = Coche(cacJournalEnregModifies);
    p.JournalEnregIgnores = Coche(cacJournalEnregIgnores);
    p.CheminBaseArchivage = TexteSelectionne(cboCheminBaseArchivage);
    // Sauve is also told whether the UTF-8 option was offered, so it can tell a box left unticked
    // from one that was not shown.
    return p.Sauve(*document, !cacConversionUTF8->isHidden());
}

// ---------------------------------------------------------------------------------------------
// Display rules

void TFenAssistantImport::AfficheDedoublonnage()
{
    // Id 0 hides everything below, 1 shows the pair made of file value and target field, and 2
    // shows the expert button with its memo. Hidden controls keep their contents, and
    // SauveTraitement saves them whatever the type.
    const int type = boutonsTypeDedoublonnage->checkedId();
    // The casts give the braced list a single element type; labels and combos mixed together would
    // not let it be deduced.
    for (QWidget* w : {static_cast<QWidget*>(lblDedoublonnageColonneAscii), static_cast<QWidget*>(cboDedoublonnageColonneAscii),
                       static_cast<QWidget*>(lblDedoublonnageColonneCible), static_cast<QWidget*>(cboDedoublonnageColonneCible)})
        w->setVisible(type == 1);
    btnDedoublonnageExpert->setVisible(type == 2);
    MemoAffDedoublonnageExpert->setVisible(type == 2);
    MarqueModifie();
}

// Greys out the journal settings without clearing them, so unticking and ticking the box again
// brings back the same choices. The name edit is left out, being read-only in any case.
void TFenAssistantImport::ActiveControlesJournal()
{
    const bool actif = Coche(cacActiveJournal);
    for (QWidget* w : {static_cast<QWidget*>(cboCheminBaseJournal), static_cast<QWidget*>(btnNomFichierJournal),
                       static_cast<QWidget*>(cacJournalRecapitulatif), static_cast<QWidget*>(cacJournalErreurs),
                       static_cast<QWidget*>(cacJournalEnregAjoutes), static_cast<QWidget*>(cacJournalEnregModifies),
                       static_cast<QWidget*>(cacJournalEnregIgnores)})
        w->setEnabled(actif);
}

void TFenAssistantImport::ActiveControlesArchivage()
{
    cboCheminBaseArchivage->setEnabled(Coche(cacActiveArchivage));
    btnNomFichierArchivage->setEnabled(Coche(cacActiveArchivage));
}

// Lists the fields of the selected table for de-duplication. The old fields are removed first, so
// with no table or no database manager the list ends up empty rather than showing those of another
// table.
void TFenAssistantImport::RemplitChampsCible()
{
    cboDedoublonnageColonneCible->clear();
    const std::string table = TableChoisie();
    if (table.empty() || !GestionnaireBDD)
        return;
    TListeStrings champs;
    GestionnaireBDD->ListeChamps(champs, table);
    for (int i = 0; i < champs.DonneNombre(); ++i)
        cboDedoublonnageColonneCible->addItem(plat::VersQString(*champs.DonneChaine(i)));
    // Adding the first item to an empty combo selects it. Going back to -1 avoids a field being
    // chosen that the user never picked; it also means that changing the table drops the earlier
    // choice.
    cboDedoublonnageColonneCible->setCurrentIndex(-1);
}

// Must be called after each change to the set or names of Param.Colonnes. The current text is
// saved first because clear() wipes it, then restored even if no column bears that name any more:
// with "CODE" typed and that column renamed "REF", the list offers "REF" while the text stays
// "CODE".
void TFenAssistantImport::RemplitColonnesAscii()
{
    // Needed here as well as in ChargeTraitement, since the column commands call this method
    // outside a load. They mark the step modified themselves.
    plat::TChargementDialogue chargement(*this);
    const QString texte = cboDedoublonnageColonneAscii->currentText();
    QStringList noms;
    for (const auto& c : Param.Colonnes)
        noms << plat::VersQString(c->NomColonne);
    noms.sort();
    cboDedoublonnageColonneAscii->clear();
    cboDedoublonnageColonneAscii->addItems(noms);
    cboDedoublonnageColonneAscii->setCurrentText(texte);
}

bool TFenAssistantImport::EstTableMultiUsers() const
{
    return TableMultiUsers(GestionnaireBDD, TableChoisie());
}

std::string TFenAssistantImport::TableChoisie() const
{
    return TexteSelectionne(cboTableBDD);
}

// Guards the commands that open a dialog on the target table. The condition and expert-filter
// commands test the table themselves and return without a message.
bool TFenAssistantImport::TableChoisieOuMessage() const
{
    if (!TableChoisie().empty())
        return true;
    plat::Messages().Information("", tx::AucuneTable);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Commands

void TFenAssistantImport::btnNomFichierClick()
{
    // The formula is edited on a copy, so cancelling leaves Param as it was. The null arguments
    // stand for the columns, target fields and memo that btnConditionGeneraleClick does supply.
    std::string copie = Param.NomFichier;
    if (!outils_import::EditeFormule(this, copie, nullptr, nullptr, nullptr))
        return;
    Param.NomFichier = copie;
    FixeTexte(edtNomFichier, copie);
    MarqueModifie();
}

// Same editing as for the source name, but the edit itself holds the value: SauveTraitement reads
// it back from there.
void TFenAssistantImport::EditeNomFichier(QLineEdit* edit)
{
    std::string nom = plat::DepuisQString(edit->text());
    if (!outils_import::EditeFormule(this, nom, nullptr, nullptr, nullptr))
        return;
    FixeTexte(edit, nom);
    MarqueModifie();
}

// Rebuilds the whole column list from the header of a sample file. Cancelling the file choice or
// failing to read the header returns before anything is cleared, so the existing columns survive.
void TFenAssistantImport::btnInitialisationColonnesClick()
{
    const std::string rep = RepertoireEchantillon(DossierOuvert ? DossierOuvert->DonneRepDossier() : std::string(),
                                                  TexteSelectionne(cboCheminBase));
    plat::DemandeFichier demande;
    demande.fenetre = this;
    demande.nom = "DlgFichierAscii";
    demande.repertoire = rep;
    const std::optional<std::string> choisi = plat::ChoisitFichier(demande);
    if (!choisi)
        return;
    std::vector<std::string> noms;
    // The separator, delimiter and header option come from the controls, not from Param, which
    // gets them only on saving. What the user has just typed is thus what cuts the header.
    if (!LitEnteteFichier(*choisi, TexteControle(cboSeparateur),
                          plat::DepuisQString(edtDelimiteur->text()), Coche(cacFichierSansEntete), noms))
        return;
    lstListeColonnesSources->clear();
    Param.Colonnes.clear();
    for (const std::string& nom : noms) {
        auto c = std::make_unique<TPtesColonneSource>();
        c->NomColonne = nom;
        // The row is written before the record is moved into the vector, because c is null after
        // the move. Only the name is known here; the other properties keep their defaults.
        TextesColonne(new QTreeWidgetItem(lstListeColonnesSources), *c);
        Param.Colonnes.push_back(std::move(c));
    }
    MarqueModifie();
    RemplitColonnesAscii();
}

void TFenAssistantImport::btnAjouterColonneClick()
{
    // The new record belongs to this method until it is accepted. On cancel the pointer frees it,
    // and neither the view nor the vector has changed. It is declared before the dialog, so it
    // outlives it.
    auto c = std::make_unique<TPtesColonneSource>();
    TFenColonneSource dlg(this, c.get());
    if (dlg.exec() != QDialog::Accepted)
        return;
    TextesColonne(new QTreeWidgetItem(lstListeColonnesSources), *c);
    Param.Colonnes.push_back(std::move(c));
    MarqueModifie();
    RemplitColonnesAscii();
}

void TFenAssistantImport::ModifieColonne()
{
    // The dialog works on the record held in Param.Colonnes, and TextesColonne is handed over to
    // rewrite its row. A false result skips both the refresh of the names and the modified mark.
    if (!listes_enregistrements::ModifieLigne(lstListeColonnesSources, Param.Colonnes, [this](TPtesColonneSource& c) {
            TFenColonneSource dlg(this, &c);
            return dlg.exec() == QDialog::Accepted;
        }, TextesColonne))
        return;
    RemplitColonnesAscii();
    MarqueModifie();
}

void TFenAssistantImport::btnSupprimerColonneClick()
{
    const std::vector<int> l = vues_listes::LignesSelectionnees(lstListeColonnesSources);
    if (l.empty())
        return;
    // The row number indexes the vector, so selected row 2 names Param.Colonnes[2]. Only the first
    // selected row is named in the question. The reference points into the record and must not be
    // used after the deletion below.
    const std::string& nom = Param.Colonnes[static_cast<std::size_t>(l.front())]->NomColonne;
    if (!plat::Messages().Question(tx::Suppression, plat::Complete(tx::ConfirmeSuppressionColonne, {nom})))
        return;
    SupprimeLignesSelectionnees(&Param.Colonnes, lstListeColonnesSources);
    MarqueModifie();
    RemplitColonnesAscii();
}

void TFenAssistantImport::btnAjouterZoneClick()
{
    if (!TableChoisieOuMessage())
        return;
    auto c = std::make_unique<TPtesCorrespondanceImport>();
    // The dialog needs both the current columns and the table, hence the table check above.
    TFenCorrespondanceImport dlg(this, c.get(), Param.Colonnes, TableChoisie());
    if (dlg.exec() != QDialog::Accepted)
        return;
    TextesCorrespondance(new QTreeWidgetItem(lstListeCorrespondances), *c);
    Param.Correspondances.push_back(std::move(c));
    MarqueModifie();
}

void TFenAssistantImport::ModifieCorrespondance()
{
    if (!TableChoisieOuMessage())
        return;
    // Tested here so that an empty selection gets a message, whereas cancelling the dialog further
    // down stays silent.
    if (vues_listes::LignesSelectionnees(lstListeCorrespondances).empty()) {
        plat::Messages().Information("", tx::AucuneCorrespondance);
        return;
    }
    if (listes_enregistrements::ModifieLigne(lstListeCorrespondances, Param.Correspondances, [this](TPtesCorrespondanceImport& c) {
            TFenCorrespondanceImport dlg(this, &c, Param.Colonnes, TableChoisie());
            return dlg.exec() == QDialog::Accepted;
        }, TextesCorrespondance))
        MarqueModifie();
}

void TFenAssistantImport::btnSupprimerZoneClick()
{
    const std::vector<int> l = vues_listes::LignesSelectionnees(lstListeCorrespondances);
    if (l.empty()) {
        plat::Messages().Information("", tx::AucuneCorrespondance);
        return;
    }
    // The question reuses the text for deleting a column, filled in with the target field. As with
    // columns, this reference is good only until the rows are deleted.
    const std::string& champ = Param.Correspondances[static_cast<std::size_t>(l.front())]->ChampCible;
    if (!plat::Messages().Question(tx::Suppression, plat::Complete(tx::ConfirmeSuppressionColonne, {champ})))
        return;
    SupprimeLignesSelectionnees(&Param.Correspondances, lstListeCorrespondances);
    MarqueModifie();
}

void TFenAssistantImport::btnConditionGeneraleClick()
{
    const std::string table = TableChoisie();
    if (table.empty())
        return;
    TListeTabStrings champs;
    outils_import::ChampsTable(table, false, champs);
    // Here the editor receives the formula in Param itself, along with the memo that displays it,
    // so nothing is copied back afterwards.
    if (outils_import::EditeFormule(this, Param.ConditionGenerale, &Param.Colonnes, &champs, MemoAffConditionGenerale))
        MarqueModifie();
}

void TFenAssistantImport::btnDedoublonnageExpertClick()
{
    const std::string table = TableChoisie();
    if (table.empty())
        return;
    // The names are gathered into a local list declared before the dialog, so the pointer given to
    // it stays good for as long as it runs.
    TListeStrings colonnes;
    NomsColonnes(Param.Colonnes, colonnes);
    TDlgFiltreBDD dlg(this, &Param.FiltreExpert, table, nullptr, nullptr, &colonnes);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The dialog was given the address of the filter but not the memo, so the display is refreshed
    // here, once it has been accepted.
    AfficheMemoUneLigne(MemoAffDedoublonnageExpert, Param.FiltreExpert);
    MarqueModifie();
}

void TFenAssistantImport::btnMultiUtilisateursClick()
{
    if (!TableChoisieOuMessage())
        return;
    // The formula goes straight from Param to the dialog. No control here displays it, so
    // accepting only has to mark the step modified.
    TFenMajMultiUsers dlg(this, TableChoisie(), &Param.Colonnes, Param.FmlMultiUsers);
    if (dlg.exec() == QDialog::Accepted)
        MarqueModifie();
}

void InscritEditeurImport()
{
    // The factory captures nothing, so it can be called long after this function has returned.
    // Each call builds a new editor owned by its parent p, if there is one; its contents come
    // later, from ChargeTraitement.
    InscritEditeurTraitement(GenreEditeurTraitement::Import,
                             [](QWidget* p, bool modal) { return new TFenAssistantImport(p, modal); });
}
