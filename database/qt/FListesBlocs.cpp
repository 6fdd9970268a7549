/*
 * Manages the help tables and combo lists owned by a block through two shared dialogs, one listing
 * the blocks and one choosing the block associated with an element. A TGenreBloc supplies the
 * texts, the control names and the functions that list, find and edit blocks, so the dialogs hold
 * little code specific to a kind. Both work directly on the owner block through these functions
 * and reread its names after an edit. The association dialog keeps its choice in `choix_` and
 * writes it to the caller's string on OK. The inspector reaches the dialogs through the editors
 * registered at the end.
 */
#include "database/qt/FListesBlocs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "database/AideQRB.h"
#include "database/ComboQRB.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/FProprietesAide.h"
#include "database/qt/FProprietesCombo.h"
#include "database/qt/OutilsRequetes.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/ServiceQRBModifie.h"
#include "qrb/StructQRB.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"

using namespace plat::litteraux;
using outils_bdd::Bouton;

namespace {

using plat::Q;

void MarqueModifie()
{
    plat::Service<TServiceQRBModifie>().MarqueModifie(true);
}

// The callers pass a null `nom` to create a block and the name of an existing one to edit it.
// `retour` brings back the saved name, which may differ from `nom` after an edit.
bool ProprietesAide(QWidget* proprietaire, TtplBlocQRB& bloc, const std::string* nom, std::string& retour)
{
    TFenProprietesAide dialogue(proprietaire, &bloc, nom, &retour);
    return outils_bdd::Execute(dialogue, FenProprietesAide);
}

bool ProprietesCombo(QWidget* proprietaire, TtplBlocQRB& bloc, const std::string* nom, std::string& retour)
{
    TFenProprietesCombo dialogue(proprietaire, &bloc, nom, &retour);
    return outils_bdd::Execute(dialogue, FenProprietesCombo);
}

// An association editor of the inspector: the row's block owns the blocks; Valeur in/out.
template <class D>
bool EditeAssociation(TAppelEditeur& a)
{
    if (!a.Ligne.BlocQRB)
        return false;
    // The dialog reads its initial choice from `a.Valeur` and writes it back on OK, so a cancelled
    // dialog leaves the value alone and returns false.
    D dialogue(static_cast<QWidget*>(a.Fenetre), a.Ligne.BlocQRB, &a.Valeur);
    return dialogue.exec() == plat::TDialogueBase::ResultatOk;
}

// The list dialog changes the block as the user works and has a close button but no cancel button.
// Its result is therefore ignored and true is returned whenever there is a block; `a.Valeur` is
// not touched.
template <class D>
bool EditeListe(TAppelEditeur& a)
{
    if (!a.Ligne.BlocQRB)
        return false;
    D dialogue(static_cast<QWidget*>(a.Fenetre), a.Ligne.BlocQRB);
    dialogue.exec();
    return true;
}

} // namespace

const TGenreBloc& GenreAide()
{
    // The dialogs keep a reference to this object, so it must outlive them, hence the static. The
    // values are positional and follow the field order of TGenreBloc: a field inserted or moved
    // there needs the same change in both genres.
    static const TGenreBloc g{"Liste des tables d'aide",
                              "lstAides",
                              {"btnAjouterAide", "btnModifierAide", "btnSupprimerAide"},
                              {"Ajouter aide", "Modifier aide", "Supprimer aide"},
                              "Confirmer la suppression de la table d'aide <%s>",
                              "Sélection tables d'aide"_ansi,
                              "cboTablesAide",
                              "Table d'aide associée :"_ansi,
                              "Table d'aide",
                              "Créer une nouvelle table d'aide"_ansi,
                              "Modifier la table d'aide sélectionnée"_ansi,
                              true,
                              "Associer la nouvelle table d'aide <%s>",
                              "Nouvelle table d'aide",
                              NomsBlocsAide,
                              ChercheBlocAide,
                              ProprietesAide};
    return g;
}

const TGenreBloc& GenreCombo()
{
    // With AideAutomatique false, Ajoute takes the new block without asking, so the two texts of
    // the association question stay empty.
    static const TGenreBloc g{"Liste des combos",
                              "lstCombos",
                              {"btnAjouterCombo", "btnModifierCombo", "btnSupprimerCombo"},
                              {"Ajouter combo", "Modifier combo", "Supprimer combo"},
                              "Confirmer la suppression de la boîte combo <%s>"_ansi,
                              "Association des données contenues dans la boîte combo"_ansi,
                              "cboTablesCombo",
                              "Données contenues dans la boîte combo :"_ansi,
                              "Données combo"_ansi,
                              "Ajouter une nouvelle boîte combo"_ansi,
                              "Modifier la boîte combo sélectionnée"_ansi,
                              false,
                              {},
                              {},
                              NomsBlocsCombo,
                              ChercheBlocCombo,
                              ProprietesCombo};
    return g;
}

