/*
 * Creates, edits, renames or deletes one help table stored as a child block of a QRB block. The
 * constructor builds the controls, fills the lists, loads an existing block into aide_ and
 * connects the signals last. While the window is open, columns, target tables, filter and formulas
 * are changed directly in aide_; the plain controls are read back by LitControles when Refus
 * checks the entries, and ValideOk then writes the block. The help type (0 table fields, 1 files
 * in a folder, 2 files held in a field) decides which panel shows. Row i of the current list must
 * match aide_.Colonnes[i].
 */
#include "database/qt/FProprietesAide.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/Chaines.h"
#include "base/Identifiants.h"
#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "base/qt/VuesListes.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/DlgFiltreBDD.h"
#include "database/qt/FAideAvancee.h"
#include "database/qt/FChoixTables.h"
#include "database/qt/FPtesColonneAide.h"
#include "database/qt/OutilsRequetes.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "formula/qt/FDlgFml.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"
#include "qrb/TypesZones.h"

using namespace plat::litteraux;
using outils_bdd::Bouton;
using outils_bdd::Choisit;
using outils_bdd::Choix;
using outils_bdd::Liste;
using outils_bdd::Case;

TFenProprietesAide* FenProprietesAide = nullptr;

namespace {

using plat::Q;

std::string T(const QString& t)
{
    return plat::DepuisQString(t);
}


// Creates a named line edit, limited to the digit editor class when chiffres is set. It has no
// parent yet; the layout it is added to gives it one, and with it an owner.
QLineEdit* Ligne(const char* nom, bool chiffres = false, bool lecture = false)
{
    QLineEdit* e = chiffres ? new TEditChiffres : new QLineEdit;
    e->setObjectName(nom);
    e->setReadOnly(lecture);
    return e;
}

// A small read-only view of a formula or filter. The value itself lives in aide_, so changing the
// text here alone would have no effect on what is saved.
QPlainTextEdit* Affichage(const char* nom)
{
    auto* m = new QPlainTextEdit;
    m->setObjectName(nom);
    m->setReadOnly(true);
    m->setMaximumHeight(50);
    return m;
}



// Sorted entries, after an optional empty one.
void Remplit(QComboBox* c, QStringList elements, bool videDabord = false)
{
    c->clear();
    // The list was passed by value, so sorting leaves the caller's order alone. The blank entry is
    // added after the sort and before the rest to keep it on top.
    elements.sort();
    if (videDabord)
        c->addItem(QString());
    c->addItems(elements);
    // Qt selects the first entry when items are added to an empty combo. Without this reset, a
    // field nobody chose would be read back by LitControles as the first name in the list.
    c->setCurrentIndex(-1);
}

// Collects the field names of the given tables without duplicates, in the order ListeChamps
// returns them. The result is empty when no database description is open or no table is named, so
// callers need no check of their own.
QStringList Champs(const std::string& tables, const std::optional<std::string>& gardes)
{
    QStringList l;
    if (!GestionnaireBDD || tables.empty())
        return l;
    TListeStrings champs;
    GestionnaireBDD->ListeChamps(champs, tables, std::nullopt, false, gardes);
    for (int i = 0; i < champs.DonneNombre(); ++i)
        if (const std::string* s = champs.DonneChaine(i); s && !l.contains(Q(*s)))
            l << Q(*s);
    return l;
}

// The selector "L" is what the combos for file content use; RemplitDestination calls Champs with
// "A" for the link fields.
QStringList ChampsFichiers(const std::string& table)
{
    return Champs(table, std::string("L"));
}

// Without an open database description no field exists, so AjouteColonne then adds nothing.
bool ChampExiste(const std::string& nom)
{
    return GestionnaireBDD && GestionnaireBDD->ChercheChamp(nom);
}

} // namespace

// A null nom means a new help table. With a nom that has no block yet, the name is prefilled and
// the defaults of aide_ are used. The block is not owned and may be null, in which case ValideOk
// refuses to save.
TFenProprietesAide::TFenProprietesAide(QWidget* proprietaire, TtplBlocQRB* bloc, const std::string* nom,
                                       std::string* retour)
    : plat::TDialogueBase(proprietaire), bloc_(bloc), retour_(retour)
{
    setObjectName("TFenProprietesAide");
    setWindowTitle(Q("Propriétés table d'aide"_ansi));
    Construit();
    // Must run before Charge, because stored values are selected among entries that have to be in
    // the combos already.
    RemplitListes();
    const TtplBlocQRB* existant = nullptr;
    if (nom) {
        edtNomCle->setText(Q(*nom));
        // Kept to recognise a rename in ValideOk; it stays empty for a new help table.
        nomInitial_ = *nom;
        existant = bloc_ ? ChercheBlocAide(*bloc_, *nom) : nullptr;
    }
    // Shows the defaults held by aide_, which matter when there is no block to load; Charge
    // overwrites these four fields otherwise.
    edtLargeurFenetre->setText(Q(aide_.Largeur));
    edtHauteurFenetre->setText(Q(aide_.Hauteur));
    edtPositionX->setText(Q(aide_.PositionX));
    edtPositionY->setText(Q(aide_.PositionY));
    if (existant)
        Charge(*existant);
    // Asked for after Charge, since the answer depends on the type radio that Charge sets.
    QTreeWidget* vue = ListeCourante();
    for (size_t i = 0; i < aide_.Colonnes.size(); ++i) {
        // The item is appended to its parent list and owned by it. AfficheLigne then finds it by
        // index, so it has to exist first.
        new QTreeWidgetItem(vue);
        AfficheLigne(vue, static_cast<int>(i));
    }
    if (!aide_.FiltreFixe.empty())
        (aide_.Type == 2 ? memoAffFiltreFixeChampFichier : memoAffFiltreFixe)->setPlainText(Q(aide_.FiltreFixe));
    // False keeps the columns just loaded; true, used when the user changes the type, would clear
    // them.
    AppliqueType(false);
    edtHauteurFenetre->setVisible(grpHauteurFenetre->ItemIndex() == 0);
    lblHauteurFenetre->setVisible(grpHauteurFenetre->ItemIndex() == 0);
    // Comes after the rows are created, because it may append the key column, whose row must land
    // at the same index as in aide_.Colonnes.
    if (aide_.Type == 2)
        AppliqueMiseAJour(false);
    // Connected at the end, so none of the handlers set up there can run while the controls are
    // still being filled.
    Connecte();
    chargement_ = false;
    edtNomCle->setFocus();
}

