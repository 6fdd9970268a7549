/*
 * Edits how one field gets its value, as a kind chosen in a list plus a formula. The base
 * constructor builds the common widgets, then each derived constructor calls Remplit, which fills
 * the list, binds the edited string and connects the signals; valeur_ is null before that. The
 * formula button passes through the derived btnNouvelleValeurClick to EditeValeur, which changes
 * the bound string. Two of the dialogs bind a private copy and write to the caller's object in
 * ValideOk; the automatic-record dialog binds the caller's string itself.
 */
#include "tasks/qt/FenDuplicationFichePtes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "tasks/DuplicationFiche.h"
#include "tasks/TextesEnregistrements.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace tx = textes::taches;
}

TFenPtesValeurChamp::TFenPtesValeurChamp(QWidget* proprietaire, std::string titre) : TDialogueBase(proprietaire)
{
    setWindowTitle(plat::VersQString(titre));
    resize(480, 260);
    cboType = ListeTache(this, "cboType");
    btnNouvelleValeur = BoutonTache(this, tx::NouvelleValeur, "btnNouvelleValeur");
    memoNouvelleValeur = new QPlainTextEdit(this);
    memoNouvelleValeur->setObjectName("memoNouvelleValeur");
    memoNouvelleValeur->setReadOnly(true);
    auto* disposition = new QVBoxLayout(this);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(new QLabel(plat::VersQString(tx::TypeRegle), this));
    ligne->addWidget(cboType, 1);
    disposition->addLayout(ligne);
    disposition->addWidget(btnNouvelleValeur, 0, Qt::AlignLeft);
    disposition->addWidget(memoNouvelleValeur, 1);
    // Empty slot between the memo and the OK/Cancel row, filled by derived dialogs that need more
    // widgets.
    corps_ = new QVBoxLayout;
    disposition->addLayout(corps_);
    btnOK = plat::AjouteBoutonsOkAnnuler(this, disposition);
}

// To be called from the derived constructor's body, after its own widgets exist: AppliqueEtat is
// virtual and runs here, so the derived override is already reached. The string behind valeur must
// outlive the dialog.
void TFenPtesValeurChamp::Remplit(std::initializer_list<std::string_view> types, int choisi, std::string* valeur)
{
    valeur_ = valeur;
    for (std::string_view t : types)
        cboType->addItem(plat::VersQString(t));
    cboType->setCurrentIndex(choisi);
    memoNouvelleValeur->setPlainText(plat::VersQString(*valeur_));
    AppliqueEtat();
    // Connected after the list is filled, so addItem and setCurrentIndex do not trigger the state
    // rule; the direct call above sets the opening state.
    connect(cboType, &QComboBox::currentIndexChanged, this, [this] { AppliqueEtat(); });
    connect(btnNouvelleValeur, &QPushButton::clicked, this, [this] { btnNouvelleValeurClick(); });
}

bool TFenPtesValeurChamp::NouvelleValeurChoisie() const
{
    // Compares the text, not the index, because this kind is item 1 in a two-kind list and item 2
    // in a three-kind one.
    return plat::TexteChoisi(cboType) == tx::NouvelleValeur;
}

void TFenPtesValeurChamp::AppliqueEtat()
{
    btnNouvelleValeur->setEnabled(NouvelleValeurChoisie());
}

void TFenPtesValeurChamp::EditeValeur(bool zonesEcrans, bool trie, std::string_view table,
                                      std::string_view titreChamps)
{
    TListeTabStrings zones, champs;
    // Without a current structure the zone list stays empty but is still passed, whereas a null
    // pointer tells the editor that no zones are wanted at all.
    if (zonesEcrans && StructureQRBCourante) {
        StructureQRBCourante->RecenseZones(zones, false, true, false, false);
        if (trie)
            zones.TrieCroissant();
    }
    if (!table.empty() && GestionnaireBDD)
        GestionnaireBDD->ListeChampsDetailles(champs, table, false);
    // The editor works on a copy, so leaving it without OK keeps both the value and the memo as
    // they were.
    std::string copie = *valeur_;
    TDlgFormule dialogue(this, &copie, zonesEcrans ? &zones : nullptr, table.empty() ? nullptr : &champs);
    dialogue.LibelleZonesFichier(titreChamps);
    if (!dialogue.Execute())
        return;
    *valeur_ = copie;
    memoNouvelleValeur->setPlainText(plat::VersQString(*valeur_));
}

// ---- rule of a duplicated field

TFenDuplicationFichePtes::TFenDuplicationFichePtes(QWidget* proprietaire, TStrChampADupliquerException* regle,
                                                   std::string table, bool multiUsers, bool serveur)
    : TFenPtesValeurChamp(proprietaire, std::string(tx::TitrePtesDuplique) + regle->NomChamp), regle_(regle),
      copie_(regle->NouvelleValeur), table_(std::move(table)), deuxTypes_(multiUsers || serveur), serveur_(serveur)
{
    // Created before Remplit, whose call to AppliqueEtat writes to this label when two kinds are
    // offered.
    lblInfoMultiUsers = new QLabel(this);
    lblInfoMultiUsers->setObjectName("lblInfoMultiUsers");
    lblInfoMultiUsers->setWordWrap(true);
    corps_->addWidget(lblInfoMultiUsers);
    // List items count from 0 and stored kinds from 1. With three kinds, stored 3 selects item 2
    // and an unset 0 is clamped to item 0. With two kinds there is no middle item, so anything but
    // a new value shows as an exact copy.
    if (deuxTypes_)
        Remplit({tx::CopieExacte, tx::NouvelleValeur}, regle->TypeDuplication == type_duplication::NouvelleValeur ? 1 : 0,
                &copie_);
    else
        Remplit({tx::CopieExacte, tx::AucuneCopie, tx::NouvelleValeur},
                std::clamp(static_cast<int>(regle->TypeDuplication) - 1, 0, 2), &copie_);
}

