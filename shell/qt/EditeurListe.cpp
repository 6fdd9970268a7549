/*
 * Builds a list with its column of buttons and turns clicks into signals, without changing any row
 * itself. The holder fills the list through Liste() and answers the signals by adding, editing,
 * removing or moving rows. Deletion alone has a step in between: a selected row and a confirmed
 * question are needed before the signal leaves.
 */
#include "shell/qt/EditeurListe.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/Messages.h"
#include "platform/qt/ColonnesEntieres.h"
#include "platform/qt/QtPlatform.h"
#include "shell/TextesPanneaux.h"

namespace tx = textes::panneaux;

TEditeurListe::TEditeurListe(QWidget* parent, const QStringList& colonnes, bool modification, bool selectionMultiple)
    : QWidget(parent)
{
    lst = new QTreeWidget(this);
    lst->setObjectName("lst");
    lst->setRootIsDecorated(false);
    lst->setColumnCount(static_cast<int>(colonnes.size()));
    lst->setHeaderLabels(colonnes);
    lst->setSelectionMode(selectionMultiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    lst->setSelectionBehavior(QAbstractItemView::SelectRows);
    lst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    plat::ColonnesEntieres(lst);

    // Each button gets the editor as its parent, which therefore destroys it.
    auto bouton = [this](std::string_view texte) { return new QPushButton(plat::VersQString(texte), this); };
    btnAjouter = bouton(tx::Ajouter);
    btnAjouter->setObjectName("btnAjouter");
    btnModifier = bouton(tx::Modifier);
    btnModifier->setObjectName("btnModifier");
    btnSupprimer = bouton(tx::Supprimer);
    btnSupprimer->setObjectName("btnSupprimer");
    btnEnHaut = bouton(tx::EnHaut);
    btnEnHaut->setObjectName("btnEnHaut");
    btnMonte = bouton(tx::Monter);
    btnMonte->setObjectName("btnMonte");
    btnDescend = bouton(tx::Descendre);
    btnDescend->setObjectName("btnDescend");
    btnEnBas = bouton(tx::EnBas);
    btnEnBas->setObjectName("btnEnBas");
    // The button is hidden rather than left out, so btnModifier is never null and the layout loop
    // below can treat all the buttons alike.
    btnModifier->setVisible(modification);

    auto* boutons = new QVBoxLayout;
    for (QPushButton* b : {btnAjouter, btnModifier, btnSupprimer})
        boutons->addWidget(b);
    boutons->addSpacing(12);
    for (QPushButton* b : {btnEnHaut, btnMonte, btnDescend, btnEnBas})
        boutons->addWidget(b);
    boutons->addStretch();
    auto* principal = new QHBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->addWidget(lst, 1);
    principal->addLayout(boutons);

    connect(btnAjouter, &QPushButton::clicked, this, &TEditeurListe::Ajoute);
    connect(btnSupprimer, &QPushButton::clicked, this, &TEditeurListe::SupprimeClick);
    if (modification) {
        connect(btnModifier, &QPushButton::clicked, this, &TEditeurListe::Modifie);
        connect(lst, &QTreeWidget::itemDoubleClicked, this, [this] { emit Modifie(); });
    }
    // The four move buttons share one signal; each lambda drops the button's checked state and
    // sends its own direction instead.
    connect(btnEnHaut, &QPushButton::clicked, this, [this] { emit Deplace(vues_listes::Sens::EnHaut); });
    connect(btnMonte, &QPushButton::clicked, this, [this] { emit Deplace(vues_listes::Sens::Monte); });
    connect(btnDescend, &QPushButton::clicked, this, [this] { emit Deplace(vues_listes::Sens::Descend); });
    connect(btnEnBas, &QPushButton::clicked, this, [this] { emit Deplace(vues_listes::Sens::EnBas); });
}

int TEditeurListe::LigneSelectionnee() const
{
    // With rows 2 and 5 returned in that order, the result is 2. An empty selection gives -1, the
    // value SupprimeClick relies on to do nothing.
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(lst);
    return lignes.empty() ? -1 : lignes.front();
}

void TEditeurListe::SelectionneLigne(int ligne)
{
    // topLevelItem gives null for an index outside the list, so -1 or a row past the end clears
    // the selection. Clearing does not change the current item, only what is selected.
    QTreeWidgetItem* item = lst->topLevelItem(ligne);
    if (item)
        lst->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        lst->clearSelection();
}

void TEditeurListe::SupprimeClick()
{
    if (LigneSelectionnee() < 0)
        return;
    // The question is computed at the click, so the holder can word it for the rows selected at
    // that time. Without a QuestionSuppression function the general text is used.
    const std::string question = QuestionSuppression ? QuestionSuppression() : std::string(tx::ConfirmerSuppression);
    if (plat::Messages().Question(tx::TitreSuppression, question))
        emit Supprime();
}
