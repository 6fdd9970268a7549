/*
 * Edits the telephony settings on an in-memory copy, param_, which the constructor reads from the
 * configuration file and ValideOk writes back. The rule list is kept twice, as rows of
 * lstParametres and as entries of param_.Regles, and row i must always show rule i, so adding,
 * deleting and moving act on both. Rules and quick-entry fields are edited on temporary objects
 * that reach param_ only after OK in their own dialog. The address, the application and the
 * certificate option stay in their controls until ValideOk collects them.
 */
#include "shell/qt/FenProprietesCTI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>
#include <utility>

#include "dossier/DossierOuvert.h"
#include "inspector/ObjetSaisie.h"
#include "inspector/qt/FSaisieRapide.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "shell/TextesPanneaux.h"
#include "shell/qt/EditeurListe.h"
#include "shell/qt/FenDetailCTI.h"
#include "shell/qt/ListesDialogues.h"

namespace tx = textes::panneaux;
using namespace dlg;

// The controls must exist before the settings are loaded into them, so Construit runs first. An
// empty path is replaced by the open dossier's configuration file, and the same path is used later
// for writing.
TFenProprietesCTI::TFenProprietesCTI(QWidget* proprietaire, TServicePHPExterne& phpExterne, std::string cheminConfig,
                                     std::string repConfig, TGestionnaireBDD* bdd)
    : TDialogueBase(proprietaire), phpExterne_(phpExterne), cheminConfig_(std::move(cheminConfig)),
      repConfig_(std::move(repConfig)), bdd_(bdd)
{
    if (cheminConfig_.empty())
        cheminConfig_ = CheminConfigDossier();
    Construit();

    plat::TChargementDialogue chargement(*this);
    param_ = LitParamCTI(cheminConfig_);
    // Each row is created empty at the end of the list and then filled by AfficheRegle, which
    // gives row i the content of rule i.
    for (size_t i = 0; i < param_.Regles.size(); ++i) {
        new QTreeWidgetItem(lstParametres);
        AfficheRegle(static_cast<int>(i));
    }
    edtUrlCti->setText(plat::VersQString(param_.Url));
    SelectionneEntree(cboApplicatif, param_.Application);
    // If the stored application matches no entry, the combo box can be left without a selection;
    // the first entry is then taken so that OK has a value to read back.
    if (cboApplicatif->currentIndex() < 0)
        cboApplicatif->setCurrentIndex(0);
    cacDesactiverControleCertificat->setChecked(param_.DesactiverCertificatSSL);
}

TFenProprietesCTI::~TFenProprietesCTI() = default;

void TFenProprietesCTI::Construit()
{
    setWindowTitle(plat::VersQString(tx::TitreCTI));
    edtUrlCti = new QLineEdit(this);
    edtUrlCti->setObjectName("edtUrlCti");
    edtUrlCti->setMinimumWidth(350);
    cboApplicatif = new QComboBox(this);
    cboApplicatif->setObjectName("cboApplicatif");
    for (std::string_view a : {tx::Keyyo, tx::Cocktel})
        AjouteEntree(cboApplicatif, std::string(a));
    cacDesactiverControleCertificat = new QCheckBox(plat::VersQString(tx::DesactiverCertificat), this);
    cacDesactiverControleCertificat->setObjectName("cacDesactiverControleCertificat");
    auto* grille = new QFormLayout;
    grille->addRow(plat::VersQString(tx::UrlCTI), edtUrlCti);
    grille->addRow(plat::VersQString(tx::Applicatif), cboApplicatif);
    grille->addRow(cacDesactiverControleCertificat);

    auto* appels = new QGroupBox(plat::VersQString(tx::NumerosRecherches), this);
    editeur = new TEditeurListe(appels,
                                {plat::VersQString(tx::ColonneTable), plat::VersQString(tx::ColonneTelephone),
                                 plat::VersQString(tx::ColonneFichierQrb)},
                                true, true);
    editeur->setObjectName("editeur");
    // The list belongs to the editor control; this pointer is only a shortcut to it and must not
    // be deleted separately.
    lstParametres = editeur->Liste();
    lstParametres->setObjectName("lstParametres");
    (new QVBoxLayout(appels))->addWidget(editeur);
    // Evaluated when the question is asked, not here, so it names the table of the row selected at
    // that moment. With no valid selection the name is empty rather than read out of bounds.
    editeur->QuestionSuppression = [this] {
        const int ligne = editeur->LigneSelectionnee();
        const std::string table = ligne >= 0 && ligne < static_cast<int>(param_.Regles.size())
                                      ? param_.Regles[static_cast<size_t>(ligne)]->Table
                                      : std::string();
        return plat::Complete(tx::ConfirmerSuppressionParametre, {table});
    };

    btnSaisieRapide = new QPushButton(plat::VersQString(tx::SaisieRapide), this);
    btnSaisieRapide->setObjectName("btnSaisieRapide");
    btnOK = new QPushButton(plat::VersQString(tx::OK), this);
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(plat::VersQString(tx::Annuler), this);
    btnAnnuler->setObjectName("btnAnnuler");
    btnOK->setDefault(true);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(grille);
    principal->addWidget(appels);
    principal->addLayout(plat::LigneBoutons({btnSaisieRapide, btnOK, btnAnnuler}));

    connect(btnOK, &QPushButton::clicked, this, &TFenProprietesCTI::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenProprietesCTI::reject);
    connect(btnSaisieRapide, &QPushButton::clicked, this, &TFenProprietesCTI::btnSaisieRapideClick);
    connect(editeur, &TEditeurListe::Ajoute, this, &TFenProprietesCTI::btnAjouterClick);
    connect(editeur, &TEditeurListe::Modifie, this, &TFenProprietesCTI::btnModifierClick);
    connect(editeur, &TEditeurListe::Supprime, this, &TFenProprietesCTI::btnSupprimerClick);
    // Hands over the rows and the rules together, so that both are reordered the same way and the
    // indexes still match.
    connect(editeur, &TEditeurListe::Deplace, this,
            [this](vues_listes::Sens sens) { vues_listes::Deplace(lstParametres, &param_.Regles, sens); });
}