// Creates the controls without stored values. The three type panels are built whatever the type,
// so LitControles can read their controls even when they are hidden.
void TFenProprietesAide::Construit()
{
    auto* page = new QVBoxLayout(this);
    auto* haut = new QFormLayout;
    edtNomCle = Ligne("edtNomCle");
    haut->addRow(Q("Nom Clé :"_ansi), edtNomCle);
    edtTitreFenetreAide = Ligne("edtTitreFenetreAide");
    haut->addRow(Q("Titre fenêtre :"_ansi), edtTitreFenetreAide);
    // The order of these choices is the stored type: 0 fields of a table, 1 files in a folder, 2
    // files held in a field. Reordering them would change the meaning of saved help tables and of
    // the type tests below.
    grpTypeAide = new TGroupeRadio({Q("Aide sur des champs d'une table"), Q("Aide sur des fichiers stockés dans un "
                                                                             "répertoire"_ansi),
                                    Q("Aide sur des fichiers encapsulés dans un champ"_ansi)},
                                   1);
    grpTypeAide->setObjectName("grpTypeAide");
    grpTypeAide->FixeItemIndex(0);
    haut->addRow(Q("Type aide"), grpTypeAide);
    auto* taille = new QHBoxLayout;
    edtLargeurFenetre = Ligne("edtLargeurFenetre", true);
    taille->addWidget(edtLargeurFenetre);
    taille->addWidget(new QLabel("pixels"));
    // Index 0 is a fixed height and 1 a dynamic one; the pixel field is shown for index 0.
    grpHauteurFenetre = new TGroupeRadio({"Fixe", "Dynamique"}, 2);
    grpHauteurFenetre->setObjectName("grpHauteurFenetre");
    grpHauteurFenetre->FixeItemIndex(0);
    taille->addWidget(grpHauteurFenetre);
    edtHauteurFenetre = Ligne("edtHauteurFenetre", true);
    lblHauteurFenetre = new QLabel("pixels");
    lblHauteurFenetre->setObjectName("lblHauteurFenetre");
    taille->addWidget(edtHauteurFenetre);
    taille->addWidget(lblHauteurFenetre);
    haut->addRow(Q("Largeur fenêtre :"_ansi), taille);
    cboNbEnregPage = Liste("cboNbEnregPage");
    // Editable, so a typed count is accepted beside Auto. For that reason the value is loaded with
    // setEditText and read with currentText.
    cboNbEnregPage->setEditable(true);
    cboNbEnregPage->addItem("Auto");
    haut->addRow(Q("Nombre d'enregistrements par page :"), cboNbEnregPage);
    haut->addRow(new QLabel(Q("La valeur Auto charge les enregistrements page par page (100 au maximum par page)")));
    grpAspectAide = new TGroupeRadio({Q("Fenêtre flottante"_ansi), Q("Objet combo")}, 2);
    grpAspectAide->setObjectName("grpAspectAide");
    grpAspectAide->FixeItemIndex(0);
    haut->addRow(Q("Aspect table d'aide"), grpAspectAide);
    cacCacherEnteteColonnes = Case("cacCacherEnteteColonnes", "Cacher les entêtes de colonnes"_ansi, false);
    cacDedoublonnageEnregOk = Case("cacDedoublonnageEnregOk", "Dédoublonnage des lignes d'enregistrements"_ansi, false);
    cacSaisieMultiples = Case("cacSaisieMultiples", "Capture multi-valeurs dans la même zone de destination"_ansi, false);
    cacSaisieMultiples->setToolTip(Q("Les données capturées sont ajoutées aux données déjà présentes dans la ou les "
                                     "zones de destination avec un ';' comme séparateur (pour le mémo un saut de "
                                     "ligne)."_ansi));
    for (QCheckBox* c : {cacCacherEnteteColonnes, cacDedoublonnageEnregOk, cacSaisieMultiples})
        haut->addRow(c);
    auto* positions = new QHBoxLayout;
    edtPositionX = Ligne("edtPositionX", true);
    edtPositionY = Ligne("edtPositionY", true);
    positions->addWidget(new QLabel("Position gauche :"));
    positions->addWidget(edtPositionX);
    positions->addWidget(new QLabel("Position haut :"));
    positions->addWidget(edtPositionY);
    haut->addRow(positions);
    page->addLayout(haut);
    PanneauType0 = new QWidget;
    PanneauType0->setObjectName("PanneauType0");
    PanneauType1 = new QWidget;
    PanneauType1->setObjectName("PanneauType1");
    PanneauType2 = new QWidget;
    PanneauType2->setObjectName("PanneauType2");
    ConstruitType0(PanneauType0);
    ConstruitType1(PanneauType1);
    ConstruitType2(PanneauType2);
    // The panels share the remaining height; AppliqueType leaves just one of them visible.
    for (QWidget* p : {PanneauType0, PanneauType1, PanneauType2})
        page->addWidget(p, 1);
    btnSupprimerAide = Bouton("btnSupprimerAide", "Supprimer table d'aide");
    btnParametresAvances = Bouton("btnParametresAvances", "Paramètres avancés"_ansi);
    btnOK = Bouton("btnOK", "OK");
    btnAnnuler = Bouton("btnAnnuler", "Annuler");
    page->addLayout(plat::LigneBoutons({btnSupprimerAide, btnParametresAvances, btnOK, btnAnnuler}));
}

void TFenProprietesAide::ConstruitType0(QWidget* parent)
{
    parent->setObjectName("PanneauType0");
    auto* v = new QVBoxLayout(parent);
    v->addWidget(new QLabel(Q("Définition des zones de la table d'aide"_ansi)));
    auto* tables = new QHBoxLayout;
    btnTablesBDD = Bouton("btnTablesBDD", "Tables ciblées"_ansi);
    // Read-only because the tables come from the table chooser; aide_.Tables holds the value and
    // this field mirrors it.
    edtTablesBDD = Ligne("edtTablesBDD", false, true);
    tables->addWidget(btnTablesBDD);
    tables->addWidget(edtTablesBDD, 1);
    v->addLayout(tables);
    lstListeColonnesAide = ListeRapport({"Colonne", Q("Cachée"_ansi), "Capture", "Tri"});
    lstListeColonnesAide->setObjectName("lstListeColonnesAide");
    // Several rows can be selected for deletion, while editing takes the first selected one.
    lstListeColonnesAide->setSelectionMode(QAbstractItemView::ExtendedSelection);
    v->addWidget(lstListeColonnesAide, 1);
    // The names follow a fixed order: add, modify, delete, then the four moves (first, back one,
    // forward one, last).
    const auto b = outils_bdd::BoutonsListe({"btnAjouterZone", "btnModifierZone", "btnSupprimerZone",
                                             "btnPositionDebut", "btnReculeUn", "btnAvanceUn", "btnPositionFin"},
                                            {"Ajouter", "Modifier", "Supprimer"});
    btnAjouterZone = b.Ajouter;
    btnModifierZone = b.Modifier;
    btnSupprimerZone = b.Supprimer;
    // Receives the list and the column vector together, since a move has to apply to both for row
    // i to remain column i. The empty lambda means nothing more is needed after a move.
    outils_bdd::ConnecteDeplacements(this, b, lstListeColonnesAide, &aide_.Colonnes, [] {});
    v->addLayout(b.Ligne);
    auto* filtre = new QHBoxLayout;
    btnFiltreFixeSQL = Bouton("btnFiltreFixeSQL", "Filtre fixe");
    memoAffFiltreFixe = Affichage("memoAffFiltreFixe");
    filtre->addWidget(btnFiltreFixeSQL);
    filtre->addWidget(memoAffFiltreFixe, 1);
    v->addLayout(filtre);
}