void TFenDuplicationFichePtes::AppliqueEtat()
{
    TFenPtesValeurChamp::AppliqueEtat();
    if (deuxTypes_)
        lblInfoMultiUsers->setText(
            plat::VersQString(NouvelleValeurChoisie() ? tx::SeulUtilisateurPrincipal : tx::TousUtilisateurs));
}

void TFenDuplicationFichePtes::btnNouvelleValeurClick()
{
    EditeValeur(!serveur_, true, table_, tx::ListeValeursInitiales);
}

bool TFenDuplicationFichePtes::ValideOk()
{
    const int i = cboType->currentIndex();
    // A new value without a formula has nothing to compute, so the rule falls back to an exact
    // copy.
    if (NouvelleValeurChoisie() && copie_.empty()) {
        regle_->TypeDuplication = type_duplication::CopieExacte;
    } else if (deuxTypes_) {
        regle_->TypeDuplication = i == 1 ? type_duplication::NouvelleValeur : type_duplication::CopieExacte;
    } else {
        // Inverse of the constructor's shift: item 1 is stored as 2, and no selection (-1) becomes
        // 1.
        regle_->TypeDuplication = static_cast<std::uint16_t>(std::clamp(i + 1, 1, 3));
    }
    // A formula entered before switching to another kind is dropped, so a stored formula goes only
    // with the new-value kind.
    regle_->NouvelleValeur = regle_->TypeDuplication == type_duplication::NouvelleValeur ? copie_ : std::string();
    return true;
}

// ---- update of the initial record

TFenModificationFichePtes::TFenModificationFichePtes(QWidget* proprietaire, TStrChampOrigineAModifie* modification,
                                                     std::string table)
    : TFenPtesValeurChamp(proprietaire, std::string(tx::TitrePtesModifie) + modification->NomChamp),
      modification_(modification), copie_(modification->NouvelleValeur), table_(std::move(table))
{
    // No kind is stored for a modification: an empty value means none. A new value confirmed
    // without a formula therefore reopens as no modification.
    Remplit({tx::AucuneModification, tx::NouvelleValeur}, copie_.empty() ? 0 : 1, &copie_);
}

void TFenModificationFichePtes::btnNouvelleValeurClick()
{
    EditeValeur(false, false, table_, tx::ListeValeursApres);
}

bool TFenModificationFichePtes::ValideOk()
{
    modification_->NouvelleValeur = NouvelleValeurChoisie() ? copie_ : std::string();
    return true;
}

// ---- initialisation of a created record's field

TFenFicheAutomatiquePtes::TFenFicheAutomatiquePtes(QWidget* proprietaire, TtplBlocQRB*, const std::string& champ,
                                                   std::string* action, std::string* valeur)
    : TFenPtesValeurChamp(proprietaire, std::string(tx::TitrePtesChamp) + champ), action_(action)
{
    // The action is stored as the kind's text; any text other than the no-initialisation one, even
    // empty, selects the new value.
    Remplit({tx::AucuneInitialisation, tx::NouvelleValeur}, *action == tx::AucuneInitialisation ? 0 : 1, valeur);
}

void TFenFicheAutomatiquePtes::btnNouvelleValeurClick()
{
    EditeValeur(true, false, {}, {});
}

bool TFenFicheAutomatiquePtes::ValideOk()
{
    *action_ = plat::TexteChoisi(cboType);
    if (!NouvelleValeurChoisie())
        valeur_->clear();
    return true;
}

bool EditeRegleChamp(QWidget* proprietaire, TListeReglesDuplication& regles, const std::string& champ,
                     const std::string& table, bool serveur, TStrChampADupliquerException& regle)
{
    // Reset first so that nothing left in the caller's object enters a new rule. The dialog then
    // edits this copy, and the list stays untouched on cancel.
    regle = TStrChampADupliquerException();
    if (const TStrChampADupliquerException* existante = ChercheRegle(regles, champ))
        regle = *existante;
    else
        regle.NomChamp = champ;
    TFenDuplicationFichePtes ptes(proprietaire, &regle, table, false, serveur);
    if (ptes.exec() != plat::TDialogueBase::ResultatOk)
        return false;
    // Removing before appending avoids a second rule for the field, and puts the edited one last.
    // An exact copy is represented by the absence of a rule, so going back to it only shortens the
    // list.
    RetireRegle(regles, champ);
    if (regle.TypeDuplication != type_duplication::CopieExacte)
        regles.push_back(std::make_unique<TStrChampADupliquerException>(regle));
    return true;
}
