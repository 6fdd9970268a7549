/*
 * Edits one Word macro (name, kind of merged object, replacement value and options) and, in a
 * second smaller dialog, one field with its initial value. Both dialogs work on their own copy of
 * the value, valeur_, which the formula editor changes and a read-only memo mirrors. They keep
 * references to the caller's objects, which must outlive the dialog, and write to them only in
 * ValideOk, so cancelling changes nothing there. In TFenMacroWord the two radio groups drive
 * AppliqueAffichage, which shows the controls that suit the kind, and ValideOk turns the same
 * choices into the stored type.
 */
#include "tasks/qt/FenMacroWord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Identifiants.h"
#include "base/ListeTabStrings.h"
#include "database/qt/ControlesBDD.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "tasks/DocumentWord.h"
#include "tasks/Textes.h"
#include "tasks/TextesDocuments.h"
#include "tasks/qt/ControlesDocuments.h"
#include "tasks/qt/ControlesTaches.h"
#include "tasks/qt/FenLienBase.h"

namespace {
namespace tx = textes::taches;
namespace td = textes::documents;

// The values are the button positions in grpTypeObjetFusionne and also index the two arrays in
// ValideOk, so a change of order must be made in all these places.
enum TypeObjet { Texte = 0, Memo = 1, Tableau = 2, Image = 3 };
// Positions in grpOrigineImage. They don't follow the stored words: position 1 is saved as IMAGE1,
// position 0 as IMAGE2.
enum Origine { ChampEncapsule = 0, FichierImage = 1 };

QLabel* Libelle(QWidget* parent, std::string_view texte, const char* nom = "")
{
    auto* l = new QLabel(plat::VersQString(texte), parent);
    l->setObjectName(nom);
    return l;
}

QPlainTextEdit* MemoValeur(QWidget* parent, const std::string& valeur)
{
    auto* memo = new QPlainTextEdit(plat::VersQString(valeur), parent);
    memo->setObjectName("memValeur");
    memo->setReadOnly(true);
    return memo;
}

} // namespace