// Panel for files in a folder. Formulas are edited through buttons, and three of those buttons
// appear only while the box beside them is ticked.
void TFenProprietesAide::ConstruitType1(QWidget* parent)
{
    parent->setObjectName("PanneauType1");
    auto* f = new QFormLayout(parent);
    cboCheminBaseFichier = Liste("cboCheminBaseFichier");
    cboCheminBaseFichier->setToolTip(Q("Repertoire de base dans lequel sont stockés vos fichiers texte"_ansi));
    // The fixed folder tokens; RemplitListes adds one for each private folder that is configured.
    cboCheminBaseFichier->addItems({"<REP_DOSSIER_WORK_SYSTEM>", "<REP_DOSSIER_WORK_TMP>", "<REP_DOSSIER_WORK_USERS>"});
    f->addRow(Q("Répertoire de base : "_ansi), cboCheminBaseFichier);
    btnRepertoireFichiers = Bouton("btnRepertoireFichiers", "Répertoire des fichiers"_ansi);
    memRepertoireFichiers = Affichage("memRepertoireFichiers");
    f->addRow(btnRepertoireFichiers, memRepertoireFichiers);
    edtExtensionsFichier = Ligne("edtExtensionsFichier");
    f->addRow(Q("Extensions des fichiers affichés :"_ansi), edtExtensionsFichier);
    f->addRow(new QLabel("Exemple : docx;xlsx;pdf"));
    cboCaptureFichier = Liste("cboCaptureFichier");
    f->addRow(Q("Zone de destination :"), cboCaptureFichier);
    cacAutorisationEffaceFichiers = Case("cacAutorisationEffaceFichiers", "Autorisé à effacer les fichiers"_ansi, false);
    btnAutoriseSupprimerFichiersSi =
        Bouton("btnAutoriseSupprimerFichiersSi", "Condition d'autorisation de la suppression");
    f->addRow(cacAutorisationEffaceFichiers, btnAutoriseSupprimerFichiersSi);
    cacFiltreFichiersUtilisateur =
        Case("cacFiltreFichiersUtilisateur", "Initialisation du filtre utilisateur des fichiers", false);
    btnFiltreFichiersUtilisateur = Bouton("btnFiltreFichiersUtilisateur", "Filtre fichiers");
    f->addRow(cacFiltreFichiersUtilisateur, btnFiltreFichiersUtilisateur);
    cacFiltreRepertoiresUtilisateur =
        Case("cacFiltreRepertoiresUtilisateur", "Initialisation du filtre utilisateur des répertoires"_ansi, false);
    btnFiltreRepertoiresUtilisateur = Bouton("btnFiltreRepertoiresUtilisateur", "Filtre répertoires"_ansi);
    f->addRow(cacFiltreRepertoiresUtilisateur, btnFiltreRepertoiresUtilisateur);
    cacNoeudsSousRepertoiresOuverts = Case("cacNoeudsSousRepertoiresOuverts",
                                           "Fichiers des sous-répertoires visibles à l'ouverture"_ansi, false);
    cacAfficheDateFichiers = Case("cacAfficheDateFichiers", "Afficher date/heure fichier", false);
    // Despite its name, this box is about the file size: its label says so, and Charge and
    // LitControles tie it to AfficherTaille.
    cacAfficheHeureFichiers = Case("cacAfficheHeureFichiers", "Afficher taille fichier", false);
    for (QCheckBox* c : {cacNoeudsSousRepertoiresOuverts, cacAfficheDateFichiers, cacAfficheHeureFichiers})
        f->addRow(c);
}

// Panel for files held in a field, with one tab for the source and one for the destination. The
// destination tab holds two alternative panels, one for updating the current record and one for
// creating a record in another table.
void TFenProprietesAide::ConstruitType2(QWidget* parent)
{
    parent->setObjectName("PanneauType2");
    auto* v = new QVBoxLayout(parent);
    Onglets = new QTabWidget;
    Onglets->setObjectName("Onglets");
    v->addWidget(Onglets);
    auto* sources = new QWidget;
    auto* s = new QFormLayout(sources);
    cboTableSourceBaseChampFichier = Liste("cboTableSourceBaseChampFichier");
    s->addRow(Q("Table de base contenant un champ de type fichier encapsulé :"_ansi), cboTableSourceBaseChampFichier);
    btnAutresTablesSourceChampFichier = Bouton("btnAutresTablesSourceChampFichier", "Tables ciblées additionnelles"_ansi);
    edtTablesCibleesAdditionnelles = Ligne("edtTablesCibleesAdditionnelles", false, true);
    s->addRow(btnAutresTablesSourceChampFichier, edtTablesCibleesAdditionnelles);
    btnFiltreFixeChampFichier = Bouton("btnFiltreFixeChampFichier", "Filtre fixe");
    memoAffFiltreFixeChampFichier = Affichage("memoAffFiltreFixeChampFichier");
    s->addRow(btnFiltreFixeChampFichier, memoAffFiltreFixeChampFichier);
    // Both source combos stay empty until a base table is chosen; RemplitSources fills them from
    // its fields.
    cboNomSourceChampFichier = Liste("cboNomSourceChampFichier");
    cboNomSourceChampFichierVignette = Liste("cboNomSourceChampFichierVignette");
    s->addRow(Q("Champ de type fichier encapsulé :"_ansi), cboNomSourceChampFichier);
    s->addRow(Q("Champ vignette de type fichier encapsulé :"_ansi), cboNomSourceChampFichierVignette);
    Onglets->addTab(sources, Q("Données sources"_ansi));

    auto* destination = new QWidget;
    auto* d = new QVBoxLayout(destination);
    // Index 0 updates the current record and index 1 creates one elsewhere. AppliqueMiseAJour and
    // LitControles depend on this order.
    grpTypeMiseAJourChampFichier = new TGroupeRadio(
        {Q("Mettre à jour la fiche courante"_ansi), Q("Créer un enregistrement dans une autre table"_ansi)}, 2);
    grpTypeMiseAJourChampFichier->setObjectName("grpTypeMiseAJourChampFichier");
    grpTypeMiseAJourChampFichier->FixeItemIndex(0);
    d->addWidget(grpTypeMiseAJourChampFichier);
    lstCapturesChampFichier = ListeRapport({"Colonne", Q("Cachée"_ansi), "Capture", "Tri"});
    lstCapturesChampFichier->setObjectName("lstCapturesChampFichier");
    lstCapturesChampFichier->setSelectionMode(QAbstractItemView::ExtendedSelection);
    d->addWidget(lstCapturesChampFichier, 1);
    const auto b = outils_bdd::BoutonsListe(
        {"btnAjouterCaptureChampFichier", "btnModifierCaptureChampFichier", "btnSupprimerCaptureChampFichier",
         "btnPositionDebutCaptureChampFichier", "btnReculeUnCaptureChampFichier", "btnAvanceUnCaptureChampFichier",
         "btnPositionFinCaptureChampFichier"},
        {"Ajouter", "Modifier", "Supprimer"});
    btnAjouterCaptureChampFichier = b.Ajouter;
    btnModifierCaptureChampFichier = b.Modifier;
    btnSupprimerCaptureChampFichier = b.Supprimer;
    // The same vector serves both column lists. This causes no clash because just one list is
    // filled at a time, the one ListeCourante returns.
    outils_bdd::ConnecteDeplacements(this, b, lstCapturesChampFichier, &aide_.Colonnes, [] {});
    d->addLayout(b.Ligne);
    PanneauMajFiche = new QWidget;
    PanneauMajFiche->setObjectName("PanneauMajFiche");
    auto* maj = new QFormLayout(PanneauMajFiche);
    cboDestinationContenuFichier = Liste("cboDestinationContenuFichier");
    cboDestinationContenuFichierVignette = Liste("cboDestinationContenuFichierVignette");
    maj->addRow(Q("Champ de destination du contenu du fichier :"), cboDestinationContenuFichier);
    maj->addRow(Q("Champ de destination du contenu du fichier vignette :"), cboDestinationContenuFichierVignette);
    d->addWidget(PanneauMajFiche);
    PanneauCreationEnregistrement = new QWidget;
    PanneauCreationEnregistrement->setObjectName("PanneauCreationEnregistrement");
    auto* cree = new QFormLayout(PanneauCreationEnregistrement);
    cboTableDestinationChampFichier = Liste("cboTableDestinationChampFichier");
    // Twins of the two combos in the update panel. LitControles reads one pair or the other
    // according to the update choice, so both are stored in the same two fields of aide_.
    cboDestinationContenuFichier2 = Liste("cboDestinationContenuFichier2");
    cboDestinationContenuFichierVignette2 = Liste("cboDestinationContenuFichierVignette2");
    cboChampLienPid = Liste("cboChampLienPid");
    cboValeurLienPid = Liste("cboValeurLienPid");
    cboActualiseListeStandard = Liste("cboActualiseListeStandard");
    cree->addRow("Table de destination :", cboTableDestinationChampFichier);
    cree->addRow("Destination du contenu du fichier :", cboDestinationContenuFichier2);
    cree->addRow("Destination du contenu du fichier vignette :", cboDestinationContenuFichierVignette2);
    cree->addRow(Q("Champ contenant la clé :"_ansi), cboChampLienPid);
    cree->addRow(Q("Initialisé avec la valeur de la clé :"_ansi), cboValeurLienPid);
    cree->addRow("Id Liste standard :", cboActualiseListeStandard);
    cree->addRow(new QLabel(Q("Indiquer l'id de la liste standard à actualiser "_ansi)));
    // Matches the initial radio index 0, until AppliqueMiseAJour sets the two panels.
    PanneauCreationEnregistrement->hide();
    d->addWidget(PanneauCreationEnregistrement);
    Onglets->addTab(destination, Q("Destination des informations capturées"_ansi));
}

