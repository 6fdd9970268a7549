/*
 * Edits the properties of one table field. pc::Ouvre turns the field into a plain entry
 * (TSaisieChamp) and an aspect saying what to lock or show; the constructor loads both into the
 * controls, and the handlers then show or hide panels as the type changes. ValideOk gathers a
 * fresh entry, has pc::Controle judge it and lets pc::Ecrit store it in the field. The DECIMAL
 * flag, the SQL request and the help pair live in members between those steps, since no control
 * holds them permanently. The help pair is also written to the field as soon as its own dialog is
 * accepted.
 */
#include "database/qt/FPtesChamp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstdlib>

#include "database/PtesChamp.h"
#include "database/TextesEnClair.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/DlgRequeteSQL.h"
#include "database/qt/FPtesChampAideDansRequete.h"
#include "database/qt/LignesLangues.h"
#include "database/qt/OutilsRequetes.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

using namespace plat::litteraux;
namespace pc = ptes_champ;

TFenPtesChamp* FenPtesChamp = nullptr;

namespace {

using plat::Q;

std::string S(const QString& t)
{
    return plat::DepuisQString(t);
}

// Any letter other than I, U or P reads "Aucun", including the "N" that ValideOk falls back on.
QString LibelleCle(const std::string& lettre)
{
    if (lettre == "I")
        return Q("Index");
    if (lettre == "U")
        return Q("Unique");
    if (lettre == "P")
        return Q("Primaire");
    return Q("Aucun");
}

// The SQL editor on the field's table, without virtual fields, no step type, every option on.
bool EditeRequeteSQL(QWidget* proprietaire, std::string& requete, const std::string& table)
{
    TDlgRequeteSQL d(proprietaire, &requete, false, &table, -1, true, true, true, true, true);
    return outils_bdd::Execute(d, DlgRequeteSQL);
}

} // namespace

// The virtual field's request is edited through this replaceable function pointer. A replacement
// must return true only when `requete` holds a text to keep; a null pointer makes the button do
// nothing.
TEditeurRequeteVirtuelle EditeurRequeteChampVirtuel = EditeRequeteSQL;

