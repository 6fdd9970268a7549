/*
 * Edits an ordered list of device type and user agent pairs, with the rows of the tree as the only
 * working copy. The constructor fills the rows from the configuration file, adding and modifying
 * run the detail dialog on a local pair, and deleting and moving act on the rows themselves.
 * Nothing reaches the file until ValideOk collects the rows through Types and writes them in one
 * call. FixeLigne and Ligne must stay in step, because one stores what the other reads back.
 */
#include "shell/qt/FenDetectionMaterielConnecte.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

#include "dossier/DossierOuvert.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "shell/TextesPanneaux.h"
#include "shell/qt/EditeurListe.h"
#include "shell/qt/FenDetailDetectionMaterielConnecte.h"

namespace tx = textes::panneaux;

TFenDetectionMaterielConnecte::TFenDetectionMaterielConnecte(QWidget* proprietaire, std::string cheminConfig)
    : TDialogueBase(proprietaire), cheminConfig_(std::move(cheminConfig))
{
    // Settled before the load below and kept in the field, so that ValideOk writes to the same
    // file the rows came from.
    if (cheminConfig_.empty())
        cheminConfig_ = CheminConfigDossier();
    setWindowTitle(plat::VersQString(tx::TitreDetectionMateriel));
    auto* explication = new QLabel(plat::VersQString(tx::ExplicationDetection), this);
    explication->setWordWrap(true);
    editeur = new TEditeurListe(this, {plat::VersQString(tx::ColonneAgentIP), plat::VersQString(tx::ColonneMateriel)},
                                true, true);
    editeur->setObjectName("editeur");
    lstParametres = editeur->Liste();
    lstParametres->setObjectName("lstParametres");
    // Runs when the editor asks, not here, so the question names the row selected at that moment.
    editeur->QuestionSuppression = [this] {
        return plat::Complete(tx::ConfirmerSuppressionParametre, {Ligne(editeur->LigneSelectionnee()).AgentIP});
    };
    btnOK = new QPushButton(plat::VersQString(tx::OK), this);
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(plat::VersQString(tx::Annuler), this);
    btnAnnuler->setObjectName("btnAnnuler");
    btnOK->setDefault(true);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(explication);
    principal->addWidget(editeur);
    principal->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));

    connect(btnOK, &QPushButton::clicked, this, &TFenDetectionMaterielConnecte::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenDetectionMaterielConnecte::reject);
    connect(editeur, &TEditeurListe::Ajoute, this, &TFenDetectionMaterielConnecte::btnAjouterClick);
    connect(editeur, &TEditeurListe::Modifie, this, &TFenDetectionMaterielConnecte::btnModifierClick);
    // This class keeps no list beside the rows, so this handler and the next pass null and work on
    // the tree alone.
    connect(editeur, &TEditeurListe::Supprime, this, [this] { SupprimeLignesSelectionnees(nullptr, lstParametres); });
    connect(editeur, &TEditeurListe::Deplace, this,
            [this](vues_listes::Sens sens) { vues_listes::Deplace<void*>(lstParametres, nullptr, sens); });

    plat::TChargementDialogue chargement(*this);
    for (const TTypeMateriel& t : LitTypesMateriels(cheminConfig_)) {
        // Giving the tree as parent appends the row and hands it over to the tree, so its index is
        // the count minus one: the first pair lands in row 0.
        new QTreeWidgetItem(lstParametres);
        FixeLigne(lstParametres->topLevelItemCount() - 1, t);
    }
}

void TFenDetectionMaterielConnecte::FixeLigne(int ligne, const TTypeMateriel& type)
{
    QTreeWidgetItem* item = lstParametres->topLevelItem(ligne);
    if (!item)
        return;
    item->setText(0, plat::VersQString(type.AgentIP));
    // The bytes are kept beside the visible text so that Ligne returns them without a conversion
    // from the display form.
    item->setData(0, Qt::UserRole, QByteArray::fromStdString(type.AgentIP));
    item->setText(1, plat::VersQString(type.Materiel));
    item->setData(1, Qt::UserRole, QByteArray::fromStdString(type.Materiel));
}

TTypeMateriel TFenDetectionMaterielConnecte::Ligne(int ligne) const
{
    // An index outside the list gives a null item, and the caller then gets an empty pair.
    const QTreeWidgetItem* item = lstParametres->topLevelItem(ligne);
    if (!item)
        return {};
    // The order is crossed: the pair takes the type first, while the user agent sits in column 0.
    return {item->data(1, Qt::UserRole).toByteArray().toStdString(),
            item->data(0, Qt::UserRole).toByteArray().toStdString()};
}

std::vector<TTypeMateriel> TFenDetectionMaterielConnecte::Types() const
{
    std::vector<TTypeMateriel> types;
    for (int i = 0; i < lstParametres->topLevelItemCount(); ++i)
        types.push_back(Ligne(i));
    return types;
}

void TFenDetectionMaterielConnecte::btnAjouterClick()
{
    TTypeMateriel type;
    TFenDetailDetectionMaterielConnecte fen(this, &type.Materiel, &type.AgentIP);
    if (fen.exec() != ResultatOk)
        return;
    // The row is created only after OK, so cancelling leaves no empty row behind.
    new QTreeWidgetItem(lstParametres);
    FixeLigne(lstParametres->topLevelItemCount() - 1, type);
}

void TFenDetectionMaterielConnecte::btnModifierClick()
{
    const int ligne = editeur->LigneSelectionnee();
    if (ligne < 0)
        return;
    // The dialog works on this copy; the row changes only when OK is confirmed.
    TTypeMateriel type = Ligne(ligne);
    TFenDetailDetectionMaterielConnecte fen(this, &type.Materiel, &type.AgentIP);
    if (fen.exec() == ResultatOk)
        FixeLigne(ligne, type);
}

bool TFenDetectionMaterielConnecte::ValideOk()
{
    // A failed write shows the reason and returns false; the rows are left as they were.
    if (!EcritTypesMateriels(cheminConfig_, Types())) {
        plat::Messages().Erreur(tx::TitreErreur, plat::Complete(tx::EcritureImpossible, {plat::CheminEtRaisonEchec(cheminConfig_)}));
        return false;
    }
    return true;
}
