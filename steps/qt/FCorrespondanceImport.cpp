/*
 * Edits the link between one target field and its source, which is either a file column or a
 * formula. The constructor fills the lists and works out the selected buttons from the record,
 * which stores no explicit kind. The formula is edited in formule_, apart from the record, and
 * AfficheTypeSource shows the controls of the selected kind. ValideOk makes its checks first, then
 * writes the whole link at once.
 */
#include "steps/qt/FCorrespondanceImport.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "steps/TextesImport.h"
#include "steps/qt/FAssistantAgenda.h"
#include "steps/qt/OutilsEditeurs.h"
#include "steps/qt/OutilsImport.h"

namespace tx = textes::import;
using namespace outils_editeurs;
using namespace plat::litteraux;

namespace {

// Takes the names by value, so sorting leaves the caller's list alone. Adding items to an empty
// list selects the first one; going back to -1 keeps it from passing for a choice of the user and
// getting past the mandatory checks in ValideOk.
void RemplitTrie(QComboBox* liste, QStringList items)
{
    items.sort();
    liste->addItems(items);
    liste->setCurrentIndex(-1);
}

} // namespace

// The column list is kept by reference, so it must outlive the dialog.
TFenCorrespondanceImport::TFenCorrespondanceImport(QWidget* proprietaire, TPtesCorrespondanceImport* correspondance,
                                                   const TColonnesSource& colonnes, const std::string& table)
    : plat::TDialogueBase(proprietaire), correspondance_(correspondance), colonnes_(colonnes)
{
    setObjectName(QStringLiteral("TFenCorrespondanceImport"));
    setWindowTitle(plat::VersQString("Propriétés colonne importée"_ansi));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    cboChampCible = Liste(this, "cboChampCible");
    f->addRow(QStringLiteral("Champ cible :"), cboChampCible);
    grpTypeSource = Groupe(this, "grpTypeSource", "Type zone source", {"Colonne directe", "Formule"}, boutonsTypeSource);
    f->addRow(grpTypeSource);
    lblColonneDirecte = Libelle(this, "lblColonneDirecte", "Colonne directe : ");
    cboColonneDirecte = Liste(this, "cboColonneDirecte");
    // The user may type a column name that is not in the list. NoInsert keeps Enter from adding
    // the typed text as a new entry.
    cboColonneDirecte->setEditable(true);
    cboColonneDirecte->setInsertPolicy(QComboBox::NoInsert);
    cboColonneDirecte->setMaxVisibleItems(15);
    f->addRow(lblColonneDirecte, cboColonneDirecte);
    btnFormule = Bouton(this, "btnFormule", "Formule");
    MemoAffFml = Memo(this, "MemoAffFml");
    f->addRow(btnFormule, MemoAffFml);
    grpConditionMAJ = Groupe(this, "grpConditionMAJ", "Mise à jour de la zone cible"_ansi,
                             {"Toujours", "En création seule"_ansi, "En modification seule"}, boutonsConditionMAJ);
    f->addRow(grpConditionMAJ);
    v->addLayout(f);
    btnOK = Bouton(this, "btnOK", "OK");
    btnAnnuler = Bouton(this, "btnAnnuler", "Annuler");
    v->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    connect(btnOK, &QPushButton::clicked, this, &TFenCorrespondanceImport::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenCorrespondanceImport::reject);
    connect(btnFormule, &QPushButton::clicked, this, &TFenCorrespondanceImport::btnFormuleClick);
    connect(boutonsTypeSource, &QButtonGroup::idClicked, this, [this] {
        if (pret_)
            AfficheTypeSource();
    });
    Timer = outils_import::ActiveApresDelai(this, grpTypeSource);

    outils_import::ChampsTable(table, true, champs_);
    QStringList champs;
    for (int i = 0; i < champs_.DonneNombre(); ++i)
        champs << plat::VersQString(*champs_.DonneCellule(i, 0));
    RemplitTrie(cboChampCible, champs);
    Selectionne(cboChampCible, correspondance_->ChampCible);
    formule_ = correspondance_->FormuleSource;
    // The kind is deduced: a formula in the record selects button 1, an empty one button 0.
    // setChecked does not emit idClicked, so AfficheTypeSource is called directly below.
    boutonsTypeSource->button(formule_.empty() ? 0 : 1)->setChecked(true);
    if (!formule_.empty())
        AfficheMemoUneLigne(MemoAffFml, formule_);
    AfficheTypeSource();
    QStringList noms;
    for (const auto& c : colonnes_)
        noms << plat::VersQString(c->NomColonne);
    RemplitTrie(cboColonneDirecte, noms);
    FixeTexteControle(cboColonneDirecte, correspondance_->ColonneSource);
    // Only a single true flag selects a restricted choice: creation alone gives 1, modification
    // alone gives 2. Both true or both false give 0, and OK then stores both as true.
    const bool seuleCreation = correspondance_->EnCreation && !correspondance_->EnModification;
    const bool seuleModification = !correspondance_->EnCreation && correspondance_->EnModification;
    boutonsConditionMAJ->button(seuleCreation ? 1 : seuleModification ? 2 : 0)->setChecked(true);
    pret_ = true;
}

// Only changes visibility. The typed column and the working formula both survive a switch of kind,
// and ValideOk picks between them.
void TFenCorrespondanceImport::AfficheTypeSource()
{
    const bool formule = boutonsTypeSource->checkedId() == 1;
    lblColonneDirecte->setVisible(!formule);
    cboColonneDirecte->setVisible(!formule);
    btnFormule->setVisible(formule);
    MemoAffFml->setVisible(formule);
}

void TFenCorrespondanceImport::btnFormuleClick()
{
    outils_import::EditeFormule(this, formule_, &colonnes_, &champs_, MemoAffFml);
}

// The checks depend on the kind: a formula is required for button 1, a column name for button 0,
// and a target field for both. They all come before the first write, so a refusal leaves the
// record unchanged.
bool TFenCorrespondanceImport::ValideOk()
{
    const std::string champ = TexteSelectionne(cboChampCible);
    const bool formule = boutonsTypeSource->checkedId() == 1;
    const std::string colonne = TexteControle(cboColonneDirecte);
    if (champ.empty()) {
        plat::Messages().Information("", tx::ChampCibleObligatoire);
        return false;
    }
    if (formule && formule_.empty()) {
        plat::Messages().Information("", tx::FormuleSourceObligatoire);
        return false;
    }
    if (!formule && colonne.empty()) {
        plat::Messages().Information("", tx::ColonneSourceObligatoire);
        return false;
    }
    // One source is filled and the other emptied. The constructor relies on this, as a leftover
    // formula would make a direct column reopen as a formula.
    correspondance_->ColonneSource = formule ? std::string() : colonne;
    correspondance_->FormuleSource = formule ? formule_ : std::string();
    correspondance_->ChampCible = champ;
    const int maj = boutonsConditionMAJ->checkedId();
    // Each restricted choice switches off the opposite flag: 1 gives creation true and
    // modification false, 2 the reverse, and 0 leaves both true.
    correspondance_->EnCreation = maj != 2;
    correspondance_->EnModification = maj != 1;
    return true;
}