// A null `bloc` is accepted: the list stays empty and the three actions do nothing.
TFenListeToutesBlocs::TFenListeToutesBlocs(QWidget* proprietaire, TtplBlocQRB* bloc, const TGenreBloc& genre)
    : plat::TDialogueBase(proprietaire), bloc_(bloc), genre_(genre)
{
    setWindowTitle(Q(genre.TitreListe));
    auto* page = new QVBoxLayout(this);
    lstBlocs = ListeRapport({Q("Nom clé"_ansi)});
    lstBlocs->setObjectName(genre.NomListe);
    lstBlocs->setSelectionMode(QAbstractItemView::ExtendedSelection);
    page->addWidget(lstBlocs, 1);
    btnAjouter = Bouton(genre.NomsBoutons[0], "+", genre.Bulles[0]);
    btnModifier = Bouton(genre.NomsBoutons[1], "...", genre.Bulles[1]);
    btnSupprimer = Bouton(genre.NomsBoutons[2], "-", genre.Bulles[2]);
    btnOK = Bouton("btnOK", "Fermer");
    page->addLayout(plat::LigneBoutons({btnAjouter, btnModifier, btnSupprimer, btnOK}));
    connect(btnAjouter, &QPushButton::clicked, this, &TFenListeToutesBlocs::Ajoute);
    connect(btnModifier, &QPushButton::clicked, this, &TFenListeToutesBlocs::Modifie);
    connect(lstBlocs, &QTreeWidget::itemDoubleClicked, this, &TFenListeToutesBlocs::Modifie);
    connect(btnSupprimer, &QPushButton::clicked, this, &TFenListeToutesBlocs::Supprime);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    Remplit();
    resize(360, 400);
}

// Rebuilds the rows from the block's current names, which also drops the selection.
void TFenListeToutesBlocs::Remplit()
{
    lstBlocs->clear();
    if (bloc_)
        for (const std::string& n : genre_.Noms(*bloc_))
            new QTreeWidgetItem(lstBlocs, QStringList{Q(n)});
}

// Several rows can be selected, but the first one alone is used. `trouve` is also false when
// `bloc_` is null, so a caller that has tested it may dereference `bloc_`.
std::string TFenListeToutesBlocs::NomSelectionne(bool& trouve) const
{
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(lstBlocs);
    trouve = !lignes.empty() && bloc_;
    return trouve ? plat::DepuisQString(lstBlocs->topLevelItem(lignes.front())->text(0)) : std::string();
}

void TFenListeToutesBlocs::Ajoute()
{
    std::string nom;
    if (!bloc_ || !genre_.Proprietes(this, *bloc_, nullptr, nom))
        return;
    // The name is appended as the last row without rereading the block; the next Remplit puts the
    // rows in the order given by Noms.
    new QTreeWidgetItem(lstBlocs, QStringList{Q(nom)});
    MarqueModifie();
}

void TFenListeToutesBlocs::Modifie()
{
    bool trouve = false;
    const std::string nom = NomSelectionne(trouve);
    std::string retour;
    if (!trouve || !genre_.Proprietes(this, *bloc_, &nom, retour))
        return;
    // `retour` is not needed here: rereading the names shows a renamed block under its new name.
    Remplit();
    MarqueModifie();
}

void TFenListeToutesBlocs::Supprime()
{
    bool trouve = false;
    const std::string nom = NomSelectionne(trouve);
    // The row holds just a name, so the block is looked up again. If none answers to it, the
    // method stops before the question.
    TtplBlocQRB* b = trouve ? genre_.Cherche(*bloc_, nom) : nullptr;
    if (!b || !plat::Messages().Question("Suppression", plat::Complete(genre_.QuestionSuppression, {nom})))
        return;
    bloc_->SupprimeEnfant(b);
    Remplit();
    MarqueModifie();
}