// `champ` must outlive the window, as it is read here and written on validation. `champs` is kept
// as a pointer too and may be null. The order matters: the entry is read first because it supplies
// the key rows, then the controls are created, then filled, and only then connected.
TFenPtesChamp::TFenPtesChamp(QWidget* proprietaire, const std::string& table, TChampBDD* champ,
                             const TListeChamps* champs, bool nouveau)
    : plat::TDialogueBase(proprietaire), table_(table), champ_(champ), champs_(champs), nouveau_(nouveau)
{
    setObjectName("TFenPtesChamp");
    // The language codes come first: Ouvre needs them here, and the same list later builds the
    // language lines and goes to Ecrit, which keeps the texts and codes in step.
    codes_ = textes_en_clair::CodesLangues();
    pc::TAspect aspect;
    const pc::TSaisieChamp s = pc::Ouvre(*champ_, table_, codes_, aspect);
    cles_ = aspect.cles;
    // True for a primary or a secondary key; the alpha format panel is then not shown on opening.
    cleChamp_ = aspect.clePrimaire || aspect.cleSecondaire;
    decimal_ = s.decimal;
    // The name at opening is kept for the reserved-name question in ValideOk, where the box may
    // already hold another one.
    nomInitial_ = s.nom;
    requete_ = s.requete;
    fichierAide_ = s.fichierAide;
    cleAide_ = s.cleAide;

    // Controls.
    auto* page = new QVBoxLayout(this);
    auto* haut = new QFormLayout;
    edtNomChamp = new TEditIdentifiant(TEditIdentifiant::Casse::Majuscules);
    edtNomChamp->setObjectName("edtNomChamp");
    // The box has no handler of its own for losing focus, so the window watches its events and
    // calls edtNomChampExit from eventFilter.
    edtNomChamp->installEventFilter(this);
    haut->addRow(Q("Nom :"), edtNomChamp);
    cboTypeChamp = new QComboBox;
    cboTypeChamp->setObjectName("cboTypeChamp");
    // The row number is the type code: it is set from s.type, compared with pc::Alpha,
    // pc::Numerique and the others, and read back into s.type. Reordering or inserting a label
    // would change the meaning of the rows after it.
    for (std::string_view t : {"Alpha-numérique"_ansi, "Numérique"_ansi, "Date"_ansi, "Heure"_ansi, "Mémo"_ansi,
                               "Booléen"_ansi, "Virtuel"_ansi, "Fichier encapsulé"_ansi, "Date-heure"_ansi})
        cboTypeChamp->addItem(Q(t));
    haut->addRow(Q("Type :"), cboTypeChamp);
    lblTypeMySQL = new QLabel(Q("Type MySQL :"));
    lblTypeMySQL->setObjectName("lblTypeMySQL");
    cboTypeMySQL = new QComboBox;
    cboTypeMySQL->setObjectName("cboTypeMySQL");
    haut->addRow(lblTypeMySQL, cboTypeMySQL);
    lblTaille = new QLabel(Q("Taille :"));
    lblTaille->setObjectName("lblTaille");
    edtTailleChamp = new TEditChiffres;
    edtTailleChamp->setObjectName("edtTailleChamp");
    haut->addRow(lblTaille, edtTailleChamp);
    lblCleIndex = new QLabel(Q("Clé index :"_ansi));
    lblCleIndex->setObjectName("lblCleIndex");
    cboCleIndex = new QComboBox;
    cboCleIndex->setObjectName("cboCleIndex");
    // Row i stands for cles_[i], and ValideOk uses the row to find the letter again, so both must
    // keep the same order and length.
    for (const std::string& c : cles_)
        cboCleIndex->addItem(LibelleCle(c));
    haut->addRow(lblCleIndex, cboCleIndex);
    page->addLayout(haut);

    PanneauNumerique = new QGroupBox;
    PanneauNumerique->setObjectName("PanneauNumerique");
    auto* num = new QFormLayout(PanneauNumerique);
    auto* genre = new QGroupBox(Q("Type"));
    auto* genreLigne = new QHBoxLayout(genre);
    radNumDefaut = new QRadioButton(Q("Défaut"_ansi));
    radNumDefaut->setObjectName("radNumDefaut");
    radNumMonetaire = new QRadioButton(Q("Monétaire"_ansi));
    radNumMonetaire->setObjectName("radNumMonetaire");
    radNumPourcentage = new QRadioButton(Q("Pourcentage"));
    radNumPourcentage->setObjectName("radNumPourcentage");
    for (QRadioButton* r : {radNumDefaut, radNumMonetaire, radNumPourcentage})
        genreLigne->addWidget(r);
    num->addRow(genre);
    edtNombreDecimales = new TEditChiffres;
    edtNombreDecimales->setObjectName("edtNombreDecimales");
    num->addRow(Q("Nombre de décimales :"_ansi), edtNombreDecimales);
    lblInfoDecimal = new QLabel(Q("Sélectionnez le type MySQL : DECIMAL plus précis"_ansi));
    lblInfoDecimal->setObjectName("lblInfoDecimal");
    num->addRow(lblInfoDecimal);
    lblSymboleMonetaire = new QLabel(Q("Symbole monétaire :"_ansi));
    lblSymboleMonetaire->setObjectName("lblSymboleMonetaire");
    edtSymboleMonetaire = new QLineEdit;
    edtSymboleMonetaire->setObjectName("edtSymboleMonetaire");
    num->addRow(lblSymboleMonetaire, edtSymboleMonetaire);
    lblPositionSymbole = new QLabel(Q("Position symbole :"));
    lblPositionSymbole->setObjectName("lblPositionSymbole");
    cboPositionSymbole = new QComboBox;
    cboPositionSymbole->setObjectName("cboPositionSymbole");
    // Row 0 means the symbol goes in front; loading and saving both test for that row.
    cboPositionSymbole->addItems({Q("Devant"), Q("Derrière"_ansi)});
    num->addRow(lblPositionSymbole, cboPositionSymbole);
    page->addWidget(PanneauNumerique);

    PanneauFormatAlpha = new QGroupBox(Q("Formats"));
    PanneauFormatAlpha->setObjectName("PanneauFormatAlpha");
    grpFormatAlpha = new TGroupeRadio({Q("Défaut"_ansi), Q("Majuscule"), Q("Minuscule"),
                                       Q("1ère lettre en majuscule"_ansi)}, 4);
    grpFormatAlpha->setObjectName("grpFormatAlpha");
    (new QVBoxLayout(PanneauFormatAlpha))->addWidget(grpFormatAlpha);
    page->addWidget(PanneauFormatAlpha);
    PanneauFormatMemo = new QGroupBox(Q("Formats"));
    PanneauFormatMemo->setObjectName("PanneauFormatMemo");
    // Item 1 is HTML, as both the loading code and ValideOk assume.
    grpFormatMemo = new TGroupeRadio({Q("Brut"), Q("HTML")}, 2);
    grpFormatMemo->setObjectName("grpFormatMemo");
    (new QVBoxLayout(PanneauFormatMemo))->addWidget(grpFormatMemo);
    page->addWidget(PanneauFormatMemo);
    cacMemoGrandeTailleOk = new QCheckBox(Q("Grande taille"));
    cacMemoGrandeTailleOk->setObjectName("cacMemoGrandeTailleOk");
    page->addWidget(cacMemoGrandeTailleOk);
    btnRequeteChampVirtuel = new QPushButton(Q("Requête SQL associée"_ansi));
    btnRequeteChampVirtuel->setObjectName("btnRequeteChampVirtuel");
    page->addWidget(btnRequeteChampVirtuel);
    auto* zone = new QGroupBox(Q("Type de zone"));
    // The item number is the zone code, compared with pc::ZoneAlpha and pc::ZoneNumerique, so the
    // order of these labels must not change.
    grpTypeZone = new TGroupeRadio({Q("Alpha-num."), Q("Numérique"_ansi), Q("Date"), Q("Heure"), Q("Date/Heure"),
                                    Q("Mémo"_ansi)}, 6);
    grpTypeZone->setObjectName("grpTypeZone");
    (new QVBoxLayout(zone))->addWidget(grpTypeZone);
    page->addWidget(zone);
    cacEffacementTable = new QCheckBox;
    cacEffacementTable->setObjectName("cacEffacementTable");
    page->addWidget(cacEffacementTable);
    cacChiffreMotPasse = new QCheckBox(Q("Mot de passe chiffré"_ansi));
    cacChiffreMotPasse->setObjectName("cacChiffreMotPasse");
    page->addWidget(cacChiffreMotPasse);
    btnTableAideRequete = new QPushButton(Q("Table d'aide dans requête"_ansi));
    btnTableAideRequete->setObjectName("btnTableAideRequete");
    page->addWidget(btnTableAideRequete);
    page->addWidget(new QLabel(Q("Valeurs du champs affichées dans Vantortool"_ansi)));
    lignesLangues = new TLignesLangues(codes_);
    lignesLangues->setObjectName("lignesLangues");
    page->addWidget(lignesLangues);
    btnOk = new QPushButton(Q("Ok"));
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(Q("Annuler"));
    btnAnnuler->setObjectName("btnAnnuler");
    page->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));

    // Values.
    QString titre = Q("Propriétés champ"_ansi) + Q(aspect.suffixeTitre);
    setWindowTitle(titre);
    edtNomChamp->setText(Q(s.nom));
    zone->setVisible(false);
    // The frame was created as a local; it is kept because cboTypeChampChange must hide the whole
    // box with its title, not just the radio group inside it.
    cadreTypeZone_ = zone;
    // Everything that depends on the type or the aspect starts hidden, and the branches below show
    // only what applies. The casts give the braced list a single element type, which the loop
    // needs.
    for (QWidget* w : {static_cast<QWidget*>(PanneauNumerique), static_cast<QWidget*>(PanneauFormatAlpha),
                       static_cast<QWidget*>(PanneauFormatMemo), static_cast<QWidget*>(cacMemoGrandeTailleOk),
                       static_cast<QWidget*>(btnRequeteChampVirtuel), static_cast<QWidget*>(cacEffacementTable),
                       static_cast<QWidget*>(cacChiffreMotPasse), static_cast<QWidget*>(lblSymboleMonetaire),
                       static_cast<QWidget*>(edtSymboleMonetaire), static_cast<QWidget*>(lblPositionSymbole),
                       static_cast<QWidget*>(cboPositionSymbole), static_cast<QWidget*>(lblInfoDecimal)})
        w->setVisible(false);
    // A primary key has its name, type, size and key choice locked. A system field, further down,
    // locks the first three but leaves the key list as it is.
    if (aspect.clePrimaire)
        for (QWidget* w : {static_cast<QWidget*>(edtNomChamp), static_cast<QWidget*>(cboTypeChamp),
                           static_cast<QWidget*>(edtTailleChamp), static_cast<QWidget*>(cboCleIndex)})
            w->setEnabled(false);
    // Only a secondary key shows the cascade box, whose caption comes from the aspect. For other
    // fields it stays hidden and unchecked.
    if (aspect.cleSecondaire) {
        cacEffacementTable->setText(Q(aspect.libelleCascade));
        cacEffacementTable->setChecked(s.cascade);
        cacEffacementTable->setVisible(true);
    }
    if (aspect.systeme)
        for (QWidget* w : {static_cast<QWidget*>(edtNomChamp), static_cast<QWidget*>(cboTypeChamp),
                           static_cast<QWidget*>(edtTailleChamp)})
            w->setEnabled(false);
    if (aspect.motPasse) {
        cacChiffreMotPasse->setVisible(true);
        cacChiffreMotPasse->setChecked(s.motPasseChiffre);
    }
    cacMemoGrandeTailleOk->setChecked(s.grandeTaille);
    cboTypeChamp->setCurrentIndex(s.type);
    // The opening layout follows the type letter stored in the field, whereas later changes follow
    // the row of cboTypeChamp.
    const std::string lettre = champ_->Type;
    const bool keyHidden = lettre == "M" || lettre == "L" || lettre == "V";
    lblCleIndex->setVisible(!keyHidden);
    cboCleIndex->setVisible(!keyHidden);
    if (lettre == "M") {
        cacMemoGrandeTailleOk->setVisible(true);
        PanneauFormatMemo->setVisible(true);
        grpFormatMemo->FixeItemIndex(s.formatMemoHTML ? 1 : 0);
    } else if (lettre == "V") {
        btnRequeteChampVirtuel->setVisible(true);
        zone->setVisible(true);
        grpTypeZone->FixeItemIndex(s.typeZone);
    }
    // When no letter equals s.cle, the list stays on its first row, which Qt selects by itself
    // when items are added to an empty combo box.
    for (size_t i = 0; i < cles_.size(); ++i)
        if (cles_[i] == s.cle)
            cboCleIndex->setCurrentIndex(static_cast<int>(i));
    edtTailleChamp->setText(Q(s.taille));
    AfficheTaille(lettre == "A" || decimal_);
    // Defaults for a field without numeric settings: symbol behind, kind "Défaut". They must
    // precede the numeric branch, which overrides them for a percentage or monetary field.
    cboPositionSymbole->setCurrentIndex(1);
    radNumDefaut->setChecked(true);
    // A virtual field counts as numeric when its zone type is numeric, so it gets the same panel
    // as the letters R and N.
    const bool numerique = lettre == "R" || lettre == "N" || (lettre == "V" && s.typeZone == pc::ZoneNumerique);
    if (numerique) {
        PanneauNumerique->setVisible(true);
        edtNombreDecimales->setText(Q(s.decimales));
        // The hint suggesting DECIMAL appears only for a field with decimals that is not DECIMAL
        // yet: "2" shows it, while "0" or an empty text, which atoi reads as 0, does not.
        lblInfoDecimal->setVisible(std::atoi(s.decimales.c_str()) >= 1 && !decimal_);
        // Kind 3 is a percentage, 2 is monetary and the rest stay on the default; ValideOk uses
        // the same numbers. The symbol and its position are loaded for the monetary kind only.
        if (s.typeNumerique == 3) {
            radNumPourcentage->setChecked(true);
        } else if (s.typeNumerique == 2) {
            radNumMonetaire->setChecked(true);
            edtSymboleMonetaire->setText(Q(s.symbole));
            cboPositionSymbole->setCurrentIndex(s.devant ? 0 : 1);
        }
        AfficheGenreNumerique();
    } else if (!cleChamp_ && (lettre == "A" || (lettre == "V" && s.typeZone == pc::ZoneAlpha))) {
        PanneauFormatAlpha->setVisible(true);
    }
    // Set for the other types as well, so that the stored decimals are already in the box if the
    // user switches the field to numeric.
    edtNombreDecimales->setText(Q(s.decimales));
    grpFormatAlpha->FixeItemIndex(s.formatAlpha);
    // This reads both the type row and decimal_, so it has to come after the type has been
    // selected.
    RemplitTypesMySQL();
    lignesLangues->FixeTextes(s.libelles);

    connect(btnOk, &QPushButton::clicked, this, &TFenPtesChamp::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenPtesChamp::reject);
    // `activated` and `textEdited` fire on user actions, not when code sets a value, so handlers
    // can fill controls without setting each other off. `activated` also fires when the same row
    // is picked again: choosing DECIMAL twice puts the size back to 12.
    connect(cboTypeChamp, &QComboBox::activated, this, &TFenPtesChamp::cboTypeChampChange);
    connect(cboTypeMySQL, &QComboBox::activated, this, &TFenPtesChamp::cboTypeMySQLChange);
    connect(edtNombreDecimales, &QLineEdit::textEdited, this, &TFenPtesChamp::edtNombreDecimalesChange);
    connect(grpTypeZone, &TGroupeRadio::ClicUtilisateur, this, &TFenPtesChamp::grpTypeZoneClick);
    for (QRadioButton* r : {radNumDefaut, radNumMonetaire, radNumPourcentage})
        connect(r, &QRadioButton::clicked, this, &TFenPtesChamp::AfficheGenreNumerique);
    connect(btnRequeteChampVirtuel, &QPushButton::clicked, this, &TFenPtesChamp::btnRequeteChampVirtuelClick);
    connect(btnTableAideRequete, &QPushButton::clicked, this, &TFenPtesChamp::btnTableAideRequeteClick);
}

