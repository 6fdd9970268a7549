/*
 * Lets the user edit an ordered list of entries, shown as rows above one shared set of controls.
 * pages_ and the rows of lstMateriels run parallel, so one index serves both, and edite_ tells
 * which entry the controls hold. Values go from entry to controls in AfficheEntree and back in
 * StockeEntree, which has to run before another entry is shown or the list is written, or the
 * typed values are lost. Code that itself changes the rows or the selection raises
 * selectionInterne_, so that lstMaterielsClick does not react.
 */
#include "shell/qt/FenSelectionPageInitiale.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "base/ListeStrings.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "dossier/DossierOuvert.h"
#include "platform/Fichiers.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "shell/TextesPanneaux.h"
#include "shell/qt/EditeurListe.h"
#include "shell/qt/ListesDialogues.h"

namespace tx = textes::panneaux;
using namespace dlg;

TFenSelectionPageInitiale::TFenSelectionPageInitiale(QWidget* proprietaire, std::string cheminConfig,
                                                     TGestionnaireFenetrePerso* gestionnaire)
    : TDialogueBase(proprietaire), cheminConfig_(std::move(cheminConfig))
{
    if (cheminConfig_.empty())
        cheminConfig_ = CheminConfigDossier();
    if (!gestionnaire)
        gestionnaire = GestionnaireFenetrePerso;
    Construit();

    plat::TChargementDialogue chargement(*this);
    pages_ = LitPanneauxInitiaux(cheminConfig_);
    // One row per entry, in the order of pages_. The tree given as parent owns the item, so the
    // pointer need not be kept.
    for (const auto& p : pages_)
        new QTreeWidgetItem(lstMateriels, QStringList{plat::VersQString(p->NomCle)});
    // Numbering of new entries continues after the loaded ones: with 3 entries read, the first one
    // added gets number 4.
    compteur_ = static_cast<int>(pages_.size());
    // The lists must be filled before AfficheEntree runs, because SelectionneEntree can only
    // select a text that is already an item.
    RemplitPanneaux(gestionnaire);
    for (std::string_view m : {tx::Tous, tx::PC, tx::Mobile, tx::Tablette})
        AjouteEntree(cboTypeMateriel, std::string(m));
    if (pages_.empty()) {
        VideControles();
        return;
    }
    // The muted selection does not display anything, hence the explicit AfficheEntree that
    // follows.
    SelectionneSansEvenement(0);
    AfficheEntree(0);
}

TFenSelectionPageInitiale::~TFenSelectionPageInitiale() = default;