// Copies the caller's name into `choix_` and works on that copy. `nom` may be null: the dialog
// then starts without a choice and ValideOk writes nothing back.
TFenAssociationBloc::TFenAssociationBloc(QWidget* proprietaire, TtplBlocQRB* bloc, std::string* nom,
                                         const TGenreBloc& genre)
    : plat::TDialogueBase(proprietaire), bloc_(bloc), nom_(nom), choix_(nom ? *nom : std::string()), genre_(genre)
{
    setWindowTitle(Q(genre.TitreAssociation));
    auto* page = new QVBoxLayout(this);
    grpTypeAssociation = new TGroupeRadio({"Oui", "Non"}, 2);
    grpTypeAssociation->setObjectName("grpTypeAssociation");
    // Starts on "Non"; Remplit(true) below moves it to "Oui" if the current choice is among the
    // blocks.
    grpTypeAssociation->FixeItemIndex(1);
    page->addWidget(new QLabel(Q(genre.TitreGroupe)));
    page->addWidget(grpTypeAssociation);
    page->addWidget(new QLabel(Q(genre.LibelleChoix)));
    auto* ligne = new QHBoxLayout;
    cboBlocs = new QComboBox;
    cboBlocs->setObjectName(genre.NomChoix);
    cboBlocs->setMaxVisibleItems(20);
    ligne->addWidget(cboBlocs, 1);
    btnModifier = Bouton(genre.AideAutomatique ? "btnModifierAide" : "btnModifierCombo", "...", genre.BulleModification);
    ligne->addWidget(btnModifier);
    page->addLayout(ligne);
    btnAjouter = Bouton(genre.AideAutomatique ? "btnAjouterAide" : "btnAjouterCombo", genre.LibelleAjout);
    page->addWidget(btnAjouter);
    btnOK = Bouton("btnOK", "OK");
    btnAnnuler = Bouton("btnAnnuler", "Annuler");
    page->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    // Needs the combo, the radio group and btnModifier to exist already, since it ends in
    // AppliqueEtat, which uses all three.
    Remplit(true);
    connect(grpTypeAssociation, &TGroupeRadio::ClicUtilisateur, this, &TFenAssociationBloc::AppliqueEtat);
    connect(cboBlocs, &QComboBox::activated, this, &TFenAssociationBloc::ChoixChange);
    connect(btnAjouter, &QPushButton::clicked, this, &TFenAssociationBloc::Ajoute);
    connect(btnModifier, &QPushButton::clicked, this, &TFenAssociationBloc::Modifie);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    // Offers the creation of a first help table by itself. The timer fires from the event loop,
    // once the constructor has returned, because Ajoute opens a dialog of its own. An empty combo
    // is the sign that the owner has no help table, as a normal filling has at least the blank
    // entry.
    if (genre.AideAutomatique) {
        Timer = new QTimer(this);
        Timer->setSingleShot(true);
        Timer->setInterval(200);
        connect(Timer, &QTimer::timeout, this, [this] {
            if (cboBlocs->count() == 0)
                Ajoute();
        });
        Timer->start();
    }
}

// Empty entry, then every name; the current choice chosen. `selon`: "Oui" when the chosen
// entry is a block, then the state applied (an owner without help table lists nothing at first).
void TFenAssociationBloc::Remplit(bool selon)
{
    const std::vector<std::string> noms = bloc_ ? genre_.Noms(*bloc_) : std::vector<std::string>();
    cboBlocs->clear();
    // For a help owner without any table even the blank entry is left out on the first filling,
    // which gives the count of 0 that the timer tests.
    if (!(selon && genre_.AideAutomatique && noms.empty())) {
        QStringList elements;
        for (const std::string& n : noms)
            elements << Q(n);
        // Sorted before it joins the blank entry, which must stay at index 0 because AppliqueEtat
        // and ChoixChange take 0 for no choice. Names "b" and "a" give "", "a", "b"; with "b"
        // chosen the index is 2 and the group goes to "Oui".
        elements.sort();
        cboBlocs->addItem(QString());
        cboBlocs->addItems(elements);
        outils_bdd::Choisit(cboBlocs, choix_);
    }
    // With `selon` false the radio group and the enabled state stay as they were.
    if (!selon)
        return;
    // Index 0 is the blank entry and -1 an empty combo; neither switches the group to "Oui".
    if (cboBlocs->currentIndex() > 0)
        grpTypeAssociation->FixeItemIndex(0);
    AppliqueEtat();
}

