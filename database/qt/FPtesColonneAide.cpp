/*
 * Edits the properties of one help table column: source field, visibility, sort, capture targets,
 * user filter and quick search operator. The constructor loads the controls from the column, and
 * small handlers then keep the dependent controls in step with the chosen field and the filter
 * box. The filter formula is edited in a private copy, and the column itself is written in
 * ValideOk, once the duplicate name check has passed.
 */
#include "database/qt/FPtesColonneAide.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/OutilsRequetes.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"

using namespace plat::litteraux;
using outils_bdd::Bouton;
using outils_bdd::Choisit;
using outils_bdd::Choix;
using outils_bdd::Liste;

TFenPtesColonneAide* FenPtesColonneAide = nullptr;

namespace {

using plat::Q;

// The libelle is what the list shows, the code is what the column stores.
struct Operateur {
    std::string_view libelle, code;
};
// The position in this table is also the position in the combo: the constructor adds the labels in
// this order and ValideOk reads the code back by index. Item 4, for example, shows "Contient" and
// stores "$". Sorting or filtering the combo alone would store wrong codes.
const Operateur Operateurs[] = {
    {"Commence par", "=="}, {"Ne commence pas par", "!=="}, {"Egal", "="}, {"Différent de"_ansi, "<>"},
    {"Contient", "$"}, {"Ne contient pas", "!$"}, {"Supérieur à"_ansi, ">"}, {"Inférieur à"_ansi, "<"},
    {"Inférieur ou égal à"_ansi, "<="}, {"Supérieur ou égal à"_ansi, ">="}, {"Vide", "Vide"},
    {"Non vide", "Non_vide"}, {"Coché"_ansi, "Coche"}, {"Décoché"_ansi, "Decoche"}};




// Capture targets: the standard list's field zones, else the owner's value zones, else the
// destination table's fields.
QStringList Candidats(TtplBlocQRB* bloc, const std::string& tableDestination)
{
    QStringList ids;
    // When the block yields standard list zones, they are returned in their own order, unsorted,
    // and nothing else is consulted, even if that list is empty.
    if (bloc)
        if (auto zones = ZonesListeStandard(*bloc, GestionnaireBDD)) {
            for (const std::string& z : *zones)
                ids << Q(z);
            return ids;
        }
    // A named destination table takes precedence over the block's zones. If it is named but no
    // database manager exists, the result is empty and the block is not used instead.
    TListeTabStrings lignes;
    if (!tableDestination.empty()) {
        if (GestionnaireBDD)
            GestionnaireBDD->ListeChampsDetailles(lignes, tableDestination, false);
    } else if (bloc)
        bloc->RecenseZones(lignes, false, false, false, false);
    // Column 0 of each row holds the name. Missing cells are skipped and a name that occurs
    // several times is kept once.
    for (int i = 0; i < lignes.DonneNombre(); ++i)
        if (const std::string* c = lignes.DonneCellule(i, 0); c && !ids.contains(Q(*c)))
            ids << Q(*c);
    ids.sort();
    return ids;
}

} // namespace

