/*
 * Holds three dialogs about what a calling step passes to its target. TFenInitialiserEnCreation
 * links one source zone to one target field. TFenValeursTransmises edits a single transmitted zone
 * with its alias, and TFenTransmissionVariable manages the list of them, opening the former for
 * each addition or change. The dialogs work on entries owned by the caller through raw pointers,
 * which must be valid and outlive them. In the list dialog, row i of the view stands for entry i
 * of liste_, and each operation has to keep the two aligned.
 */
#include "tasks/qt/FenParametresCible.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/Chaines.h"
#include "base/qt/VuesListes.h"
#include "platform/Messages.h"
#include "platform/Nombres.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"
#include "tasks/Textes.h"
#include "tasks/TraitementCible.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace tx = textes::taches;

// The first standard-form step of the current document, null when none.
TtplBlocQRB* PremierFormulaireStandard()
{
    if (!StructureQRBCourante)
        return nullptr;
    // The step type is stored as text in the block's configuration, so it is converted before the
    // comparison; the first match in the order of ListeBlocs wins.
    for (TtplBlocQRB* bloc : StructureQRBCourante->ListeBlocs("tpl_traitement"))
        if (plat::LitEntier(StructureQRBCourante->LitConfig(bloc, "TypeTraitement")) == TRAITEMENT_FORMULAIRE_STANDARD)
            return bloc;
    return nullptr;
}

} // namespace

// blocAppelant serves only to decide whether the lists are filled; it is not kept.
TFenInitialiserEnCreation::TFenInitialiserEnCreation(QWidget* proprietaire, const std::string& cible,
                                                     TInitialisationCle* entree, TtplBlocQRB* blocAppelant)
    : TDialogueBase(proprietaire), entree_(entree)
{
    setWindowTitle(plat::VersQString(tx::TitreInitialiserEnCreation));
    cboChampAInitialiser = ListeTache(this, "cboChampAInitialiser");
    cboClesSource = ListeTache(this, "cboClesSource");
    cboChampAInitialiser->setMaxVisibleItems(20);
    cboClesSource->setMaxVisibleItems(20);
    auto* formulaire = new QFormLayout;
    formulaire->addRow(plat::VersQString(tx::ChampInitialise), cboChampAInitialiser);
    formulaire->addRow(plat::VersQString(tx::InitialiserAvec), cboClesSource);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(formulaire);
    AjouteBoutonsOkAnnuler(this, disposition);
    resize(460, 130);

    // Comes after the layout and buttons are in place, so the dialog is complete even when there
    // is neither a calling block nor a standard form to take zones from.
    if (!blocAppelant && !PremierFormulaireStandard())
        return;
    RemplitListe(cboClesSource, ZonesAppelant(), true);
    // The last argument separates a new entry from a saved one: 0 when no zone has been recorded
    // yet, -1 when there is one to find again. The target field below follows the same rule.
    SelectionneTexte(cboClesSource, entree->ZoneSource, entree->ZoneSource.empty() ? 0 : -1);
    std::vector<std::string> champs;
    ListeZonesCible(cible, champs);
    RemplitListe(cboChampAInitialiser, std::move(champs), true);
    SelectionneTexte(cboChampAInitialiser, entree->ChampCible, entree->ChampCible.empty() ? 0 : -1);
}

// Accepts the two choices as they are, even empty, unlike the OK of TFenValeursTransmises.
bool TFenInitialiserEnCreation::ValideOk()
{
    entree_->ZoneSource = TexteChoisi(cboClesSource);
    entree_->ChampCible = TexteChoisi(cboChampAInitialiser);
    return true;
}

// The target and the calling block are unnamed and have no effect here; the zones offered come
// from ZonesAppelant.
TFenValeursTransmises::TFenValeursTransmises(QWidget* proprietaire, const std::string&, TParametreTransmis* entree,
                                             TtplBlocQRB*)
    : TDialogueBase(proprietaire), entree_(entree)
{
    setWindowTitle(plat::VersQString(tx::TitreValeurTransmise));
    cboZoneTransmise = ListeTache(this, "cboZoneTransmise");
    cboZoneTransmise->setMaxVisibleItems(20);
    edtAlias = new QLineEdit(this);
    edtAlias->setObjectName("edtAlias");
    auto* formulaire = new QFormLayout;
    formulaire->addRow(plat::VersQString(tx::NomChampTransmis), cboZoneTransmise);
    formulaire->addRow(plat::VersQString(tx::AliasUtilise), edtAlias);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(formulaire);
    AjouteBoutonsOkAnnuler(this, disposition);
    resize(420, 120);

    RemplitListe(cboZoneTransmise, ZonesAppelant(), true);
    SelectionneTexte(cboZoneTransmise, entree->Zone);
    edtAlias->setText(plat::VersQString(entree->Alias));
    // activated reports choices made by the user only, so opening an entry saved with an empty
    // alias does not fill one in.
    connect(cboZoneTransmise, &QComboBox::activated, this, &TFenValeursTransmises::cboZoneTransmiseChange);
}