TFenMacroWord::TFenMacroWord(QWidget* proprietaire, TMacroWord& macro) : TDialogueBase(proprietaire), macro_(macro)
{
    // This object lives until the constructor returns. The radio handler below does nothing while
    // EnChargement() holds, so setting the initial choices doesn't refresh a half-built dialog.
    plat::TChargementDialogue chargement(*this);
    setWindowTitle(plat::VersQString(td::TitreMacroWord));
    valeur_ = macro.Valeur;
    lblMacro = Libelle(this, td::MacroWord, "lblMacro");
    edtMacro = new QLineEdit(plat::VersQString(macro.Nom), this);
    edtMacro->setObjectName("edtMacro");
    auto* groupes = new QHBoxLayout;
    grpTypeObjetFusionne = GroupeRadioDocument(
        this, td::TypeObjetFusionne, {td::TexteSimpleZone, td::MemoHtmlZone, td::FichierTexteTableau, td::ImageZone},
        "grpTypeObjetFusionne", groupes);
    grpOrigineImage = GroupeRadioDocument(this, td::OrigineImage, {td::ChampImageEncapsulee, td::FichierImage},
                                          "grpOrigineImage", groupes);
    // AppliqueAffichage shows or hides this parent widget, not the group object itself.
    cadreOrigine_ = grpOrigineImage->parentWidget();
    btnValeur = BoutonTache(this, td::ValeurRemplacement, "btnValeur");
    memValeur = MemoValeur(this, valeur_);
    lblInfosValeurRemplacement = Libelle(this, "", "lblInfosValeurRemplacement");
    lblInfosValeurRemplacement->setWordWrap(true);
    lblInfosTableau = Libelle(this, td::InfosTableau, "lblInfosTableau");
    lblInfosTableau->setWordWrap(true);
    lblLargeurMaximale = Libelle(this, td::LargeurMaximaleImage, "lblLargeurMaximale");
    edtLargeurMaximale = new TEditChiffres(this);
    edtLargeurMaximale->setObjectName("edtLargeurMaximale");
    edtLargeurMaximale->setText(plat::VersQString(macro.LargeurMaximaleImage));
    lblCm = Libelle(this, td::Cm, "lblCm");
    cacCacherTableauSiAucuneDonnee = new QCheckBox(plat::VersQString(td::CacherTableau), this);
    cacCacherTableauSiAucuneDonnee->setObjectName("cacCacherTableauSiAucuneDonnee");
    cacCacherTableauSiAucuneDonnee->setChecked(macro.CacherTableauSiAucuneDonnee == "1");

    auto* grille = new QGridLayout;
    grille->addWidget(lblMacro, 0, 0);
    grille->addWidget(edtMacro, 0, 1, 1, 3);
    grille->addLayout(groupes, 1, 0, 1, 4);
    grille->addWidget(lblInfosTableau, 2, 0, 1, 4);
    grille->addWidget(btnValeur, 3, 0, Qt::AlignTop);
    grille->addWidget(memValeur, 3, 1, 1, 3);
    grille->addWidget(lblInfosValeurRemplacement, 4, 1, 1, 3);
    grille->addWidget(lblLargeurMaximale, 5, 0);
    grille->addWidget(edtLargeurMaximale, 5, 1);
    grille->addWidget(lblCm, 5, 2);
    grille->addWidget(cacCacherTableauSiAucuneDonnee, 6, 0, 1, 4);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(grille, 1);
    AjouteBoutonsOkAnnuler(this, disposition);
    resize(620, 460);

    // A type that is none of the known words, an empty one included, opens as plain text and is
    // saved as TEXTE if the user leaves the choice alone.
    const std::string& type = macro.Type;
    grpTypeObjetFusionne->FixeItemIndex(type == "MEMO" ? Memo : type == "TABLEAU" ? Tableau
                                        : type == "IMAGE1" || type == "IMAGE2" ? Image : Texte);
    // Any type but IMAGE1 preselects the encapsulated field, so a text macro switched to image
    // starts out as IMAGE2.
    grpOrigineImage->FixeItemIndex(type == "IMAGE1" ? FichierImage : ChampEncapsule);
    for (TGroupeRadio* g : {grpTypeObjetFusionne, grpOrigineImage})
        connect(g, &TGroupeRadio::ClicUtilisateur, this, [this] {
            if (!EnChargement())
                AppliqueAffichage();
        });
    connect(btnValeur, &QPushButton::clicked, this, &TFenMacroWord::btnValeurClick);
    Timer = TFenLienBase::ActiveWidgetsApresDelai(this, {btnValeur});
    // The first display has to be asked for explicitly, once the choices are set and the controls
    // exist.
    AppliqueAffichage();
}

void TFenMacroWord::AppliqueAffichage()
{
    // A negative index, meaning no choice, counts as plain text.
    const int type = std::max(0, grpTypeObjetFusionne->ItemIndex());
    const bool image = type == Image, tableau = type == Tableau;
    const bool fichier = grpOrigineImage->ItemIndex() == FichierImage;
    lblMacro->setVisible(!tableau);
    edtMacro->setVisible(!tableau);
    lblInfosTableau->setVisible(tableau);
    cadreOrigine_->setVisible(image);
    // The maximum width serves tables as well as images.
    for (QWidget* w : {static_cast<QWidget*>(lblLargeurMaximale), static_cast<QWidget*>(edtLargeurMaximale),
                       static_cast<QWidget*>(lblCm)})
        w->setVisible(tableau || image);
    cacCacherTableauSiAucuneDonnee->setVisible(tableau);
    // These are the plain text captions, and the branches replace one or both; a memo keeps the
    // button's. The test for an image from a file must come before the one for any image, or a
    // file image would get the encapsulated field's captions.
    std::string_view bouton = td::ValeurRemplacement, infos = td::InfosTexteSimple;
    if (type == Memo)
        infos = td::InfosMemoHtml;
    else if (tableau)
        bouton = td::BoutonFichierTexte, infos = td::InfosFichierTexte;
    else if (image && fichier)
        bouton = td::BoutonFichierImage, infos = td::InfosFichierImage;
    else if (image)
        bouton = td::BoutonValeurEncapsule, infos = td::InfosChampImage;
    btnValeur->setText(plat::VersQString(bouton));
    lblInfosValeurRemplacement->setText(plat::VersQString(infos));
}

void TFenMacroWord::btnValeurClick()
{
    if (EditeFormuleTache(this, valeur_, true))
        memValeur->setPlainText(plat::VersQString(valeur_));
}