// Fills the lists that do not depend on the help table.
void TFenProprietesAide::RemplitListes()
{
    // Stays empty without a block, and the lists drawn from it are then empty too.
    TListeTabStrings zones;
    if (bloc_) {
        bloc_->RecenseZones(zones, false, true, true, false);
        zones.TrieCroissant();
    }
    if (ParamGeneraux) {
        const std::string* prives[] = {&ParamGeneraux->CheminDossierPrive1, &ParamGeneraux->CheminDossierPrive2,
                                       &ParamGeneraux->CheminDossierPrive3};
        // The token carries the folder's own number, not its rank among the filled ones. If just
        // the second path is set, the single entry is <REP_DOSSIER_PRIVE2>, so a stored token
        // keeps its meaning when another path is added.
        for (int i = 0; i < 3; ++i)
            if (!prives[i]->empty())
                cboCheminBaseFichier->addItem(Q("<REP_DOSSIER_PRIVE" + std::to_string(i + 1) + ">"));
    }
    const TStructureQRB* doc = bloc_ ? bloc_->Document : nullptr;
    // The table of the current screen, read from the block's configuration. It is empty without a
    // document, and the two destination combos are then empty as well.
    const std::string ecran = doc ? doc->LitConfig(bloc_, "TableBDD") : std::string();
    Remplit(cboDestinationContenuFichier, ChampsFichiers(ecran));
    // The thumbnail is optional, hence the blank first entry that lets the user clear it.
    Remplit(cboDestinationContenuFichierVignette, ChampsFichiers(ecran), true);
    QStringList capture, pid;
    // When a standard list supplies the zones, they replace the scan of the block's zones for the
    // capture combo, and no key zone is collected.
    if (auto liste = bloc_ ? ZonesListeStandard(*bloc_, GestionnaireBDD) : std::nullopt) {
        for (const std::string& z : *liste)
            capture << Q(z);
    } else
        for (int i = 0; i < zones.DonneNombre(); ++i) {
            const std::string id = *zones.DonneCellule(i, 0);
            const std::string* libelle = zones.DonneCellule(i, 1);
            // Just the zones labelled Saisie are offered as a target for a captured file.
            if (libelle && *libelle == "Saisie")
                capture << Q(id);
            // Keeps the zones that hold a record key, recognised by name: CLIENT.ID_CLIENT and
            // CLIENT.PID_GROUPE qualify, CLIENT.IDENT does not because the underscore is missing.
            if (id.find(".ID_") != std::string::npos || id.find(".PID_") != std::string::npos)
                pid << Q(id);
        }
    Remplit(cboCaptureFichier, capture);
    Remplit(cboValeurLienPid, pid);
    // Tables with at least one file field. The same list serves as source and as destination.
    QStringList tablesFichiers;
    if (GestionnaireBDD)
        for (const auto& t : GestionnaireBDD->Tables)
            if (!ChampsFichiers(t->Nom).isEmpty())
                tablesFichiers << Q(t->Nom);
    Remplit(cboTableSourceBaseChampFichier, tablesFichiers);
    Remplit(cboTableDestinationChampFichier, tablesFichiers);
    QStringList listes;
    // Offers the key names of the standard and advanced lists in the document, from which the user
    // picks the one to refresh.
    if (doc) {
        for (const TtplBlocQRB* t : doc->ListeBlocs("tpl_traitement")) {
            const int type = t->DonneTypeTraitement();
            if (type == TRAITEMENT_LISTE_STANDARD || type == TRAITEMENT_LISTE_AVANCEE)
                listes << Q(t->DonneNomCle());
        }
    }
    Remplit(cboActualiseListeStandard, listes);
}

// Reads the block into aide_, then copies aide_ to the controls. The columns, the fixed filter and
// the panel visibility are left to the constructor, which handles them after this call.
void TFenProprietesAide::Charge(const TtplBlocQRB& bloc)
{
    LitAide(bloc, aide_);
    // Set early, because ListeCourante and AppliqueType later read the type from this radio and
    // not from aide_.
    grpTypeAide->FixeItemIndex(aide_.Type);
    if (aide_.Type == 2)
        ChargeEncapsule();
    edtTablesBDD->setText(Q(aide_.Tables));
    // Types 0 and 2 share one table string, shown in a field on each of their panels.
    edtTablesCibleesAdditionnelles->setText(Q(aide_.Tables));
    edtTitreFenetreAide->setText(Q(aide_.Titre));
    // An empty zone leaves the combo with no selection, as RemplitListes set it.
    if (!aide_.ZoneCapture.empty())
        Choisit(cboCaptureFichier, aide_.ZoneCapture);
    Choisit(cboCheminBaseFichier, aide_.RepertoireBase);
    memRepertoireFichiers->setPlainText(Q(aide_.CheminFichiers));
    grpAspectAide->FixeItemIndex(aide_.AspectCombo ? 1 : 0);
    cacCacherEnteteColonnes->setChecked(aide_.CacherEntetes);
    cacDedoublonnageEnregOk->setChecked(aide_.Dedoublonnage);
    cboNbEnregPage->setEditText(Q(aide_.NbEnregPage));
    edtPositionX->setText(Q(aide_.PositionX));
    edtPositionY->setText(Q(aide_.PositionY));
    edtLargeurFenetre->setText(Q(aide_.Largeur));
    grpHauteurFenetre->FixeItemIndex(aide_.HauteurDynamique ? 1 : 0);
    edtHauteurFenetre->setText(Q(aide_.Hauteur));
    cacSaisieMultiples->setChecked(aide_.SaisieMultiple);
    edtExtensionsFichier->setText(Q(aide_.Extensions));
    cacAutorisationEffaceFichiers->setChecked(aide_.AutorisationEffacement);
    cacFiltreFichiersUtilisateur->setChecked(aide_.FiltreFichiersActif);
    cacFiltreRepertoiresUtilisateur->setChecked(aide_.FiltreRepertoiresActif);
    cacAfficheDateFichiers->setChecked(aide_.AfficherDate);
    cacAfficheHeureFichiers->setChecked(aide_.AfficherTaille);
    cacNoeudsSousRepertoiresOuverts->setChecked(aide_.NoeudsOuverts);
}

