/*
 * Edits a chain of tasks: the left list offers the existing tasks, the right one shows the chain,
 * whose entries each have a task text, a mode and a condition. modele_.Entrees holds the chain and
 * the right list mirrors it row for row, so a row number is also an entry index and insertions,
 * removals and moves must be made in both. ActualiseLigne repaints a row from its entry, and
 * ActualiseConditionLien reloads the two combo boxes from the selected entry. Changes to the chain
 * stay in the model until EcritParametres writes it to the block.
 */
#include "tasks/qt/FenEnchainement.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/qt/VuesListes.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "tasks/Textes.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesTaches.h"
#include "tasks/qt/DispatchLiens.h"
#include "tasks/qt/FenChoixTacheDansCondition.h"
#include "tasks/qt/FenEnchainementParamAvances.h"

namespace {
namespace tx = textes::taches;
namespace en = enchainement;
using vues_listes::Sens;

// An unrecognised mode reads as always execute, in line with ActualiseConditionLien, which brings
// a negative index up to 0.
std::string_view TexteMode(std::string_view mode)
{
    switch (IndiceModeEnchainement(mode)) {
    case 1: return tx::ExecuterSi;
    case 2: return tx::NePasExecuterSi;
    default: return tx::ExecuterToujours;
    }
}

void Informe(std::string_view texte)
{
    plat::Messages().Information(tx::TitreApplication, texte);
}

// An entry's task is formula text, in which a key stands between apostrophes: the key Export is
// stored as 'Export'. ActualiseLigne takes them off again to look the task up.
std::string Guillemets(std::string_view cle)
{
    return "'" + std::string(cle) + "'";
}

} // namespace

