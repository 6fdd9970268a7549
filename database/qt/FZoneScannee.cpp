/*
 * Edits one scanner column: its target field, its replacement formula and, when the target is an
 * encapsulated file, the action and four companion fields. The constructor fills the combos from
 * cibles_ and selects the column's values, then Dispose adapts captions and visibility, again
 * after each user choice. EstFichier tells the two layouts apart for both Dispose and ValideOk.
 * The combos and the action reach the column in ValideOk, whereas FormuleSource is changed
 * directly by the formula editor and by Dispose.
 */
#include "database/qt/FZoneScannee.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "base/ListeTabStrings.h"
#include "database/qt/ControlesBDD.h"
#include "designer/AppelsTraitements.h"
#include "database/qt/OutilsRequetes.h"
#include "formula/qt/FDlgFml.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

using namespace plat::litteraux;
using outils_bdd::Choix;

TFenZoneScannee* FenZoneScannee = nullptr;

namespace {

using plat::Q;

// Compared exactly with the type label in column 1 of cibles_, so both texts must keep the same
// spelling and encoding.
constexpr std::string_view Fichier = "Fichier encapsulé"_ansi;
// Index k has one meaning throughout: 0 name, 1 size, 2 type, 3 date. Suffixes, Quoi, the labels,
// the combos and the field arrays of the constructor and ValideOk must keep this order together.
constexpr std::string_view Suffixes[4] = {"_FICHIER_NOM", "_FICHIER_TAILLE", "_FICHIER_TYPE", "_FICHIER_DATE"};
constexpr std::string_view Quoi[4] = {"nom", "taille", "type", "date"};


// The size test comes first because the subtraction would wrap around for a text shorter than the
// suffix. "DOC_FICHIER_NOM" has 15 characters and "_FICHIER_NOM" 12, so the comparison starts at
// position 3 and succeeds.
bool FinitPar(const std::string& s, std::string_view f)
{
    return s.size() >= f.size() && s.compare(s.size() - f.size(), f.size(), f) == 0;
}

} // namespace