// Hiding the box keeps its text, and ValideOk reads it whether or not it is visible.
void TFenPtesChamp::AfficheTaille(bool visible)
{
    lblTaille->setVisible(visible);
    edtTailleChamp->setVisible(visible);
}

// The symbol and its position make sense for a monetary number only. Their contents survive a
// change of kind, so going back to "Monétaire" shows them again.
void TFenPtesChamp::AfficheGenreNumerique()
{
    const bool monetaire = radNumMonetaire->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(lblSymboleMonetaire), static_cast<QWidget*>(edtSymboleMonetaire),
                       static_cast<QWidget*>(lblPositionSymbole), static_cast<QWidget*>(cboPositionSymbole)})
        w->setVisible(monetaire);
}

// Rebuilds the MySQL list from the type row and decimal_. For a non-numeric type the list is left
// empty and hidden but decimal_ is kept, so going from a DECIMAL number to Date and back selects
// DECIMAL again.
void TFenPtesChamp::RemplitTypesMySQL()
{
    cboTypeMySQL->clear();
    const bool numerique = cboTypeChamp->currentIndex() == pc::Numerique;
    cboTypeMySQL->setVisible(numerique);
    lblTypeMySQL->setVisible(numerique);
    if (numerique) {
        cboTypeMySQL->addItems({Q("DOUBLE"), Q("DECIMAL")});
        cboTypeMySQL->setCurrentIndex(decimal_ ? 1 : 0);
    }
    // For DECIMAL the size is the total number of digits, hence the other caption.
    lblTaille->setText(numerique && decimal_ ? Q("Nombre total de chiffres :") : Q("Taille :"));
}