// A null key gives the model an empty earlier key. The bloc is kept for the task and formula
// editors opened from here, and nonVide may be null.
TFenEnchainement::TFenEnchainement(QWidget* proprietaire, TtplBlocQRB* bloc, const std::string* cle,
                                   bool modeSauvegardeAuto, bool* nonVide, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, tx::TitreEnchainement, DonneTypeLien(code_lien::Enchainement)->Mot),
      modele_(cle ? *cle : std::string(), modeSauvegardeAuto), blocCourant_(bloc), nonVide_(nonVide)
{
    // Marks the dialog as loading during construction, so the selection handler below does nothing
    // while the rows are being created.
    plat::TChargementDialogue chargement(*this);
    resize(900, 560);
    lstLiensPossibles = ListeVueTache(this, "lstLiensPossibles", {tx::ColonneTaches, tx::ColonneType});
    lstLiensPossibles->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // In automatic-save mode the mode and condition have no column; ActualiseLigne still sets
    // their texts, which are simply not displayed.
    if (modeSauvegardeAuto)
        lstLiensSelectionnes = ListeVueTache(this, "lstLiensSelectionnes", {tx::ColonneTaches});
    else
        lstLiensSelectionnes =
            ListeVueTache(this, "lstLiensSelectionnes", {tx::ColonneTaches, tx::ColonneExecution, tx::ColonneCondition});
    cboExecuter = new QComboBox(this);
    cboExecuter->setObjectName("cboExecuter");
    for (std::string_view m : {tx::ExecuterToujours, tx::ExecuterSi, tx::NePasExecuterSi})
        cboExecuter->addItem(plat::VersQString(m));
    cboConditionApplicationLien = new QComboBox(this);
    cboConditionApplicationLien->setObjectName("cboConditionApplicationLien");
    // Both stay hidden until an entry that can take a condition is selected.
    cboExecuter->hide();
    cboConditionApplicationLien->hide();
    lblInfos = new QLabel(plat::VersQString(tx::InfosSauvegardeAuto), this);
    lblInfos->setObjectName("lblInfos");
    lblInfos->setWordWrap(true);
    lblInfos->setVisible(modeSauvegardeAuto);

    auto* btnAjouterZone = BoutonTache(this, ">", "btnAjouterZone");
    btnAjouterZone->setToolTip(plat::VersQString(tx::BulleAjouter));
    auto* btnSupprimerZone = BoutonTache(this, "<", "btnSupprimerZone");
    btnSupprimerZone->setToolTip(plat::VersQString(tx::BulleSupprimer));
    auto* btnAjouterLien = BoutonTache(this, tx::AjouterNouvelleTache, "btnAjouterLien");
    auto* btnModifierLienCourant = BoutonTache(this, tx::AccesTache, "btnModifierLienCourant");
    auto* btnModifierLienCourant2 = BoutonTache(this, tx::AccesParametres, "btnModifierLienCourant2");
    auto* btnConditionLien = BoutonTache(this, tx::ConditionTache, "btnConditionLien");
    btnParametresAvances = BoutonTache(this, tx::ReglagesAvances, "btnParametresAvances");
    // In the order of vues_listes::Sens.
    const char* const nomsOrdre[] = {"btn_critere_position_debut", "btn_critere_recule_un", "btn_critere_avance_un",
                                     "btn_critere_position_fin"};
    const char* const textesOrdre[] = {"|<", "<", ">", ">|"};

    auto* grille = new QGridLayout;
    grille->addWidget(new QLabel(plat::VersQString(tx::TachesExistantes), this), 0, 0);
    grille->addWidget(new QLabel(plat::VersQString(tx::TachesSelectionnees), this), 0, 2);
    grille->addWidget(lstLiensPossibles, 1, 0);
    auto* milieu = new QVBoxLayout;
    milieu->addStretch();
    milieu->addWidget(btnAjouterZone);
    milieu->addWidget(btnSupprimerZone);
    milieu->addStretch();
    grille->addLayout(milieu, 1, 1);
    grille->addWidget(lstLiensSelectionnes, 1, 2);
    auto* sousPossibles = new QHBoxLayout;
    sousPossibles->addWidget(btnAjouterLien);
    sousPossibles->addWidget(btnModifierLienCourant);
    grille->addLayout(sousPossibles, 2, 0);
    auto* sousChaine = new QHBoxLayout;
    for (int sens = 0; sens < 4; ++sens) {
        QPushButton* b = BoutonTache(this, textesOrdre[sens], nomsOrdre[sens]);
        sousChaine->addWidget(b);
        // The direction is captured by value, so each button keeps its own number, from 0 for the
        // start to 3 for the end.
        connect(b, &QPushButton::clicked, this, [this, sens] { Deplace(sens); });
    }
    sousChaine->addWidget(btnModifierLienCourant2);
    sousChaine->addWidget(btnConditionLien);
    grille->addLayout(sousChaine, 2, 2);
    auto* conditions = new QHBoxLayout;
    conditions->addWidget(cboExecuter);
    conditions->addWidget(cboConditionApplicationLien, 1);
    grille->addLayout(conditions, 3, 2);
    grille->setColumnStretch(0, 1);
    grille->setColumnStretch(2, 2);
    Corps()->addLayout(grille, 1);
    Corps()->addWidget(lblInfos);
    Corps()->addWidget(btnParametresAvances, 0, Qt::AlignLeft);

    connect(btnAjouterZone, &QPushButton::clicked, this, &TFenEnchainement::btnAjouterZoneClick);
    connect(btnSupprimerZone, &QPushButton::clicked, this, &TFenEnchainement::btnSupprimerZoneClick);
    connect(btnAjouterLien, &QPushButton::clicked, this, &TFenEnchainement::btnAjouterLienClick);
    connect(btnModifierLienCourant, &QPushButton::clicked, this, &TFenEnchainement::btnModifierLienCourantClick);
    connect(lstLiensPossibles, &QTreeWidget::itemDoubleClicked, this, &TFenEnchainement::btnModifierLienCourantClick);
    connect(btnModifierLienCourant2, &QPushButton::clicked, this, &TFenEnchainement::btnModifierLienCourant2Click);
    connect(lstLiensSelectionnes, &QTreeWidget::itemDoubleClicked, this, &TFenEnchainement::btnModifierLienCourant2Click);
    connect(btnConditionLien, &QPushButton::clicked, this, &TFenEnchainement::btnConditionLienClick);
    connect(btnParametresAvances, &QPushButton::clicked, this, &TFenEnchainement::btnParametresAvancesClick);
    // The activated signal comes from user choices only. ActualiseConditionLien can thus clear and
    // refill both boxes without its own changes being written back into the entry.
    connect(cboExecuter, &QComboBox::activated, this, &TFenEnchainement::cboExecuterChange);
    connect(cboConditionApplicationLien, &QComboBox::activated, this, &TFenEnchainement::cboConditionApplicationLienChange);
    connect(lstLiensSelectionnes, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!EnChargement())
            ActualiseConditionLien();
    });

    // These two kinds of chain are recognised by their key, so the name is locked to keep them
    // recognisable.
    const std::string& ancienne = modele_.AncienneCle();
    if (EstCleSauvegardeAuto(ancienne) || EstCleFichierQrbCharge(ancienne))
        edtNomCle->setEnabled(false);
    if (EstCleFichierQrbCharge(ancienne))
        btnParametresAvances->hide();
    // The entries must be loaded before the rows are made. Each row is first added empty because
    // ActualiseLigne finds it by its index.
    modele_.Charge();
    RemplitTachesPossibles(ancienne);
    for (int i = 0; i < static_cast<int>(modele_.Entrees.size()); ++i) {
        new QTreeWidgetItem(lstLiensSelectionnes);
        ActualiseLigne(i);
    }
}