// Restores the type 2 controls from aide_. The order matters: each dependent combo is filled from
// the choice above it before its own stored value is selected.
void TFenProprietesAide::ChargeEncapsule()
{
    Choisit(cboTableSourceBaseChampFichier, aide_.TableChampFichier);
    // Reads the base table from the combo just set and rebuilds the two source lists, which drops
    // their selection. Selecting the stored fields earlier would be lost.
    RemplitSources();
    Choisit(cboNomSourceChampFichier, aide_.ChampSource);
    Choisit(cboNomSourceChampFichierVignette, aide_.ChampSourceVignette);
    // In update mode the creation panel keeps its combos without a selection, and the return skips
    // them.
    if (aide_.MajFicheCourante) {
        grpTypeMiseAJourChampFichier->FixeItemIndex(0);
        Choisit(cboDestinationContenuFichier, aide_.ChampDestination);
        Choisit(cboDestinationContenuFichierVignette, aide_.ChampDestinationVignette);
        return;
    }
    grpTypeMiseAJourChampFichier->FixeItemIndex(1);
    Choisit(cboTableDestinationChampFichier, aide_.TableDestination);
    // Without a destination table there are no fields to list. When there is one, this has to come
    // before the selections below, since it rebuilds three of those combos.
    if (!aide_.TableDestination.empty())
        RemplitDestination();
    Choisit(cboDestinationContenuFichier2, aide_.ChampDestination);
    Choisit(cboDestinationContenuFichierVignette2, aide_.ChampDestinationVignette);
    Choisit(cboChampLienPid, aide_.ChampLienPid);
    Choisit(cboValeurLienPid, aide_.ValeurLienPid);
    Choisit(cboActualiseListeStandard, aide_.IdListeStandard);
}