// colonne must not be null, as it is read at once, while bloc, liste and listee may be. The
// pointers are kept for the handlers and ValideOk, so the objects must outlive the dialog. listee
// is the entry of liste that stands for the edited column, which allows colonne to be a separate
// working copy.
TFenPtesColonneAide::TFenPtesColonneAide(QWidget* proprietaire, TPtesColonneAide* colonne, const std::string& tables,
                                         TtplBlocQRB* bloc, const TListeColonnesAide* liste,
                                         const TPtesColonneAide* listee, const std::string& tableDestination)
    : plat::TDialogueBase(proprietaire), colonne_(colonne), bloc_(bloc), liste_(liste), listee_(listee),
      valeurFiltre_(colonne->ValeurFiltreUtilisateur)
{
    setObjectName("TFenPtesColonneAide");
    setWindowTitle(Q("Propriétés colonne aide"_ansi));
    auto* page = new QFormLayout(this);
    cboColonneAide = Liste("cboColonneAide");
    page->addRow(Q("Colonne table d'aide :"), cboColonneAide);
    lblInfosEncapsule = new QLabel(Q("Zone de type fichier encapsulé - s'il s'agit d'un fichier image le contenu sera "
                                     "affiché comme une image"_ansi));
    lblInfosEncapsule->setObjectName("lblInfosEncapsule");
    page->addRow(lblInfosEncapsule);
    cacZoneCachee = outils_bdd::Case("cacZoneCachee", "Colonne cachée"_ansi, colonne->Cachee);
    page->addRow(cacZoneCachee);
    grpTri = new TGroupeRadio({Q("Néant"_ansi), Q("Ascendant"), Q("Descendant")}, 3);
    grpTri->setObjectName("grpTri");
    // Tri uses the button positions: 0 for none, 1 for ascending, 2 for descending.
    grpTri->FixeItemIndex(colonne->Tri);
    page->addRow(Q("Zone de tri"), grpTri);
    cboZonesCapture = Liste("cboZonesCapture");
    cboZonesCapture2 = Liste("cboZonesCapture2");
    page->addRow(Q("Zone 1 ciblée par la capture : (facultatif)"_ansi), cboZonesCapture);
    page->addRow(Q("Zone 2 ciblée par la capture : (facultatif)"_ansi), cboZonesCapture2);
    cacFiltreUtilisateur = outils_bdd::Case(
        "cacFiltreUtilisateur", "Initialisation du filtre utilisateur à l'ouverture de la table d'aide"_ansi,
        colonne->FiltreUtilisateur);
    page->addRow(cacFiltreUtilisateur);
    btnValeurFiltre = Bouton("btnValeurFiltre", "Valeur du filtre");
    memValeurFiltre = new QPlainTextEdit(Q(valeurFiltre_));
    memValeurFiltre->setObjectName("memValeurFiltre");
    // Display only: the text changes through the formula dialog, which keeps it equal to
    // valeurFiltre_.
    memValeurFiltre->setReadOnly(true);
    memValeurFiltre->setMaximumHeight(50);
    page->addRow(btnValeurFiltre, memValeurFiltre);
    cboOperateurRechercheRapide = Liste("cboOperateurRechercheRapide");
    page->addRow(Q("Opérateur recherche rapide :"_ansi), cboOperateurRechercheRapide);
    btnOK = Bouton("btnOK", "OK");
    btnAnnuler = Bouton("btnAnnuler", "Annuler");
    page->addRow(plat::LigneBoutons({btnOK, btnAnnuler}));

    TListeStrings champs;
    if (GestionnaireBDD)
        GestionnaireBDD->ListeChamps(champs, tables);
    QStringList noms;
    for (int i = 0; i < champs.DonneNombre(); ++i)
        if (const std::string* c = champs.DonneChaine(i))
            noms << Q(*c);
    noms.sort();
    cboColonneAide->addItems(noms);
    // The field must be selected before AfficheEncapsule, which reads the combo to look up its
    // type.
    Choisit(cboColonneAide, colonne->NomColonne);
    AfficheEncapsule();
    AfficheFiltre();
    const QStringList candidats = Candidats(bloc, tableDestination);
    for (QComboBox* c : {cboZonesCapture, cboZonesCapture2}) {
        // Capture targets are optional, and the blank entry is how the user removes one.
        c->addItem(QString());
        c->addItems(candidats);
    }
    Choisit(cboZonesCapture, colonne->ZoneCapture1);
    Choisit(cboZonesCapture2, colonne->ZoneCapture2);
    int operateur = -1;
    for (const Operateur& o : Operateurs) {
        // The count before the insertion is the index the item is about to receive, so a stored
        // "<>" gives 3.
        if (o.code == colonne->OperateurRechercheRapide && operateur < 0)
            operateur = cboOperateurRechercheRapide->count();
        cboOperateurRechercheRapide->addItem(Q(o.libelle));
    }
    // Qt selects the first item by itself when an empty combo is filled. Setting -1 explicitly
    // keeps an unknown code from appearing as "Commence par".
    cboOperateurRechercheRapide->setCurrentIndex(operateur);
    connect(cboColonneAide, &QComboBox::currentIndexChanged, this, [this] {
        if (pret_)
            AfficheEncapsule();
    });
    connect(cacFiltreUtilisateur, &QCheckBox::toggled, this, [this] {
        if (pret_)
            AfficheFiltre();
    });
    connect(btnValeurFiltre, &QPushButton::clicked, this, &TFenPtesColonneAide::btnValeurFiltreClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    // Set last, so the two lambdas above act only once the dialog is fully built. The initial
    // state comes from the direct calls made earlier.
    pret_ = true;
}

void TFenPtesColonneAide::AfficheEncapsule()
{
    // Without a database manager, or when the name matches no field, champ is null and the notice
    // is hidden.
    const TChampBDD* champ = GestionnaireBDD ? GestionnaireBDD->ChercheChamp(Choix(cboColonneAide)) : nullptr;
    lblInfosEncapsule->setVisible(champ && champ->Type == "L");
}

void TFenPtesColonneAide::AfficheFiltre()
{
    // Only the visibility changes. Unticking the box keeps the formula, and ValideOk still stores
    // it next to the cleared flag.
    const bool visible = cacFiltreUtilisateur->isChecked();
    btnValeurFiltre->setVisible(visible);
    memValeurFiltre->setVisible(visible);
}

void TFenPtesColonneAide::btnValeurFiltreClick()
{
    // The zones offered to the formula dialog; the list stays empty when there is no block.
    TListeTabStrings zones;
    if (bloc_)
        ZonesEcrans(*bloc_, zones);
    // The dialog works on valeurFiltre_ rather than on the column, so cancelling this window
    // leaves the stored filter as it was.
    TDlgFormule dialogue(this, &valeurFiltre_, &zones);
    if (dialogue.Execute())
        memValeurFiltre->setPlainText(Q(valeurFiltre_));
}

bool TFenPtesColonneAide::ValideOk()
{
    const std::string nom = Choix(cboColonneAide);
    // The check comes before any assignment, so a refusal leaves the column untouched. The edited
    // entry is skipped by address: with CODE and NOM listed and NOM being edited, keeping NOM
    // passes but choosing CODE is refused. With a null listee_ every entry is compared, and
    // without a list there is no check.
    if (liste_)
        for (const auto& c : *liste_)
            if (c.get() != listee_ && c->NomColonne == nom) {
                plat::Messages().Information("", plat::Complete("Colonne <%s> en cours d'utilisation", {nom}));
                return false;
            }
    colonne_->Cachee = cacZoneCachee->isChecked();
    // A negative index, meaning no button chosen, is stored as 0, no sort.
    colonne_->Tri = static_cast<short>(std::max(0, grpTri->ItemIndex()));
    colonne_->NomColonne = nom;
    colonne_->ZoneCapture1 = Choix(cboZonesCapture);
    colonne_->ZoneCapture2 = Choix(cboZonesCapture2);
    colonne_->FiltreUtilisateur = cacFiltreUtilisateur->isChecked();
    colonne_->ValeurFiltreUtilisateur = valeurFiltre_;
    // With no operator selected the column keeps its previous code, so one that is not in the
    // table survives an OK.
    if (const int i = cboOperateurRechercheRapide->currentIndex(); i >= 0)
        colonne_->OperateurRechercheRapide = std::string(Operateurs[i].code);
    return true;
}