// The excluded key is the chain's own: the stored one at opening, then the name currently in the
// edit field. The list is rebuilt whole, so its selection is lost.
void TFenEnchainement::RemplitTachesPossibles(std::string_view cleExclue)
{
    modele_.RafraichitTaches(cleExclue);
    lstLiensPossibles->clear();
    for (const TStructTplLien* t : modele_.TachesPossibles())
        new QTreeWidgetItem(lstLiensPossibles, {plat::VersQString(t->NomCle), plat::VersQString(t->LibelleType)});
}

void TFenEnchainement::ActualiseLigne(int i)
{
    QTreeWidgetItem* ligne = lstLiensSelectionnes->topLevelItem(i);
    const TStructEnchainement& e = modele_.Entrees[i];
    ligne->setText(0, plat::VersQString(e.Tache));
    ligne->setText(1, plat::VersQString(TexteMode(e.Mode)));
    // An empty condition is shown as a word but stays empty in the entry.
    ligne->setText(2, plat::VersQString(e.Condition.empty() ? tx::Aucune : std::string_view(e.Condition)));
    QFont police = ligne->font(0);
    const std::string& t = e.Tache;
    // Strips the first and last characters to get the bare key: 'Export' has 8 characters, so 6
    // are taken from position 1. A text shorter than 2 gives an empty key, which avoids an
    // underflow in the length.
    police.setBold(modele_.PeutConfirmer(t.size() < 2 ? std::string() : t.substr(1, t.size() - 2)));
    ligne->setFont(0, police);
}

void TFenEnchainement::AjouteEntree(std::string tache)
{
    // The entry comes before the row because ActualiseLigne reads both at the same index: with
    // three entries present, the new one is index 3 in each.
    modele_.Entrees.emplace_back(std::move(tache));
    new QTreeWidgetItem(lstLiensSelectionnes);
    ActualiseLigne(static_cast<int>(modele_.Entrees.size()) - 1);
}

// With several rows selected the first one returned stands for the selection; -1 means none, with
// the message shown only if prevenir is set.
int TFenEnchainement::EntreeSelectionnee(bool prevenir, std::string_view message) const
{
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(lstLiensSelectionnes);
    if (lignes.empty() && prevenir)
        Informe(message);
    return lignes.empty() ? -1 : lignes.front();
}

void TFenEnchainement::ActualiseConditionLien()
{
    const int i = EntreeSelectionnee(false, {});
    if (i < 0)
        return;
    cboConditionApplicationLien->clear();
    if (modele_.Entrees.empty())
        return;
    // The row is repainted and the entry read after this call, so any adjustment it makes to the
    // entry is displayed.
    const std::vector<std::string> labels = modele_.ActualiseCondition(i);
    for (const std::string& l : labels)
        cboConditionApplicationLien->addItem(plat::VersQString(l));
    cboExecuter->hide();
    cboConditionApplicationLien->hide();
    ActualiseLigne(i);
    // No label means that this entry can have no condition, so both boxes remain hidden.
    if (labels.empty())
        return;
    const TStructEnchainement& e = modele_.Entrees[i];
    cboExecuter->show();
    // MatchFixedString ignores case, so a condition differing only in capitals is still found. An
    // empty or unknown condition leaves the box without a selection, and the entry unchanged.
    cboConditionApplicationLien->setCurrentIndex(
        e.Condition.empty() ? -1 : cboConditionApplicationLien->findText(plat::VersQString(e.Condition), Qt::MatchFixedString));
    const int mode = std::max(0, IndiceModeEnchainement(e.Mode));
    cboExecuter->setCurrentIndex(mode);
    // A condition has no use when the task always runs, so its box appears for modes 1 and 2 only.
    cboConditionApplicationLien->setVisible(mode != 0);
}

