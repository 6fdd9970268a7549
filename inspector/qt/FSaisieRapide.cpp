/*
 * Edits an ordered list of input objects and the task strings attached to the form. Row i of
 * `lstZones` stands for element i of `*objets_`, and each handler that adds, deletes or moves an
 * entry has to change both sides together. Objects are edited through TFenObjetSaisie, on a new
 * object or a copy that joins the list only after OK. Task strings are split into a file and
 * zones, passed to the TServicePHPExterne received at construction, and joined again if it reports
 * success.
 */
#include "inspector/qt/FSaisieRapide.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/qt/VuesListes.h"
#include "dossier/DossierOuvert.h"
#include "inspector/TextesSaisieRapide.h"
#include "inspector/qt/FObjetSaisie.h"
#include "inspector/qt/OutilsEditeurs.h"
#include "platform/Messages.h"
#include "platform/qt/ColonnesEntieres.h"

namespace tx = textes::saisierapide;
using outils_editeurs::A;
using outils_editeurs::Q;

namespace {

QPushButton* BoutonFleche(QStyle* style, QStyle::StandardPixmap icone, const char* nom)
{
    auto* b = new QPushButton(style->standardIcon(icone), QString());
    b->setObjectName(nom);
    return b;
}

} // namespace

// Runs a modal dialog on the two text values and touches `appel` only after OK, so a cancelled
// call leaves it as it was. Subclasses replace this method and owe callers the same result: true
// means that the file and zones can be stored.
bool TServicePHPExterne::Execute(QWidget* proprietaire, TAppelPHPExterne& appel)
{
    plat::TDialogueBase d(proprietaire);
    d.setWindowTitle(Q(appel.TacheEnregistrement ? tx::EnregistrementFiche : tx::ChargementFiche));
    auto* edtFichier = new QLineEdit(Q(appel.Fichier));
    edtFichier->setObjectName("edtFichierPHP");
    edtFichier->setMinimumWidth(400);
    auto* edtZones = new QLineEdit(Q(appel.ZonesTransmises));
    edtZones->setObjectName("edtZonesTransmises");
    auto* ok = new QPushButton(Q(tx::OK));
    auto* annuler = new QPushButton(Q(tx::Annuler));
    auto* champs = new QFormLayout;
    champs->addRow(Q(tx::FichierPHP), edtFichier);
    // The zones have no row in telephony mode, and the result below then returns them empty even
    // if the call came in with some.
    if (!appel.ModeCTI)
        champs->addRow(Q(tx::ZonesTransmises), edtZones);
    auto* page = new QVBoxLayout(&d);
    page->addLayout(champs);
    page->addLayout(plat::LigneBoutons({ok, annuler}));
    QObject::connect(ok, &QPushButton::clicked, &d, &plat::TDialogueBase::accept);
    QObject::connect(annuler, &QPushButton::clicked, &d, &plat::TDialogueBase::reject);
    if (d.exec() != plat::TDialogueBase::ResultatOk)
        return false;
    appel.Fichier = A(edtFichier->text());
    appel.ZonesTransmises = appel.ModeCTI ? std::string() : A(edtZones->text());
    return true;
}