TFenZoneScannee::TFenZoneScannee(QWidget* proprietaire, TPtesColonneScanner* colonne, const TListeTabStrings* formules,
                                 const TListeTabStrings* cibles, bool modeFiche, bool modeTache)
    : plat::TDialogueBase(proprietaire), colonne_(colonne), formules_(formules), cibles_(cibles), modeFiche_(modeFiche),
      modeTache_(modeTache)
{
    setObjectName("TFenZoneScannee");
    setWindowTitle(Q("Propriétés zone scannée"_ansi));
    auto* page = new QFormLayout(this);
    lblChampCible = new QLabel;
    lblChampCible->setObjectName("lblChampCible");
    cboChampCible = new QComboBox;
    cboChampCible->setObjectName("cboChampCible");
    cboChampCible->setMaxVisibleItems(15);
    page->addRow(lblChampCible, cboChampCible);
    static const char* const noms[4] = {"cboNomFichierEncapsule", "cboTailleFichierEncapsule", "cboTypeFichierEncapsule",
                                        "cboDateFichierEncapsule"};
    for (size_t i = 0; i < 4; ++i) {
        lblFichiers[i] = new QLabel;
        cboFichiers[i] = new QComboBox;
        cboFichiers[i]->setObjectName(noms[i]);
        if (i < 3)
            cboFichiers[i]->addItem(QString());
        page->addRow(lblFichiers[i], cboFichiers[i]);
    }
    grpTypeAction = new TGroupeRadio({Q("Fichier [à importer dans un] champ encapsulé"_ansi),
                                      Q("Champ encapsulé [à extraire vers un] fichier"_ansi),
                                      Q("Supprimer le fichier encapsulé"_ansi)},
                                     1);
    grpTypeAction->setObjectName("grpTypeAction");
    page->addRow(Q("Type d'action"), grpTypeAction);
    btnFormule = outils_bdd::Bouton("btnFormule", "Valeur de remplacement");
    btnFormule->setEnabled(false);
    memoAffValeurRemplacement = new QPlainTextEdit;
    memoAffValeurRemplacement->setObjectName("memoAffValeurRemplacement");
    memoAffValeurRemplacement->setReadOnly(true);
    page->addRow(btnFormule, memoAffValeurRemplacement);
    btnOK = outils_bdd::Bouton("btnOK", "OK");
    btnAnnuler = outils_bdd::Bouton("btnAnnuler", "Annuler");
    page->addRow(plat::LigneBoutons({btnOK, btnAnnuler}));
    // Each row of cibles is added to cboChampCible in order, so a combo index is also a row
    // number, which EstFichier relies on; sorting the combo or adding a blank entry would break
    // this. A target with one of the four suffixes is offered in the matching companion combo too.
    // A null cibles leaves the lists without targets.
    for (int i = 0; cibles && i < cibles->DonneNombre(); ++i) {
        const std::string& c = *cibles->DonneCellule(i, 0);
        cboChampCible->addItem(Q(c));
        for (size_t k = 0; k < 4; ++k)
            if (FinitPar(c, Suffixes[k]))
                cboFichiers[k]->addItem(Q(c));
    }
    auto choisit = outils_bdd::Choisit;
    choisit(cboChampCible, colonne->ChampCible);
    const std::string* fichiers[4] = {&colonne->ChampNomFichier, &colonne->ChampTailleFichier,
                                      &colonne->ChampTypeFichier, &colonne->ChampDateFichier};
    for (size_t k = 0; k < 4; ++k)
        choisit(cboFichiers[k], *fichiers[k]);
    grpTypeAction->FixeItemIndex(colonne->TypeActionEncapsule);
    // Needs the target and the action already selected, since they decide the layout. It precedes
    // the filling of the memo because it may clear FormuleSource, and the memo must show what
    // remains.
    Dispose();
    memoAffValeurRemplacement->setPlainText(Q(colonne->FormuleSource));
    chargement_ = false;
    // The formula button starts disabled and is enabled once, 200 ms later. The dialog owns the
    // timer, so the callback cannot outlive it.
    Timer = new QTimer(this);
    Timer->setSingleShot(true);
    connect(Timer, &QTimer::timeout, this, [this] { btnFormule->setEnabled(true); });
    Timer->start(200);
    // The activated signal comes from user choices only, not from a selection made in code.
    for (QComboBox* c : {cboChampCible, cboFichiers[0], cboFichiers[1], cboFichiers[2], cboFichiers[3]})
        connect(c, &QComboBox::activated, this, [this] {
            if (!chargement_)
                Dispose();
        });
    connect(grpTypeAction, &TGroupeRadio::ClicUtilisateur, this, &TFenZoneScannee::Dispose);
    connect(btnFormule, &QPushButton::clicked, this, &TFenZoneScannee::btnFormuleClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    cboChampCible->setFocus();
}

bool TFenZoneScannee::EstFichier() const
{
    const int i = cboChampCible->currentIndex();
    // With no selection (index -1) or no targets, type stays null and the answer is false.
    const std::string* type = i >= 0 && cibles_ ? cibles_->DonneCellule(i, 1) : nullptr;
    return type && *type == Fichier;
}

void TFenZoneScannee::Dispose()
{
    const bool fichier = EstFichier();
    const int action = grpTypeAction->ItemIndex();
    grpTypeAction->setVisible(fichier);
    btnFormule->setVisible(true);
    memoAffValeurRemplacement->setVisible(true);
    // The companion fields are shown for an import (0) or a deletion (2); an extraction (1) has no
    // use for them.
    const bool listes = fichier && (action == 0 || action == 2);
    if (!fichier) {
        btnFormule->setText("Valeur de remplacement");
        lblChampCible->setText(Q("Champ cible à mettre à jour"_ansi));
    } else if (action == 0) {
        btnFormule->setText(Q("Nom du fichier (avec répertoire) à importer"_ansi));
        lblChampCible->setText(Q("Champ fichier encapsulé à mettre à jour : "_ansi));
    } else if (action == 1) {
        btnFormule->setText(Q("Nom du fichier (avec répertoire) de destination"_ansi));
        lblChampCible->setText(Q("Champ fichier encapsulé à extraire :"_ansi));
    } else {
        // A deletion needs no file name, so the formula is dropped from the column at once and its
        // button and memo are hidden.
        colonne_->FormuleSource.clear();
        memoAffValeurRemplacement->clear();
        btnFormule->setVisible(false);
        memoAffValeurRemplacement->setVisible(false);
        lblChampCible->setText(Q("Champ fichier à vider :"_ansi));
    }
    // For k = 1 the caption is "Champ taille fichier à mettre à jour :" with action 0 and "Champ
    // taille fichier à vider :" with action 2. In the other cases the old caption stays, but the
    // row is hidden.
    for (size_t k = 0; k < 4; ++k) {
        if (fichier && action != 1)
            lblFichiers[k]->setText(Q("Champ " + std::string(Quoi[k]) +
                                      (action == 0 ? std::string(" fichier à mettre à jour :"_ansi)
                                                   : std::string(" fichier à vider :"_ansi))));
        lblFichiers[k]->setVisible(listes);
        cboFichiers[k]->setVisible(listes);
    }
    // The taller size makes room for the four companion rows; the width is left as the user set
    // it.
    resize(width(), listes ? 411 : 280);
}

void TFenZoneScannee::btnFormuleClick()
{
    // A form's scanner: its zones; otherwise the fields, with the zones of the calling steps.
    TListeTabStrings appelants;
    if (!modeFiche_) {
        NettoieTraitementsAppelants(&appelants, modeTache_);
        appelants.TrieCroissant();
    }
    // The editor works on the column's own string, so the memo only has to be reloaded after
    // acceptance. appelants is declared before the dialog because the dialog receives its address
    // and must not outlive it.
    TDlgFormule dialogue(this, &colonne_->FormuleSource, modeFiche_ ? formules_ : &appelants,
                         modeFiche_ ? nullptr : formules_);
    if (dialogue.Execute())
        memoAffValeurRemplacement->setPlainText(Q(colonne_->FormuleSource));
}

bool TFenZoneScannee::ValideOk()
{
    const bool fichier = EstFichier();
    if (!fichier && grpTypeAction->ItemIndex() != 2 && colonne_->FormuleSource.empty()) {
        plat::Messages().Information("", "Valeur de remplacement obligatoire");
        return false;
    }
    if (cboChampCible->currentIndex() < 0) {
        plat::Messages().Information("", "Champ cible à mettre à jour obligatoire"_ansi);
        return false;
    }
    // The checks come before the first write, so a refusal leaves these fields of the column
    // unchanged.
    colonne_->ChampCible = Choix(cboChampCible);
    colonne_->FichierEncapsule = fichier;
    std::string* fichiers[4] = {&colonne_->ChampNomFichier, &colonne_->ChampTailleFichier,
                                &colonne_->ChampTypeFichier, &colonne_->ChampDateFichier};
    for (size_t k = 0; k < 4; ++k)
        *fichiers[k] = Choix(cboFichiers[k]);
    // A negative index is stored as 0, the import action.
    colonne_->TypeActionEncapsule = std::max(0, grpTypeAction->ItemIndex());
    return true;
}