// Proposes an alias only while the field is empty, so a typed or saved one is not overwritten.
// After a first proposal, choosing another zone keeps that alias until the user clears it.
void TFenValeursTransmises::cboZoneTransmiseChange()
{
    if (edtAlias->text().isEmpty())
        edtAlias->setText(plat::VersQString(ProposeAlias(TexteChoisi(cboZoneTransmise))));
}

// The zone is required and is tested before anything is written, so a refused OK leaves the entry
// untouched. The alias may be empty.
bool TFenValeursTransmises::ValideOk()
{
    const std::string zone = TexteChoisi(cboZoneTransmise);
    if (zone.empty()) {
        plat::Messages().Information(tx::TitreApplication, tx::NomChampTransmisObligatoire);
        return false;
    }
    entree_->Zone = zone;
    entree_->Alias = plat::DepuisQString(edtAlias->text());
    return true;
}

// liste is read at once and must not be null. cible and blocAppelant are kept only to be passed on
// to the entry dialog.
TFenTransmissionVariable::TFenTransmissionVariable(QWidget* proprietaire, const std::string& cible,
                                                   TtplBlocQRB* blocAppelant, TListeParametresTransmis* liste)
    : TDialogueBase(proprietaire), cible_(cible), blocAppelant_(blocAppelant), liste_(liste)
{
    setWindowTitle(plat::VersQString(tx::TitreTransmission));
    auto* titre = new QLabel(plat::VersQString(tx::TitreListeTransmis), this);
    titre->setWordWrap(true);
    lstParametresTransmis =
        ListeVueTache(this, "lstParametresTransmis", {tx::ColonneValeurTransmise, tx::ColonneAlias});
    auto* aide = new QLabel(plat::VersQString(tx::AideAlias), this);
    aide->setWordWrap(true);
    const auto [ajouter, modifier, supprimer] = BoutonsListe(
        this, "btnAjouterParametreTransmis", "btnModifierParametreTransmis", "btnSupprimerParametreTransmis");
    auto* actions = new QHBoxLayout;
    actions->addWidget(ajouter);
    actions->addWidget(modifier);
    actions->addWidget(supprimer);
    actions->addStretch();
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(titre);
    disposition->addLayout(actions);
    disposition->addWidget(lstParametresTransmis, 1);
    disposition->addWidget(aide);
    AjouteBoutonsOkAnnuler(this, disposition);
    resize(560, 380);

    // Adds the rows in list order, which sets up the match between row and index that the change
    // and delete handlers rely on.
    for (const auto& p : *liste_)
        AjouteLigne(*p);
    connect(ajouter, &QPushButton::clicked, this, &TFenTransmissionVariable::btnAjouterParametreTransmisClick);
    connect(modifier, &QPushButton::clicked, this, &TFenTransmissionVariable::btnModifierParametreTransmisClick);
    // A double click shares the handler of the change button, which takes its row from the
    // selection and not from the clicked item.
    connect(lstParametresTransmis, &QTreeWidget::itemDoubleClicked, this,
            &TFenTransmissionVariable::btnModifierParametreTransmisClick);
    connect(supprimer, &QPushButton::clicked, this, &TFenTransmissionVariable::btnSupprimerParametreTransmisClick);
}

void TFenTransmissionVariable::AjouteLigne(const TParametreTransmis& p)
{
    // Row -1 asks for a new line, whereas the change handler passes the number of an existing one.
    FixeTextesLigne(lstParametresTransmis, -1, {p.Zone, p.Alias});
}

void TFenTransmissionVariable::btnAjouterParametreTransmisClick()
{
    // The entry belongs to this function until it is accepted, so a cancelled dialog simply
    // discards it.
    auto entree = std::make_unique<TParametreTransmis>();
    TFenValeursTransmises dialogue(this, cible_, entree.get(), blocAppelant_);
    if (dialogue.exec() != ResultatOk)
        return;
    // The row must be written before the move, which leaves entree null.
    AjouteLigne(*entree);
    liste_->push_back(std::move(entree));
}

void TFenTransmissionVariable::btnModifierParametreTransmisClick()
{
    // A negative result means that no usable entry is selected; the list size is passed so that
    // the row can be held against the entries.
    const int ligne = LigneEntreeSelectionnee(lstParametresTransmis, liste_->size());
    if (ligne < 0)
        return;
    // The entry is edited in place. The entry dialog writes to it only on an accepted OK, so a
    // cancel needs no restoring and the row keeps its texts.
    TParametreTransmis& entree = *(*liste_)[static_cast<size_t>(ligne)];
    TFenValeursTransmises dialogue(this, cible_, &entree, blocAppelant_);
    if (dialogue.exec() == ResultatOk)
        FixeTextesLigne(lstParametresTransmis, ligne, {entree.Zone, entree.Alias});
}

void TFenTransmissionVariable::btnSupprimerParametreTransmisClick()
{
    const int ligne = LigneEntreeSelectionnee(lstParametresTransmis, liste_->size());
    // The row is tested first, so the list is not indexed with a negative number and no question
    // is asked without a selection. The removal is given both the list and the view, since an
    // entry and its row must go together.
    if (ligne >= 0 && ConfirmeSuppression(tx::FmtSupprimeParametre, (*liste_)[static_cast<size_t>(ligne)]->Zone))
        SupprimeLignesSelectionnees(liste_, lstParametresTransmis);
}