// `objets` is used without a null check and must outlive the dialog, as must the task strings,
// because the handlers write straight through these pointers. `tacheEnregistrement` must be valid
// by the time its button is clicked.
TFenSaisieRapide::TFenSaisieRapide(QWidget* proprietaire, TListeObjetsSaisie* objets, std::string* tacheEnregistrement,
                                   std::string* tacheChargement, bool modeCTI, TServicePHPExterne& phpExterne,
                                   std::string repDossier)
    : plat::TDialogueBase(proprietaire), objets_(objets), tacheEnregistrement_(tacheEnregistrement),
      tacheChargement_(tacheChargement), modeCTI_(modeCTI), repDossier_(std::move(repDossier)),
      phpExterne_(phpExterne)
{
    // An explicit folder wins over the open dossier's. With neither, the folder stays empty and is
    // passed on that way when tasks are split and composed.
    if (repDossier_.empty() && DossierOuvert)
        repDossier_ = DossierOuvert->DonneRepDossier();
    setWindowTitle(Q(tx::Titre));
    lstZones = new QTreeWidget;
    lstZones->setObjectName("lstZones");
    lstZones->setHeaderLabels({Q(tx::ColonneNom), Q(tx::ColonneType), Q(tx::ColonneLibelle)});
    lstZones->setRootIsDecorated(false);
    // Several rows can be selected at once. Modify then works on a single one, the first that
    // LignesSelectionnees returns, whereas Delete passes the whole list widget to its helper.
    lstZones->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstZones->setEditTriggers(QAbstractItemView::NoEditTriggers);
    plat::ColonnesEntieres(lstZones);
    // The row is created before AfficheLigne, which looks it up by index and does nothing if it is
    // absent. A null object still gets a row, left blank, so that later rows keep the same index
    // as their objects.
    for (size_t i = 0; i < objets_->size(); ++i) {
        new QTreeWidgetItem(lstZones);
        AfficheLigne(static_cast<int>(i));
    }
    btnAjouter = new QPushButton(Q(tx::Ajouter));
    btnAjouter->setObjectName("btnAjouter");
    btnModifier = new QPushButton(Q(tx::Modifier));
    btnModifier->setObjectName("btnModifier");
    btnSupprimer = new QPushButton(Q(tx::Supprimer));
    btnSupprimer->setObjectName("btnSupprimer");
    btnAjouter->setToolTip(Q(tx::Ajouter));
    btnModifier->setToolTip(Q(tx::Modifier));
    btnSupprimer->setToolTip(Q(tx::Supprimer));
    btnEnHaut = BoutonFleche(style(), QStyle::SP_MediaSkipBackward, "btnEnHaut");
    btnMonte = BoutonFleche(style(), QStyle::SP_ArrowUp, "btnMonte");
    btnDescend = BoutonFleche(style(), QStyle::SP_ArrowDown, "btnDescend");
    btnEnBas = BoutonFleche(style(), QStyle::SP_MediaSkipForward, "btnEnBas");
    btnEnregistrementFiche = new QPushButton(Q(tx::EnregistrementFiche));
    btnEnregistrementFiche->setObjectName("btnEnregistrementFiche");
    btnChargementFiche = new QPushButton(Q(tx::ChargementFiche));
    btnChargementFiche->setObjectName("btnChargementFiche");
    btnChargementFiche->setVisible(!modeCTI_);
    btnOK = new QPushButton(Q(tx::OK));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(Q(tx::Annuler));
    btnAnnuler->setObjectName("btnAnnuler");

    auto* boutons = new QVBoxLayout;
    for (QPushButton* b : {btnAjouter, btnModifier, btnSupprimer, btnEnHaut, btnMonte, btnDescend, btnEnBas})
        boutons->addWidget(b);
    boutons->addStretch();
    auto* liste = new QHBoxLayout;
    liste->addWidget(lstZones);
    liste->addLayout(boutons);
    auto* page = new QVBoxLayout(this);
    page->addWidget(new QLabel(Q(tx::ListeZones)));
    page->addLayout(liste);
    auto* bas = new QHBoxLayout;
    bas->addWidget(btnEnregistrementFiche);
    bas->addWidget(btnChargementFiche);
    bas->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    page->addLayout(bas);
    resize(640, 420);

    connect(btnAjouter, &QPushButton::clicked, this, [this] { btnAjouterClick(); });
    connect(btnModifier, &QPushButton::clicked, this, [this] { btnModifierClick(); });
    connect(lstZones, &QTreeWidget::itemDoubleClicked, this, [this] { btnModifierClick(); });
    connect(btnSupprimer, &QPushButton::clicked, this, [this] { btnSupprimerClick(); });
    // The four move helpers receive the list widget and the vector together, because a row moved
    // without its object would make later edits hit the wrong entry.
    connect(btnEnHaut, &QPushButton::clicked, this, [this] { MonteLigneEnHaut(lstZones, objets_); });
    connect(btnMonte, &QPushButton::clicked, this, [this] { MonteLigne(lstZones, objets_); });
    connect(btnDescend, &QPushButton::clicked, this, [this] { DescendLigne(lstZones, objets_); });
    connect(btnEnBas, &QPushButton::clicked, this, [this] { DescendLigneEnBas(lstZones, objets_); });
    connect(btnEnregistrementFiche, &QPushButton::clicked, this,
            [this] { EditeTacheFiche(*tacheEnregistrement_, true); });
    // The button is hidden in telephony mode, where the pointer is null. The test also covers a
    // null pointer passed in the normal mode.
    connect(btnChargementFiche, &QPushButton::clicked, this, [this] {
        if (tacheChargement_)
            EditeTacheFiche(*tacheChargement_, false);
    });
    connect(btnOK, &QPushButton::clicked, this, &TFenSaisieRapide::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenSaisieRapide::reject);
}

