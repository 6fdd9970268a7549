/*
 * Edits one cube measure in place, along three paths. Formula, total and style are edited directly
 * in the caller's object by the formula dialogs; title, source, flags and width are written by
 * ValideOk; the display format waits in format_ until ValideOk hands it to the current QRB
 * document, if there is one. The constructor fills the controls and the lists offered to the
 * formula dialogs. The first showEvent then ends the loading state and lets AfficheTypeValeur show
 * either the column controls or the formula controls, as each later click on the type buttons
 * does.
 */
#include "steps/qt/Fvaleur.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "formula/qt/FDlgFml.h"
#include "inspector/qt/FFormatSpecifique.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "steps/Textes.h"
#include "steps/qt/FAssistantAgenda.h"
#include "steps/qt/OutilsEditeurs.h"

namespace tx = textes::steps;
using namespace outils_editeurs;
using namespace plat::litteraux;

// `valeur` is kept by pointer and must outlive the dialog; the three lists are read during
// construction and not kept. chargement_ is held from here to the first display.
TFenValeur::TFenValeur(QWidget* proprietaire, TPtesValeurs* valeur,
                       const std::vector<std::unique_ptr<TPtesColonneExportees>>& colonnes,
                       const std::vector<std::unique_ptr<TPtesValeurs>>& valeurs,
                       const std::vector<std::unique_ptr<TPtesDimensions>>& dimensions, bool modeListe)
    : plat::TDialogueBase(proprietaire), valeur_(valeur), chargement_(std::make_unique<plat::TChargementDialogue>(*this))
{
    setObjectName(QStringLiteral("TFenValeur"));
    setWindowTitle(QStringLiteral("Mesure"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    edtTitre = Edit(this, "edtTitre");
    f->addRow(plat::VersQString("Titre de la mesure :"), edtTitre);
    grpTypeValeur = Groupe(this, "grpTypeValeur", "Type valeur", {"Colonne directe", "Formule"}, boutonsTypeValeur);
    // The type cannot be switched until Timer fires, 200 ms after its start at the end of the
    // wiring below.
    grpTypeValeur->setEnabled(false);
    f->addRow(grpTypeValeur);
    lblColonneDirecte = Libelle(this, "lblColonneDirecte", "Colonne directe : ");
    cboColonneDirecte = Liste(this, "cboColonneDirecte");
    f->addRow(lblColonneDirecte, cboColonneDirecte);
    btnFormule = Bouton(this, "btnFormule", "Formule");
    memoAffFormule = Memo(this, "memoAffFormule");
    f->addRow(btnFormule, memoAffFormule);
    cacDedoublonnage = Case(this, "cacDedoublonnage", "Zone de dédoublonnage sur la somme de cette mesure"_ansi);
    cboDedoublonnage = Liste(this, "cboDedoublonnage");
    cboDedoublonnage->hide();
    f->addRow(cacDedoublonnage, cboDedoublonnage);
    cacInvisible = Case(this, "cacInvisible", "Valeur non affichée (utilisée pour calcul intermédiaire)"_ansi);
    cacCumul = Case(this, "cacCumul", "Valeur cumulée"_ansi);
    f->addRow(cacInvisible);
    f->addRow(cacCumul);
    cacTotal = Case(this, "cacTotal", "Afficher un total");
    btnTotal = Bouton(this, "btnTotal", "Total");
    memoAffTotalAffiche = Memo(this, "memoAffTotalAffiche");
    f->addRow(cacTotal);
    f->addRow(btnTotal, memoAffTotalAffiche);
    cacStyle = Case(this, "cacStyle", "Appliquer un style");
    btnFmlStyle = Bouton(this, "btnFmlStyle", "Style");
    memoAffFmlStyle = Memo(this, "memoAffFmlStyle");
    f->addRow(cacStyle);
    f->addRow(btnFmlStyle, memoAffFmlStyle);
    cacFormat = Case(this, "cacFormat", "Appliquer un format d'affichage");
    btnFormat = Bouton(this, "btnFormat", "Format d'affichage");
    f->addRow(cacFormat, btnFormat);
    lblLargeurColonne = Libelle(this, "lblLargeurColonne", "Largeur colonne (pixels) :");
    cboLargeurColonne = ListeAuto(this, "cboLargeurColonne");
    f->addRow(lblLargeurColonne, cboLargeurColonne);
    v->addLayout(f);
    btnOK = Bouton(this, "btnOK", "OK");
    btnAnnuler = Bouton(this, "btnAnnuler", "Annuler");
    v->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    connect(btnOK, &QPushButton::clicked, this, &TFenValeur::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenValeur::reject);
    connect(btnFormule, &QPushButton::clicked, this, &TFenValeur::btnFormuleClick);
    connect(btnTotal, &QPushButton::clicked, this, &TFenValeur::btnTotalClick);
    connect(btnFmlStyle, &QPushButton::clicked, this, &TFenValeur::btnFmlStyleClick);
    connect(btnFormat, &QPushButton::clicked, this, &TFenValeur::btnFormatClick);
    connect(boutonsTypeValeur, &QButtonGroup::idClicked, this, &TFenValeur::AfficheTypeValeur);
    // These handlers listen to clicked, which setChecked does not emit, so filling the boxes
    // further down does not run them.
    connect(cacDedoublonnage, &QCheckBox::clicked, this, [this] { cboDedoublonnage->setVisible(cacDedoublonnage->isChecked()); });
    // Unchecking erases the style in the measure at once, not at OK, so checking the box again
    // starts from an empty formula. The box is not passed to AfficheFormule: with an empty text it
    // would be unchecked again and the button hidden, and no formula could ever be entered.
    connect(cacStyle, &QCheckBox::clicked, this, [this] {
        if (!cacStyle->isChecked())
            valeur_->Style.clear();
        AfficheFormule(btnFmlStyle, memoAffFmlStyle, nullptr, valeur_->Style);
        btnFmlStyle->setVisible(cacStyle->isChecked());
        memoAffFmlStyle->setVisible(cacStyle->isChecked());
    });
    // Same rule as for the style: unchecking empties TotalAffiche immediately.
    connect(cacTotal, &QCheckBox::clicked, this, [this] {
        if (!cacTotal->isChecked())
            valeur_->TotalAffiche.clear();
        AfficheFormule(btnTotal, memoAffTotalAffiche, nullptr, valeur_->TotalAffiche);
        btnTotal->setVisible(cacTotal->isChecked());
        memoAffTotalAffiche->setVisible(cacTotal->isChecked());
    });
    connect(cacFormat, &QCheckBox::clicked, this, [this] {
        btnFormat->setVisible(cacFormat->isChecked());
        // Forgets the format confirmed in this dialog; if the box is checked again, btnFormatClick
        // starts from the document's format.
        if (!cacFormat->isChecked())
            format_.reset();
    });
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setSingleShot(true);
    Timer->setInterval(200);
    connect(Timer, &QTimer::timeout, this, [this] { grpTypeValeur->setEnabled(true); });
    Timer->start();

    // Construction.
    std::vector<std::string> entetes;
    for (const auto& c : colonnes)
        entetes.push_back(c->Entete);
    QStringList l;
    for (const std::string& e : entetes)
        l << plat::VersQString(e);
    l.sort();
    cboColonneDirecte->addItems(l);
    cboDedoublonnage->addItems(l);
    // Adding items to an empty QComboBox selects the first one, so both selections are cleared
    // before the measure's own columns are looked up.
    cboColonneDirecte->setCurrentIndex(-1);
    cboDedoublonnage->setCurrentIndex(-1);
    FixeTexte(edtTitre, valeur_->Titre);
    // An empty ValeurSource marks a formula measure, so one with neither source nor formula opens
    // as "Formule". Button ids follow the order given to Groupe: 0 is the direct column, 1 the
    // formula.
    if (valeur_->ValeurSource.empty()) {
        boutonsTypeValeur->button(1)->setChecked(true);
        AfficheMemoUneLigne(memoAffFormule, valeur_->ValeurFormule);
    } else {
        boutonsTypeValeur->button(0)->setChecked(true);
        Selectionne(cboColonneDirecte, valeur_->ValeurSource);
    }
    if (!valeur_->ZoneDedoublonneur.empty()) {
        cacDedoublonnage->setChecked(true);
        cboDedoublonnage->show();
        Selectionne(cboDedoublonnage, valeur_->ZoneDedoublonneur);
    }
    cacInvisible->setChecked(valeur_->Invisible);
    cacCumul->setChecked(valeur_->Cumul);
    // Here the boxes are passed, so each one, with its button and memo, follows whether the stored
    // text is empty.
    AfficheFormule(btnFmlStyle, memoAffFmlStyle, cacStyle, valeur_->Style);
    AfficheFormule(btnTotal, memoAffTotalAffiche, cacTotal, valeur_->TotalAffiche);
    // Formats are looked up in the document by measure title, which is why ValideOk has to pass
    // both the old and the new title.
    const std::string format =
        StructureQRBCourante ? LitFormatValeur(*StructureQRBCourante, valeur_->Titre) : std::string();
    cacFormat->setChecked(!format.empty());
    btnFormat->setVisible(!format.empty());
    lblLargeurColonne->setVisible(modeListe);
    cboLargeurColonne->setVisible(modeListe);
    // An empty width is shown as "Auto"; ValideOk stores the text shown, so it comes back as
    // "Auto" even if nobody touched it.
    if (modeListe)
        cboLargeurColonne->setCurrentText(plat::VersQString(valeur_->LargeurColonne.empty() ? "Auto" : valeur_->LargeurColonne));

    // In the formula dialogs the dimensions serve as fields and the measures as zones. The titles
    // are those held when the dialog opens.
    for (const auto& d : dimensions)
        champsDimensions_.AjouteLigne(d->Titre, std::string(tx::NomDimension));
    for (const auto& m : valeurs) {
        titresMesures_.push_back(m->Titre);
        zonesMesures_.AjouteLigne(m->Titre, std::string(tx::ValeurNumerique));
    }
}

void TFenValeur::showEvent(QShowEvent* e)
{
    plat::TDialogueBase::showEvent(e);
    // chargement_ doubles as the first-display mark: once it is released, later displays stop
    // here.
    if (!chargement_)
        return;
    // Pending events are delivered while the loading object is still held. It must be released
    // before AfficheTypeValeur, which returns at once as long as EnChargement() holds.
    QApplication::processEvents();
    chargement_.reset();
    AfficheTypeValeur();
}

// With `cas`, the box, button and memo are checked and shown only for a non-empty text. With null,
// only the memo's text changes and visibility is left to the caller.
void TFenValeur::AfficheFormule(QPushButton* bouton, QPlainTextEdit* memo, QCheckBox* cas, const std::string& texte)
{
    if (cas) {
        cas->setChecked(!texte.empty());
        bouton->setVisible(!texte.empty());
        memo->setVisible(!texte.empty());
    }
    AfficheMemoUneLigne(memo, texte);
}

// Changes visibility only: the column selection and the formula of the hidden side survive, so
// switching back and forth loses nothing until ValideOk clears the side not chosen.
void TFenValeur::AfficheTypeValeur()
{
    if (EnChargement())
        return;
    const bool formule = boutonsTypeValeur->checkedId() == 1;
    lblColonneDirecte->setVisible(!formule);
    cboColonneDirecte->setVisible(!formule);
    cacDedoublonnage->setVisible(!formule);
    if (formule)
        cboDedoublonnage->hide();
    btnFormule->setVisible(formule);
    memoAffFormule->setVisible(formule);
}

void TFenValeur::btnFormuleClick()
{
    EditeFormule(this, valeur_->ValeurFormule, &zonesMesures_, &champsDimensions_, memoAffFormule);
}

void TFenValeur::btnTotalClick()
{
    TDlgFormule dlg(this, &valeur_->TotalAffiche, &zonesMesures_, &champsDimensions_);
    if (!dlg.Execute())
        return;
    // The box is passed only when the formula comes back empty, so that it is unchecked and its
    // button and memo hidden. With a text they are already visible, since the button had to be
    // shown to be clicked.
    AfficheFormule(btnTotal, memoAffTotalAffiche, valeur_->TotalAffiche.empty() ? cacTotal : nullptr, valeur_->TotalAffiche);
}

void TFenValeur::btnFmlStyleClick()
{
    // Unlike the formula and the total, the style is offered the measures only, without the
    // dimension fields.
    TDlgFormule dlg(this, &valeur_->Style, &zonesMesures_);
    if (!dlg.Execute())
        return;
    AfficheFormule(btnFmlStyle, memoAffFmlStyle, valeur_->Style.empty() ? cacStyle : nullptr, valeur_->Style);
}

void TFenValeur::btnFormatClick()
{
    // The format confirmed earlier in this dialog wins over the document's, and without a document
    // the edit starts empty. Working on a local copy keeps format_ unchanged on Cancel.
    std::string format = format_ ? *format_
                                 : (StructureQRBCourante ? LitFormatValeur(*StructureQRBCourante, valeur_->Titre)
                                                         : std::string());
    TFenFormatSpecifique dlg(this, "N", nullptr, &format);
    if (dlg.exec() == QDialog::Accepted)
        format_ = format;
}

bool TFenValeur::ValideOk()
{
    const std::string titre = plat::DepuisQString(edtTitre->text());
    // Tested before anything is written, so a refused OK stores none of the values below.
    if (titre.empty()) {
        plat::Messages().Information("", tx::TitreValeurObligatoire);
        return false;
    }
    valeur_->Invisible = cacInvisible->isChecked();
    valeur_->Cumul = cacCumul->isChecked();
    // Source and formula exclude each other: the side not chosen is cleared, because the
    // constructor recognises a formula by its empty source.
    if (boutonsTypeValeur->checkedId() == 1) {
        valeur_->ValeurSource.clear();
    } else {
        valeur_->ValeurSource = TexteSelectionne(cboColonneDirecte);
        valeur_->ValeurFormule.clear();
    }
    // An empty zone stands for an unchecked box, and the constructor reads it back that way.
    valeur_->ZoneDedoublonneur = cacDedoublonnage->isChecked() ? TexteSelectionne(cboDedoublonnage) : std::string();
    // The display format reaches the document now, and only now.
    if (TStructureQRB* d = StructureQRBCourante) {
        TChangementFormat changement;
        changement.supprime = !cacFormat->isChecked();
        // Three cases: an unchecked box asks for removal, a format confirmed here is passed by
        // pointer into format_, and a checked box without one passes null, as when only the title
        // changed.
        changement.nouveauFormat = cacFormat->isChecked() && format_ ? &*format_ : nullptr;
        // Must run before Titre is overwritten: when "CA" becomes "Ventes", the document's format
        // is still found under "CA".
        AppliqueFormatValeur(*d, valeur_->Titre, titre, titresMesures_, changement);
    }
    valeur_->Titre = titre;
    valeur_->LargeurColonne = plat::DepuisQString(cboLargeurColonne->currentText());
    return true;
}