void TFenSelectionPageInitiale::Construit()
{
    setWindowTitle(plat::VersQString(tx::TitrePageInitiale));
    editeur = new TEditeurListe(this, {plat::VersQString(tx::NomCleColonne)}, false, false);
    editeur->setObjectName("editeur");
    lstMateriels = editeur->Liste();
    lstMateriels->setObjectName("lstMateriels");

    pnlEntree = new QWidget(this);
    pnlEntree->setObjectName("pnlEntree");
    edtNomCle = new QLineEdit(pnlEntree);
    edtNomCle->setObjectName("edtNomCle");
    cboTypeMateriel = new QComboBox(pnlEntree);
    cboTypeMateriel->setObjectName("cboTypeMateriel");
    edtGroupes = new QLineEdit(pnlEntree);
    edtGroupes->setObjectName("edtGroupes");
    edtGroupes->setPlaceholderText(plat::VersQString(tx::SuggestionGroupes));
    edtUsers = new QLineEdit(pnlEntree);
    edtUsers->setObjectName("edtUsers");
    edtUsers->setPlaceholderText(plat::VersQString(tx::SuggestionUsers));
    edtUserAgent = new QLineEdit(pnlEntree);
    edtUserAgent->setObjectName("edtUserAgent");
    edtLargeurEcran = new QLineEdit(pnlEntree);
    edtLargeurEcran->setObjectName("edtLargeurEcran");
    // Holds the addresses of the member pointers, so that the loop below assigns the fields
    // themselves while giving all five lists the same settings.
    const std::pair<QComboBox**, const char*> panneaux[] = {
        {&cboPanneauCentral, "cboPanneauCentral"}, {&cboPanneauHaut, "cboPanneauHaut"},
        {&cboPanneauGauche, "cboPanneauGauche"},   {&cboPanneauDroit, "cboPanneauDroit"},
        {&cboPanneauBas, "cboPanneauBas"}};
    for (auto [c, nom] : panneaux) {
        *c = new QComboBox(pnlEntree);
        (*c)->setObjectName(nom);
        (*c)->setMaxVisibleItems(20);
        (*c)->setMinimumWidth(260);
    }
    grpPageChargee = new QGroupBox(plat::VersQString(tx::PanneauCentralCharge), pnlEntree);
    grpPageChargee->setObjectName("grpPageChargee");
    // Both radio buttons have the group box as parent, which makes Qt treat them as exclusive:
    // checking one unchecks the other, so storing needs to read only one of them.
    rbDernierPanneau = new QRadioButton(plat::VersQString(tx::ChargerDernierPanneau), grpPageChargee);
    rbDernierPanneau->setObjectName("rbDernierPanneau");
    rbPanneauInitial = new QRadioButton(plat::VersQString(tx::ChargerPanneauInitial), grpPageChargee);
    rbPanneauInitial->setObjectName("rbPanneauInitial");
    auto* radios = new QVBoxLayout(grpPageChargee);
    radios->addWidget(rbDernierPanneau);
    radios->addWidget(rbPanneauInitial);

    auto* grille = new QFormLayout(pnlEntree);
    const std::pair<std::string_view, QWidget*> lignes[] = {
        {tx::NomCle, edtNomCle},           {tx::TypeMaterielPage, cboTypeMateriel}, {tx::Groupes, edtGroupes},
        {tx::Users, edtUsers},             {tx::UserAgent, edtUserAgent},        {tx::LargeurEcran, edtLargeurEcran},
        {tx::PanneauCentral, cboPanneauCentral}, {tx::PanneauHaut, cboPanneauHaut},
        {tx::PanneauGauche, cboPanneauGauche},   {tx::PanneauDroit, cboPanneauDroit},
        {tx::PanneauBas, cboPanneauBas},
    };
    for (const auto& [libelle, controle] : lignes)
        grille->addRow(plat::VersQString(libelle), controle);
    grille->addRow(grpPageChargee);

    btnOk = new QPushButton(plat::VersQString(tx::Ok), this);
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(plat::VersQString(tx::Annuler), this);
    btnAnnuler->setObjectName("btnAnnuler");
    btnOk->setDefault(true);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(editeur);
    principal->addWidget(new QLabel(plat::VersQString(tx::OrdreEvaluation), this));
    principal->addWidget(new QLabel(plat::VersQString(tx::CriteresVides), this));
    principal->addWidget(pnlEntree);
    principal->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));

    connect(btnOk, &QPushButton::clicked, this, &TFenSelectionPageInitiale::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenSelectionPageInitiale::reject);
    connect(lstMateriels, &QTreeWidget::itemSelectionChanged, this, &TFenSelectionPageInitiale::lstMaterielsClick);
    connect(editeur, &TEditeurListe::Ajoute, this, &TFenSelectionPageInitiale::btnAjouterClick);
    connect(editeur, &TEditeurListe::Supprime, this, &TFenSelectionPageInitiale::btnSupprimerClick);
    connect(editeur, &TEditeurListe::Deplace, this, &TFenSelectionPageInitiale::Deplace);
    // textEdited is emitted for the user's typing but not for setText, so showing an entry does
    // not come back through edtNomCleChange.
    connect(edtNomCle, &QLineEdit::textEdited, this, &TFenSelectionPageInitiale::edtNomCleChange);
}

void TFenSelectionPageInitiale::RemplitPanneaux(TGestionnaireFenetrePerso* gestionnaire)
{
    // Each list is paired with the panel type code that ListeFichiersQRB receives for it.
    const std::pair<QComboBox*, int> panneaux[] = {
        {cboPanneauCentral, 1}, {cboPanneauHaut, 2}, {cboPanneauGauche, 3}, {cboPanneauDroit, 4}, {cboPanneauBas, 13}};
    for (const auto& [liste, code] : panneaux) {
        TListeStrings fichiers;
        // Without a manager the file list stays empty and the drop-down offers just its blank
        // entry.
        if (gestionnaire)
            gestionnaire->ListeFichiersQRB(fichiers, code);
        std::vector<std::string> noms = DonneChaines(fichiers);
        TrieSansCasse(noms);
        // The blank entry comes first, at index 0, and stands for no panel. btnAjouterClick and
        // VideControles rely on that position to reset the lists.
        AjouteEntree(liste, std::string());
        for (const auto& n : noms)
            AjouteEntree(liste, n);
    }
}

void TFenSelectionPageInitiale::SelectionneSansEvenement(int ligne)
{
    // The former value is put back rather than false, so that a call made while events are already
    // muted does not unmute them too early.
    const bool avant = std::exchange(selectionInterne_, true);
    editeur->SelectionneLigne(ligne);
    selectionInterne_ = avant;
}