// macro_ is written only after the checks have passed, so a refused OK leaves the caller's macro
// as it was.
bool TFenMacroWord::ValideOk()
{
    const int type = std::max(0, grpTypeObjetFusionne->ItemIndex());
    const bool fichier = grpOrigineImage->ItemIndex() == FichierImage;
    // The name field is hidden for a table, so this fixed name is stored and the empty-name check
    // is skipped.
    std::string nom = "#####";
    if (type != Tableau) {
        nom = plat::DepuisQString(edtMacro->text());
        if (nom.empty()) {
            plat::Messages().Information(tx::TitreApplication, td::NomMacro);
            return false;
        }
        // The name is changed in place, so the one stored can differ from the one typed.
        NormaliseNomFichier(nom);
    }
    if (valeur_.empty()) {
        // Indexed by the kind: text and memo share a message, and the last entry depends on the
        // image's origin. An image from a file without a value (type 3, fichier true) gives
        // FichierImageObligatoire.
        const std::string_view messages[] = {td::ValeurTexteObligatoire, td::ValeurTexteObligatoire,
                                             td::FichierTexteObligatoire,
                                             fichier ? td::FichierImageObligatoire : td::ValeurEncapsuleObligatoire};
        plat::Messages().Information(tx::TitreApplication, messages[type]);
        return false;
    }
    macro_.Nom = nom;
    macro_.Valeur = valeur_;
    // The reverse of the constructor's reading: type 3 gives IMAGE1 with the file origin and
    // IMAGE2 with the encapsulated field.
    const char* types[] = {"TEXTE", "MEMO", "TABLEAU", fichier ? "IMAGE1" : "IMAGE2"};
    macro_.Type = types[type];
    // For text and memo the stored width isn't touched: a macro turned from image to text keeps
    // its old one. The same goes below for the hiding option of a macro that is no longer a table.
    if (type == Tableau || type == Image)
        macro_.LargeurMaximaleImage = plat::DepuisQString(edtLargeurMaximale->text());
    if (type == Tableau)
        macro_.CacherTableauSiAucuneDonnee = cacCacherTableauSiAucuneDonnee->isChecked() ? "1" : "0";
    return true;
}

TFenEncapsuleMajZne::TFenEncapsuleMajZne(QWidget* proprietaire, std::string& champ, std::string& valeur,
                                         const std::string& table)
    : TDialogueBase(proprietaire), champ_(champ), valeurSortie_(valeur), valeur_(valeur)
{
    setWindowTitle(plat::VersQString(td::TitreInitialisationChamp));
    cboChamps = ListeTache(this, "cboChamps");
    cboChamps->setMaxVisibleItems(20);
    std::vector<std::string> champs;
    // Without a database manager or a table name no field is listed, but the dialog still opens
    // and the value can be edited.
    if (GestionnaireBDD && !table.empty()) {
        TListeTabStrings lignes;
        GestionnaireBDD->ListeChampsDetailles(lignes, table, false);
        // The first cell of each row supplies the field name; the other details are ignored.
        for (int i = 0; i < lignes.DonneNombre(); ++i)
            champs.push_back(*lignes.DonneCellule(i, 0));
    }
    RemplitListe(cboChamps, std::move(champs), true);
    SelectionneTexte(cboChamps, champ);
    btnValeur = BoutonTache(this, td::Valeur, "btnValeur");
    memValeur = MemoValeur(this, valeur_);
    auto* grille = new QGridLayout;
    grille->addWidget(Libelle(this, td::Champ), 0, 0);
    grille->addWidget(cboChamps, 0, 1);
    grille->addWidget(btnValeur, 1, 0, Qt::AlignTop);
    grille->addWidget(memValeur, 1, 1);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(grille, 1);
    AjouteBoutonsOkAnnuler(this, disposition);
    connect(btnValeur, &QPushButton::clicked, this, [this] {
        if (EditeFormuleTache(this, valeur_, true))
            memValeur->setPlainText(plat::VersQString(valeur_));
    });
    Timer = TFenLienBase::ActiveWidgetsApresDelai(this, {btnValeur});
}

// Unlike TFenMacroWord::ValideOk, this checks nothing: an empty value is accepted and written back
// as it is.
bool TFenEncapsuleMajZne::ValideOk()
{
    valeurSortie_ = valeur_;
    champ_ = plat::TexteChoisi(cboChamps);
    return true;
}
