/*
 * Edits the rules of one table on two tabs: how each field is filled in the copy, and which fields
 * change in the original record. The constructor shows one row per field on both tabs, with the
 * rule found for it or the default. Each accepted edit goes into the table at once, without
 * waiting for this dialog's own OK. The caller must therefore pass a copy that it can drop on
 * cancel.
 */
#include "tasks/qt/FenDuplicationFicheException.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/ListeStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/CodePage.h"
#include "platform/qt/QtPlatform.h"
#include "tasks/DuplicationFiche.h"
#include "tasks/TextesEnregistrements.h"
#include "tasks/qt/ControlesTaches.h"
#include "tasks/qt/FenDuplicationFichePtes.h"

namespace {
namespace tx = textes::taches;

// A field without a rule is copied exactly, so null and CopieExacte give the same label. Any type
// other than CopieExacte and AucuneCopie is shown as a new value.
std::string_view LibelleType(const TStrChampADupliquerException* regle)
{
    if (!regle || regle->TypeDuplication == type_duplication::CopieExacte)
        return tx::CopieExacte;
    return regle->TypeDuplication == type_duplication::AucuneCopie ? tx::AucuneCopie : tx::NouvelleValeur;
}

void AfficheRegle(QTreeWidgetItem* ligne, const TStrChampADupliquerException* regle)
{
    ligne->setText(1, plat::VersQString(LibelleType(regle)));
    ligne->setText(2, plat::VersQString(regle ? regle->NouvelleValeur : std::string()));
}

// An entry with an empty value reads the same as no entry, in line with ModifieInitial, which does
// not keep such entries.
void AfficheModification(QTreeWidgetItem* ligne, const TStrChampOrigineAModifie* modification)
{
    const bool valeur = modification && !modification->NouvelleValeur.empty();
    ligne->setText(1, plat::VersQString(valeur ? tx::NouvelleValeur : tx::AucuneModification));
    ligne->setText(2, plat::VersQString(valeur ? modification->NouvelleValeur : std::string()));
}

// The list and buttons are created with the dialog as parent. Placing them in the layout of the
// page makes the page their parent, so they show and hide with its tab.
QWidget* Page(QTabWidget* onglets, const char* nom, std::string_view libelle, std::string_view titre,
              QTreeWidget* liste, std::initializer_list<QPushButton*> boutons)
{
    auto* page = new QWidget(onglets);
    page->setObjectName(nom);
    auto* d = new QVBoxLayout(page);
    d->addWidget(new QLabel(plat::VersQString(titre), page));
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(liste, 1);
    auto* colonne = new QVBoxLayout;
    for (QPushButton* b : boutons)
        colonne->addWidget(b);
    colonne->addStretch();
    ligne->addLayout(colonne);
    d->addLayout(ligne);
    onglets->addTab(page, plat::VersQString(libelle));
    return page;
}
} // namespace

// Gives the fields a user may set rules for, leaving out the identifier and the six creation and
// modification fields. The result is empty when there is no database manager.
std::vector<std::string> ChampsADupliquer(const std::string& table)
{
    std::vector<std::string> champs;
    if (!GestionnaireBDD)
        return champs;
    TListeStrings liste;
    GestionnaireBDD->ListeChamps(liste, table, std::string("V"));
    const std::string t = plat::MajusculesAnsi(table);
    // The names excluded are built in upper case: table "client" gives CLIENT.ID_CLIENT,
    // CLIENT.SYS_USER_CREATION and so on. The comparison below is exact, so a field listed in
    // another case would not be excluded.
    std::vector<std::string> exclus = {t + ".ID_" + t};
    for (const char* audit : {".SYS_USER_CREATION", ".SYS_USER_MODIFICATION", ".SYS_DATE_CREATION",
                              ".SYS_DATE_MODIFICATION", ".SYS_HEURE_CREATION", ".SYS_HEURE_MODIFICATION"})
        exclus.push_back(t + audit);
    for (int i = 0; i < liste.DonneNombre(); ++i)
        if (const std::string* c = liste.DonneChaine(i); c && std::find(exclus.begin(), exclus.end(), *c) == exclus.end())
            champs.push_back(*c);
    return champs;
}