bool TFenSelectionPageInitiale::StockeEntree()
{
    // Having no entry in the controls counts as success, so an empty list blocks neither adding an
    // entry nor OK.
    if (edite_ < 0 || edite_ >= static_cast<int>(pages_.size()))
        return true;
    const std::string nomCle = plat::DepuisQString(edtNomCle->text());
    const std::string central = EntreeChoisie(cboPanneauCentral);
    // Both checks come before the first assignment, so a refusal leaves the stored entry
    // untouched. When both values are empty, the message is the one about the key name.
    if (nomCle.empty() || central.empty()) {
        plat::Messages().Information(tx::TitrePageInitiale, nomCle.empty() ? tx::NomCleObligatoire
                                                                           : tx::PanneauCentralObligatoire);
        return false;
    }
    TNewStructPageInitiale& p = *pages_[static_cast<size_t>(edite_)];
    p.NomCle = nomCle;
    p.Materiel = EntreeChoisie(cboTypeMateriel);
    p.Groupes = plat::DepuisQString(edtGroupes->text());
    p.Users = plat::DepuisQString(edtUsers->text());
    p.UserAgent = plat::DepuisQString(edtUserAgent->text());
    p.LargeurEcran = plat::DepuisQString(edtLargeurEcran->text());
    p.PanneauCentral = central;
    p.PanneauHaut = EntreeChoisie(cboPanneauHaut);
    p.PanneauGauche = EntreeChoisie(cboPanneauGauche);
    p.PanneauDroit = EntreeChoisie(cboPanneauDroit);
    p.PanneauBas = EntreeChoisie(cboPanneauBas);
    p.ChargeDernierePage = rbDernierPanneau->isChecked();
    return true;
}

void TFenSelectionPageInitiale::AfficheEntree(int indice)
{
    // An index outside the list changes nothing, neither the controls nor edite_.
    if (indice < 0 || indice >= static_cast<int>(pages_.size()))
        return;
    plat::TChargementDialogue chargement(*this);
    const TNewStructPageInitiale& p = *pages_[static_cast<size_t>(indice)];
    pnlEntree->setVisible(true);
    edtNomCle->setText(plat::VersQString(p.NomCle));
    edtGroupes->setText(plat::VersQString(p.Groupes));
    edtUsers->setText(plat::VersQString(p.Users));
    edtUserAgent->setText(plat::VersQString(p.UserAgent));
    edtLargeurEcran->setText(plat::VersQString(p.LargeurEcran));
    SelectionneEntree(cboTypeMateriel, p.Materiel);
    SelectionneEntree(cboPanneauCentral, p.PanneauCentral);
    SelectionneEntree(cboPanneauHaut, p.PanneauHaut);
    SelectionneEntree(cboPanneauGauche, p.PanneauGauche);
    SelectionneEntree(cboPanneauDroit, p.PanneauDroit);
    SelectionneEntree(cboPanneauBas, p.PanneauBas);
    (p.ChargeDernierePage ? rbDernierPanneau : rbPanneauInitial)->setChecked(true);
    // Typing changes the row's text before anything is stored, so the row is set again from the
    // entry. If the user empties the name and the change is refused, the row gets its stored name
    // back.
    if (QTreeWidgetItem* ligne = lstMateriels->topLevelItem(indice))
        ligne->setText(0, plat::VersQString(p.NomCle));
    // From here on, StockeEntree writes the controls into this entry.
    edite_ = indice;
}

void TFenSelectionPageInitiale::VideControles()
{
    plat::TChargementDialogue chargement(*this);
    // With -1, StockeEntree returns before reading the controls, so the values left in the hidden
    // fields cannot reach an entry.
    edite_ = -1;
    pnlEntree->setVisible(false);
    // Index 0 is taken only when the list has items; an empty one gets -1, Qt's value for no
    // selection.
    for (QComboBox* c : {cboTypeMateriel, cboPanneauCentral, cboPanneauHaut, cboPanneauGauche, cboPanneauDroit,
                         cboPanneauBas})
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    rbDernierPanneau->setChecked(true);
}

void TFenSelectionPageInitiale::lstMaterielsClick()
{
    if (selectionInterne_)
        return;
    const int ligne = editeur->LigneSelectionnee();
    // When the selection is merely cleared, the controls keep the entry they hold.
    if (ligne < 0)
        return;
    // At this point the row selected is already the new one, but the controls still hold the entry
    // edite_, which must be stored before AfficheEntree overwrites them.
    if (!StockeEntree()) {
        // On refusal the selection goes back to the entry being edited, and its stored values
        // replace everything typed since it was last shown or stored.
        SelectionneSansEvenement(edite_);
        AfficheEntree(edite_);
        return;
    }
    AfficheEntree(ligne);
}