void TFenAssociationBloc::AppliqueEtat()
{
    const bool oui = grpTypeAssociation->ItemIndex() == 0;
    cboBlocs->setEnabled(oui);
    btnModifier->setEnabled(oui);
    // Going to "Non" returns to the blank entry, so that Choisi then yields an empty name. The
    // count test avoids selecting an entry in an empty combo.
    if (!oui && cboBlocs->count() > 0)
        cboBlocs->setCurrentIndex(0);
    cboBlocs->setStyleSheet(oui ? "background-color: white" : "background-color: lightgrey");
}

// Picking the blank entry amounts to answering "Non", so the group follows. The method is wired to
// `activated`, which setCurrentIndex does not emit, so AppliqueEtat cannot call it back.
void TFenAssociationBloc::ChoixChange()
{
    if (cboBlocs->currentIndex() != 0)
        return;
    grpTypeAssociation->FixeItemIndex(1);
    AppliqueEtat();
}

std::string TFenAssociationBloc::Choisi() const
{
    return cboBlocs->currentIndex() < 0 ? std::string() : plat::DepuisQString(cboBlocs->currentText());
}

void TFenAssociationBloc::Ajoute()
{
    // Saved first because Remplit clears the combo and selects from `choix_`. With "t1" chosen and
    // "t2" created, declining the question leaves "t1" chosen in a list that now also offers "t2".
    // If the properties dialog is cancelled, the combo is not refilled.
    choix_ = Choisi();
    std::string nouveau;
    if (!bloc_ || !genre_.Proprietes(this, *bloc_, nullptr, nouveau))
        return;
    if (!genre_.AideAutomatique)
        choix_ = nouveau;
    else if (plat::Messages().Question(genre_.TitreQuestionAssociation,
                                       plat::Complete(genre_.QuestionAssociation, {nouveau})))
        choix_ = nouveau;
    // Passes true for combo lists, whose new block is chosen at once and so moves the group to
    // "Oui". Help tables pass false, which leaves the group as the user set it.
    Remplit(!genre_.AideAutomatique);
}

void TFenAssociationBloc::Modifie()
{
    if (!bloc_ || cboBlocs->currentIndex() < 0)
        return;
    choix_ = Choisi();
    std::string retour;
    if (!genre_.Proprietes(this, *bloc_, &choix_, retour))
        return;
    // Takes the saved name, so a renamed block is still the one selected after the refill; the old
    // name would no longer be in the list.
    choix_ = retour;
    Remplit(!genre_.AideAutomatique);
}

bool TFenAssociationBloc::ValideOk()
{
    // Reads the combo again, since the user may have picked another entry after the last update of
    // `choix_`. An empty string tells the caller that there is no association.
    choix_ = Choisi();
    if (nom_)
        *nom_ = choix_;
    return true;
}

// The four classes from here on add no behaviour: they fix the genre and set the object name.
TFenListeToutesAides::TFenListeToutesAides(QWidget* proprietaire, TtplBlocQRB* bloc)
    : TFenListeToutesBlocs(proprietaire, bloc, GenreAide())
{
    setObjectName("TFenListeToutesAides");
}

TFenListeToutesCombos::TFenListeToutesCombos(QWidget* proprietaire, TtplBlocQRB* bloc)
    : TFenListeToutesBlocs(proprietaire, bloc, GenreCombo())
{
    setObjectName("TFenListeToutesCombos");
}

TFenListeTablesAide::TFenListeTablesAide(QWidget* proprietaire, TtplBlocQRB* bloc, std::string* nom)
    : TFenAssociationBloc(proprietaire, bloc, nom, GenreAide())
{
    setObjectName("TFenListeTablesAide");
}

TFenListeTablesCombo::TFenListeTablesCombo(QWidget* proprietaire, TtplBlocQRB* bloc, std::string* nom)
    : TFenAssociationBloc(proprietaire, bloc, nom, GenreCombo())
{
    setObjectName("TFenListeTablesCombo");
}

void InstalleEditeursAidesCombos()
{
    // The first two editors return a name through the row's value, the other two just open a list.
    // The templates call constructors with three and two arguments respectively, so exchanging
    // them does not compile.
    EnregistreEditeurInspecteur(NomsEditeurs::TFenListeTablesAide, EditeAssociation<TFenListeTablesAide>);
    EnregistreEditeurInspecteur(NomsEditeurs::TFenListeTablesCombo, EditeAssociation<TFenListeTablesCombo>);
    EnregistreEditeurInspecteur(NomsEditeurs::TFenListeToutesAides, EditeListe<TFenListeToutesAides>);
    EnregistreEditeurInspecteur(NomsEditeurs::TFenListeToutesCombos, EditeListe<TFenListeToutesCombos>);
}
