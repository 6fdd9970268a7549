/*
 * Edits one call rule: the target QRB, a table and the fields of that table to use as telephone
 * numbers. The constructor fills both combo boxes, selects the rule's values, lists the table's
 * fields and then ticks those the rule names. A later change of table rebuilds the field list
 * through RemplitChamps. ValideOk writes the choices into the rule, joining the ticked fields with
 * commas, the form that Decoupe takes apart on opening.
 */
#include "shell/qt/FenDetailCTI.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "base/ListeStrings.h"
#include "base/StructRepertoire.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamCTI.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "shell/TextesPanneaux.h"
#include "shell/qt/ListesDialogues.h"

namespace tx = textes::panneaux;
using namespace dlg;

namespace {

// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty part. For
// "a,b" the start goes 0, 2, 4 and the loop ends, 4 being past the size of 3.
std::vector<std::string> Decoupe(const std::string& texte)
{
    std::vector<std::string> parties;
    size_t debut = 0;
    while (debut <= texte.size()) {
        size_t fin = texte.find(',', debut);
        if (fin == std::string::npos)
            fin = texte.size();
        parties.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return parties;
}

// Case is ignored, so a stored "tel" ticks the field "TEL"; validation then writes the list's
// spelling.
bool Contient(const std::vector<std::string>& noms, const std::string& nom)
{
    for (const auto& n : noms)
        if (plat::EgalSansCasse(n, nom))
            return true;
    return false;
}

// Falls back to the first entry when the stored value leaves nothing selected, for example a table
// that no longer exists.
void SelectionneOuPremiere(QComboBox* liste, const std::string& texte)
{
    SelectionneEntree(liste, texte);
    if (liste->currentIndex() < 0 && liste->count() > 0)
        liste->setCurrentIndex(0);
}

} // namespace

// A null bdd means the global manager, which may be null as well; the table and field lists then
// stay empty.
TFenDetailCTI::TFenDetailCTI(QWidget* proprietaire, TStructureCTI* regle, std::string repConfig,
                             TGestionnaireBDD* bdd)
    : TDialogueBase(proprietaire), regle_(regle), bdd_(bdd ? bdd : GestionnaireBDD)
{
    // Only an empty folder is replaced, and only when a dossier is open; otherwise RemplitFichiers
    // receives it empty and reports an error.
    if (repConfig.empty() && DossierOuvert)
        repConfig = JoinChemin(DossierOuvert->DonneRepDossier(), "system\\config");
    setWindowTitle(plat::VersQString(tx::AppelsEntrants));
    cboNomQRB = new QComboBox(this);
    cboNomQRB->setObjectName("cboNomQRB");
    cboNomQRB->setMaxVisibleItems(25);
    cboNomQRB->setMinimumWidth(300);
    cboTableBDD = new QComboBox(this);
    cboTableBDD->setObjectName("cboTableBDD");
    lstChamps = new QListWidget(this);
    lstChamps->setObjectName("lstChamps");
    btnOK = new QPushButton(plat::VersQString(tx::OK), this);
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(plat::VersQString(tx::Annuler), this);
    btnAnnuler->setObjectName("btnAnnuler");
    btnOK->setDefault(true);
    auto* grille = new QFormLayout;
    grille->addRow(plat::VersQString(tx::TraitementCible), cboNomQRB);
    grille->addRow(plat::VersQString(tx::SelectionTable), cboTableBDD);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(grille);
    principal->addWidget(new QLabel(plat::VersQString(tx::ChampsTelephones), this));
    principal->addWidget(lstChamps);
    principal->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    connect(btnOK, &QPushButton::clicked, this, &TFenDetailCTI::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenDetailCTI::reject);

    plat::TChargementDialogue chargement(*this);
    RemplitFichiers(repConfig);
    std::vector<std::string> tables;
    if (bdd_)
        for (const auto& t : bdd_->Tables)
            if (t)
                tables.push_back(t->Nom);
    TrieSansCasse(tables);
    for (const auto& t : tables)
        AjouteEntree(cboTableBDD, t);
    if (regle_) {
        SelectionneOuPremiere(cboNomQRB, regle_->FichierQRB);
        SelectionneOuPremiere(cboTableBDD, regle_->Table);
    }
    // Must follow the table selection, whose fields it lists, and precede the ticking, since it
    // recreates every item unticked.
    RemplitChamps();
    if (regle_) {
        const std::vector<std::string> coches = Decoupe(regle_->ChampsTelephone);
        for (int i = 0; i < lstChamps->count(); ++i) {
            QListWidgetItem* item = lstChamps->item(i);
            if (Contient(coches, item->data(Qt::UserRole).toByteArray().toStdString()))
                item->setCheckState(Qt::Checked);
        }
    }
    // Connected last, so that the selections made above do not trigger a refill. From here on,
    // changing the table drops all ticks.
    connect(cboTableBDD, &QComboBox::currentIndexChanged, this, [this] { RemplitChamps(); });
}

// On an empty or unreadable folder it shows an error and leaves the QRB list empty; the window
// still opens.
void TFenDetailCTI::RemplitFichiers(const std::string& repConfig)
{
    TStructRepertoire arbre;
    if (repConfig.empty() || !arbre.Parcourt(repConfig, repConfig, "*.qrb", nullptr, true)) {
        plat::Messages().Erreur(tx::TitreErreur, plat::Complete(tx::RepertoireInexistant, {plat::CheminAffichage(repConfig)}));
        return;
    }
    arbre.FiltreFichiersQRB(nullptr, 2, 0);
    TListeStrings fichiers;
    arbre.RemplitArbre(nullptr, nullptr, nullptr, &fichiers);
    std::vector<std::string> noms = DonneChaines(fichiers);
    TrieSansCasse(noms);
    for (const auto& n : noms)
        AjouteEntree(cboNomQRB, n);
}

void TFenDetailCTI::RemplitChamps()
{
    lstChamps->clear();
    const std::string table = EntreeChoisie(cboTableBDD);
    if (!bdd_ || table.empty())
        return;
    TListeStrings champs;
    bdd_->ListeChamps(champs, table, std::nullopt, false, std::string("A"));
    for (const auto& nom : DonneChaines(champs)) {
        auto* item = new QListWidgetItem(plat::VersQString(nom), lstChamps);
        // Keeps the field name as bytes for comparing and saving, apart from the displayed text.
        item->setData(Qt::UserRole, QByteArray::fromStdString(nom));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

bool TFenDetailCTI::ValideOk()
{
    // Without a rule there is nothing to write, and OK simply succeeds.
    if (!regle_)
        return true;
    regle_->Table = EntreeChoisie(cboTableBDD);
    regle_->FichierQRB = EntreeChoisie(cboNomQRB);
    std::string champs;
    // The text is rebuilt from the ticked rows in list order: "TEL" and "FAX" give "TEL,FAX", and
    // no tick gives an empty text. A stored name absent from the current table is therefore
    // dropped.
    for (int i = 0; i < lstChamps->count(); ++i) {
        const QListWidgetItem* item = lstChamps->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        if (!champs.empty())
            champs += ',';
        champs += item->data(Qt::UserRole).toByteArray().toStdString();
    }
    regle_->ChampsTelephone = champs;
    return true;
}
