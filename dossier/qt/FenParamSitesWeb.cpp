/*
 * Edits the dossier's web sites on a working copy. The constructor duplicates each site into
 * liste_ and gives it a row; adding, modifying and deleting then touch only that copy and its
 * rows. ValideOk hands the whole copy to the description at once, so cancelling discards all the
 * changes together. Row i of the tree must always stand for liste_[i], and every method that
 * changes one has to change the other.
 */
#include "dossier/qt/FenParamSitesWeb.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

#include "base/qt/VuesListes.h"
#include "dossier/TextesSites.h"
#include "dossier/qt/FenPtesSiteWeb.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

namespace {

namespace tx = textes::sites;

using plat::Q;

} // namespace

// A null `bdd` means the global description; if that is null too, the list simply starts empty.
TFenParamSitesWeb::TFenParamSitesWeb(QWidget* proprietaire, TGestionnaireBDD* bdd)
    : TDialogueBase(proprietaire), bdd_(bdd ? bdd : GestionnaireBDD)
{
    setWindowTitle(Q(tx::TitreListeSites));
    lstListeParamsConnexion = new QTreeWidget(this);
    lstListeParamsConnexion->setObjectName("lstListeParamsConnexion");
    lstListeParamsConnexion->setRootIsDecorated(false);
    lstListeParamsConnexion->setSelectionMode(QAbstractItemView::SingleSelection);
    lstListeParamsConnexion->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstListeParamsConnexion->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstListeParamsConnexion->setAllColumnsShowFocus(true);
    lstListeParamsConnexion->setHeaderLabels({Q(tx::ColonneNom), Q(tx::ColonneHost), Q(tx::ColonneNomBDD),
                                              Q(tx::ColonnePort), Q(tx::ColonneLogin), Q(tx::ColonneLocal)});
    lstListeParamsConnexion->setMinimumWidth(560);
    btnAjouter = new QPushButton(Q(tx::Ajouter), this);
    btnAjouter->setObjectName("btnAjouter");
    btnModifierTable = new QPushButton(Q(tx::Modifier), this);
    btnModifierTable->setObjectName("btnModifierTable");
    btnSupprimerTable = new QPushButton(Q(tx::Supprimer), this);
    btnSupprimerTable->setObjectName("btnSupprimerTable");
    btnOk = new QPushButton(Q(tx::Ok), this);
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(Q(tx::Annuler), this);
    btnAnnuler->setObjectName("btnAnnuler");
    btnOk->setDefault(true);

    auto* actions = new QVBoxLayout;
    actions->addWidget(btnAjouter);
    actions->addWidget(btnModifierTable);
    actions->addWidget(btnSupprimerTable);
    actions->addStretch();
    auto* haut = new QHBoxLayout;
    haut->addWidget(lstListeParamsConnexion);
    haut->addLayout(actions);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(haut);
    principal->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));

    connect(btnAjouter, &QPushButton::clicked, this, &TFenParamSitesWeb::btnAjouterClick);
    connect(btnModifierTable, &QPushButton::clicked, this, &TFenParamSitesWeb::btnModifierTableClick);
    connect(btnSupprimerTable, &QPushButton::clicked, this, &TFenParamSitesWeb::btnSupprimerTableClick);
    // The lambda drops the item and column the signal carries, because btnModifierTableClick takes
    // the current row itself.
    connect(lstListeParamsConnexion, &QTreeWidget::itemDoubleClicked, this,
            [this] { btnModifierTableClick(); });
    connect(btnOk, &QPushButton::clicked, this, &TFenParamSitesWeb::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenParamSitesWeb::reject);

    plat::TChargementDialogue chargement(*this);
    if (bdd_)
        for (const auto& site : bdd_->Sites)
            if (site) {
                // A copy is made, not a shared pointer, so edits stay out of the description until
                // OK. Null sites get neither a copy nor a row, which keeps both numberings equal.
                liste_.push_back(std::make_unique<TParamSiteWeb>(*site));
                RemplitLigne(new QTreeWidgetItem(lstListeParamsConnexion), *liste_.back());
            }
}

// Defined here, where TParamSiteWeb is a complete type, as deleting the copies requires.
TFenParamSitesWeb::~TFenParamSitesWeb() = default;

// Serves new and edited rows alike; the column numbers must follow the header order set in the
// constructor.
void TFenParamSitesWeb::RemplitLigne(QTreeWidgetItem* ligne, const TParamSiteWeb& site)
{
    ligne->setText(0, Q(site.NomCle));
    ligne->setText(1, Q(site.HostBDD));
    ligne->setText(2, Q(site.DBName));
    ligne->setText(3, Q(site.PortBDD));
    ligne->setText(4, Q(site.LoginBDD));
    ligne->setText(5, site.ConnexionLocaleParametrage ? QStringLiteral("X") : QString());
}

void TFenParamSitesWeb::btnAjouterClick()
{
    auto site = std::make_unique<TParamSiteWeb>();
    TFenPtesSiteWeb fen(this, liste_, *site);
    // On cancel the new site is destroyed with its unique_ptr, before it has entered the list or
    // the tree.
    if (fen.exec() != ResultatOk)
        return;
    // The site goes to the end of the list and its row to the end of the tree, so their indexes
    // still match; the new row becomes current, ready for Modifier.
    liste_.push_back(std::move(site));
    auto* ligne = new QTreeWidgetItem(lstListeParamsConnexion);
    RemplitLigne(ligne, *liste_.back());
    lstListeParamsConnexion->setCurrentItem(ligne);
}

void TFenParamSitesWeb::btnModifierTableClick()
{
    QTreeWidgetItem* ligne = lstListeParamsConnexion->currentItem();
    if (!ligne || !ligne->isSelected())
        return;
    const int i = lstListeParamsConnexion->indexOfTopLevelItem(ligne);
    // The row index is checked before it is used on liste_, since it is the only link between the
    // row and its site.
    if (i < 0 || static_cast<size_t>(i) >= liste_.size() || !liste_[static_cast<size_t>(i)])
        return;
    // The site is edited in place in the working copy, so its index does not move and only the
    // text of its row has to be refreshed.
    TParamSiteWeb& site = *liste_[static_cast<size_t>(i)];
    TFenPtesSiteWeb fen(this, liste_, site);
    if (fen.exec() == ResultatOk)
        RemplitLigne(ligne, site);
}

void TFenParamSitesWeb::btnSupprimerTableClick()
{
    QTreeWidgetItem* ligne = lstListeParamsConnexion->currentItem();
    if (!ligne || !ligne->isSelected())
        return;
    // Converted back to the 8-bit form in which the question's text is completed.
    const std::string nom = plat::DepuisQString(ligne->text(0));
    if (!plat::Messages().Question(tx::Suppression, plat::Complete(tx::ConfirmeSuppressionSite, {nom})))
        return;
    // Receives both the list and the tree, because the site and its row have to go together to
    // keep the indexes aligned.
    SupprimeLignesSelectionnees(&liste_, lstListeParamsConnexion);
}

bool TFenParamSitesWeb::ValideOk()
{
    // Passes the list over by move, without copying the sites again. With no description there is
    // nowhere to store them and they are just dropped.
    if (bdd_)
        bdd_->RemplaceSites(std::move(liste_));
    // A moved-from vector has no guaranteed content, so clearing it leaves a definite empty state.
    liste_.clear();
    return true;
}