void TFenEnchainement::cboExecuterChange(int indice)
{
    const int i = EntreeSelectionnee(false, {});
    if (i < 0)
        return;
    TStructEnchainement& e = modele_.Entrees[i];
    const std::string_view modes[] = {en::Toujours, en::Si, en::PasSi};
    // The order of this table must follow the items added to cboExecuter, since the item index
    // picks the mode.
    e.Mode = modes[std::clamp(indice, 0, 2)];
    // Returning to always also discards the condition, so that an old one does not linger behind
    // the hidden box.
    if (indice == 0) {
        e.Condition = tx::AucuneMinuscule;
        cboConditionApplicationLien->setCurrentIndex(cboConditionApplicationLien->count() ? 0 : -1);
    }
    cboConditionApplicationLien->setVisible(indice != 0);
    ActualiseLigne(i);
}

void TFenEnchainement::cboConditionApplicationLienChange(int indice)
{
    const int i = EntreeSelectionnee(false, {});
    if (i < 0 || indice < 0)
        return;
    // The label's text is stored, not its index, which lets ActualiseConditionLien find it again
    // after the list has been rebuilt.
    modele_.Entrees[i].Condition = plat::DepuisQString(cboConditionApplicationLien->itemText(indice));
    ActualiseLigne(i);
}

void TFenEnchainement::btnAjouterZoneClick()
{
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(lstLiensPossibles);
    // Only the first selected task is added. No check is made for duplicates, so adding a task
    // twice gives two entries.
    if (!lignes.empty())
        AjouteEntree(Guillemets(plat::DepuisQString(lstLiensPossibles->topLevelItem(lignes.front())->text(0))));
}

void TFenEnchainement::btnAjouterLienClick()
{
    std::string recu;
    if (!CreeLien(this, blocCourant_, modele_.ModeSauvegardeAuto(), &recu, -1, true))
        return;
    // Refreshed before the question, so the new task is listed on the left even if the user
    // declines to add it to the chain. An empty received key skips the question.
    RemplitTachesPossibles(plat::DepuisQString(edtNomCle->text()));
    if (!recu.empty() && plat::Messages().Question(tx::TitreNouvelleTache, tx::AjouterNouvelleAChaine))
        AjouteEntree(Guillemets(recu));
}

void TFenEnchainement::btnModifierLienCourantClick()
{
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(lstLiensPossibles);
    if (lignes.empty()) {
        Informe(tx::SelectionnerTache);
        return;
    }
    const std::string cle = plat::DepuisQString(lstLiensPossibles->topLevelItem(lignes.front())->text(0));
    // The list is rebuilt only after an accepted edit, since that may have changed the name or
    // type it shows.
    if (ModifieLien(this, modele_.Tache(cle), blocCourant_, cle, nullptr))
        RemplitTachesPossibles(plat::DepuisQString(edtNomCle->text()));
}

void TFenEnchainement::btnModifierLienCourant2Click()
{
    const int i = EntreeSelectionnee(true, tx::SelectionnerTache);
    if (i < 0)
        return;
    // The task text can be a formula naming several tasks. With 'A' and 'B' in it, the user picks
    // which one to open; a single key opens directly, and no key leaves cle empty.
    const std::vector<std::string> cles = ClesDansTexte(modele_.Entrees[i].Tache);
    std::string cle = cles.empty() ? std::string() : cles.front();
    if (cles.size() >= 2) {
        TFenChoixTacheDansCondition choix(this, cles, &cle, modele_.Entrees[i].Tache);
        if (choix.exec() != ResultatOk)
            return;
    }
    const TStructTplLien* tache = modele_.Tache(cle);
    // The key matches no known task, for instance because the text names none, so the formula
    // itself is opened instead.
    if (!tache) {
        btnConditionLienClick();
        return;
    }
    std::string recu;
    if (!ModifieLien(this, tache, blocCourant_, cle, &recu))
        return;
    RemplitTachesPossibles(plat::DepuisQString(edtNomCle->text()));
    if (recu != cle)
        modele_.Entrees[i].Tache = Guillemets(recu);
    ActualiseLigne(i);
}