// Hides all the panels tied to a type, then shows those of the new one, so nothing of the previous
// type remains. The cascade and password boxes are left out because they depend on the field's
// aspect, not on its type.
void TFenPtesChamp::cboTypeChampChange()
{
    for (QWidget* w : {static_cast<QWidget*>(PanneauNumerique), static_cast<QWidget*>(PanneauFormatAlpha),
                       static_cast<QWidget*>(PanneauFormatMemo), static_cast<QWidget*>(btnRequeteChampVirtuel),
                   cadreTypeZone_,
                       static_cast<QWidget*>(cacMemoGrandeTailleOk)})
        w->setVisible(false);
    lblCleIndex->setVisible(true);
    cboCleIndex->setVisible(true);
    lblTaille->setText(Q("Taille :"));
    const int type = cboTypeChamp->currentIndex();
    if (type == pc::Alpha) {
        AfficheTaille(true);
        // The size box is shared with DECIMAL numbers, so what it holds goes through PartieEntiere
        // before serving as a text length. An empty box stays empty.
        if (!edtTailleChamp->text().isEmpty())
            edtTailleChamp->setText(Q(pc::PartieEntiere(S(edtTailleChamp->text()))));
        PanneauFormatAlpha->setVisible(true);
    } else {
        AfficheTaille(false);
        if (type == pc::Numerique) {
            PanneauNumerique->setVisible(true);
            // A number shows a size only when it is DECIMAL.
            if (decimal_)
                AfficheTaille(true);
        }
    }
    if (type == pc::Memo) {
        lblCleIndex->setVisible(false);
        cboCleIndex->setVisible(false);
        PanneauFormatMemo->setVisible(true);
        cacMemoGrandeTailleOk->setVisible(true);
    } else if (type == pc::Virtuel) {
        lblCleIndex->setVisible(false);
        cboCleIndex->setVisible(false);
        btnRequeteChampVirtuel->setVisible(true);
        cadreTypeZone_->setVisible(true);
        // Called directly because the zone is already selected and no click will come: it shows
        // the format panel for that zone, which the loop above has just hidden.
        grpTypeZoneClick();
    } else if (type == pc::FichierEncapsule) {
        lblCleIndex->setVisible(false);
        cboCleIndex->setVisible(false);
    }
    // Last, because it sets the size caption again: a DECIMAL number needs "Nombre total de
    // chiffres :" in place of the "Taille :" written above.
    RemplitTypesMySQL();
}