// Wires the controls to their handlers. The equivalent buttons of the type 0 and type 2 panels
// share one handler, which finds the right list through ListeCourante.
void TFenProprietesAide::Connecte()
{
    // True, because columns defined for one help type are not carried over to another.
    connect(grpTypeAide, &TGroupeRadio::ClicUtilisateur, this, [this] { AppliqueType(true); });
    connect(grpHauteurFenetre, &TGroupeRadio::ClicUtilisateur, this, [this](int i) {
        edtHauteurFenetre->setVisible(i == 0);
        lblHauteurFenetre->setVisible(i == 0);
    });
    connect(grpTypeMiseAJourChampFichier, &TGroupeRadio::ClicUtilisateur, this, [this] { AppliqueMiseAJour(true); });
    for (QCheckBox* c : {cacAutorisationEffaceFichiers, cacNoeudsSousRepertoiresOuverts, cacAfficheDateFichiers,
                         cacAfficheHeureFichiers, cacFiltreFichiersUtilisateur, cacFiltreRepertoiresUtilisateur})
        connect(c, &QCheckBox::clicked, this, &TFenProprietesAide::AppliqueCasesFichiers);
    // QComboBox::activated reports a choice made by the user, not setCurrentIndex, so selecting a
    // value from code does not start these handlers.
    connect(cboTableSourceBaseChampFichier, &QComboBox::activated, this, &TFenProprietesAide::BaseChoisie);
    connect(cboNomSourceChampFichier, &QComboBox::activated, this, &TFenProprietesAide::SourceChoisie);
    connect(cboNomSourceChampFichierVignette, &QComboBox::activated, this, &TFenProprietesAide::SourceChoisie);
    for (QComboBox* c : {cboTableDestinationChampFichier, cboDestinationContenuFichier, cboDestinationContenuFichierVignette})
        connect(c, &QComboBox::activated, this, &TFenProprietesAide::RemplitDestination);
    for (QPushButton* b : {btnAjouterZone, btnAjouterCaptureChampFichier})
        connect(b, &QPushButton::clicked, this, [this] { EditeColonne(true); });
    for (QPushButton* b : {btnModifierZone, btnModifierCaptureChampFichier})
        connect(b, &QPushButton::clicked, this, [this] { EditeColonne(false); });
    for (QTreeWidget* v : {lstListeColonnesAide, lstCapturesChampFichier})
        connect(v, &QTreeWidget::itemDoubleClicked, this, [this] { EditeColonne(false); });
    for (QPushButton* b : {btnSupprimerZone, btnSupprimerCaptureChampFichier})
        connect(b, &QPushButton::clicked, this, &TFenProprietesAide::SupprimeColonnes);
    for (QPushButton* b : {btnTablesBDD, btnAutresTablesSourceChampFichier})
        connect(b, &QPushButton::clicked, this, &TFenProprietesAide::ChoisitTables);
    for (QPushButton* b : {btnFiltreFixeSQL, btnFiltreFixeChampFichier})
        connect(b, &QPushButton::clicked, this, &TFenProprietesAide::EditeFiltre);
    // The formula is passed by reference into aide_, so the editor changes it there. The three
    // calls that follow pass null because those formulas have no display.
    connect(btnRepertoireFichiers, &QPushButton::clicked, this,
            [this] { EditeFormule(aide_.CheminFichiers, memRepertoireFichiers); });
    connect(btnAutoriseSupprimerFichiersSi, &QPushButton::clicked, this,
            [this] { EditeFormule(aide_.ConditionSuppression, nullptr); });
    connect(btnFiltreFichiersUtilisateur, &QPushButton::clicked, this,
            [this] { EditeFormule(aide_.FiltreFichiers, nullptr); });
    connect(btnFiltreRepertoiresUtilisateur, &QPushButton::clicked, this,
            [this] { EditeFormule(aide_.FiltreRepertoires, nullptr); });
    connect(btnParametresAvances, &QPushButton::clicked, this, &TFenProprietesAide::EditeAvancee);
    connect(btnSupprimerAide, &QPushButton::clicked, this, &TFenProprietesAide::SupprimeAide);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

// Sets the target tables and their join and refreshes both displays. The columns are kept as they
// are and nothing is asked, unlike in ChoisitTables.
void TFenProprietesAide::FixeTables(const std::string& tables, const std::string& jointure)
{
    aide_.Tables = tables;
    aide_.Jointure = jointure;
    edtTablesBDD->setText(Q(tables));
    edtTablesCibleesAdditionnelles->setText(Q(tables));
}

// The list that shows aide_.Colonnes for the current type. Type 1 has no column panel and falls in
// with type 2, so the result is never null once the controls are built.
QTreeWidget* TFenProprietesAide::ListeCourante() const
{
    return grpTypeAide->ItemIndex() == 0 ? lstListeColonnesAide : lstCapturesChampFichier;
}

// Rewrites the texts of row i from column i. The row must already exist, since topLevelItem
// returns null beyond the end and the result is used directly.
void TFenProprietesAide::AfficheLigne(QTreeWidget* vue, int i)
{
    const TPtesColonneAide& c = *aide_.Colonnes[static_cast<size_t>(i)];
    static const std::string_view tris[] = {"Néant"_ansi, "Ascendant", "Descendant"};
    QTreeWidgetItem* l = vue->topLevelItem(i);
    l->setText(0, Q(c.NomColonne));
    l->setText(1, c.Cachee ? "Oui" : "Non");
    l->setText(2, Q(c.ZoneCapture1));
    // A sort code outside 0 to 2 is shown as the first label: 2 gives Descendant, 7 gives Néant.
    // The stored code itself is not changed.
    l->setText(3, Q(tris[c.Tri >= 0 && c.Tri <= 2 ? c.Tri : 0]));
}

// Shows the panel of the selected type. With vide set it first drops the columns, clearing the
// vector together with both lists so that no row remains without its column.
void TFenProprietesAide::AppliqueType(bool vide)
{
    if (vide) {
        aide_.Colonnes.clear();
        lstListeColonnesAide->clear();
        lstCapturesChampFichier->clear();
    }
    const int type = grpTypeAide->ItemIndex();
    PanneauType0->setVisible(type == 0);
    PanneauType1->setVisible(type == 1);
    PanneauType2->setVisible(type == 2);
    // Type 1 has no columns, and the advanced settings editor works on the columns, so its button
    // is hidden there.
    btnParametresAvances->setVisible(type != 1);
    AppliqueCasesFichiers();
}

// Shows each formula button only while its box is ticked. Hiding a button does not erase the
// formula, which returns if the box is ticked again.
void TFenProprietesAide::AppliqueCasesFichiers()
{
    btnAutoriseSupprimerFichiersSi->setVisible(cacAutorisationEffaceFichiers->isChecked());
    btnFiltreFichiersUtilisateur->setVisible(cacFiltreFichiersUtilisateur->isChecked());
    btnFiltreRepertoiresUtilisateur->setVisible(cacFiltreRepertoiresUtilisateur->isChecked());
}

// Switches between updating the current record and creating one in another table. With vide set,
// the columns stay but their capture zones are cleared, because the zones of one mode name targets
// that do not apply to the other.
void TFenProprietesAide::AppliqueMiseAJour(bool vide)
{
    if (vide)
        for (size_t i = 0; i < aide_.Colonnes.size(); ++i) {
            aide_.Colonnes[i]->ZoneCapture1.clear();
            aide_.Colonnes[i]->ZoneCapture2.clear();
            // Only the Capture cell changes, so it is blanked directly without rebuilding the row.
            if (QTreeWidgetItem* l = lstCapturesChampFichier->topLevelItem(static_cast<int>(i)))
                l->setText(2, QString());
        }
    const bool creation = grpTypeMiseAJourChampFichier->ItemIndex() == 1;
    PanneauCreationEnregistrement->setVisible(creation);
    PanneauMajFiche->setVisible(!creation);
    if (creation)
        return;
    const std::string base = Choix(cboTableSourceBaseChampFichier);
    // Builds the key field name of the base table in capitals: a base table Photo gives
    // PHOTO.ID_PHOTO.
    const std::string cle = plat::MajusculesAnsi(base + ".ID_" + base);
    // Adds the record key as a hidden column in update mode. Calling this again adds no second
    // one, because AjouteColonne ignores a name already present.
    AjouteColonne(cle, true, lstCapturesChampFichier);
}

// Appended with its row when no column has that name and the field exists.
void TFenProprietesAide::AjouteColonne(const std::string& nom, bool cachee, QTreeWidget* vue)
{
    // The comparison is exact, including case, so names must be passed as the description spells
    // them.
    for (const auto& c : aide_.Colonnes)
        if (c->NomColonne == nom)
            return;
    if (!ChampExiste(nom))
        return;
    auto c = std::make_unique<TPtesColonneAide>();
    c->NomColonne = nom;
    c->Cachee = cachee;
    aide_.Colonnes.push_back(std::move(c));
    // The vector and the list each grow by one at the end, which keeps the indexes equal; the new
    // row is therefore the last index of the vector.
    new QTreeWidgetItem(vue);
    AfficheLigne(vue, static_cast<int>(aide_.Colonnes.size()) - 1);
}

// Rebuilds both source lists from the chosen base table and clears their selection. Only the
// thumbnail list gets a blank entry.
void TFenProprietesAide::RemplitSources()
{
    const QStringList champs = ChampsFichiers(Choix(cboTableSourceBaseChampFichier));
    Remplit(cboNomSourceChampFichier, champs);
    Remplit(cboNomSourceChampFichierVignette, champs, true);
}

// Rebuilds the link field and the two content lists from the destination table. The three combos
// lose their selection, so a caller that restores stored values must do so afterwards.
void TFenProprietesAide::RemplitDestination()
{
    const std::string table = Choix(cboTableDestinationChampFichier);
    QStringList pid;
    // Just the key fields can link the new record: names containing .PID_ or .ID_ are kept, the
    // others dropped.
    for (const QString& c : Champs(table, std::string("A")))
        if (c.contains(".PID_") || c.contains(".ID_"))
            pid << c;
    Remplit(cboChampLienPid, pid);
    Remplit(cboDestinationContenuFichier2, ChampsFichiers(table));
    Remplit(cboDestinationContenuFichierVignette2, ChampsFichiers(table));
}

// A new base table becomes the sole target table, so additional tables chosen before are dropped
// from the list and have to be picked again.
void TFenProprietesAide::BaseChoisie()
{
    aide_.Tables = Choix(cboTableSourceBaseChampFichier);
    edtTablesCibleesAdditionnelles->setText(Q(aide_.Tables));
    RemplitSources();
}

// Keeps the three descriptive columns (name, size, type) in step with the chosen content field.
// The columns of the previous source are removed and those of the new one added when the fields
// exist.
void TFenProprietesAide::SourceChoisie()
{
    auto compagnons = [](const std::string& source) {
        // Derives the companions from the common prefix: DOC.PLAN_FICHIER_CONTENU becomes
        // DOC.PLAN, which gives DOC.PLAN_FICHIER_NOM, DOC.PLAN_FICHIER_TAILLE and
        // DOC.PLAN_FICHIER_TYPE.
        const std::string p = RemplaceTout(source, "_FICHIER_CONTENU", "");
        return std::array<std::string, 3>{p + "_FICHIER_NOM", p + "_FICHIER_TAILLE", p + "_FICHIER_TYPE"};
    };
    const std::string source = Choix(cboNomSourceChampFichier);
    // This handler also serves the thumbnail combo. When the main source has not changed, the
    // existing columns and their capture settings must be left in place.
    if (source != sourcePrecedente_) {
        if (!sourcePrecedente_.empty())
            for (const std::string& nom : compagnons(sourcePrecedente_))
                for (size_t i = 0; i < aide_.Colonnes.size(); ++i)
                    if (aide_.Colonnes[i]->NomColonne == nom) {
                        aide_.Colonnes.erase(aide_.Colonnes.begin() + static_cast<std::ptrdiff_t>(i));
                        // takeTopLevelItem detaches the row and gives up ownership, so it has to
                        // be deleted here. The same index is used as in the vector, just after the
                        // erase.
                        delete lstCapturesChampFichier->takeTopLevelItem(static_cast<int>(i));
                        // Ends the search for this name. After the erase, i already designates the
                        // next column, so continuing would skip one.
                        break;
                    }
        sourcePrecedente_ = source;
    }
    // Columns already present are left untouched by AjouteColonne, so repeating this for the same
    // source changes nothing.
    for (const std::string& nom : compagnons(source))
        AjouteColonne(nom, false, lstCapturesChampFichier);
}

// Adds a column or edits the first selected one, in a separate dialog that works on a copy. Target
// tables must have been chosen first, as the dialog receives them.
void TFenProprietesAide::EditeColonne(bool nouvelle)
{
    if (aide_.Tables.empty()) {
        plat::Messages().Information("", "Aucune table paramétrée"_ansi);
        return;
    }
    QTreeWidget* vue = ListeCourante();
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(vue);
    // The size test guards the vector access below in case a selected row has no column behind it.
    if (!nouvelle && (lignes.empty() || static_cast<size_t>(lignes.front()) >= aide_.Colonnes.size())) {
        plat::Messages().Information("", "Aucune colonne sélectionnée"_ansi);
        return;
    }
    // A destination table is passed only for type 2 in creation mode; in the other cases it is
    // empty.
    const std::string destination = grpTypeAide->ItemIndex() == 2 && grpTypeMiseAJourChampFichier->ItemIndex() == 1
                                        ? Choix(cboTableDestinationChampFichier)
                                        : std::string();
    // For a new column this is the size before the insertion, which is the index it will get: with
    // three columns, the new one is number 3.
    const size_t i = nouvelle ? aide_.Colonnes.size() : static_cast<size_t>(lignes.front());
    auto copie = nouvelle ? std::make_unique<TPtesColonneAide>() : std::make_unique<TPtesColonneAide>(*aide_.Colonnes[i]);
    // Tells the dialog which object stands for the column being edited. For an existing column
    // that is the original in aide_.Colonnes, since the copy is not part of the vector.
    const TPtesColonneAide* listee = nouvelle ? copie.get() : aide_.Colonnes[i].get();
    TFenPtesColonneAide dialogue(this, copie.get(), aide_.Tables, bloc_, &aide_.Colonnes, listee, destination);
    if (!outils_bdd::Execute(dialogue, FenPtesColonneAide))
        return;
    if (nouvelle) {
        // Vector first, then an empty row at the end of the list; the call after the branches
        // fills it in. In the other branch the assignment frees the old column, so listee must not
        // be used afterwards.
        aide_.Colonnes.push_back(std::move(copie));
        new QTreeWidgetItem(vue);
    } else
        aide_.Colonnes[i] = std::move(copie);
    AfficheLigne(vue, static_cast<int>(i));
}

// Removes the selected columns after confirmation. The question names the first selected one, read
// from its row.
void TFenProprietesAide::SupprimeColonnes()
{
    QTreeWidget* vue = ListeCourante();
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(vue);
    if (lignes.empty()) {
        plat::Messages().Information("", "Aucune colonne sélectionnée"_ansi);
        return;
    }
    const std::string nom = T(vue->topLevelItem(lignes.front())->text(0));
    if (plat::Messages().Question("Suppression", plat::Complete("Confirmer la suppression de la colonne <%s>", {nom})))
        SupprimeLignesSelectionnees(&aide_.Colonnes, vue);
}

// Lets the user pick the tables and their join; the chooser receives pointers into aide_ and works
// on both strings.
void TFenProprietesAide::ChoisitTables()
{
    // For type 2 the chooser opens with the base table as a starting point when nothing is set
    // yet.
    if (grpTypeAide->ItemIndex() == 2 && aide_.Tables.empty())
        aide_.Tables = Choix(cboTableSourceBaseChampFichier);
    // Taken after the base table has been filled in, so that this prefill does not count as a
    // change by the user.
    const std::string avant = aide_.Tables;
    TFenChoixTables dialogue(this, &aide_.Tables, &aide_.Jointure, false);
    if (dialogue.exec() != ResultatOk)
        return;
    // Asks just when there were tables before, the selection differs and columns exist, because
    // those columns may name fields of tables no longer targeted. Answering no keeps them.
    if (!avant.empty() && avant != aide_.Tables && !aide_.Colonnes.empty() &&
        plat::Messages().Question("Modification de la cible",
                                  "La ou les tables ciblées ont changé - voulez-vous supprimer les paramètres de la "
                                  "table d'aide ?"_ansi)) {
        aide_.Colonnes.clear();
        ListeCourante()->clear();
    }
    edtTablesBDD->setText(Q(aide_.Tables));
    edtTablesCibleesAdditionnelles->setText(Q(aide_.Tables));
}

// Edits the fixed filter against the current tables. Types 0 and 2 share the one string but show
// it in different fields, hence the choice of display at the end. Without a block, the list of
// zones offered is empty.
void TFenProprietesAide::EditeFiltre()
{
    TListeTabStrings zones;
    if (bloc_)
        ZonesValeurs(*bloc_, zones);
    TDlgFiltreBDD dialogue(this, &aide_.FiltreFixe, aide_.Tables, nullptr, &zones);
    if (dialogue.exec() != ResultatOk)
        return;
    (grpTypeAide->ItemIndex() == 2 ? memoAffFiltreFixeChampFichier : memoAffFiltreFixe)->setPlainText(Q(aide_.FiltreFixe));
}

// Runs the formula editor on a member of aide_, offering the zones of the screens. The display is
// refreshed after an accepted edit and may be null for formulas that are not shown.
void TFenProprietesAide::EditeFormule(std::string& formule, QPlainTextEdit* affichage)
{
    TListeTabStrings zones;
    if (bloc_)
        ZonesEcrans(*bloc_, zones);
    TDlgFormule dialogue(this, &formule, &zones);
    if (dialogue.Execute() && affichage)
        affichage->setPlainText(Q(formule));
}

void TFenProprietesAide::EditeAvancee()
{
    // The advanced settings are created on first use. The empty structure stays in aide_ even if
    // the editor is then cancelled.
    if (!aide_.Avancee)
        aide_.Avancee = std::make_unique<TStructAideAvancee>();
    // The editor gets a copy, which replaces the original only when it returns true. Without a
    // block the editor is not opened at all.
    auto copie = std::make_unique<TStructAideAvancee>(*aide_.Avancee);
    if (bloc_ && EditeAideAvancee(this, *bloc_, *copie, aide_.Colonnes))
        aide_.Avancee = std::move(copie);
}

// Deletes the block whose name is in the key field at that moment, which may differ from the name
// the window was opened with. An empty or unknown name does nothing and shows no message.
void TFenProprietesAide::SupprimeAide()
{
    const std::string nom = T(edtNomCle->text());
    TtplBlocQRB* b = nom.empty() || !bloc_ ? nullptr : ChercheBlocAide(*bloc_, nom);
    if (!b || !plat::Messages().Question("Suppression",
                                         plat::Complete("Confirmer la suppression de la table d'aide <%s>", {nom})))
        return;
    // Takes effect on the parent block at once; b must not be used after this line.
    bloc_->SupprimeEnfant(b);
    // Closes with the OK result directly, without going through accept, so the caller learns that
    // something changed.
    done(ResultatOk);
}

// Copies the plain controls into aide_, whatever the type, hidden panels included. Tables, join,
// columns, fixed filter, formulas and advanced settings are not read here because their editors
// have already written them to aide_.
void TFenProprietesAide::LitControles()
{
    TParamAide& a = aide_;
    a.Titre = T(edtTitreFenetreAide->text());
    a.Type = grpTypeAide->ItemIndex();
    a.Largeur = T(edtLargeurFenetre->text());
    a.HauteurDynamique = grpHauteurFenetre->ItemIndex() == 1;
    a.Hauteur = T(edtHauteurFenetre->text());
    a.NbEnregPage = T(cboNbEnregPage->currentText());
    a.AspectCombo = grpAspectAide->ItemIndex() == 1;
    a.CacherEntetes = cacCacherEnteteColonnes->isChecked();
    a.Dedoublonnage = cacDedoublonnageEnregOk->isChecked();
    a.SaisieMultiple = cacSaisieMultiples->isChecked();
    a.PositionX = T(edtPositionX->text());
    a.PositionY = T(edtPositionY->text());
    a.TableChampFichier = Choix(cboTableSourceBaseChampFichier);
    a.ChampSource = Choix(cboNomSourceChampFichier);
    a.ChampSourceVignette = Choix(cboNomSourceChampFichierVignette);
    // Has to be set before the two destination fields, which use it to choose between the twin
    // combos.
    a.MajFicheCourante = grpTypeMiseAJourChampFichier->ItemIndex() != 1;
    a.ChampDestination = Choix(a.MajFicheCourante ? cboDestinationContenuFichier : cboDestinationContenuFichier2);
    a.ChampDestinationVignette =
        Choix(a.MajFicheCourante ? cboDestinationContenuFichierVignette : cboDestinationContenuFichierVignette2);
    a.TableDestination = Choix(cboTableDestinationChampFichier);
    a.ChampLienPid = Choix(cboChampLienPid);
    a.ValeurLienPid = Choix(cboValeurLienPid);
    a.IdListeStandard = Choix(cboActualiseListeStandard);
    a.RepertoireBase = Choix(cboCheminBaseFichier);
    a.Extensions = T(edtExtensionsFichier->text());
    a.AutorisationEffacement = cacAutorisationEffaceFichiers->isChecked();
    a.FiltreFichiersActif = cacFiltreFichiersUtilisateur->isChecked();
    a.FiltreRepertoiresActif = cacFiltreRepertoiresUtilisateur->isChecked();
    a.AfficherDate = cacAfficheDateFichiers->isChecked();
    a.AfficherTaille = cacAfficheHeureFichiers->isChecked();
    a.NoeudsOuverts = cacNoeudsSousRepertoiresOuverts->isChecked();
    a.ZoneCapture = Choix(cboCaptureFichier);
}

// The first check the entries fail, or "" (the name is then normalised into aide_.NomCle).
std::string_view TFenProprietesAide::Refus()
{
    // Done first so that the checks see what is on screen. A refusal therefore still leaves aide_
    // updated, which is harmless for the block since nothing is written to it here.
    LitControles();
    TParamAide& a = aide_;
    a.NomCle = T(edtNomCle->text());
    if (a.NomCle.empty())
        return "Nom clé obligatoire"_ansi;
    // Runs after the test for an empty entry and before ValideOk compares names, so that the
    // lookup uses the form that will be stored.
    NormaliseNomFichier(a.NomCle);
    if (a.Largeur.empty())
        return "Largeur de la fenêtre d'aide obligatoire"_ansi;
    if (a.Hauteur.empty())
        return "Hauteur de la fenêtre d'aide obligatoire"_ansi;
    // Folder help has neither tables nor columns, so the remaining checks do not apply to it.
    if (a.Type == 1)
        return {};
    if (a.Tables.empty())
        return "Au moins une table obligatoire";
    if (a.Type == 2 && a.TableChampFichier.empty())
        return "Table de base contenant le fichier encapsulé obligatoire"_ansi;
    if (a.Type == 2 && a.ChampSource.empty())
        return "Champ contenant le fichier encapsulé obligatoire"_ansi;
    // The columns are turned into the texts to be checked, so the tests look at the displayed and
    // captured parts and not at the mere number of columns.
    const TTextesColonnesAide t = ConstruitTextesColonnes(a.Colonnes);
    if (t.Affichees.empty())
        return "Au moins une colonne affichée obligatoire"_ansi;
    // Required for type 0 alone; type 2 may have no capture column, since the file content has its
    // own destination combos.
    if (a.Type == 0 && t.Captures.empty())
        return "Au moins une zone de destination de capture obligatoire";
    return {};
}

// Checks the entries, settles a name conflict or a rename, then writes the block. Each refusal
// returns false before the block is touched. Example: opened as A and renamed B, it is refused if
// B exists; otherwise the user is asked whether to remove A, and B is created.
bool TFenProprietesAide::ValideOk()
{
    if (const std::string_view refus = Refus(); !refus.empty()) {
        plat::Messages().Information("", refus);
        return false;
    }
    if (!bloc_)
        return false;
    // Another help table of that name would be overwritten.
    if (aide_.NomCle != nomInitial_ && ChercheBlocAide(*bloc_, aide_.NomCle)) {
        plat::Messages().Information("", plat::Complete("Une table d'aide <%s> existe déjà"_ansi, {aide_.NomCle}));
        return false;
    }
    // Applies to a rename only. Answering no keeps the old block, so the help table then exists
    // under both names.
    if (!nomInitial_.empty() && nomInitial_ != aide_.NomCle)
        if (TtplBlocQRB* ancien = ChercheBlocAide(*bloc_, nomInitial_);
            ancien && plat::Messages().Question("Suppression", plat::Complete("Le nom clé de la table d'aide a été modifié - "
                                                                                "souhaitez-vous supprimer les paramètres "
                                                                                "liés à l'ancien nom : <%s>"_ansi,
                                                                                {nomInitial_})))
            bloc_->SupprimeEnfant(ancien);
    // Reports the normalised name, which can differ from what was typed. The pointer is optional.
    if (retour_)
        *retour_ = aide_.NomCle;
    // Looked up after the possible deletion above, so the pointer cannot refer to a removed block.
    // An existing block is overwritten; otherwise a new child is created.
    TtplBlocQRB* b = ChercheBlocAide(*bloc_, aide_.NomCle);
    EcritAide(b ? *b : CreeBlocAide(*bloc_), aide_);
    return true;
}