// Refreshes an existing row from its rule and creates nothing. A negative line is covered by the
// null item that topLevelItem returns for it, a line past the last rule by the size test.
void TFenProprietesCTI::AfficheRegle(int ligne)
{
    QTreeWidgetItem* item = lstParametres->topLevelItem(ligne);
    if (!item || ligne >= static_cast<int>(param_.Regles.size()))
        return;
    const TStructureCTI& r = *param_.Regles[static_cast<size_t>(ligne)];
    item->setText(0, plat::VersQString(r.Table));
    item->setText(1, plat::VersQString(r.ChampsTelephone));
    item->setText(2, plat::VersQString(r.FichierQRB));
}

// The row dialog works directly on the rule it is given, so callers pass a new object or a copy,
// never the stored rule.
bool TFenProprietesCTI::EditeRegle(TStructureCTI& regle)
{
    TFenDetailCTI fen(this, &regle, repConfig_, bdd_);
    return fen.exec() == ResultatOk;
}

// The new rule is owned locally until OK; on cancellation it is freed and neither list has
// changed.
void TFenProprietesCTI::btnAjouterClick()
{
    auto regle = std::make_unique<TStructureCTI>();
    if (!EditeRegle(*regle))
        return;
    param_.Regles.push_back(std::move(regle));
    new QTreeWidgetItem(lstParametres);
    AfficheRegle(static_cast<int>(param_.Regles.size()) - 1);
}

void TFenProprietesCTI::btnModifierClick()
{
    const int ligne = editeur->LigneSelectionnee();
    if (ligne < 0 || ligne >= static_cast<int>(param_.Regles.size()))
        return;
    // Editing a copy keeps the stored rule intact if the user cancels.
    auto copie = std::make_unique<TStructureCTI>(*param_.Regles[static_cast<size_t>(ligne)]);
    if (!EditeRegle(*copie))
        return;
    // The old rule object is destroyed here, so no pointer or reference to it may be kept across
    // an edit.
    param_.Regles[static_cast<size_t>(ligne)] = std::move(copie);
    AfficheRegle(ligne);
}

void TFenProprietesCTI::btnSupprimerClick() { SupprimeLignesSelectionnees(&param_.Regles, lstParametres); }

// The fields are stored as one value that is turned into objects for editing and back again
// afterwards. The result only reaches param_; the file is written when this dialog itself is
// validated.
void TFenProprietesCTI::btnSaisieRapideClick()
{
    TListeObjetsSaisie objets = LitObjetsSaisie(param_.ZonesSaisie);
    std::string nomTache = param_.NomTache;
    TFenSaisieRapide fen(this, &objets, &nomTache, nullptr, true, phpExterne_);
    if (fen.exec() != ResultatOk)
        return;
    param_.ZonesSaisie = EcritObjetsSaisie(objets);
    param_.NomTache = std::move(nomTache);
}

// Copies the controls into param_ and writes the file. On failure it shows the path and the reason
// and returns false; what was entered remains in the controls and in param_, so OK can be tried
// again.
bool TFenProprietesCTI::ValideOk()
{
    param_.Url = plat::DepuisQString(edtUrlCti->text());
    param_.Application = EntreeChoisie(cboApplicatif);
    param_.DesactiverCertificatSSL = cacDesactiverControleCertificat->isChecked();
    if (!EcritParamCTI(cheminConfig_, param_)) {
        plat::Messages().Erreur(tx::TitreErreur, plat::Complete(tx::EcritureImpossible, {plat::CheminEtRaisonEchec(cheminConfig_)}));
        return false;
    }
    return true;
}