// Keeps decimal_ in step with the list. Choosing DECIMAL replaces the current size by 12 and drops
// the hint; choosing DOUBLE hides the size and shows the hint again if there are decimals.
void TFenPtesChamp::cboTypeMySQLChange()
{
    decimal_ = cboTypeMySQL->currentText() == "DECIMAL";
    if (decimal_) {
        lblTaille->setText(Q("Nombre total de chiffres :"));
        AfficheTaille(true);
        edtTailleChamp->setText("12");
        lblInfoDecimal->setVisible(false);
    } else {
        AfficheTaille(false);
        lblInfoDecimal->setVisible(edtNombreDecimales->text().toInt() > 0);
    }
}

// Same rule as on opening; toInt gives 0 for an empty text, which hides the hint.
void TFenPtesChamp::edtNombreDecimalesChange()
{
    lblInfoDecimal->setVisible(edtNombreDecimales->text().toInt() > 0 && !decimal_);
}

// At most one of the two panels is visible; a date, time or memo zone shows neither.
void TFenPtesChamp::grpTypeZoneClick()
{
    PanneauFormatAlpha->setVisible(grpTypeZone->ItemIndex() == pc::ZoneAlpha);
    PanneauNumerique->setVisible(grpTypeZone->ItemIndex() == pc::ZoneNumerique);
}