TFenDuplicationFicheException::TFenDuplicationFicheException(QWidget* proprietaire, TStrTableADupliquer* table)
    : TDialogueBase(proprietaire), table_(table)
{
    plat::TChargementDialogue chargement(*this);
    setWindowTitle(plat::VersQString(tx::TitreReglesDuplication));
    resize(760, 460);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName("PageControl");
    lstChampsDupliques = ListeVueTache(this, "lstChampsDupliques",
                                       {tx::ColonneChampBDD, tx::ColonneTypeDuplication, tx::ColonneNouvelleValeur});
    lstChampsInitiaux = ListeVueTache(this, "lstChampsInitiaux",
                                      {tx::ColonneChampBDD, tx::ColonneTypeModification, tx::ColonneNouvelleValeur});
    for (QTreeWidget* l : {lstChampsDupliques, lstChampsInitiaux}) {
        // One row at a time, so the handlers can work from the current row alone.
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setColumnWidth(0, 260);
        l->setColumnWidth(1, 140);
    }
    btnModifier = BoutonTache(this, "...", "btnModifier");
    btnModifier->setToolTip(plat::VersQString(tx::BulleModifierChamp));
    btnModifierDuplique = BoutonTache(this, "...", "btnModifierDuplique");
    btnModifierDuplique->setToolTip(plat::VersQString(tx::BulleModifierDuplique));
    btnModifierChampInitial = BoutonTache(this, "...", "btnModifierChampInitial");
    btnModifierChampInitial->setToolTip(plat::VersQString(tx::BulleModifierInitial));
    btnMultiUtilisateursDuplique = BoutonTache(this, tx::CodeUtilisateurPrincipal, "btnMultiUtilisateursDuplique");
    btnMultiUtilisateursDuplique->setToolTip(plat::VersQString(tx::BulleCodeUtilisateur));
    Page(PageControl, "Duplication", tx::OngletDuplique, tx::TitreOngletDuplique, lstChampsDupliques,
         {btnModifier, btnModifierDuplique, btnMultiUtilisateursDuplique});
    Page(PageControl, "Initial", tx::OngletInitial, tx::TitreOngletInitial, lstChampsInitiaux,
         {btnModifierChampInitial});
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(PageControl, 1);
    plat::AjouteBoutonsOkAnnuler(this, disposition);

    // Both lists get the same fields in the same order. The searches may find nothing, and the
    // display functions accept null for that.
    for (const std::string& champ : ChampsADupliquer(table_->NomTable)) {
        auto* d = new QTreeWidgetItem(lstChampsDupliques, {plat::VersQString(champ)});
        AfficheRegle(d, table_->ChercheChampDuplique(champ));
        auto* i = new QTreeWidgetItem(lstChampsInitiaux, {plat::VersQString(champ)});
        AfficheModification(i, table_->ChercheChampInitial(champ));
    }
    PageControl->setCurrentIndex(0);
    // The main user rule makes sense for multi-user tables only, so the button is hidden for the
    // others.
    btnMultiUtilisateursDuplique->setVisible(TableMultiUsers(table_->NomTable));

    connect(btnModifier, &QPushButton::clicked, this, &TFenDuplicationFicheException::ModifieDuplique);
    connect(btnModifierDuplique, &QPushButton::clicked, this, &TFenDuplicationFicheException::ModifieDuplique);
    connect(lstChampsDupliques, &QTreeWidget::itemDoubleClicked, this, &TFenDuplicationFicheException::ModifieDuplique);
    connect(btnModifierChampInitial, &QPushButton::clicked, this, &TFenDuplicationFicheException::ModifieInitial);
    connect(lstChampsInitiaux, &QTreeWidget::itemDoubleClicked, this, &TFenDuplicationFicheException::ModifieInitial);
    connect(btnMultiUtilisateursDuplique, &QPushButton::clicked, this,
            &TFenDuplicationFicheException::ModifieMultiUsers);
}

void TFenDuplicationFicheException::ModifieDuplique()
{
    QTreeWidgetItem* ligne = lstChampsDupliques->currentItem();
    // Qt can have a current row that is not selected, so both are tested before editing.
    if (!ligne || !ligne->isSelected())
        return;
    TStrChampADupliquerException regle;
    // The row is redrawn from the rule handed back, and left alone when the edit is not accepted.
    if (EditeRegleChamp(this, table_->ChampsDupliques, plat::DepuisQString(ligne->text(0)), table_->NomTable, false,
                        regle))
        AfficheRegle(ligne, &regle);
}

void TFenDuplicationFicheException::ModifieInitial()
{
    QTreeWidgetItem* ligne = lstChampsInitiaux->currentItem();
    if (!ligne || !ligne->isSelected())
        return;
    const std::string champ = plat::DepuisQString(ligne->text(0));
    // Starts as an entry with no value for this field, replaced by a copy of the existing one if
    // there is any. Cancelling leaves the table untouched.
    TStrChampOrigineAModifie travail{champ, {}};
    if (const TStrChampOrigineAModifie* m = table_->ChercheChampInitial(champ))
        travail = *m;
    TFenModificationFichePtes ptes(this, &travail, table_->NomTable);
    if (ptes.exec() != ResultatOk)
        return;
    AfficheModification(ligne, &travail);
    // The old entry is removed before the new one is added, so a field does not gather duplicates.
    // Clearing the value "X" of a field thus leaves no entry at all, and its row shows no
    // modification.
    RetireModification(table_->ChampsInitiaux, champ);
    if (!travail.NouvelleValeur.empty())
        table_->ChampsInitiaux.push_back(std::make_unique<TStrChampOrigineAModifie>(travail));
}

void TFenDuplicationFicheException::ModifieMultiUsers()
{
    // A table may carry no such rule, and the button then does nothing.
    if (!table_->RegleMultiUsers)
        return;
    TStrChampADupliquerException travail = *table_->RegleMultiUsers;
    TFenDuplicationFichePtes ptes(this, &travail, table_->NomTable, true, false);
    if (ptes.exec() != ResultatOk)
        return;
    // Just the type and the value are copied back, so the rest of the rule keeps its content. No
    // row needs redrawing, since neither list is filled from this rule.
    table_->RegleMultiUsers->TypeDuplication = travail.TypeDuplication;
    table_->RegleMultiUsers->NouvelleValeur = travail.NouvelleValeur;
}