void TFenSelectionPageInitiale::btnAjouterClick()
{
    // The current entry is stored first because the controls are about to be reused; if it is
    // refused, nothing is added.
    if (!StockeEntree())
        return;
    // The counter does not go down on deletion. With 3 entries loaded, the first addition is
    // number 4; if that one is deleted, the next is number 5, not 4 again.
    compteur_ = std::max(lstMateriels->topLevelItemCount(), compteur_) + 1;
    auto page = std::make_unique<TNewStructPageInitiale>();
    page->NomCle = std::string(tx::PrefixeNomPageInitiale) + std::to_string(compteur_);
    // The row and the entry are both appended at the end, which keeps the two lists parallel.
    new QTreeWidgetItem(lstMateriels, QStringList{plat::VersQString(page->NomCle)});
    pages_.push_back(std::move(page));
    const int ligne = static_cast<int>(pages_.size()) - 1;
    // The selection is muted because edite_ and the controls still belong to the previous entry.
    SelectionneSansEvenement(ligne);

    plat::TChargementDialogue chargement(*this);
    edite_ = ligne;
    pnlEntree->setVisible(true);
    // The controls are set directly instead of through AfficheEntree. Apart from its name, the new
    // entry receives these values only at the next StockeEntree.
    edtNomCle->setText(plat::VersQString(pages_.back()->NomCle));
    for (QLineEdit* e : {edtGroupes, edtUsers, edtUserAgent, edtLargeurEcran})
        e->clear();
    // Index 0 is the blank entry, so the user has to choose a central panel before StockeEntree
    // accepts the new entry.
    for (QComboBox* c : {cboPanneauCentral, cboPanneauHaut, cboPanneauGauche, cboPanneauDroit, cboPanneauBas})
        c->setCurrentIndex(0);
    SelectionneEntree(cboTypeMateriel, std::string(tx::Tous));
    rbDernierPanneau->setChecked(true);
    edtNomCle->setFocus();
}

void TFenSelectionPageInitiale::btnSupprimerClick()
{
    {
        // Nothing is stored before the removal, and the handler must stay silent during it. If
        // entry 1 of 0 to 2 goes, the former entry 2 becomes number 1 while edite_ is still 1, and
        // a StockeEntree at that moment would write the deleted entry's values over it.
        const bool avant = std::exchange(selectionInterne_, true);
        SupprimeLignesSelectionnees(&pages_, lstMateriels);
        selectionInterne_ = avant;
    }
    // What is shown next depends on the row selected after the removal; with none, the controls
    // are reset and hidden.
    const int ligne = editeur->LigneSelectionnee();
    if (ligne >= 0)
        AfficheEntree(ligne);
    else
        VideControles();
}

void TFenSelectionPageInitiale::Deplace(vues_listes::Sens sens)
{
    // The handler is muted because rows and entries change places while edite_ still holds the old
    // position.
    const bool avant = std::exchange(selectionInterne_, true);
    vues_listes::Deplace(lstMateriels, &pages_, sens);
    selectionInterne_ = avant;
    const int ligne = editeur->LigneSelectionnee();
    // Only the index follows the moved row. The controls are not reloaded, so values typed but not
    // yet stored remain and will go to the same entry at its new position.
    if (ligne >= 0)
        edite_ = ligne;
}

void TFenSelectionPageInitiale::edtNomCleChange()
{
    // Only the row's text follows the typing; the entry keeps its old name until StockeEntree.
    // Without a selected row the index is -1, for which topLevelItem returns null.
    if (QTreeWidgetItem* ligne = lstMateriels->topLevelItem(editeur->LigneSelectionnee()))
        ligne->setText(0, edtNomCle->text());
}

bool TFenSelectionPageInitiale::ValideOk()
{
    // The entry in the controls may hold changes that no row change has stored yet, so it is
    // stored before the list is written.
    if (!StockeEntree())
        return false;
    // After a failed write, pages_ still holds all the changes, so OK can be tried again.
    if (!EcritPanneauxInitiaux(cheminConfig_, pages_)) {
        plat::Messages().Erreur(tx::TitreErreur, plat::Complete(tx::EcritureImpossible, {plat::CheminEtRaisonEchec(cheminConfig_)}));
        return false;
    }
    return true;
}