void TFenPtesChamp::btnRequeteChampVirtuelClick()
{
    // The editor works on a copy, so a cancelled edit leaves requete_ as it was. The accepted text
    // reaches the field only through ValideOk.
    std::string requete = requete_;
    if (EditeurRequeteChampVirtuel && EditeurRequeteChampVirtuel(this, requete, table_))
        requete_ = requete;
}

void TFenPtesChamp::btnTableAideRequeteClick()
{
    // The dialog writes into the two members through the pointers. On OK they are copied to the
    // field at once, without waiting for this window's own validation, and ValideOk puts them in
    // the entry as well.
    TFenPtesChampAideDansRequete fenetre(this, &cleAide_, &fichierAide_);
    // The global points to a local window, so it is set only while exec runs and cleared before
    // the function returns.
    FenPtesChampAideDansRequete = &fenetre;
    const bool ok = fenetre.exec() == ResultatOk;
    FenPtesChampAideDansRequete = nullptr;
    if (ok) {
        champ_->CleAide = cleAide_;
        champ_->FichierQRBAide = fichierAide_;
    }
}

bool TFenPtesChamp::eventFilter(QObject* objet, QEvent* e)
{
    // The event is only observed: it still goes to the base class, so the name box handles its
    // loss of focus normally.
    if (objet == edtNomChamp && e->type() == QEvent::FocusOut)
        edtNomChampExit();
    return plat::TDialogueBase::eventFilter(objet, e);
}