// Copies the object's name, type and label into the row's cells. The test order counts:
// topLevelItem returns null for a negative or too large index, so the conversion to size_t is
// reached only with a valid row. A null object leaves the cells unchanged.
void TFenSaisieRapide::AfficheLigne(int ligne)
{
    QTreeWidgetItem* item = lstZones->topLevelItem(ligne);
    if (!item || ligne >= static_cast<int>(objets_->size()) || !(*objets_)[static_cast<size_t>(ligne)])
        return;
    const TObjetSaisie& o = *(*objets_)[static_cast<size_t>(ligne)];
    item->setText(0, Q(o.NomZone));
    item->setText(1, Q(o.TypeSaisie));
    item->setText(2, Q(o.LibelleAssocie));
}

// The mode is set between construction and exec, so the object dialog has it before the user can
// act. False means that the caller must discard `objet`, which may have been changed.
bool TFenSaisieRapide::EditeObjet(TObjetSaisie& objet)
{
    TFenObjetSaisie d(this, &objet);
    d.ModeCTI = modeCTI_;
    return d.exec() == ResultatOk;
}

// The object joins the list only after OK; on Cancel the unique_ptr destroys it. Object and row
// are both appended at the end: with three entries, the new object and the new row both get index
// 3.
void TFenSaisieRapide::btnAjouterClick()
{
    auto objet = std::make_unique<TObjetSaisie>();
    if (!EditeObjet(*objet))
        return;
    objets_->push_back(std::move(objet));
    new QTreeWidgetItem(lstZones);
    AfficheLigne(lstZones->topLevelItemCount() - 1);
}

void TFenSaisieRapide::btnModifierClick()
{
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(lstZones);
    if (lignes.empty() || lignes.front() >= static_cast<int>(objets_->size()))
        return;
    const size_t i = static_cast<size_t>(lignes.front());
    if (!(*objets_)[i])
        return;
    // Editing a copy keeps the listed object intact if the user cancels. On OK the copy takes its
    // place and the former object is destroyed, so no pointer to a list element may be kept across
    // this call.
    auto copie = std::make_unique<TObjetSaisie>(*(*objets_)[i]);
    if (!EditeObjet(*copie))
        return;
    (*objets_)[i] = std::move(copie);
    AfficheLigne(lignes.front());
}

void TFenSaisieRapide::btnSupprimerClick()
{
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(lstZones);
    if (lignes.empty() || lignes.front() >= static_cast<int>(objets_->size()))
        return;
    // The confirmation shows the name of the first selected entry, or an empty name when its
    // object is null, which lets a blank row be deleted too.
    const TObjetSaisie* o = (*objets_)[static_cast<size_t>(lignes.front())].get();
    const std::string nom = o ? o->NomZone : std::string();
    if (plat::Messages().Question(tx::TitreSuppression, plat::Complete(tx::FmtConfirmeSuppression, {nom})))
        SupprimeLignesSelectionnees(objets_, lstZones);
}

// Splits `tache`, has the service edit the parts and rebuilds the string. The same folder and mode
// must be given to DecoupeTacheFiche and ComposeTacheFiche, since one undoes the other. `tache` is
// rewritten only if the service returns true.
void TFenSaisieRapide::EditeTacheFiche(std::string& tache, bool enregistrement)
{
    const TTacheFiche fiche = DecoupeTacheFiche(tache, repDossier_, modeCTI_);
    // Filled by position, so it depends on the field order of TAppelPHPExterne; swapping the two
    // final booleans would still compile. `Objets` is a reference to the live list, so the service
    // sees entries added or changed since this dialog opened.
    TAppelPHPExterne appel{*objets_, fiche.Fichier, fiche.ZonesTransmises, modeCTI_, enregistrement};
    if (!phpExterne_.Execute(this, appel))
        return;
    tache = ComposeTacheFiche({appel.Fichier, appel.ZonesTransmises}, repDossier_, modeCTI_);
}