void TFenEnchainement::btnConditionLienClick()
{
    const int i = EntreeSelectionnee(true, tx::SelectionnerLienModifier);
    // The formula is edited in place in the entry. The index test comes first, so that -1 never
    // reaches Entrees.
    if (i >= 0 && EditeFormule(modele_.Entrees[i].Tache, false, false, blocCourant_))
        ActualiseLigne(i);
}

void TFenEnchainement::btnSupprimerZoneClick()
{
    const int i = EntreeSelectionnee(true, tx::SelectionnerLienSupprimer);
    if (i < 0 || !plat::Messages().Question(tx::Suppression,
                                            plat::Complete(tx::FmtConfirmeSuppression, {modele_.Entrees[i].Tache})))
        return;
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(lstLiensSelectionnes);
    // Erased from the last row back so that the remaining indices stay valid: for rows 1 and 3,
    // erasing 1 first would move the other to 2.
    for (auto it = lignes.rbegin(); it != lignes.rend(); ++it)
        modele_.Entrees.erase(modele_.Entrees.begin() + *it);
    vues_listes::SupprimeLignes(lstLiensSelectionnes, lignes, lignes.front());
    // With no row left, ActualiseConditionLien returns before its own hiding step, so the boxes
    // are hidden here.
    if (modele_.Entrees.empty()) {
        cboExecuter->hide();
        cboConditionApplicationLien->hide();
    }
    ActualiseConditionLien();
}

void TFenEnchainement::Deplace(int sens)
{
    int ancien = 0, nouveau = 0;
    // False means there is nothing to move, for example without a usable target, and the model
    // must then stay untouched as well.
    if (!vues_listes::CibleDeplacement(lstLiensSelectionnes, static_cast<Sens>(sens), ancien, nouveau))
        return;
    auto& entrees = modele_.Entrees;
    TStructEnchainement e = std::move(entrees[ancien]);
    entrees.erase(entrees.begin() + ancien);
    // The target is limited to the size after the removal. Moving entry 0 of four to position 3
    // leaves three entries, and inserting at 3 puts it at the end.
    entrees.insert(entrees.begin() + std::min<int>(nouveau, static_cast<int>(entrees.size())), std::move(e));
    vues_listes::DeplaceLigne(lstLiensSelectionnes, ancien, nouveau);
    // A new order can affect the conditions of entries other than the moved one, so they are
    // checked again and all the rows repainted.
    modele_.VerifieConditions();
    for (int i = 0; i < static_cast<int>(entrees.size()); ++i)
        ActualiseLigne(i);
}

void TFenEnchainement::btnParametresAvancesClick()
{
    // The dialog receives the addresses of both settings in the model, so nothing has to be copied
    // back after it closes.
    TFenEnchainementParamAvances reglages(this, &modele_.Sauvegarde, &modele_.Rechargement, modele_.AncienneCle());
    reglages.exec();
}

// Returning false refuses the key: a reserved name cannot be given to the chain here.
bool TFenEnchainement::VerifieParametres(const std::string& cle)
{
    if (!EstCleReservee(cle))
        return true;
    Informe(tx::NomTacheReserve);
    return false;
}

void TFenEnchainement::EcritParametres(TtplBlocQRB& bloc)
{
    modele_.Ecrit(bloc);
    // Read back from the block just written, not from Entrees, so the caller's flag reflects what
    // was actually stored.
    if (nonVide_)
        *nonVide_ = !LitEntreesEnchainement(bloc).empty();
    MarqueQRBModifie();
}

void TFenEnchainement::ApresSuppression()
{
    // A deleted chain counts as empty for the caller, and the document is marked as changed just
    // as after a write.
    if (nonVide_)
        *nonVide_ = false;
    MarqueQRBModifie();
}
