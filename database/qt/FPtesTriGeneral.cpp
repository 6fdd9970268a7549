#include "database/qt/FPtesTriGeneral.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/qt/VuesListes.h"
#include "database/RequeteBDD.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/FProprietesSelection.h"
#include "database/qt/OutilsRequetes.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"

TFenPtesTriGeneral* FenPtesTriGeneral = nullptr;

namespace {

using outils_bdd::Bouton;
using outils_bdd::Execute;

} // namespace

TFenPtesTriGeneral::TFenPtesTriGeneral(QWidget* proprietaire, std::string* valeur, const std::string& tables,
                                       const TtplBlocQRB* bloc, const TListeStrings* noms)
    : plat::TDialogueBase(proprietaire), valeur_(valeur), tables_(tables), bloc_(bloc), noms_(noms),
      lignes_(requete_bdd::LitTriFixe(*valeur))
{
    setObjectName("TFenPtesTriGeneral");
    setWindowTitle("Tri fixe");
    auto* page = new QVBoxLayout(this);
    lstTri = ListeRapport({"Champ de tri", "Sens"});
    lstTri->setObjectName("lstTri");
    page->addWidget(lstTri, 1);
    auto* boutons = new QHBoxLayout;
    btnAjouter = Bouton("btnAjouter", "+", "Ajouter");
    btnModifier = Bouton("btnModifier", "...", "Modifier");
    btnSupprimer = Bouton("btnSupprimer", "-", "Supprimer");
    for (QPushButton* b : {btnAjouter, btnModifier, btnSupprimer})
        boutons->addWidget(b);
    static constexpr const char* nomsDeplacements[] = {"btnPositionDebut", "btnReculeUn", "btnAvanceUn", "btnPositionFin"};
    static constexpr const char* fleches[] = {"|<", "<", ">", ">|"};
    QPushButton* deplacements[4];
    for (int i = 0; i < 4; ++i) {
        deplacements[i] = Bouton(nomsDeplacements[i], fleches[i]);
        boutons->addWidget(deplacements[i]);
    }
    boutons->addStretch();
    page->addLayout(boutons);
    btnOK = Bouton("btnOK", "OK");
    btnAnnuler = Bouton("btnAnnuler", "Annuler");
    page->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    connect(btnAjouter, &QPushButton::clicked, this, &TFenPtesTriGeneral::btnAjouterClick);
    connect(btnModifier, &QPushButton::clicked, this, &TFenPtesTriGeneral::btnModifierClick);
    connect(lstTri, &QTreeWidget::itemDoubleClicked, this, &TFenPtesTriGeneral::btnModifierClick);
    connect(btnSupprimer, &QPushButton::clicked, this, &TFenPtesTriGeneral::btnSupprimerClick);
    connect(deplacements[0], &QPushButton::clicked, this, [this] { MonteLigneEnHaut(lstTri, &lignes_); });
    connect(deplacements[1], &QPushButton::clicked, this, [this] { MonteLigne(lstTri, &lignes_); });
    connect(deplacements[2], &QPushButton::clicked, this, [this] { DescendLigne(lstTri, &lignes_); });
    connect(deplacements[3], &QPushButton::clicked, this, [this] { DescendLigneEnBas(lstTri, &lignes_); });
    connect(btnOK, &QPushButton::clicked, this, &TFenPtesTriGeneral::btnOKClick);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    for (size_t i = 0; i < lignes_.size(); ++i) {
        new QTreeWidgetItem(lstTri);
        AfficheLigne(static_cast<int>(i));
    }
    resize(480, 360);
}

TFenPtesTriGeneral::~TFenPtesTriGeneral() = default;

void TFenPtesTriGeneral::AfficheLigne(int i)
{
    const TStructTmpTri& t = *lignes_[static_cast<size_t>(i)];
    QTreeWidgetItem* e = lstTri->topLevelItem(i);
    e->setText(0, plat::VersQString(t.Colonne));
    e->setText(1, t.Sens == 1 ? "A" : "D");
}

void TFenPtesTriGeneral::btnAjouterClick()
{
    auto t = std::make_unique<TStructTmpTri>();
    TFenProprietesTri d(this, t.get(), tables_, bloc_, noms_);
    const bool ok = Execute(d, FenProprietesTri);
    if (!ok)
        return;
    lignes_.push_back(std::move(t));
    new QTreeWidgetItem(lstTri);
    AfficheLigne(static_cast<int>(lignes_.size()) - 1);
}

void TFenPtesTriGeneral::btnModifierClick()
{
    const std::vector<int> choisies = vues_listes::LignesSelectionnees(lstTri);
    if (choisies.empty() || static_cast<size_t>(choisies.front()) >= lignes_.size())
        return;
    const int i = choisies.front();
    TFenProprietesTri d(this, lignes_[static_cast<size_t>(i)].get(), tables_, bloc_, noms_);
    const bool ok = Execute(d, FenProprietesTri);
    if (ok)
        AfficheLigne(i);
}

void TFenPtesTriGeneral::btnSupprimerClick()
{
    const std::vector<int> choisies = vues_listes::LignesSelectionnees(lstTri);
    if (choisies.empty())
        return;
    const std::string question = "Confirmer la suppression de la colonne <" +
                                 plat::DepuisQString(lstTri->topLevelItem(choisies.front())->text(0)) + ">";
    if (plat::Messages().Question("Suppression", question))
        SupprimeLignesSelectionnees(&lignes_, lstTri);
}

void TFenPtesTriGeneral::btnOKClick()
{
    *valeur_ = requete_bdd::EcritTriFixe(lignes_);
    accept();
}