// Proposes the name as the first language's text, for a new field only, and only while
// ProposeAVenir accepts that line. An empty name or a missing first line proposes nothing.
void TFenPtesChamp::edtNomChampExit()
{
    QLineEdit* premiere = lignesLangues->Edit(0);
    if (!nouveau_ || edtNomChamp->text().isEmpty() || !premiere || !ProposeAVenir(premiere))
        return;
    const QString nom = edtNomChamp->text();
    // First letter in upper case, the rest in lower case: CODE_CLIENT becomes Code_client.
    ProposeTexte(premiere, nom.left(1).toUpper() + nom.mid(1).toLower());
}

// Gathers the entry from the controls and members, hidden ones included, then checks it, asks
// about a reserved name and stores it. Returning false at either of the two tests leaves before
// Ecrit.
bool TFenPtesChamp::ValideOk()
{
    // OK pressed from the name box (Return) did not leave it: a proposal follows the name.
    if (QLineEdit* premiere = lignesLangues->Edit(0); premiere && !premiere->text().isEmpty() && ProposeAVenir(premiere))
        edtNomChampExit();
    pc::TSaisieChamp s;
    s.nom = S(edtNomChamp->text());
    s.type = cboTypeChamp->currentIndex();
    s.decimal = decimal_;
    s.taille = S(edtTailleChamp->text());
    const int cle = cboCleIndex->currentIndex();
    // With no key row selected, or a row outside cles_, the letter is "N", no key.
    s.cle = cle >= 0 && cle < static_cast<int>(cles_.size()) ? cles_[static_cast<size_t>(cle)] : "N";
    s.typeNumerique = radNumPourcentage->isChecked() ? 3 : radNumMonetaire->isChecked() ? 2 : 1;
    s.decimales = S(edtNombreDecimales->text());
    s.symbole = S(edtSymboleMonetaire->text());
    s.devant = cboPositionSymbole->currentIndex() == 0;
    s.formatAlpha = grpFormatAlpha->ItemIndex();
    s.formatMemoHTML = grpFormatMemo->ItemIndex() == 1;
    s.grandeTaille = cacMemoGrandeTailleOk->isChecked();
    s.typeZone = grpTypeZone->ItemIndex();
    s.cascade = cacEffacementTable->isChecked();
    s.motPasseChiffre = cacChiffreMotPasse->isChecked();
    s.requete = requete_;
    s.fichierAide = fichierAide_;
    s.cleAide = cleAide_;
    s.libelles = lignesLangues->Textes();
    // Stands in for a null champs_, since Controle is handed a list and not a pointer.
    static const TListeChamps aucun;
    bool surNom = false;
    // An empty answer means the entry is accepted; otherwise it is the message to show. surNom
    // tells whether the name is to blame, in which case its box is selected for correction.
    const std::string_view refus = pc::Controle(s, *champ_, champs_ ? *champs_ : aucun, table_, nouveau_, &surNom);
    if (!refus.empty()) {
        plat::Messages().Information("VantorTool", refus);
        if (surNom)
            SelectionneTexte(edtNomChamp);
        return false;
    }
    // Asked only once the entry has passed the checks. The name at opening is handed over for an
    // existing field, an empty one for a new field.
    if (!ConfirmeNomReserve(edtNomChamp, s.nom, nouveau_ ? std::string() : nomInitial_, false))
        return false;
    pc::Ecrit(s, *champ_, table_, codes_);
    return true;
}
